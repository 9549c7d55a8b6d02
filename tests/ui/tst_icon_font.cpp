// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded icon font holds only the glyphs the screens draw (the build cuts it down): every
// glyph a screen asks for must be in it and have a shape, or the icon would be drawn as an empty
// box or a blank.
#include "paint/material_icons.h"
#include "screens/layout_metrics.h"

#include <QFile>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

class TestIconFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void glyphsDrawn_data()
    {
        QTest::addColumn<int>("codePoint");
        const MyIcon icons(1.0);
        const QList<std::pair<const char*, QChar>> glyphs = {
            {"menu", MaterialGlyph::menu},
            {"language", MaterialGlyph::language},
            {"refresh", MaterialGlyph::refresh},
            {"chevron left", MaterialGlyph::chevronLeft},
            {"chevron right", MaterialGlyph::chevronRight},
            {"date range", MaterialGlyph::dateRange},
            {"arrow back", MaterialGlyph::arrowBack},
            {"help", MaterialGlyph::help},
            {"drop-down arrow", MaterialGlyph::arrowDropDown},
            {"view column", MaterialGlyph::viewColumn},
            {"feast", icons.religEvent().glyph},
            {"minor Mbattal", icons.minorEvent().glyph},
            {"major Mbattal", icons.majorEvent().glyph},
            {"first of month", icons.firstMonthEvent().glyph},
            {"family date", icons.familyEvent().glyph},
            {"error", MyIcon::onError().glyph},
        };
        for (const auto& [name, glyph] : glyphs)
            QTest::newRow(name) << int(glyph.unicode());
    }

    void glyphsDrawn()
    {
        QFETCH(int, codePoint);
        QFile file(QStringLiteral(":/fonts/OrvelIcons.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont font(file.readAll(), 24);
        QVERIFY(font.isValid());
        QVERIFY(font.supportsCharacter(char32_t(codePoint)));
        const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(codePoint)));
        QCOMPARE(indexes.size(), 1);
        QVERIFY(indexes.first() != 0);
        QVERIFY(!font.pathForGlyph(indexes.first()).isEmpty());
    }

    // The icons are drawn with the embedded font, not with a system copy of the family it was
    // cut from (which Debian also installs, and which would win a match by the same name).
    void iconsUseTheEmbeddedFont()
    {
        const QFontInfo info(MaterialIcons::font(24));
        QCOMPARE(info.family(), QStringLiteral("Orvel Icons"));
        QCOMPARE(info.pixelSize(), 24);
    }
};

QTEST_MAIN(TestIconFont)
#include "tst_icon_font.moc"
