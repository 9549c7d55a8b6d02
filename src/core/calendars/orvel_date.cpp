// SPDX-License-Identifier: GPL-3.0-or-later
// The Orvel calendar's day count. The formula counts the Gregorian leap days before year y
// (L), so that the Orvel date falls one Gregorian day earlier after each 29 February.
#include "calendars/orvel_date.h"

#include "calendars/orvel_base.h"
#include "calendars/solar_hijri.h"

#include <cmath>
#include <cstdint>

OrvelDateBuilder::OrvelDateBuilder(QDate date)
{
    const OrvelDateRecord record = createOrvelDate(date);
    day = record.day;
    month = record.month;
    adamYear = record.adamYear;
    yahyaYear = record.yahyaYear;
    monthFaAr = monthNameFa(month);
    monthEn = monthNameEn(month);
}

int OrvelDateBuilder::diffBetDays(const QDateTime& later, const QDateTime& earlier)
{
    const qint64 hours = earlier.secsTo(later) / 3600;
    return int(std::lround(double(hours) / 24.0));
}

int OrvelDateBuilder::findDiffFromBaseToSelectedDay(QDate date)
{
    Q_ASSERT(date.isValid() && date.year() >= 1);
    const int y = date.year();
    const int d = date.dayOfYear() - 1; // 0 .. 365
    // Leap days of the Julian-style count minus the centuries dropped by the Gregorian reform.
    const int leap = y / 4 - (3 * (y / 100 + 1)) / 4;
    const int notLeap = QDate::isLeapYear(y) ? 0 : 1;
    return leap + notLeap + d + 1;
}

// The count above, a = L(y) + [y not leap] + dayOfYear, equals n - 365 (y - 1) + 2 for every
// year y >= 1, where n counts days from 0001-01-01: L(y) + [y not leap] minus the Gregorian leap
// years before y is 1 for y = 1 .. 400, and both grow by 97 every 400 years. So the position
// p = (a + 162) mod 365 and both era years depend on n alone. With s = n + 163:
//   u = s mod 365 is p - 1, or 364 for p = 0 (the fifth Panja day), and gives day and month;
//   the Yahya year is 1 + floor((s + 305) / 365), turning on 1 Hatia (u = 60);
//   the Adam year is adamBaseYear + 1 + floor((s + 245) / 365), turning on 1 Daula (u = 120).
// One division by a constant instead of three breakdowns of the date, with the same result.
OrvelDateRecord OrvelDateBuilder::createOrvelDate(QDate date)
{
    Q_ASSERT(date.isValid() && date.year() >= 1);
    constexpr qint64 kJulianDayOfYear1 = 1721426; // 0001-01-01, proleptic Gregorian
    // Unsigned, so that the divisions by constants need no sign corrections.
    const auto s = std::uint64_t(date.toJulianDay() - kJulianDayOfYear1 + 163); // >= 163
    const std::uint64_t q = s / 365;
    const auto u = unsigned(s - q * 365); // [0, 364]
    const unsigned m = u / 30;            // [0, 12]
    const int yahya = int(q + 1 + (u >= 60 ? 1 : 0));
    const int adam = int(OrvelBaseDate::adamBaseYear + q + 1 + (u >= 120 ? 1 : 0));
    // Day [1, 30] ([1, 5] in month 13), month [1, 13].
    return {int(u - m * 30 + 1), int(m + 1), yahya, adam};
}

OrvelDayMonth OrvelDateBuilder::createOrvelDayMonth(int count)
{
    if (count == 0)
        return {5, 13};
    return formateOrvelDay(count);
}

OrvelDayMonth OrvelDateBuilder::formateOrvelDay(int position)
{
    Q_ASSERT(position >= 1 && position <= 364);
    const int q = position / 30;
    const int r = position - 30 * q;
    if (r == 0)
        return {30, q};
    return {r, q + 1};
}

QString OrvelDateBuilder::monthNameEn(int month)
{
    const auto names = OrvelBaseDate::matchOrvelMonthName(month);
    return names ? names->at(0) : QString();
}

QString OrvelDateBuilder::monthNameFa(int month)
{
    const auto names = OrvelBaseDate::matchOrvelMonthName(month);
    return names ? names->at(1) : QString();
}
