// SPDX-License-Identifier: GPL-3.0-or-later
// The legend's layout values by window width, language and scale, what a language switch
// leaves behind in them, the box as painted and the name a screen reader hears.
#include "home/footer_legend.h"
#include "screens/home_texts.h"
#include "text/orvel_equivalent.h"

#include <QAccessible>
#include <QTest>

class TestLegendLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Icon slots are 15 (× scale on wide windows), the icons' own size, rather than 8: a slot
    // narrower than its icon lets the icon overlap the label beside it.
    void setPrometer_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("iconsBefore");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("iconSlot");
        QTest::addColumn<double>("textSlot");
        QTest::addColumn<double>("textBox");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("spaceNotEn");

        const QString en = QStringLiteral("en_US");
        const QString fa = QStringLiteral("fa_IR");
        const QString ar = QStringLiteral("ar");
        const QString blank = QStringLiteral(" ");
        // Narrower than 321: the labels shrink to 0.8.
        QTest::newRow("320 en") << 320.0 << en << 1.0 << true << 12.8 << 15.0 << 128.0 << 50.0
                                << 6.0 << QString();
        QTest::newRow("320 fa") << 320.0 << fa << 1.0 << false << 13.6 << 15.0 << 128.0 << -10.0
                                << 2.0 << blank;
        QTest::newRow("321 ar") << 321.0 << ar << 1.0 << false << 17.0 << 15.0 << 128.5 << -10.0
                                << 2.0 << blank;
        QTest::newRow("700 en") << 700.0 << en << 1.0 << true << 16.0 << 15.0 << 318.0 << 50.0
                                << 6.0 << QString();
        // Wider than 700: fixed label slots, labels at 0.7 of the scaled size, scaled gaps.
        QTest::newRow("701 en") << 701.0 << en << 2.0 << true << 22.4 << 30.0 << 288.0 << 50.0
                                << 12.0 << QString();
        QTest::newRow("1100 fa") << 1100.0 << fa << 2.0 << false << 23.8 << 30.0 << 288.0 << -10.0
                                 << 4.0 << blank;
        QTest::newRow("1100 ar") << 1100.0 << ar << 2.0 << false << 23.8 << 30.0 << 288.0 << -10.0
                                 << 4.0 << blank;
    }
    void setPrometer()
    {
        QFETCH(double, width);
        QFETCH(QString, lang);
        QFETCH(double, scale);
        QFETCH(bool, iconsBefore);
        QFETCH(double, fontSize);
        QFETCH(double, iconSlot);
        QFETCH(double, textSlot);
        QFETCH(double, textBox);
        QFETCH(double, gap);
        QFETCH(QString, spaceNotEn);

        const LegendLayout l = LegendLayout::setPrometer(width, lang, scale);
        QCOMPARE(l.iconsBefore, iconsBefore);
        QCOMPARE(l.fontSize, fontSize);
        QCOMPARE(l.iconWidgetSize, iconSlot);
        QCOMPARE(l.textWidgetSize, textSlot);
        QCOMPARE(l.textBoxSize, textBox);
        QCOMPARE(l.emptyBox, gap);
        QCOMPARE(l.spaceNotEn, spaceNotEn);
        QCOMPARE(l.scale, scale);
    }

    // Every build overwrites every value: after Farsi, English labels carry no trailing blank
    // and the icons stand before them again.
    void switchBackToEnglish()
    {
        FooterLegend legend;
        legend.footerLine(360, u"fa_IR", 1);
        QCOMPARE(legend.layoutValues().spaceNotEn, QStringLiteral(" "));
        legend.footerLine(360, u"en_US", 1);
        QCOMPARE(legend.layoutValues().spaceNotEn, QString());
        QVERIFY(legend.layoutValues().iconsBefore);
        QCOMPARE(legend.layoutValues().textBoxSize, 50.0);
        QCOMPARE(legend.labels().value(0), OrvelEqu::orvelFeastName().record.enUS);
    }

    // The box has rounded corners of radius 8 between the side margins; a screen reader hears
    // the four labels as one list of the language («، » between them in Farsi and Arabic).
    void painted_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("separator");
        QTest::newRow("en 360") << QStringLiteral("en_US") << 360 << QStringLiteral(", ");
        QTest::newRow("fa 1100") << QStringLiteral("fa_IR") << 1100 << QStringLiteral("، ");
        QTest::newRow("ar 360") << QStringLiteral("ar") << 360 << QStringLiteral("، ");
    }
    void painted()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(QString, separator);
        FooterLegend legend;
        legend.footerLine(width, lang, MyFontSize::s21(width));
        legend.resize(width, legend.sizeHint().height());
        const QImage image = legend.grab().toImage();
        const int side = qRound(MainSize(width).sideMargin);
        const QColor box = QColor::fromRgba(MyColor::header2);
        const int bottom = image.height() - 1;
        const int right = side + (width - 2 * side) - 1;
        // Past the curve along each edge the box is filled; in each corner it is not.
        for (const QPoint inside : {QPoint(side + 9, 1), QPoint(right - 9, 1), QPoint(side + 1, 9),
                                    QPoint(side + 9, bottom - 1), QPoint(right - 1, bottom - 9)})
            QCOMPARE(image.pixelColor(inside).name(), box.name());
        for (const QPoint corner : {QPoint(side, 0), QPoint(right, 0), QPoint(side, bottom),
                                    QPoint(right, bottom), QPoint(side + 1, 1)})
            QVERIFY2(image.pixelColor(corner) != box,
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        // The curve is a quarter circle of radius 8: a point 8 in along both edges is inside.
        QCOMPARE(image.pixelColor(side + 8, 8).name(), box.name());

        const HomeLabels labels = HomeLabels::forLanguage(lang);
        QStringList parts;
        for (const QString& label : labels.legend)
            parts.append(label.simplified());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&legend);
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        QCOMPARE(name, parts.join(separator));
        QCOMPARE(name.count(separator), 3);
    }
};

QTEST_MAIN(TestLegendLayout)
#include "tst_legend_layout.moc"
