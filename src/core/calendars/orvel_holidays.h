// SPDX-License-Identifier: GPL-3.0-or-later
// The first days of the Orvel months (1 to 12) on Gregorian dates; the first of the five extra
// days starts no month.
#pragma once

#include "calendars/day_entry.h"

#include <QDate>

struct OrvelMonthStart
{
    QDate date;
    int month = 0; // 1..12
    friend bool operator==(const OrvelMonthStart&, const OrvelMonthStart&) = default;
};

class OrvelFirstDayOfMonthBuilder
{
public:
    // The first month start on or after day 1 of Gregorian month gregMonth (1..12) of year.
    static OrvelMonthStart forMonthInYear(int gregMonth, int year);
    // Every month start in the Gregorian year, with the first-of-month label: 12 dates, or 13
    // when both 1 January and 31 December start a month.
    static FirstDayMarks find1stDayofMonth(int year);
    // The month start that follows `start`: 30 days on, or 35 after Shombolta (12), whose
    // 30 days are followed by the five extra days before Qaina.
    static OrvelMonthStart next(const OrvelMonthStart& start);
};
