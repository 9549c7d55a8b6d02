// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/occasions.h"

#include "calendars/day_entry.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_events.h"
#include "occasions/orvel_solor_event.h"
#include "text/logical_order.h"
#include "text/orvel_equivalent.h"

namespace {
// Appends one Occasion per item of a day entry, in the entry's stored order, each with the kind
// kindOf tells from its record. Both between() and ofYear() use it, so the two classify and order
// a day's items alike.
void appendEntry(QList<Occasion>& list, QDate date, const DayEntry& entry)
{
    for (const DayItem& item : entry) {
        const LangText& record = recordOf(item);
        list.append({date, kindOf(record), record});
    }
}
} // namespace

QString Occasion::textIn(QStringView code) const
{
    return LogicalOrder::textIn(text, code);
}

QMap<QDate, QList<Occasion>> Occasions::between(QDate first, QDate last)
{
    // The first-of-month label is read once for the whole span, and every Firsts occasion carries
    // this same record.
    const LangText firstLabel = OrvelEqu::orvelFirstMonth().record;
    QMap<QDate, QList<Occasion>> days;
    // Month starts from the day's own Orvel date; entries from the placement by Gregorian
    // month, which converts each day too (its extra days come from month 13 of the table).
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(d);
        // Only months 1 to 12 get a mark, so a day 1 of month 13 gets none. Because this loop runs
        // before the entries loop, the mark comes first on its day.
        if (orvel.day == 1 && orvel.month <= 12)
            days[d].append({d, OccasionKind::Firsts, firstLabel});
    }
    // Starts at the first of `first`'s month, so a span that begins mid-month still reads that
    // month's table; entries outside first..last are dropped below. E.g. 2024-03-20 to 2024-04-02
    // reads March and April and keeps 20 March to 2 April.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        const DayEntries entries = OrvelEventssBuilder::forGivenMonth(month.month(), month.year());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key() >= first && it.key() <= last)
                appendEntry(days[it.key()], it.key(), it.value());
        }
    }
    return days;
}

QList<Occasion> Occasions::on(QDate date)
{
    // A one-day span; a date without occasions gives an empty list through value()'s default.
    return between(date, date).value(date);
}

QList<Occasion> Occasions::ofYear(int year, bool solar)
{
    const YearEntries entries =
        solar ? SorlEvents::generateEventSol(year) : SorlEvents::generateEventGeo(year);
    QMap<QDate, QList<Occasion>> days;
    // Firsts go in before the events of the same date, as in between(); the QMap keeps dates
    // ascending, so `all` comes out in date order.
    for (auto it = entries.firsts.cbegin(); it != entries.firsts.cend(); ++it)
        days[it.key()].append({it.key(), OccasionKind::Firsts, it.value().record});
    for (auto it = entries.events.cbegin(); it != entries.events.cend(); ++it)
        appendEntry(days[it.key()], it.key(), it.value());
    QList<Occasion> all;
    for (const QList<Occasion>& day : std::as_const(days))
        all.append(day);
    return all;
}
