// SPDX-License-Identifier: GPL-3.0-or-later
// The size rules of the screens the drawer opens, at the widths where they change: 700 is
// narrow (strict comparison), 701 wide; 360 is a phone held upright, 1100 a desktop window.
#include "screens/sub_screen_metrics.h"

#include <QTest>

namespace {
using Sizes = QList<double>;
} // namespace

class TestSubScreenMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mulwasha_data()
    {
        QTest::addColumn<double>("width");
        // titleBarHeight, backArrowSize, contentWidth, baseFontSize, rowTextSize, dropTextSize,
        // arrowSize, helpIconSize, helpColumn, rowGap, groupGap, labelColumn, dateFieldWidth
        QTest::addColumn<Sizes>("sizes");
        // warningSize, hintSize, resultDialogSize, helpDialogSize, smallestDropTextSize
        QTest::addColumn<Sizes>("derived");

        // The label column is half the width less the margins and the 20 between the columns,
        // less 45: (360 - 8 - 20) / 2 - 45 = 121. Date fields: (352 - 20) / 3 - 10.
        QTest::newRow("360") << 360.0 << Sizes{56, 25,  352,           20, 20, 25, 20, 20, 25, 6,
                                               12, 121, 332.0 / 3 - 10}
                             << Sizes{15, 13, 30, 20, 16};
        QTest::newRow("700") << 700.0 << Sizes{56, 25,  692,           20, 20, 25, 20, 20, 25, 6,
                                               12, 291, 672.0 / 3 - 10}
                             << Sizes{15, 13, 30, 20, 16};
        QTest::newRow("701") << 701.0 << Sizes{80, 25,  700,           30, 30, 35, 50, 35, 40, 12,
                                               24, 290, 650.0 / 3 - 10}
                             << Sizes{25, 23, 40, 30, 24};
        QTest::newRow("1100") << 1100.0 << Sizes{80, 25,  700,           30, 30, 35, 50, 35, 40, 12,
                                                 24, 290, 650.0 / 3 - 10}
                              << Sizes{25, 23, 40, 30, 24};
    }
    void mulwasha()
    {
        QFETCH(double, width);
        QFETCH(Sizes, sizes);
        QFETCH(Sizes, derived);

        const MulwashaSize m(width);
        QCOMPARE((Sizes{m.titleBarHeight, m.backArrowSize, m.contentWidth, m.baseFontSize,
                        m.rowTextSize, m.dropTextSize, m.arrowSize, m.helpIconSize, m.helpColumn,
                        m.rowGap, m.groupGap, m.labelColumn, m.dateFieldWidth}),
                 sizes);
        QCOMPARE((Sizes{m.warningSize, m.hintSize, m.resultDialogSize, m.helpDialogSize,
                        m.smallestDropTextSize}),
                 derived);
    }

    void holyDays_data()
    {
        QTest::addColumn<double>("width");
        // titleBarHeight, scale, titleSize, headingSize, textSize, yearIconSize, arrowSize,
        // contentWidth
        QTest::addColumn<Sizes>("sizes");
        // gap, radiosGap, dropGap, emptyListGap, listGap, lineIconWidth
        QTest::addColumn<Sizes>("gaps");

        QTest::newRow("360") << 360.0 << Sizes{56, 1, 18, 12, 20, 24, 30, 352}
                             << Sizes{15, 25, 30, 138, 38, 15};
        QTest::newRow("700") << 700.0 << Sizes{56, 1, 18, 12, 20, 24, 30, 692}
                             << Sizes{15, 25, 30, 138, 38, 15};
        QTest::newRow("701") << 701.0 << Sizes{80, 2, 25, 19, 30, 36, 60, 700}
                             << Sizes{20, 50, 60, 276, 38, 30};
        QTest::newRow("1100") << 1100.0 << Sizes{80, 2, 25, 19, 30, 36, 60, 700}
                              << Sizes{20, 50, 60, 276, 38, 30};
    }
    void holyDays()
    {
        QFETCH(double, width);
        QFETCH(Sizes, sizes);
        QFETCH(Sizes, gaps);

        const HolyDaysSize h(width);
        QCOMPARE((Sizes{h.titleBarHeight, h.scale, h.titleSize, h.headingSize, h.textSize,
                        h.yearIconSize, h.arrowSize, h.contentWidth}),
                 sizes);
        QCOMPARE((Sizes{h.gap, h.radiosGap, h.dropGap, h.emptyListGap, h.listGap, h.lineIconWidth}),
                 gaps);
        // The kinds' icons are drawn at the line icon's place.
        QCOMPARE(MyIcon(h.scale).religEvent().size, h.lineIconWidth);
    }

    // A radio's circle is four fifths of its caption's size, and never below 14.
    void radioIndicator_data()
    {
        QTest::addColumn<double>("caption");
        QTest::addColumn<double>("circle");
        QTest::newRow("tiny caption") << 10.0 << 14.0;
        QTest::newRow("at the floor") << 17.0 << 14.0;
        QTest::newRow("narrow screens") << 20.0 << 16.0;
        QTest::newRow("wide screens") << 30.0 << 24.0;
        QTest::newRow("calendar order, wide") << 40.0 << 32.0;
    }
    void radioIndicator()
    {
        QFETCH(double, caption);
        QFETCH(double, circle);
        QCOMPARE(SubScreenSize::radioIndicator(caption), circle);
    }

    void helpAndCalendarOrder_data()
    {
        QTest::addColumn<double>("width");
        // titleBarHeight, backArrowSize, titleSize, captionSize, emptyLine
        QTest::addColumn<Sizes>("help");
        QTest::addColumn<double>("orderTitle");

        QTest::newRow("360") << 360.0 << Sizes{56, 25, 18, 20, 24} << 18.0;
        QTest::newRow("700") << 700.0 << Sizes{56, 25, 18, 20, 24} << 18.0;
        QTest::newRow("701") << 701.0 << Sizes{80, 25, 36, 30, 36} << 36.0;
        QTest::newRow("1100") << 1100.0 << Sizes{80, 25, 36, 30, 36} << 36.0;
    }
    void helpAndCalendarOrder()
    {
        QFETCH(double, width);
        QFETCH(Sizes, help);
        QFETCH(double, orderTitle);

        const HelpSize h(width);
        QCOMPARE(
            (Sizes{h.titleBarHeight, h.backArrowSize, h.titleSize, h.captionSize, h.emptyLine}),
            help);
        QCOMPARE(ChooseCalendarSize::titleSize(width), orderTitle);
        // The radio circles beside the captions of these screens' sizes (20 narrow, 30 wide).
        const double caption = isWide(width) ? 30 : 20;
        QCOMPARE(SubScreenSize::radioIndicator(caption), isWide(width) ? 24.0 : 16.0);
        // Every sub-screen's title bar is as high as the others'.
        QCOMPARE(SubScreenSize::titleBarHeight(width), h.titleBarHeight);
        QCOMPARE(MulwashaSize(width).titleBarHeight, h.titleBarHeight);
        QCOMPARE(HolyDaysSize(width).titleBarHeight, h.titleBarHeight);
    }
};

QTEST_GUILESS_MAIN(TestSubScreenMetrics)
#include "tst_sub_screen_metrics.moc"
