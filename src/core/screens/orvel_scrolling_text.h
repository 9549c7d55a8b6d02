// SPDX-License-Identifier: GPL-3.0-or-later
// The ticker's texts: next month's feasts and special days, one line per language, with groups
// of days (the Panja, the Kersa days, a month's Mbattal days) named once.
#pragma once

#include "calendars/day_entry.h"

#include <QDate>
#include <QList>

class ScrollingTextBuilder
{
public:
    // The ticker texts for the entries whose Gregorian month is `targetMonth` (1..12), in date
    // order, whatever their year; all three empty when there is none. Each piece is followed by
    // ten blanks and the whole is led by "Next Month >>" in its language.
    static LangText generateEventsforScroll(const DayEntries& events, int targetMonth);
    // The month after the one the clock is in: 1 when the clock is in December.
    static int targetMonth(QDate clockToday) { return clockToday.addMonths(1).month(); }
    static QList<QDate> sortDate(QList<QDate> dates);
};
