// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/year_events.h"

#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "text/orvel_equivalent.h"

YearEvents YearEvents::load(int year)
{
    YearEvents loaded = loadOwnDays(year);
    // Only the first month start on or after 1 December / 1 January is added: the home screen
    // has always marked just those two, and a table never reaches further into either month.
    const OneRecordList label = OrvelEqu::orvelFirstMonth();
    loaded.firsts.insert(OrvelFirstDayOfMonthBuilder::forMonthInYear(12, year - 1).date, label);
    loaded.firsts.insert(OrvelFirstDayOfMonthBuilder::forMonthInYear(1, year + 1).date, label);
    loaded.entries.insert(OrvelEventssBuilder::forGivenMonth(12, year - 1));
    loaded.entries.insert(OrvelEventssBuilder::forGivenMonth(1, year + 1));
    return loaded;
}

YearEvents YearEvents::loadOwnDays(int year)
{
    YearEvents loaded;
    loaded.year = year;
    loaded.firsts = OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year);
    loaded.entries = OrvelEventssBuilder::forWholeYear(year);
    return loaded;
}
