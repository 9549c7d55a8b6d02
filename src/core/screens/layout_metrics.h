// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes, alignments, colours and event icons every screen shares, as pure functions of the
// window width and the language. A window wider than 700 logical pixels is "wide": fixed larger
// sizes, content centred in a 700-wide band; a narrower one scales the month table to its width.
#pragma once

#include "text/lang_text.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// The width above which a window is wide; a window exactly this wide is not.
inline constexpr double kWideThreshold = 700;

inline bool isWide(double width)
{
    return width > kWideThreshold;
}

// Sizes of the month table and its two equivalent boxes.
struct TableSize
{
    TableSize(double width, QStringView lang);

    double cellWidth;
    double cellMinHeight;
    double iconScale;
    double headerFontSize;
    double headerWidth;
    double dayNameFontSize;
    double cellMargin;
    double dayFontSize;
    double chevronSize;
    double equivalentFontSize;
    double sideMargin;
};

// Sizes of the home screen, its list of items and the calendar-order screen.
struct MainSize
{
    explicit MainSize(double width);

    double appBarHeight;
    double iconSize;
    double textSize;
    double smallTextSize;
    double sideMargin;
    double scale;
    double eventIconScale;
};

// The home screen with its month tables in one row. Each table is given a width of its own and
// takes the sizes TableSize gives a window of that width; the selected day's items, the legend
// and the ticker stand beside the row when a panel of readable width is left over, else below
// it. A window too narrow for every table at its least readable width shows the stacked layout.
// Given the body's height too, the tables also grow to fill it: their cells take the smaller of
// the width and the height the window leaves them (never less than their own height), and the
// panel goes where it leaves the tables the larger cells.
struct SideBySideLayout
{
    // The least width of one table: seven cells of 46, so that a day's three 15-pixel icons
    // fit a cell; at 320 and less TableSize also shrinks the weekday names to 10.6 pixels.
    static constexpr double kMinTableWidth = 322;
    // A table wider than this only spreads its cells: the fonts stop growing at 700 (isWide).
    static constexpr double kMaxTableWidth = 560;
    // Where the window is tall enough for square cells that wide, a table may grow to the
    // widest a window's table is laid out at without the wide sizes: cells of 100.
    static constexpr double kMaxTallTableWidth = kWideThreshold;
    // Kept under the row for the day's items, the legend and the ticker when they stand below
    // it: four lines of items (the most a day of the supported calendars holds), the legend's
    // two lines and the ticker.
    static constexpr double kPanelBelowHeight = 270;
    // The width below which a table beside a panel would be smaller than one below it needs.
    static constexpr double kBesideTableWidth = 420;
    // The items' panel beside the row: a phone's width, for which the items are laid out.
    static constexpr double kPanelWidth = 400;
    static constexpr double kMargin = 16; // around the row
    static constexpr double kGap = 16;    // between two tables, and before the panel

    // The narrowest window that shows `tables` tables (1..3) side by side: their least widths
    // in one row; one table also needs the panel beside it, or it would be the stacked layout.
    static double minimumWindowWidth(int tables);
    // Whether a window `width` wide shows `tables` tables side by side.
    static bool fits(double width, int tables);

    // `height` is the body's height under the title bar; 0 lays the row out by width alone.
    SideBySideLayout(double width, int tables, double height = 0);
    // The height of a table's title and weekday rows above its weeks, as TableSize sizes them.
    static double tableChrome(const TableSize& size);

    bool panelBeside;      // the items' panel right of the row (left of it in Farsi and Arabic)
    double tableWidth;     // the width each table is laid out and sized for
    double panelWidth;     // the items' panel, beside or centred below
    double panelSizing;    // the window width the panel's texts and icons are sized for
    double cellHeight = 0; // the height of a table's date cells; 0: their own
};

namespace MyFontSize {
double cellWidth(double width);
double headerMonthYearWidth(double width);
double s4020(double width);
double s2216(double width);
double s21(double width);
} // namespace MyFontSize

