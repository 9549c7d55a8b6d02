// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/orvel_events.h"

#include "calendars/orvel_base.h"
#include "calendars/orvel_date.h"

QList<OrvelMonthStart> OrvelEventssBuilder::create1StMonthForWholeYear(int year)
{
    // December of the year before always holds a month start or is followed by one in it,
    // except when its only start is in January; then search November, and so on.
    OrvelMonthStart start;
    for (int g = 12; g >= 1; --g) {
        start = OrvelFirstDayOfMonthBuilder::forMonthInYear(g, year - 1);
        if (start.date.year() == year - 1)
            break;
    }
    QList<OrvelMonthStart> starts;
    starts.reserve(14);
    for (int i = 0; i < 14; ++i) {
        starts.append(start);
        start = OrvelFirstDayOfMonthBuilder::next(start);
    }
    return starts;
}

DayEntries OrvelEventssBuilder::forWholeYear(int year)
{
    const OrvelEventTable table = OrvelBaseDate::orvelEventsDateBase();
    DayEntries entries;
    for (const OrvelMonthStart& start : create1StMonthForWholeYear(year)) {
        // Days 31-35 of Shombolta in the table are the extra days counted on from its start.
        const MonthEvents& days = table[start.month];
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            const QDate date = start.date.addDays(it.key() - 1);
            if (date.year() == year)
                entries.insert(date, it.value());
        }
    }
    return entries;
}

DayEntries OrvelEventssBuilder::forGivenMonth(int gregMonth, int year)
{
    const OrvelEventTable table = OrvelBaseDate::orvelEventsDateBase();
    DayEntries entries;
    const QDate first(year, gregMonth, 1);
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate date = first.addDays(d);
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(date);
        const MonthEvents& days = table[orvel.month];
        if (const auto it = days.constFind(orvel.day); it != days.cend())
            entries.insert(date, it.value());
    }
    return entries;
}
