// SPDX-License-Identifier: GPL-3.0-or-later
// The size rules of the month view at the widths where they change, the text alignment by
// language, the palette, and which icon marks which kind of item.
#include "screens/layout_metrics.h"
#include "text/orvel_equivalent.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {
// The three language codes that every size and alignment check runs through. Per the textAlignment
// rows, "en_US" is left-aligned, while "fa_IR" and bare "ar" are right-aligned and read right to
// left.
const QString en = QStringLiteral("en_US");
const QString fa = QStringLiteral("fa_IR");
const QString ar = QStringLiteral("ar");

using Sizes = QList<double>;
} // namespace

// QTest runs each private slot once, or, when a slot has a matching X_data slot, once per row
// added there. QFETCH and QTEST read that row's columns by name, so column names and types must
// match between the pair.
class TestLayoutMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Side by side: the row of tables (and the panel beside it) fits the window, each table at
    // a size whose weekday names and icons are not shrunk, the panel sized as a narrow window.
    void sideBySide_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("tables");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("beside");
        // The rows pin the thresholds: three tables fit at 1030 but not 1029, two at 700 but not
        // 691, and one at 770 but not 769. The panel goes beside the row only at 1920 for three
        // tables and 1600 for two. In the one-table rows it is beside at every width that fits.
        QTest::newRow("1280, three") << 1280.0 << 3 << true << false;
        QTest::newRow("1920, three") << 1920.0 << 3 << true << true;
        QTest::newRow("1100, three") << 1100.0 << 3 << true << false;
        QTest::newRow("1030, three") << 1030.0 << 3 << true << false;
        QTest::newRow("1029, three") << 1029.0 << 3 << false << false;
        QTest::newRow("700, two") << 700.0 << 2 << true << false;
        QTest::newRow("691, two") << 691.0 << 2 << false << false;
        QTest::newRow("1280, two") << 1280.0 << 2 << true << false;
        QTest::newRow("1600, two") << 1600.0 << 2 << true << true;
        QTest::newRow("770, one") << 770.0 << 1 << true << true;
        QTest::newRow("769, one") << 769.0 << 1 << false << true;
        QTest::newRow("3840, one") << 3840.0 << 1 << true << true;
        QTest::newRow("360, three") << 360.0 << 3 << false << false;
    }
    void sideBySide()
    {
        QFETCH(double, width);
        QFETCH(int, tables);
        QFETCH(bool, fits);
        QFETCH(bool, beside);
        // The fit decision is static and needs no layout object, so it is checked even for rows
        // that do not fit.
        QCOMPARE(SideBySideLayout::fits(width, tables), fits);
        // Ties the two functions together: whatever minimumWindowWidth reports for a table count
        // must itself be accepted by fits.
        QCOMPARE(SideBySideLayout::fits(SideBySideLayout::minimumWindowWidth(tables), tables),
                 true);
        // Only a fitting width builds a layout, so the size checks below never run on a row whose
        // fits column is false.
        if (!fits)
            return;
        const SideBySideLayout l(width, tables);
        QCOMPARE(l.panelBeside, beside);
        // The row's width is the tables edge to edge with one kGap between neighbours, plus
        // another kGap and the panel when it sits beside. For example, three tables of width w
        // give 3w + 2·kGap without a panel.
        const double row = tables * l.tableWidth + (tables - 1) * SideBySideLayout::kGap +
                           (beside ? SideBySideLayout::kGap + l.panelWidth : 0);
        // A margin sits on each side of the row. The 1e-9 slack absorbs floating-point rounding
        // when the row exactly fills the window. The message shows the computed row width on
        // failure.
        QVERIFY2(row + 2 * SideBySideLayout::kMargin <= width + 1e-9,
                 qPrintable(QString::number(row)));
        QVERIFY(l.tableWidth >= SideBySideLayout::kMinTableWidth);
        QVERIFY(l.tableWidth <= SideBySideLayout::kMaxTableWidth);
        // The table width alone decides the cell width, but the fonts differ by language (20 for
        // en against 24 for fa and ar at narrow widths), so each language is checked.
        for (const QString& lang : {en, fa, ar}) {
            const TableSize t(l.tableWidth, lang);
            // Nothing the narrowest windows shrink, and the table fills the width given.
            QVERIFY(t.dayNameFontSize > 10.6);
            // The seven cells of a week must exactly fill the width the layout gave the table.
            QVERIFY(qAbs(7 * t.cellWidth - l.tableWidth) < 1e-9);
            // Each cell must hold at least three religious-occasion icons side by side at the
            // table's own icon scale.
            QVERIFY(t.cellWidth >= 3 * MyIcon(t.iconScale).religEvent().size);
        }
        QVERIFY(l.panelWidth >= SideBySideLayout::kPanelWidth);
        // The panel's sizing width must not be wide, so the panel uses the narrow-window sizes. It
        // also cannot exceed the panel's actual width.
        QVERIFY(!isWide(l.panelSizing));
        QVERIFY(l.panelSizing <= l.panelWidth);
    }

    // Given the body's height too, the row fills it: the tables take at least `fill` of the
    // height, their cells no taller than wide, and the row with the panel below it (or beside
    // it) still fits; a body too short to grow the cells lays the row out as by width alone.
    void sideBySideFillsTheHeight_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("tables");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<double>("fill");
        // The fill column is the smallest fraction of the body's height that the tables must take.
        // A fill of 0 marks a body too short for the cells to grow.
        QTest::newRow("1920x1080, three") << QSize(1920, 1080) << 3 << false << 0.6;
        QTest::newRow("1280x800, three") << QSize(1280, 800) << 3 << false << 0.45;
        QTest::newRow("1280x800, two") << QSize(1280, 800) << 2 << false << 0.45;
        QTest::newRow("1920x1080, two") << QSize(1920, 1080) << 2 << true << 0.6;
        QTest::newRow("1920x1080, one") << QSize(1920, 1080) << 1 << true << 0.65;
        QTest::newRow("2560x1440, three") << QSize(2560, 1440) << 3 << false << 0.5;
        // A 600-pixel-high window is too short to grow the cells, so this row expects the same
        // layout as width alone. That includes the panel beside, as in the 1920-wide three-table
        // row of sideBySide.
        QTest::newRow("1920x600, three") << QSize(1920, 600) << 3 << true << 0.0;
    }
    void sideBySideFillsTheHeight()
    {
        QFETCH(QSize, window);
        QFETCH(int, tables);
        QFETCH(bool, beside);
        QFETCH(double, fill);
        // The body is what is left below the app bar, whose height depends only on the window
        // width. For example, 80 at widths 701 and 1100, per the mainSizeAndFontSizes rows.
        const double body = window.height() - MainSize(window.width()).appBarHeight;
        const SideBySideLayout l(window.width(), tables, body);
        // This is the same window laid out by width alone. The height-aware layout is measured
        // against it below.
        const SideBySideLayout byWidth(window.width(), tables);
        QCOMPARE(l.panelBeside, beside);
        const double row = tables * l.tableWidth + (tables - 1) * SideBySideLayout::kGap +
                           (beside ? SideBySideLayout::kGap + l.panelWidth : 0);
        QVERIFY2(row + 2 * SideBySideLayout::kMargin <= window.width() + 1e-9,
                 qPrintable(QString::number(row)));
        QVERIFY(l.tableWidth >= SideBySideLayout::kMinTableWidth);
        // When the height is known, tables may grow up to kMaxTallTableWidth rather than
        // kMaxTableWidth.
        QVERIFY(l.tableWidth <= SideBySideLayout::kMaxTallTableWidth);
        // Filling the height never makes the tables narrower than the width-only layout.
        QVERIFY(l.tableWidth >= byWidth.tableWidth);
        QVERIFY(l.panelWidth >= SideBySideLayout::kPanelWidth);
        for (const QString& lang : {en, fa, ar}) {
            const TableSize t(l.tableWidth, lang);
            // The table width must not be wide, which is a strict comparison above 700, so the
            // narrow sizes apply.
            QVERIFY(!isWide(l.tableWidth));
            QVERIFY(qAbs(7 * t.cellWidth - l.tableWidth) < 1e-9);
            // A cell is never taller than it is wide, so height can only grow the cells up to
            // square.
            QVERIFY(l.cellHeight <= t.cellWidth + 1e-9);
            // A single table gets two boxes below it, each a chevron plus 16 high. With the narrow
            // chevron size of 25 that is 2 × (25 + 16) = 82. With two or three tables there are no
            // boxes.
            const double boxes = tables == 1 ? 2 * (t.chevronSize + 16) : 0;
            // The table's height is its chrome plus six week rows. Each row is the cell height
            // plus a margin above and below, for example 6 × (h + 4) with the narrow cellMargin of
            // 2.
            const double table =
                SideBySideLayout::tableChrome(t) + 6 * (l.cellHeight + 2 * t.cellMargin);
            // Below the tables is just the margin when the panel is beside them. Otherwise it is a
            // gap and the height of the panel placed underneath.
            const double under = beside
                                     ? SideBySideLayout::kMargin
                                     : SideBySideLayout::kGap + SideBySideLayout::kPanelBelowHeight;
            // The vertical fit is required only once the cells have grown past their minimum
            // height. At the minimum height the layout is the width-only one, and it may overflow
            // a short body.
            if (l.cellHeight > t.cellMinHeight) {
                QVERIFY2(SideBySideLayout::kMargin + table + boxes + under <= body + 1e-9,
                         qPrintable(QString::number(table)));
            }
            // Every row must reach its fill fraction. A fill of 0 always passes, so the
            // short-window row is checked by the equality tests below instead.
            QVERIFY2(table >= fill * body,
                     qPrintable(QStringLiteral("%1 of %2").arg(table).arg(body)));
        }
        // For a body too short to grow the cells, the height-aware layout must match the
        // width-only layout field by field.
        if (fill == 0) {
            QCOMPARE(l.panelBeside, byWidth.panelBeside);
            QCOMPARE(l.tableWidth, byWidth.tableWidth);
            QCOMPARE(l.panelWidth, byWidth.panelWidth);
        }
    }

    // 700 is not wide (strict comparison); 320 and below shrink the weekday names only.
    void tableSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("lang");
        // cellWidth, cellMinHeight, iconScale, headerFontSize, headerWidth, dayNameFontSize,
        // cellMargin, dayFontSize, chevronSize, equivalentFontSize, sideMargin
        QTest::addColumn<Sizes>("expected");

        // At 320 the weekday font drops to 10.6, while at 321 it is already the usual 16. Up to
        // 700 the cell width is width / 7 and the header width is 4.5 cells, for example 700 / 7 ×
        // 4.5 = 450.
        QTest::newRow("320 en") << 320.0 << en
                                << Sizes{320.0 / 7, 40, 1,  18, 320.0 / 7 * 4.5, 10.6, 2,
                                         20,        25, 20, 0};
        QTest::newRow("321 fa") << 321.0 << fa
                                << Sizes{321.0 / 7, 40, 1,  18, 321.0 / 7 * 4.5, 16, 2,
                                         24,        25, 20, 0};
        QTest::newRow("360 ar") << 360.0 << ar
                                << Sizes{360.0 / 7, 40, 1,  18, 360.0 / 7 * 4.5, 16, 2,
                                         24,        25, 20, 0};
        QTest::newRow("700 en") << 700.0 << en << Sizes{100, 40, 1, 18, 450, 16, 2, 20, 25, 20, 0};
        QTest::newRow("700 fa") << 700.0 << fa << Sizes{100, 40, 1, 18, 450, 16, 2, 24, 25, 20, 0};
        // From 701 the cell width stays at 100 and the other sizes jump. The side margin grows as
        // (width − 700) / 2, which both wide rows match: (701 − 700) / 2 = 0.5 and (1100 − 700) /
        // 2 = 200.
        QTest::newRow("701 en") << 701.0 << en
                                << Sizes{100, 55, 1.5, 35, 470, 20, 20, 40, 50, 40, 0.5};
        QTest::newRow("1100 ar") << 1100.0 << ar
                                 << Sizes{100, 55, 1.5, 35, 470, 20, 20, 40, 50, 40, 200};
    }
    void tableSize()
    {
        QFETCH(double, width);
        QFETCH(QString, lang);
        QFETCH(Sizes, expected);

        const TableSize t(width, lang);
        // The fields are listed in the order given by the column comment, because QCOMPARE on two
        // lists compares them position by position.
        const Sizes actual{t.cellWidth,   t.cellMinHeight,      t.iconScale,  t.headerFontSize,
                           t.headerWidth, t.dayNameFontSize,    t.cellMargin, t.dayFontSize,
                           t.chevronSize, t.equivalentFontSize, t.sideMargin};
        QCOMPARE(actual, expected);
    }

    void mainSizeAndFontSizes_data()
    {
        QTest::addColumn<double>("width");
        // appBarHeight, iconSize, textSize, smallTextSize, sideMargin, scale, eventIconScale
        QTest::addColumn<Sizes>("main");
        // cellWidth, headerMonthYearWidth, s4020, s2216, s21
        QTest::addColumn<Sizes>("font");

        // Widths 320 and 700 give identical screen sizes. At 701 the app bar, icon and text sizes
        // double and the scale goes from 1 to 2.
        QTest::newRow("320") << 320.0 << Sizes{40, 25, 20, 14, 0, 1, 1.5}
                             << Sizes{320.0 / 7, 320.0 / 7 * 4.5, 20, 16, 1};
        QTest::newRow("700") << 700.0 << Sizes{40, 25, 20, 14, 0, 1, 1.5}
                             << Sizes{100, 450, 20, 16, 1};
        QTest::newRow("701") << 701.0 << Sizes{80, 50, 40, 28, 0.5, 2, 2}
                             << Sizes{100, 470, 40, 22, 2};
        QTest::newRow("1100") << 1100.0 << Sizes{80, 50, 40, 28, 200, 2, 2}
                              << Sizes{100, 470, 40, 22, 2};
    }
    void mainSizeAndFontSizes()
    {
        QFETCH(double, width);
        QFETCH(Sizes, main);
        QFETCH(Sizes, font);

        const MainSize m(width);
        QCOMPARE((Sizes{m.appBarHeight, m.iconSize, m.textSize, m.smallTextSize, m.sideMargin,
                        m.scale, m.eventIconScale}),
                 main);
        QCOMPARE(
            (Sizes{MyFontSize::cellWidth(width), MyFontSize::headerMonthYearWidth(width),
                   MyFontSize::s4020(width), MyFontSize::s2216(width), MyFontSize::s21(width)}),
            font);
        // The table and the screen share one margin and one cell width.
        QCOMPARE(m.sideMargin, TableSize(width, en).sideMargin);
        // MyFontSize and TableSize must agree on the cell width and the header width at every
        // width, so that text fitted by one lines up with cells sized by the other.
        QCOMPARE(MyFontSize::cellWidth(width), TableSize(width, en).cellWidth);
        QCOMPARE(MyFontSize::headerMonthYearWidth(width), TableSize(width, en).headerWidth);
    }

    void textAlignment_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<bool>("rightToLeftRows");

        // Only these three codes give an alignment. Bare "fa", bare "en" and an empty code give
        // none and are not read right to left.
        QTest::newRow("en_US") << en << true << int(Qt::AlignLeft) << false;
        QTest::newRow("fa_IR") << fa << true << int(Qt::AlignRight) << true;
        QTest::newRow("ar") << ar << true << int(Qt::AlignRight) << true;
        QTest::newRow("fa without region") << QStringLiteral("fa") << false << 0 << false;
        QTest::newRow("en") << QStringLiteral("en") << false << 0 << false;
        QTest::newRow("empty") << QString() << false << 0 << false;
    }
    void textAlignment()
    {
        QFETCH(QString, lang);
        QFETCH(bool, hasValue);
        QFETCH(int, horizontal);
        QFETCH(bool, rightToLeftRows);

        const std::optional<Qt::Alignment> alignment = MyAlignment::textAlig(lang);
        QCOMPARE(alignment.has_value(), hasValue);
        QCOMPARE(MyAlignment::readsRightToLeft(lang), rightToLeftRows);
        if (!hasValue)
            return;
        // Keeps only the horizontal bits and drops AlignAbsolute, so that AlignRight combined with
        // AlignAbsolute compares equal to the plain AlignRight in the row.
        QCOMPARE(int(*alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute), horizontal);
        // Right alignment must not follow Qt's guess of a paragraph's direction: a heading
        // that starts with a bracket or a Latin letter would move to the left.
        if (horizontal == Qt::AlignRight)
            QVERIFY(alignment->testFlag(Qt::AlignAbsolute));
    }

    void palette_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<quint32>("argb");

        // Lookup is exact: a different case, a trailing blank, a key that is not one of these
        // three, or an empty key all give no colour.
        QTest::newRow("header") << QStringLiteral("header") << true << quint32(0xFFBCAAA4);
        QTest::newRow("header2") << QStringLiteral("header2") << true << quint32(0xFFD7CCC8);
        QTest::newRow("minor") << QStringLiteral("minor") << true << quint32(0xFFFFFFFF);
        QTest::newRow("case matters") << QStringLiteral("Header") << false << quint32(0);
        QTest::newRow("blank after") << QStringLiteral("minor ") << false << quint32(0);
        QTest::newRow("a colour of the table") << QStringLiteral("selected") << false << quint32(0);
        QTest::newRow("empty") << QString() << false << quint32(0);
    }
    void palette()
    {
        QFETCH(QString, key);
        QFETCH(bool, hasValue);
        QFETCH(quint32, argb);

        const std::optional<quint32> colour = MyColor::selection(key);
        QCOMPARE(colour.has_value(), hasValue);
        if (hasValue)
            QCOMPARE(*colour, argb);
    }

    void circles()
    {
        QCOMPARE(MyColor::selectedCircle, quint32(0x8A000000));
        // The start-up date's circle is the palette's paler brown.
        QCOMPARE(MyColor::startupCircle, MyColor::selection(u"header2").value());
        QCOMPARE(MyColor::otherCircle, quint32(0x1FFFFFFF));
    }

    // Every kind of item the calendar places, by the month table's rule and the day list's.
    void iconKinds_data()
    {
        QTest::addColumn<LangText>("item");
        QTest::addColumn<int>("kind");

        QTest::newRow("first of month")
            << OrvelEqu::orvelFirstMonth().record << int(EventIconKind::FirstMonth);
        QTest::newRow("minor Mbattal")
            << OrvelEqu::orvelLightMbattal().record << int(EventIconKind::Minor);
        QTest::newRow("major Mbattal")
            << OrvelEqu::orvelHeavyMbattal().record << int(EventIconKind::Major);
        // A feast entry holds either one text or a list of texts, one per day. Both forms are
        // flattened so that every day's text gets its own row, named by its trimmed English text.
        for (const FeastEntry& feast : OrvelEqu::orvelFeast()) {
            const QList<LangText> texts = std::holds_alternative<LangText>(feast.value)
                                              ? QList<LangText>{std::get<LangText>(feast.value)}
                                              : std::get<QList<LangText>>(feast.value);
            for (const LangText& text : texts)
                QTest::addRow("feast %s", qPrintable(text.enUS.trimmed()))
                    << text << int(EventIconKind::Relig);
        }
        // The kind is the label's identity, not a word of its text: a text that merely
        // mentions the kinds' words, in any language, is a feast.
        QTest::newRow("words of the kinds in a feast's text")
            << LangText{QStringLiteral("Major Minor First Orvelic"), QStringLiteral("Minor"),
                        QStringLiteral("Major")}
            << int(EventIconKind::Relig);
    }
    void iconKinds()
    {
        QFETCH(LangText, item);
        QFETCH(int, kind);

        QCOMPARE(int(iconKindOf(item)), kind);
    }

    void icons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("glyphName");
        QTest::addColumn<quint32>("argb");

        QTest::newRow("religious occasion")
            << int(EventIconKind::Relig) << QStringLiteral("view_agenda") << quint32(0xFF558B2F);
        QTest::newRow("minor Mbattal")
            << int(EventIconKind::Minor) << QStringLiteral("tonality") << quint32(0xFFFF6D00);
        QTest::newRow("major Mbattal")
            << int(EventIconKind::Major) << QStringLiteral("lens") << quint32(0xFFC62828);
        QTest::newRow("first of month")
            << int(EventIconKind::FirstMonth) << QStringLiteral("assignment_turned_in")
            << quint32(0xFF1565C0);
    }
    void icons()
    {
        QFETCH(int, kind);
        QFETCH(QString, glyphName);
        QFETCH(quint32, argb);
        // Without the font's table, glyphCode would give 0 for every name, so these checks are
        // skipped rather than failed.
        if (glyphTable().isEmpty())
            QSKIP("the icon font's code point table is not installed");

        // The icon size scales linearly, for example 15 × 1.5 = 22.5. The colour and glyph must
        // not change with scale.
        for (const double scale : {1.0, 1.5, 2.0}) {
            const IconSpec icon = MyIcon(scale).forKind(EventIconKind(kind));
            QCOMPARE(icon.argb, argb);
            QCOMPARE(icon.size, 15 * scale);
            QCOMPARE(icon.glyph.unicode(), glyphCode(glyphName));
        }
    }

    void errorAndEmptyIcons()
    {
        if (glyphTable().isEmpty())
            QSKIP("the icon font's code point table is not installed");
        // The error icon has a fixed size of 25 and takes no scale.
        const IconSpec error = MyIcon::onError();
        QCOMPARE(error.glyph.unicode(), glyphCode(QStringLiteral("error")));
        QCOMPARE(error.argb, quint32(0xFFFFFFFF));
        QCOMPARE(error.size, 25.0);
        // No event is marked by a single space, not by an empty string.
        QCOMPARE(MyIcon::noEvent(), QStringLiteral(" "));
    }

    void titleBarGlyphs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("glyphName");

        QTest::newRow("menu") << int(MaterialGlyph::menu) << QStringLiteral("menu");
        QTest::newRow("language") << int(MaterialGlyph::language) << QStringLiteral("language");
        QTest::newRow("refresh") << int(MaterialGlyph::refresh) << QStringLiteral("refresh");
        QTest::newRow("chevron left")
            << int(MaterialGlyph::chevronLeft) << QStringLiteral("chevron_left");
        QTest::newRow("chevron right")
            << int(MaterialGlyph::chevronRight) << QStringLiteral("chevron_right");
        QTest::newRow("date range")
            << int(MaterialGlyph::dateRange) << QStringLiteral("date_range");
        QTest::newRow("back") << int(MaterialGlyph::arrowBack) << QStringLiteral("arrow_back");
        QTest::newRow("help") << int(MaterialGlyph::help) << QStringLiteral("help");
    }
    void titleBarGlyphs()
    {
        QFETCH(int, code);
        QFETCH(QString, glyphName);
        if (glyphTable().isEmpty())
            QSKIP("the icon font's code point table is not installed");
        // Every title-bar glyph constant must equal the code point the installed font lists under
        // that name.
        QCOMPARE(char16_t(code), glyphCode(glyphName));
    }

