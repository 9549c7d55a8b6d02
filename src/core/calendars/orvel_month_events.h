// SPDX-License-Identifier: GPL-3.0-or-later
// The three month grids around a selected date, built together so that the selected date lies
// inside the month of every grid (OrvelGregShamsiInfo::getFirstMin and getLastMax give the range
// of dates they cover).
#pragma once

#include "calendars/calendar_month_date.h"
#include "calendars/calendar_registry.h"

struct MonthGrids
{
    OrvelMonth orvel;
    GregMonth greg;
    ShamsiMonth shamsi;
    // The registered calendars without a record of their own above.
    QMap<CalendarId, CalendarMonth> more;
    QDate firstMin; // the earliest first day of the three months
    QDate lastMax;  // the latest last day of the three months

    // The grid of one calendar.
    const Grid& grid(CalendarId calendar) const;

    // Whether the grids can be built around `selected`: the supported dates of the Solar Hijri
    // calendar, the same range orvelcal takes (JalaliDate::supports). Only the selected day
    // needs a Shamsi date; the rest of each month is counted on from it.
    static bool supports(QDate selected);
    // No value unless supports(selected). The days of a month that lie outside the range (the
    // first weeks of March 622, the last of March 3799) are fillers: they have no date to show
    // in the Shamsi calendar and cannot be selected.
    static std::optional<MonthGrids>
    build(QDate selected, const CalendarRegistry& calendars = CalendarRegistry::standard());
};
