// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic after E. G. Richards, "Calendars", in Explanatory Supplement to the Astronomical
// Almanac (3rd ed., 2013), ch. 15: the tabular Islamic calendar with the leap rule
// (14 + 11 y) mod 30 < 11 and the Friday epoch.
#include "calendars/hijri_calendar.h"

#include "calendars/solar_hijri.h"

#include <algorithm>

namespace {
constexpr qint64 kEpoch = 1948440; // 1 Muharram 1 AH, Julian day number

const LangText kName{QStringLiteral("Hijri"), QStringLiteral("قمری"), QStringLiteral("الهجري")};

const LangText kMonths[12] = {
    {QStringLiteral("Muharram"), QStringLiteral("محرم"), QStringLiteral("محرم")},
    {QStringLiteral("Safar"), QStringLiteral("صفر"), QStringLiteral("صفر")},
    {QStringLiteral("Rabi al-Awwal"), QStringLiteral("ربیع‌الاول"),
     QStringLiteral("ربيع الأول")},
    {QStringLiteral("Rabi al-Thani"), QStringLiteral("ربیع‌الثانی"),
     QStringLiteral("ربيع الآخر")},
    {QStringLiteral("Jumada al-Ula"), QStringLiteral("جمادی‌الاول"),
     QStringLiteral("جمادى الأولى")},
    {QStringLiteral("Jumada al-Akhira"), QStringLiteral("جمادی‌الثانی"),
     QStringLiteral("جمادى الآخرة")},
    {QStringLiteral("Rajab"), QStringLiteral("رجب"), QStringLiteral("رجب")},
    {QStringLiteral("Shaban"), QStringLiteral("شعبان"), QStringLiteral("شعبان")},
    {QStringLiteral("Ramadan"), QStringLiteral("رمضان"), QStringLiteral("رمضان")},
    {QStringLiteral("Shawwal"), QStringLiteral("شوال"), QStringLiteral("شوال")},
    {QStringLiteral("Dhu al-Qadah"), QStringLiteral("ذی‌القعده"),
     QStringLiteral("ذو القعدة")},
    {QStringLiteral("Dhu al-Hijjah"), QStringLiteral("ذی‌الحجه"),
     QStringLiteral("ذو الحجة")},
};
} // namespace

bool HijriCalendar::isLeapYear(int year)
{
    return (14 + 11 * qint64(year)) % 30 < 11; // year >= 1
}

int HijriCalendar::daysInMonth(int year, int month) const
{
    return monthLength(year, month);
}

int HijriCalendar::monthLength(int year, int month)
{
    if (month == 12)
        return isLeapYear(year) ? 30 : 29;
    return month % 2 == 1 ? 30 : 29;
}

qint64 HijriCalendar::julianDayOf(int year, int month, int day)
{
    const qint64 y = year - 1;                                   // [0, ...]
    const qint64 beforeMonth = (59 * qint64(month - 1) + 1) / 2; // ceil(29.5 (m - 1)), [0, 325]
    // 354 days a year plus the leap days of the years before: floor((3 + 11 y') / 30) for
    // the year y' = year, which counts the leap years 1 .. year - 1.
    return kEpoch - 1 + y * 354 + (3 + 11 * qint64(year)) / 30 + beforeMonth + day;
}

CalendarDate HijriCalendar::fromJulianDay(qint64 jd)
{
    const qint64 n = jd - kEpoch; // >= 0
    // 10631 days in 30 years; the estimate is off by at most one year either way.
    int year = int((30 * n + 10646) / 10631);
    if (year < 1)
        year = 1;
    while (julianDayOf(year, 1, 1) > jd)
        --year;
    while (julianDayOf(year + 1, 1, 1) <= jd)
        ++year;
    const qint64 dayOfYear = jd - julianDayOf(year, 1, 1); // [0, 354]
    // Month m begins on day ceil(29.5 (m - 1)) of the year: the day d lies in month
    // floor(2 d / 59) + 1, the last day of a leap year (354) in month 12.
    const int month = std::min(12, int(2 * dayOfYear / 59) + 1);
    const int day = int(jd - julianDayOf(year, month, 1)) + 1;
    return {year, month, day};
}

LangText HijriCalendar::name() const
{
    return kName;
}

QDate HijriCalendar::first() const
{
    return QDate::fromJulianDay(kEpoch + m_adjustment);
}

QDate HijriCalendar::last() const
{
    return JalaliDate::lastGregorian();
}

std::optional<CalendarDate> HijriCalendar::fromDate(QDate date) const
{
    if (!supports(date))
        return std::nullopt;
    return fromJulianDay(date.toJulianDay() - m_adjustment);
}

std::optional<QDate> HijriCalendar::toDate(const CalendarDate& d) const
{
    if (d.year < 1 || d.year > 9999 || !isValid(d))
        return std::nullopt;
    const QDate date = QDate::fromJulianDay(julianDayOf(d.year, d.month, d.day) + m_adjustment);
    if (!supports(date))
        return std::nullopt;
    return date;
}

LangText HijriCalendar::monthName(int, int month) const
{
    Q_ASSERT(month >= 1 && month <= 12);
    return kMonths[month - 1];
}