namespace MyAlignment {
// Left for English, right for Farsi and Arabic, no value for any other code. Right alignment is
// absolute: Qt would otherwise read it as "trailing edge" and follow a paragraph's guessed
// direction, moving a heading that starts with a Latin letter or a bracket to the left.
std::optional<Qt::Alignment> textAlig(QStringView lang);
// Whether rows of this language run from the right (the layout itself is never mirrored: rows
// reverse their items themselves).
bool readsRightToLeft(QStringView lang);
} // namespace MyAlignment

namespace MyColor {
inline constexpr quint32 header = 0xFFBCAAA4;  // title bars
inline constexpr quint32 header2 = 0xFFD7CCC8; // year-equivalent box, legend, start-up date
inline constexpr quint32 minor = 0xFFFFFFFF;   // lines of the day's items
// The palette by key ("header", "header2", "minor"); no value for any other key.
std::optional<quint32> selection(QStringView key);

// Circles of the month table's date cells.
inline constexpr quint32 selectedCircle = 0x8A000000; // black at 54 % opacity
inline constexpr quint32 startupCircle = 0xFFD7CCC8;
inline constexpr quint32 otherCircle = 0x1FFFFFFF; // white at 12 % opacity
} // namespace MyColor

// The four kinds of a day's item, told apart by words of its English text.
enum class EventIconKind
{
    Relig,
    Minor,
    Major,
    FirstMonth,
    // An anniversary of one of the family dates: never from the calendar's own items, so no
    // text decides it (iconKindOf never gives it).
    Family
};

// The icon of an item the calendar places, in the month table and in the day list: its
// occasion kind (kindOf) decides.
EventIconKind iconKindOf(const LangText& item);
// The icons of a date cell, left to right, from the day's items in the order the calendar places
// them (the first-of-month mark, then the day entry): one shows it, two show the second first,
// three show first, third, second; none, or more than three, show nothing. The same order in
// every language.
QList<EventIconKind> cellIconOrder(const QList<LangText>& items);

// One icon: a Material Icons glyph (by code point, from the icon font's published table), its
// colour and its size in logical pixels.
struct IconSpec
{
    QChar glyph;
    quint32 argb;
    double size;
};

class MyIcon
{
public:
    explicit MyIcon(double scale) : m_scale(scale) {}

    IconSpec religEvent() const { return {QChar(0xe8e9), 0xFF558B2F, 15 * m_scale}; } // view_agenda
    IconSpec minorEvent() const { return {QChar(0xe427), 0xFFFF6D00, 15 * m_scale}; } // tonality
    IconSpec majorEvent() const { return {QChar(0xe3fa), 0xFFC62828, 15 * m_scale}; } // lens
    IconSpec firstMonthEvent() const
    {
        return {QChar(0xe862), 0xFF1565C0, 15 * m_scale}; // assignment_turned_in
    }
    IconSpec familyEvent() const { return {QChar(0xe87d), 0xFF8E24AA, 15 * m_scale}; } // favorite
    static IconSpec onError() { return {QChar(0xe000), 0xFFFFFFFF, 25}; }              // error
    // An empty place: one blank.
    static QString noEvent() { return QStringLiteral(" "); }

    IconSpec forKind(EventIconKind kind) const;

private:
    double m_scale;
};

// Glyphs of the title bars and tables (Material Icons code points).
namespace MaterialGlyph {
inline constexpr char16_t menu = 0xe5d2;
inline constexpr char16_t language = 0xe894;
inline constexpr char16_t refresh = 0xe5d5;
inline constexpr char16_t chevronLeft = 0xe5cb;
inline constexpr char16_t chevronRight = 0xe5cc;
inline constexpr char16_t dateRange = 0xe916;
inline constexpr char16_t arrowBack = 0xe5c4;
inline constexpr char16_t help = 0xe887;
inline constexpr char16_t arrowDropDown = 0xe5c5;
inline constexpr char16_t viewColumn = 0xe8ec;
} // namespace MaterialGlyph
