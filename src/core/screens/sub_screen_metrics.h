// SPDX-License-Identifier: GPL-3.0-or-later
// The size rules of the screens the drawer opens (Mulwasha, holy days, calendar order, help), as
// pure functions of the window width beside the home screen's in layout_metrics.h. Each screen
// applies the same 700 threshold to its own width: a wide screen gets fixed sizes and a 700-wide
// content band, a narrow one follows the width.
#pragma once

#include "screens/layout_metrics.h"

// What every sub-screen shares: the title bar's height.
namespace SubScreenSize {
double titleBarHeight(double width);
// The diameter of a radio's circle beside a caption of `captionSize` pixels: about the height
// of the caption's capitals, so the circle reads as part of the caption's line; never below a
// desktop radio's 14.
double radioIndicator(double captionSize);
} // namespace SubScreenSize

// The Mulwasha screen. Sizes the Mulwasha screen names; the warning, hint, gap and dialog sizes
// derive from them.
struct MulwashaSize
{
    explicit MulwashaSize(double width);

    double titleBarHeight;
    double backArrowSize;
    double contentWidth;
    double baseFontSize; // title, buttons, result lines
    double rowTextSize;  // row labels, date fields, radio captions, the second time line's cards
    double dropTextSize; // items of the four drop-downs
    // The smallest text the time row's two drop-downs may share when the row is short of room:
    // a phone's body text narrow, the narrow screen's row text wide.
    double smallestDropTextSize;
    double arrowSize; // the drop-downs' arrows and the date icon
    double helpIconSize;
    double helpColumn;       // width of the help icons' column: 25, or the icon and a little room
    double rowGap;           // between the rows of the choices
    double groupGap;         // between the groups of the content block
    double labelColumn;      // width of the row labels' column
    double dateFieldWidth;   // at most, each of the three date fields
    double warningSize;      // the warning on top
    double hintSize;         // the converter's hint
    double resultDialogSize; // result, missing-input and date-error dialogs
    double helpDialogSize;   // the three inline helps
};

// The holy-days screen.
struct HolyDaysSize
{
    explicit HolyDaysSize(double width);

    double titleBarHeight;
    double scale; // of the kinds' icons
    double titleSize;
    double headingSize;
    double textSize; // year field, radio captions, drop-down, lines, back button
    double yearIconSize;
    double arrowSize; // the drop-down's arrow
    double contentWidth;
    double gap;           // after the heading and after the year field
    double radiosGap;     // between the calendar radios and the drop-down
    double dropGap;       // between the drop-down and the lines
    double emptyListGap;  // above the back button while there are no lines yet
    double listGap;       // above the back button once lines are held
    double lineIconWidth; // the place of each line's icon
};

// The help screen.
struct HelpSize
{
    explicit HelpSize(double width);

    double titleBarHeight;
    double backArrowSize;
    double titleSize;
    double captionSize; // the back button's caption
    double emptyLine;   // between the pictures and the back button
};

// The calendar-order screen takes its sizes from MainSize; only the title is its own.
namespace ChooseCalendarSize {
double titleSize(double width);
} // namespace ChooseCalendarSize

// The year at a glance: its title bar as the help screen's, and the year between its arrows.
struct YearGlanceSize
{
    explicit YearGlanceSize(double width);

    double titleBarHeight;
    double backArrowSize;
    double titleSize;
    double yearSize;  // the year between the arrows
    double arrowSize; // the two arrows
    double maxWidth;  // the months' band: four months of about 44 px a day and their gaps
};

// The family dates: the title bar as the help screen's, a list and its form in one column.
struct FamilyDatesSize
{
    explicit FamilyDatesSize(double width);

    double titleBarHeight;
    double backArrowSize;
    double titleSize;
    double nameSize; // each date's name, and the form's labels and fields
    double textSize; // the lines under a name, the buttons and the messages
    double maxWidth; // the column: a form's labels and fields side by side, not spread apart
};

// Every dialog over the window: one text size for its labels, fields and buttons, the window's
// own at its width (the language switch's items and the About text: 22 wide, 16 narrow), and
// the room its window title needs beside the title bar's buttons.
struct DialogSize
{
    explicit DialogSize(double windowWidth);

    double textSize;
    double titleRoom; // added to the title's width: the frame's icon and three buttons
};
