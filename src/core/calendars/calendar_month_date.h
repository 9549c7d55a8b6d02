// SPDX-License-Identifier: GPL-3.0-or-later
// Month grids: the month around the selected date in one calendar, padded with filler cells to
// whole weeks (Sunday to Saturday) and keyed by Gregorian date.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_system.h"
#include "calendars/solar_hijri.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

// A filler cell has no day text and no kind; a day cell has both.
struct CellRecord
{
    QDate date;
    QString dayText; // "1" .. "31", no leading zeros; "" for a filler cell
    std::optional<CellKind> kind;

    bool isDayCell() const { return kind.has_value(); }
    static CellRecord filler(QDate date) { return {date, QString(), std::nullopt}; }
    friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

// Cells by Gregorian date, ascending and without gaps: 28, 35 or 42 of them.
using Grid = QMap<QDate, CellRecord>;

// The selected date as a header names it: the date, its day number in that calendar and the
// calendar's kind of cell.
struct SelectedDayRef
{
    QDate date;
    int day = 0;
    CellKind kind = CellKind::g;
    friend bool operator==(const SelectedDayRef&, const SelectedDayRef&) = default;
};

// Header records: what the title row and the equivalent boxes need of the month shown.
struct GregHeader
{
    static constexpr CalendarId calendar = CalendarId::Greg;
    QDate first;
    QDate last;
    SelectedDayRef selectedDay;
    friend bool operator==(const GregHeader&, const GregHeader&) = default;
};

struct OrvelHeader
{
    static constexpr CalendarId calendar = CalendarId::Orvel;
    QDate first; // for the 35-day month: the first of the five extra days
    QDate last;
    int dayInMonth = 0; // 30, or 35 for month 1 with the extra days before it
    int month = 0;      // 1..12
    int yahya = 0;
    int adam = 0;
    QString monthFaAr;
    QString monthEn;
    SelectedDayRef selectedDay;
    friend bool operator==(const OrvelHeader&, const OrvelHeader&) = default;
};

struct ShamsiHeader
{
    static constexpr CalendarId calendar = CalendarId::Shamsi;
    QDate first;
    QDate last;
    JalaliDate jalaliDay;
    int dayInMonth = 0;
    int month = 0;
    int year = 0;
    QString monthFaAr;
    QString monthEn;
    SelectedDayRef selectedDay;
    friend bool operator==(const ShamsiHeader&, const ShamsiHeader&) = default;
};

// The header of a month in any registered calendar, from the calendar interface alone.
struct CalendarHeader
{
    CalendarId calendar = CalendarId::Greg;
    QDate first; // the first and last day of the month; the selected date itself before
    QDate last;  // the calendar's first day (it then shows no month)
    std::optional<CalendarDate> date; // the selected day in this calendar
    int dayInMonth = 0;
    LangText monthName;
    SelectedDayRef selectedDay;
    friend bool operator==(const CalendarHeader&, const CalendarHeader&) = default;
};

// A month grid together with its header record.
template <typename Header> struct MonthOf
{
    Grid grid;
    Header header;
};
using GregMonth = MonthOf<GregHeader>;
using OrvelMonth = MonthOf<OrvelHeader>;
using ShamsiMonth = MonthOf<ShamsiHeader>;
using CalendarMonth = MonthOf<CalendarHeader>;

class CalendarDateBuilder
{
public:
    // Each builds the month around `selected` in its calendar. Precondition for greg and orvel:
    // a valid date of Gregorian year 1 or later. shamsi gives no value for a date outside the
    // Solar Hijri range (JalaliDate::supports).
    static GregMonth greg(QDate selected);
    static OrvelMonth orvel(QDate selected);
    static std::optional<ShamsiMonth> shamsi(QDate selected);
    // The month around `selected` in any calendar. Before the calendar's first day (the months
    // of 622 before the lunar era) the grid is the selected date's week of fillers.
    static CalendarMonth of(const CalendarSystem& calendar, QDate selected);

    static Grid beforeLoop(QDate first, int count);
    static Grid monthLoop(QDate first, int count, CellKind kind);
    // The five extra days numbered 1..5 ("mp"), then the days of month 1 from 1 ("m").
    static Grid monthPanjaLoop(QDate first, int count);
    static Grid afterLoop(QDate last, int count);

    // 0 for "Sun" .. 6 for "Sat"; no value for any other text.
    static std::optional<int> getNumDayOdWeek(QStringView name);
    // Sunday 0 .. Saturday 6, in every language.
    static int weekdayOf(QDate date);
    // "Sun" .. "Sat", the names getNumDayOdWeek reads.
    static QString weekdayNameEn(QDate date);

    // The month's day cells framed by the fillers of its first and last weeks.
    static Grid frame(QDate first, QDate last, const Grid& days);
};
