// SPDX-License-Identifier: GPL-3.0-or-later
// The feasts, Mbattal days and first days of months of one Gregorian or Solar Hijri year.
#pragma once

#include "calendars/day_entry.h"

struct YearEntries
{
    DayEntries events;
    FirstDayMarks firsts;
};

class SorlEvents
{
public:
    static YearEntries generateEventGeo(int year);
    // The days of Shamsi year `year`, from the two Gregorian years it overlaps.
    // Precondition: JalaliDate::minYear <= year < JalaliDate::maxYear.
    static YearEntries generateEventSol(int year);
};
