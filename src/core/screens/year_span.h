// SPDX-License-Identifier: GPL-3.0-or-later
// The years of the calendars as whole spans of days: what a printed year and the year at a
// glance show, and the month each of its twelve tables opens on.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_registry.h"

#include <QDate>
#include <optional>

namespace PrintYears {
// A Gregorian year is 1 January to 31 December; a Shamsi year 1 Farvardin to the end of Esfand.
// The Orvel year counted by the Gregorian year Y is the one whose first month (Qaina) begins in
// Y, taken as its twelve month tables show it: from the five extra days (Panja) that the table
// shows before Qaina to the last day of Shombolta, 365 days. (Neither era fits: the Yahya year
// turns at Hatia and the Adam year at Daula.)
struct Span
{
    QDate first;
    QDate last;
};
// No value when the span leaves the dates the calendars support.
// Any other registered calendar's year runs from day 1 of its month 1 to the end of its last month.
std::optional<Span> span(CalendarId calendar, int year,
                         const CalendarRegistry& calendars = CalendarRegistry::standard());
// The first day of month 1..12 of the year: what the month view selects on paging to it (for
// Orvel month 1, the first of the five extra days before it).
std::optional<QDate> monthStart(CalendarId calendar, int year, int month,
                                const CalendarRegistry& calendars = CalendarRegistry::standard());
// The year of `calendar` that holds `date`, counted as span() counts it.
// Precondition: JalaliDate::supports(date).
int yearOf(CalendarId calendar, QDate date,
           const CalendarRegistry& calendars = CalendarRegistry::standard());
} // namespace PrintYears
