// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_system.h"

CalendarSystem::MonthSpan CalendarSystem::monthAround(QDate date) const
{
    // fromDate's result is dereferenced unchecked, so the caller must pass a supported date.
    const CalendarDate d = *fromDate(date);
    const QDate first = date.addDays(-(d.day - 1));
    return {first, first.addDays(daysInMonth(d.year, d.month) - 1)};
}
