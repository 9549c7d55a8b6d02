// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_span.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"

namespace {
// The first day of Qaina (Orvel month 1) in Gregorian year `year`. Qaina comes round every 365
// days and a Gregorian year has 365 or 366, so there is one (two only when it falls on 1 January
// of a leap year; the first is taken).
QDate qainaIn(int year)
{
    const QDate newYear(year, 1, 1);
    const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(newYear);
    int ahead = 0; // days from 1 January to the next 1 Qaina, 0..364
    if (o.month == 13)
        ahead = 6 - o.day; // the rest of the five extra days
    else if (o.month != 1 || o.day != 1)
        ahead = (12 - o.month) * 30 + (30 - o.day) + 5 + 1;
    return newYear.addDays(ahead);
}

} // namespace

std::optional<PrintYears::Span> PrintYears::span(CalendarId calendar, int year,
                                                 const CalendarRegistry& calendars)
{
    Span span;
    switch (calendar) {
    case CalendarId::Greg:
        span = {QDate(year, 1, 1), QDate(year, 12, 31)};
        break;
    case CalendarId::Shamsi:
        if (year < JalaliDate::minYear || year >= JalaliDate::maxYear)
            return std::nullopt;
        span = {JalaliDate{year, 1, 1}.toGregorian(),
                JalaliDate{year + 1, 1, 1}.toGregorian().addDays(-1)};
        break;
    case CalendarId::Orvel: {
        if (year < 1)
            return std::nullopt;
        const QDate qaina = qainaIn(year);
        span = {qaina.addDays(-5), qaina.addDays(12 * 30 - 1)};
        break;
    }
    default: {
        const CalendarSystem& system = calendars.get(calendar);
        if (year < 1 || year > 9999)
            return std::nullopt;
        const int months = system.monthsInYear(year);
        const std::optional<QDate> first = system.toDate({year, 1, 1});
        const std::optional<QDate> last =
            system.toDate({year, months, system.daysInMonth(year, months)});
        if (!first || !last)
            return std::nullopt;
        span = {*first, *last};
        break;
    }
    }
    if (!span.first.isValid() || !JalaliDate::supports(span.first) ||
        !JalaliDate::supports(span.last))
        return std::nullopt;
    return span;
}

std::optional<QDate> PrintYears::monthStart(CalendarId calendar, int year, int month,
                                            const CalendarRegistry& calendars)
{
    const std::optional<Span> whole = span(calendar, year, calendars);
    if (!whole || month < 1 || month > 12)
        return std::nullopt;
    switch (calendar) {
    case CalendarId::Greg:
        return QDate(year, month, 1);
    case CalendarId::Shamsi:
        return JalaliDate{year, month, 1}.toGregorian();
    case CalendarId::Orvel:
        break;
    default:
        return calendars.get(calendar).toDate({year, month, 1});
    }
    // Month 1 opens with the five extra days; every later month is 30 days after the one before.
    return month == 1 ? whole->first : whole->first.addDays(5 + (month - 1) * 30);
}

int PrintYears::yearOf(CalendarId calendar, QDate date, const CalendarRegistry& calendars)
{
    switch (calendar) {
    case CalendarId::Greg:
        return date.year();
    case CalendarId::Shamsi:
        return JalaliDate::fromGregorian(date)->year;
    case CalendarId::Orvel:
        break;
    default: {
        // Before the calendar's first day: its first year.
        const std::optional<CalendarDate> d = calendars.get(calendar).fromDate(date);
        return d ? d->year
                 : calendars.get(calendar).fromDate(calendars.get(calendar).first())->year;
    }
    }
    // The Orvel year counted by the date's Gregorian year, the one before or the one after.
    // Where Qaina falls on 1 January of a leap year (centuries away from the forms' years), the
    // second Qaina of that year is counted by no year and its days go with the nearest one.
    const int year = date.year();
    for (int candidate : {year, year - 1, year + 1}) {
        const std::optional<Span> s = span(calendar, candidate);
        if (s && s->first <= date && date <= s->last)
            return candidate;
    }
    return year;
}
