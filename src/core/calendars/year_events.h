// SPDX-License-Identifier: GPL-3.0-or-later
// The feasts, Mbattal days and first-of-month marks of one Gregorian year as the month view
// shows them: the year itself plus December before it and January after it, so that month
// tables reaching into the neighbouring years carry their marks too.
#pragma once

#include "calendars/day_entry.h"

struct YearEvents
{
    int year = 0;
    FirstDayMarks firsts; // first days of Orvel months, December of year - 1 to January of year + 1
    DayEntries entries;   // day entries over the same span

    // Precondition: 2 <= year (the neighbouring December must be a valid Gregorian month).
    static YearEvents load(int year);
    // The marks and entries of the days of `year` alone, exactly those that load(year) gives for
    // them: for a walk through the days that never looks into the neighbouring months, and
    // without the two month-by-month placements that cost about as much as the year itself.
    // Precondition: 2 <= year (the placement counts on from the last month start of year - 1).
    static YearEvents loadOwnDays(int year);
};
