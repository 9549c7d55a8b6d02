// SPDX-License-Identifier: GPL-3.0-or-later
// The holy-days screen driven as a user drives it: typing a year, picking a calendar and a kind,
// and reading the lines, their icons and the error lines.
#include "isolated_settings.h"
#include "screens/holy_days_page.h"
#include "sub_screen_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>

namespace {
QStringList texts(const QList<OccasionLine*>& lines)
{
    QStringList out;
    for (const OccasionLine* line : lines)
        out.append(line->text());
    return out;
}
} // namespace

class TestHolyDaysPage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Holy Days Test"))); }
    void init() { QSettings().clear(); }

    // 2024, Gregorian, feasts: 14 lines with the green icon at the start in English; then the
    // major Mbattal days without computing the year again.
    void gregorianYearAndKinds()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QVERIFY(page);
        QVERIFY(page->lines().isEmpty());
        QTest::keyClicks(page->yearField()->edit(), QStringLiteral("2024"));
        QVERIFY(page->lines().isEmpty()); // typing alone changes nothing
        choose(page->occasionDrop(), 0);

        const QList<OccasionLine*> lines = page->lines();
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.first()->text(),
                 QStringLiteral("2024/03/13  Parwanaiia (Panja) Feast - Day 1 "));
        QCOMPARE(lines.last()->text(), QStringLiteral("2024/12/13  The Ashorieh day (AbulHeris) "));
        QCOMPARE(lines.first()->leadingIcon()->glyph, MyIcon(2).religEvent().glyph);
        QCOMPARE(lines.first()->leadingIcon()->size, 30.0); // scale 2 on a wide window
        QVERIFY(!lines.first()->trailingIcon());
        QVERIFY(!lines.first()->isError());
        QCOMPARE(page->yearField()->error(), QString());
        QCOMPARE(page->occasionDrop()->shownText(), QStringLiteral("  Religious Holy Days"));

        choose(page->occasionDrop(), 3);
        QCOMPARE(page->lines().size(), 8);
        QCOMPARE(page->lines().first()->leadingIcon()->glyph, MyIcon(1).majorEvent().glyph);
        QCOMPARE(page->state().listBuilds(), 1);
    }

    // A Gregorian year under Solar gives the field's range and the red lines; a Shamsi year
    // then gives Shamsi dates.
    void solarYearAndErrors()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QTest::keyClicks(page->yearField()->edit(), QStringLiteral("2024"));
        choose(page->occasionDrop(), 0);
        QTest::mouseClick(page->solarChoice()->button(), Qt::LeftButton);
        QCOMPARE(page->state().calendar, SingingYear::sol);
        QCOMPARE(page->yearField()->error(), QStringLiteral("1300-1500"));
        QCOMPARE(texts(page->lines()),
                 (QStringList{QStringLiteral(" Error!!   Please correct the date "),
                              QStringLiteral(" And Select an occasion "),
                              QStringLiteral(" Year format YYYY between 1300 to 1500. ")}));
        for (const OccasionLine* line : page->lines()) {
            QVERIFY(line->isError());
            QCOMPARE(line->leadingIcon()->glyph, MyIcon::onError().glyph);
            QCOMPARE(line->trailingIcon()->glyph, MyIcon::onError().glyph);
        }

        page->yearField()->edit()->clear();
        QTest::keyClicks(page->yearField()->edit(), QStringLiteral("1403"));
        choose(page->occasionDrop(), 0);
        QCOMPARE(page->yearField()->error(), QString());
        const QStringList lines = texts(page->lines());
        QCOMPARE(lines.size(), 14);
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(u"1403/04/26  "); }));
    }

    // The field judges its last non-empty text; after error lines a valid year comes back.
    void lastYearAndRecovery()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QLineEdit* edit = page->yearField()->edit();
        QTest::keyClicks(edit, QStringLiteral("2024"));
        choose(page->occasionDrop(), 0);
        edit->clear();
        choose(page->occasionDrop(), 1);
        QCOMPARE(page->yearField()->error(), QString());
        QCOMPARE(page->lines().size(), 12);
        QVERIFY(page->lines().first()->text().startsWith(u"2024/"));

        QTest::keyClicks(edit, QStringLiteral("1800"));
        choose(page->occasionDrop(), 0);
        QCOMPARE(page->yearField()->error(), QStringLiteral("1921-2121"));
        QVERIFY(page->lines().first()->isError());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("2024"));
        choose(page->occasionDrop(), 0);
        QCOMPARE(page->lines().size(), 14);
        QVERIFY(!page->lines().first()->isError());
    }

    // Farsi: a year typed in Persian digits, Persian digits in the lines, the icon at the end
    // of the line, right-aligned texts.
    void farsiLines()
    {
        SubScreen s(QStringLiteral("fa_IR"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QCOMPARE(page->titleBar()->title(), QStringLiteral("مناسبت های دینی"));
        typeText(page->yearField()->edit(), QStringLiteral("۲۰۲۴")); // a Farsi keyboard
        QCOMPARE(page->yearField()->text(), QStringLiteral("2024"));
        choose(page->occasionDrop(), 0);
        const QList<OccasionLine*> lines = page->lines();
        QCOMPARE(lines.size(), 14);
        QVERIFY(lines.first()->text().startsWith(u"۲۰۲۴/۰۳/۱۳"));
        QVERIFY(!lines.first()->leadingIcon());
        QCOMPARE(lines.first()->trailingIcon()->glyph, MyIcon(2).religEvent().glyph);
        QCOMPARE(page->occasionDrop()->shownText(),
                 QStringLiteral("  اعیاد و مناسبت های مذهبی      "));
    }

    // At a phone's width the Farsi and Arabic lines wrap; each reads from its first line to its
    // last: the date stays in one piece, at the left end of the last line in Farsi and at the
    // right end of the first line in Arabic, never between words of the name; and every line is
    // as tall as its text.
    void rightToLeftLinesRead_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("kind");
        QTest::newRow("fa 360 feasts") << QStringLiteral("fa_IR") << 360 << 0;
        QTest::newRow("fa 360 major") << QStringLiteral("fa_IR") << 360 << 3;
        QTest::newRow("ar 360 feasts") << QStringLiteral("ar") << 360 << 0;
        QTest::newRow("ar 360 firsts") << QStringLiteral("ar") << 360 << 1;
        QTest::newRow("fa 1100 feasts") << QStringLiteral("fa_IR") << 1100 << 0;
        QTest::newRow("ar 1100 minor") << QStringLiteral("ar") << 1100 << 2;
    }
    void rightToLeftLinesRead()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(int, kind);
        SubScreen s(lang, width);
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QTest::keyClicks(page->yearField()->edit(), QStringLiteral("2024"));
        choose(page->occasionDrop(), kind);
        QCoreApplication::processEvents();
        const QList<OccasionLine*> lines = page->lines();
        QVERIFY(!lines.isEmpty());
        bool wrapped = false;
        for (const OccasionLine* line : lines) {
            const QString text = line->shown().text;
            const QString date = line->text().section(u' ', 0, 0);
            const QString name = line->text().mid(date.size()).trimmed();
            const QList<QRectF> rows = line->shownRange(0, int(text.size()));
            const QList<QRectF> dateBoxes =
                line->shownRange(int(text.indexOf(date)), int(date.size()));
            const QList<QRectF> nameBoxes =
                line->shownRange(int(text.indexOf(name)), int(name.size()));
            const QByteArray what = line->text().toUtf8();
            QVERIFY2(dateBoxes.size() == 1, what);
            wrapped = wrapped || rows.size() > 1;
            // Farsi reads the date last: on the last line, left of any word of the name there.
            // Arabic reads it first: on the first line, right of the name.
            const bool farsi = lang == u"fa_IR";
            const QRectF at = dateBoxes.first();
            QVERIFY2(qFuzzyCompare(at.top(), (farsi ? rows.last() : rows.first()).top()), what);
            for (const QRectF& part : nameBoxes) {
                if (qFuzzyCompare(part.top(), at.top()))
                    QVERIFY2(farsi ? part.left() >= at.right() - 0.5
                                   : part.right() <= at.left() + 0.5,
                             what);
            }
            for (const QRectF& r : rows)
                QVERIFY2(QRectF(line->rect()).contains(r), what);
        }
        // At a phone's width the feasts' lines wrap, which is what this is about.
        if (width == 360 && kind == 0)
            QVERIFY(wrapped);
    }

    // The field holds four ASCII digits at most: Persian and Arabic-Indic digits (typed on a
    // Farsi or Arabic keyboard, or pasted) become ASCII ones; letters and overlong text are
    // refused, and what was typed before stays.
    void fieldInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("field");

        QTest::newRow("letters typed")
            << QStringLiteral("2a0b2c4") << QString() << QStringLiteral("2024");
        QTest::newRow("Persian digits")
            << QStringLiteral("۲۰۲۴") << QString() << QStringLiteral("2024");
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("٢٠٢٤") << QString() << QStringLiteral("2024");
        QTest::newRow("three scripts in one year")
            << QStringLiteral("۱9٢۴") << QString() << QStringLiteral("1924");
        QTest::newRow("fifth digit")
            << QStringLiteral("20245") << QString() << QStringLiteral("2024");
        QTest::newRow("fifth Persian digit")
            << QStringLiteral("۲۰۲۴۵") << QString() << QStringLiteral("2024");
        QTest::newRow("paste with letters")
            << QStringLiteral("19") << QStringLiteral("2024abc") << QStringLiteral("19");
        QTest::newRow("paste of thousands") << QString() << QString(5000, u'7') << QString();
        QTest::newRow("paste of Persian digits")
            << QString() << QStringLiteral("۱۴۰۳") << QStringLiteral("1403");
        QTest::newRow("paste of five Arabic-Indic digits")
            << QStringLiteral("1") << QStringLiteral("١٤٠٣٥") << QStringLiteral("1");
        QTest::newRow("paste that fits")
            << QString() << QStringLiteral("1403") << QStringLiteral("1403");
    }
    void fieldInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, field);
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QLineEdit* edit = page->yearField()->edit();
        typeText(edit, typed);
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            edit->paste();
        }
        QCOMPARE(edit->text(), field);
    }

    // Sizes follow the page's width: 700 is narrow, 701 wide.
    void sizesByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("text");
        QTest::newRow("700") << 700 << 12 << 20;
        QTest::newRow("701") << 701 << 19 << 30;
    }
    void sizesByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, heading);
        QFETCH(int, text);
        SubScreen s(QStringLiteral("en_US"), width);
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QCOMPARE(page->width(), width);
        QCOMPARE(page->heading()->font().pixelSize(), heading);
        QCOMPARE(page->backButton()->font().pixelSize(), text);
    }
};

QTEST_MAIN(TestHolyDaysPage)
#include "tst_holy_days_page.moc"
