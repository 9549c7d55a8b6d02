/*
 * Builds a year's events and first-day-of-month marks. A Gregorian year comes straight from the
 * two builders. A Shamsi year merges the two Gregorian years it overlaps and keeps only the dates
 * inside its bounds.
 */
#include "screens/orvel_solor_event.h"

#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "calendars/solar_hijri.h"

YearEntries SorlEvents::generateEventGeo(int year)
{
    return {OrvelEventssBuilder::forWholeYear(year),
            OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year)};
}

YearEntries SorlEvents::generateEventSol(int year)
{
    // Both bounds are excluded by the strict comparisons below, so start is the day before 1
    // Farvardin and end is the next 1 Farvardin. If 1 Farvardin falls on 21 March, 20 March is
    // dropped and 21 March is kept.
    const QDate start = JalaliDate{year, 1, 1}.toGregorian().addDays(-1);
    const QDate end = JalaliDate{year + 1, 1, 1}.toGregorian();
    // A Shamsi year runs from late March to late March: it overlaps two Gregorian years.
    YearEntries merged = generateEventGeo(start.year());
    const YearEntries later = generateEventGeo(end.year());
    // The two maps come from different Gregorian years, so their dates do not collide.
    merged.events.insert(later.events);
    merged.firsts.insert(later.firsts);

    YearEntries kept;
    for (auto it = merged.events.cbegin(); it != merged.events.cend(); ++it) {
        if (it.key() > start && it.key() < end)
            kept.events.insert(it.key(), it.value());
    }
    for (auto it = merged.firsts.cbegin(); it != merged.firsts.cend(); ++it) {
        if (it.key() > start && it.key() < end)
            kept.firsts.insert(it.key(), it.value());
    }
    return kept;
}