private:
    // The icon font's own table of ligature names and code points, as the font package installs
    // it (tools/install-deps.sh); the code points in the sources were copied from it by hand.
    static const QHash<QString, char16_t>& glyphTable()
    {
        // The function-local static runs the lambda once, on the first call, and C++ makes that
        // initialisation thread-safe. If the file is missing, the empty table is cached for the
        // whole run, so every glyph test skips.
        static const QHash<QString, char16_t> table = [] {
            QHash<QString, char16_t> codes;
            QFile file(QStringLiteral(
                "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
            if (!file.open(QIODevice::ReadOnly))
                return codes;
            const QString text = QString::fromUtf8(file.readAll());
            // Matches entries such as "name": followed by exactly four lowercase hex digits and a
            // comma. Names with non-word characters, or codes in any other form, are not captured.
            static const QRegularExpression line(QStringLiteral("\"(\\w+)\":\\s*([0-9a-f]{4}),"));
            for (const QRegularExpressionMatch& m : line.globalMatch(text))
                codes.insert(m.captured(1), char16_t(m.captured(2).toUShort(nullptr, 16)));
            return codes;
        }();
        return table;
    }
    // 0 (never a glyph) for a name the table lacks.
    static char16_t glyphCode(const QString& name) { return glyphTable().value(name, 0); }
};

// Runs every private slot with a QCoreApplication and no GUI. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLayoutMetrics)
#include "tst_layout_metrics.moc"
