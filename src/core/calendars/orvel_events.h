// SPDX-License-Identifier: GPL-3.0-or-later
// The event table placed on Gregorian dates: for a whole year from the month starts, and for one
// Gregorian month by converting each day.
#pragma once

#include "calendars/day_entry.h"
#include "calendars/orvel_holidays.h"

#include <QList>

class OrvelEventssBuilder
{
public:
    // Fourteen consecutive month starts, beginning with the last one of year - 1.
    static QList<OrvelMonthStart> create1StMonthForWholeYear(int year);
    static DayEntries forWholeYear(int year);
    // Precondition: 1 <= gregMonth <= 12.
    static DayEntries forGivenMonth(int gregMonth, int year);
};
