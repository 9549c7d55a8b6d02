// SPDX-License-Identifier: GPL-3.0-or-later
// Constants of the Orvel calendar: the Adam-era anchor, month names and the event table.
#pragma once

#include "calendars/day_entry.h"

#include <QMap>
#include <QStringList>
#include <optional>

// Day entries of one Orvel month, by day number.
using MonthEvents = QMap<int, DayEntry>;
// The event table: Orvel month (1..13) to its day entries.
using OrvelEventTable = QMap<int, MonthEvents>;

class OrvelBaseDate
{
public:
    // Anchor of the Adam era: in Gregorian year y, before day 1 of Daula, the Adam year is
    // adamBaseYear + y + 1.
    static constexpr int adamBaseYear = 443367;

    // English name first, Farsi name second, for month 1..13; no value for any other number.
    static std::optional<QStringList> matchOrvelMonthName(int month);

    // The feasts and Mbattal days of the year by Orvel month and day.
    static OrvelEventTable orvelEventsDateBase();
};
