// The three month grids around a selected date, built together so that the selected date lies
// inside the month of every grid, and the range of dates they cover.
#pragma once

#include "calendars/calendar_month_date.h"

struct MonthGrids
{
    OrvelMonth orvel;
    GregMonth greg;
    ShamsiMonth shamsi;
    QDate firstMin; // the earliest first day of the three months
    QDate lastMax;  // the latest last day of the three months

    // The grid of one calendar.
    const Grid& grid(CalendarId calendar) const;

    // Whether all three months around `selected`, with the filler weeks that frame them, lie in
    // the Solar Hijri range. No month of any of the three calendars is longer than 35 days, and
    // fillers add at most six days on each side, so 45 days either way is a safe bound.
    static bool supports(QDate selected);
    // No value unless supports(selected).
    static std::optional<MonthGrids> build(QDate selected);
};
