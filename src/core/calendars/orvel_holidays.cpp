// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/orvel_holidays.h"

#include "calendars/orvel_date.h"
#include "text/orvel_equivalent.h"

OrvelMonthStart OrvelFirstDayOfMonthBuilder::forMonthInYear(int gregMonth, int year)
{
    const QDate day1(year, gregMonth, 1);
    const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(day1);
    // In Panja the next start is Qaina: from the second extra day it is 6 - 2 = 4 days on.
    if (orvel.month == 13)
        return {day1.addDays(6 - orvel.day), 1};
    if (orvel.day == 1)
        return {day1, orvel.month};
    // From Shombolta day 28 it is 36 - 28 = 8 days on: days 29 and 30, the five extra days, then
    // Qaina.
    if (orvel.month == 12)
        return {day1.addDays(36 - orvel.day), 1}; // rest of Shombolta, then the extra days
    // From day 17 of any other month it is 31 - 17 = 14 days on, which is day 1 of the following
    // month.
    return {day1.addDays(31 - orvel.day), orvel.month + 1};
}

OrvelMonthStart OrvelFirstDayOfMonthBuilder::next(const OrvelMonthStart& start)
{
    if (start.month == 12)
        return {start.date.addDays(35), 1};
    return {start.date.addDays(30), start.month + 1};
}

FirstDayMarks OrvelFirstDayOfMonthBuilder::find1stDayofMonth(int year)
{
    const OneRecordList label = OrvelEqu::orvelFirstMonth();
    FirstDayMarks marks;
    // At most 13 month starts fit in 366 days.
    OrvelMonthStart start = forMonthInYear(1, year);
    for (int i = 0; i < 13; ++i) {
        // Starts that `next` carries past 31 December are skipped.
        if (start.date.year() == year)
            marks.insert(start.date, label);
        start = next(start);
    }
    return marks;
}
