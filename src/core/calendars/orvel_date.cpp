// The Orvel calendar's day count. The formula counts the Gregorian leap days before year y
// (L), so that the Orvel date falls one Gregorian day earlier after each 29 February.
#include "calendars/orvel_date.h"

#include "calendars/orvel_base.h"
#include "calendars/solar_hijri.h"

#include <cmath>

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

OrvelDateRecord OrvelDateBuilder::createOrvelDate(QDate date)
{
    const int y = date.year();
    const int a = findDiffFromBaseToSelectedDay(date);
    // 162 and -203 agree modulo 365; the branch only keeps the dividend positive.
    const int p = (a <= 203 ? a + 162 : a - 203) % 365;
    const OrvelDayMonth dm = createOrvelDayMonth(p);
    // The Yahya year turns on day 1 of Hatia (a = 264), the Adam year on day 1 of Daula (324).
    const int yahya = a < 264 ? y + 1 : y + 2 + (a - 264) / 365;
    const int adam = a < 324 ? OrvelBaseDate::adamBaseYear + y + 1
                             : OrvelBaseDate::adamBaseYear + y + 2 + (a - 324) / 365;
    return {dm.day, dm.month, yahya, adam};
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

std::optional<JalaliDate> OrvelDateBuilder::jalaliDayForSelectedDay(QDate date)
{
    return JalaliDate::fromGregorian(date);
}
