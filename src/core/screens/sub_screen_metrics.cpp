// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sub_screen_metrics.h"

#include <QtGlobal>

namespace {
// The side margin a narrow screen keeps around its content column, on each side.
constexpr double kNarrowMargin = 4;
} // namespace

double SubScreenSize::titleBarHeight(double width)
{
    // isWide is the layout_metrics rule; the height is 80 px wide and 56 narrow.
    return isWide(width) ? 80 : 56;
}

double SubScreenSize::radioIndicator(double captionSize)
{
    // A caption of 20 gives 16. A caption of 15 gives 12, which is raised to 14.
    return qMax(14.0, double(qRound(captionSize * 0.8)));
}

MulwashaSize::MulwashaSize(double width)
{
    const bool wide = isWide(width);
    titleBarHeight = SubScreenSize::titleBarHeight(width);
    backArrowSize = 25;
    // A narrow width of 400 gives 392: four on each side.
    contentWidth = wide ? kWideThreshold : width - 2 * kNarrowMargin;
    baseFontSize = wide ? 30 : 20;
    rowTextSize = wide ? 30 : 20;
    dropTextSize = wide ? 35 : 25;
    smallestDropTextSize = wide ? 24 : 16;
    arrowSize = wide ? 50 : 20;
    helpIconSize = wide ? 35 : 20;
    // Wide gives 40 (35 + 5); narrow gives 25, since 20 + 5 is 25.
    helpColumn = qMax(25.0, helpIconSize + 5);
    rowGap = wide ? 12 : 6;
    groupGap = rowGap * 2;
    // A narrow screen splits its width less 8 (the margins) and 20 between the label and the
    // drop-down column; the label takes half of it less 45, the drop-downs the rest.
    labelColumn = wide ? 290 : (width - 2 * kNarrowMargin - 20) / 2 - 45;
    // Wide: (kWideThreshold − 50) / 3 − 10. Narrow at width 400: (392 − 20) / 3 − 10 = 114.
    dateFieldWidth = wide ? (contentWidth - 50) / 3 - 10 : (contentWidth - 20) / 3 - 10;
    // Wide (base 30): warning 25, hint 23, result 40, help 30. Narrow (base 20): 15, 13, 30, 20.
    warningSize = baseFontSize - 5;
    hintSize = baseFontSize - 7;
    resultDialogSize = baseFontSize + 10;
    helpDialogSize = baseFontSize;
}

HolyDaysSize::HolyDaysSize(double width)
{
    const bool wide = isWide(width);
    titleBarHeight = SubScreenSize::titleBarHeight(width);
    // Scale 2 doubles the arrow and the icon-area gaps on a wide screen; listGap stays 38 either
    // way.
    scale = wide ? 2 : 1;
    titleSize = wide ? 25 : 18;
    headingSize = titleSize - 6;
    textSize = wide ? 30 : 20;
    // 36 wide, 24 narrow.
    yearIconSize = textSize * 1.2;
    arrowSize = 30 * scale;
    contentWidth = wide ? kWideThreshold : width - 2 * kNarrowMargin;
    gap = wide ? 20 : 15;
    radiosGap = 25 * scale;
    dropGap = 30 * scale;
    emptyListGap = 138 * scale;
    listGap = 38;
    lineIconWidth = 15 * scale;
}

HelpSize::HelpSize(double width)
{
    const bool wide = isWide(width);
    titleBarHeight = SubScreenSize::titleBarHeight(width);
    backArrowSize = 25;
    titleSize = wide ? 36 : 18;
    captionSize = wide ? 30 : 20;
    // One caption line and a fifth: 36 wide, 24 narrow.
    emptyLine = captionSize * 1.2;
}

double ChooseCalendarSize::titleSize(double width)
{
    // The title scales with the home screen's own scale factor at this width.
    return 18 * MainSize(width).scale;
}

YearGlanceSize::YearGlanceSize(double width)
{
    // The title bar's sizes come from HelpSize, so the two screens' bars match at every width.
    const HelpSize help(width);
    titleBarHeight = help.titleBarHeight;
    backArrowSize = help.backArrowSize;
    titleSize = help.titleSize;
    const bool wide = isWide(width);
    yearSize = wide ? 28 : 18;
    arrowSize = wide ? 40 : 30;
    // 4 × 7 × 44 + 3 × 16 + 2 × 16 = 1312 px.
    maxWidth = 4 * 7 * 44 + 3 * 16 + 2 * 16;
}

FamilyDatesSize::FamilyDatesSize(double width)
{
    const HelpSize help(width);
    titleBarHeight = help.titleBarHeight;
    backArrowSize = help.backArrowSize;
    titleSize = help.titleSize;
    const bool wide = isWide(width);
    nameSize = wide ? 20 : 16;
    textSize = wide ? 16 : 14;
    maxWidth = 640;
}

DialogSize::DialogSize(double windowWidth)
{
    textSize = MyFontSize::s2216(windowWidth);
    // Eight text heights: a text size of 22 gives 176.
    titleRoom = 8 * textSize;
}
