// SPDX-License-Identifier: GPL-3.0-or-later
// The day-by-day table of the command-line companion: one tab-separated line per Gregorian day
// with its weekday, Orvel date, Shamsi date, first-of-month mark and the day's items.
#pragma once

#include "calendars/calendar_registry.h"

#include <QDate>
#include <cstddef>
#include <functional>

class DayTable
{
public:
    // Writes the header line and then one line per day from `from` to `to` (both included) as
    // UTF-8 bytes to `sink`. Returns false as soon as the sink reports a failed write, true when
    // every byte was accepted.
    // After the items comes one column for each registered calendar beyond the first three,
    // headed by its key, with the day as YYYY-MM-DD (empty before that calendar's first day),
    // so that the columns before it keep their places.
    // Precondition: from <= to, both supported by JalaliDate.
    static bool write(QDate from, QDate to,
                      const std::function<bool(const char* data, std::size_t size)>& sink,
                      const CalendarRegistry& calendars = CalendarRegistry::standard());
};
