// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/orvel_solor_event.h"

#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "calendars/solar_hijri.h"

namespace {
// The entries strictly between two dates.
template <typename Map> Map between(const Map& map, QDate after, QDate before)
{
    Map kept;
    for (auto it = map.upperBound(after); it != map.cend() && it.key() < before; ++it)
        kept.insert(it.key(), it.value());
    return kept;
}
} // namespace

YearEntries SorlEvents::generateEventGeo(int year)
{
    return {OrvelEventssBuilder::forWholeYear(year),
            OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year)};
}

YearEntries SorlEvents::generateEventSol(int year)
{
    const QDate start = JalaliDate{year, 1, 1}.toGregorian().addDays(-1);
    const QDate end = JalaliDate{year + 1, 1, 1}.toGregorian();
    // A Shamsi year runs from late March to late March: it overlaps two Gregorian years.
    YearEntries merged = generateEventGeo(start.year());
    const YearEntries later = generateEventGeo(end.year());
    merged.events.insert(later.events);
    merged.firsts.insert(later.firsts);
    return {between(merged.events, start, end), between(merged.firsts, start, end)};
}
