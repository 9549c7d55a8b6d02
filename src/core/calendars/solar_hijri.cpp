// SPDX-License-Identifier: GPL-3.0-or-later
// Borkowski's algorithm for the Solar Hijri calendar (see solar_hijri.h for the source), run once
// at compile time into a table of year starts, so that a conversion is one lookup plus a few
// integer operations.
#include "calendars/solar_hijri.h"

#include <array>
#include <cstdint>

namespace {

// Years (AP) at which the pattern of 33-year cycles breaks, after Borkowski (1996). The table is
// valid for -61 <= year < 3178; we use the part from year 1.
constexpr std::array<int, 20> kBreaks = {-61,  9,    38,   199,  426,  686,  756,
                                         818,  1111, 1181, 1210, 1635, 2060, 2097,
                                         2192, 2262, 2324, 2394, 2456, 3178};

struct YearInfo
{
    int leap;     // 0 when the year is a leap year, else 1..4 (years since the last leap year)
    int gregYear; // the Gregorian year in which the Shamsi year begins
    int marchDay; // the day of March of that Gregorian year on which 1 Farvardin falls
};

// Integer division and remainder truncating toward zero, as in the published algorithm.
constexpr int div(int a, int b)
{
    return a / b;
}
constexpr int mod(int a, int b)
{
    return a % b;
}

// Precondition: kBreaks.front() <= jy < kBreaks.back().
constexpr YearInfo yearInfo(int jy)
{
    const int gy = jy + 621;
    int leapJ = -14; // leap years counted since the start of the table
    int jp = kBreaks[0];
    int jump = 0;
    for (std::size_t i = 1; i < kBreaks.size(); ++i) {
        const int jm = kBreaks[i];
        jump = jm - jp;
        if (jy < jm)
            break;
        leapJ += div(jump, 33) * 8 + div(mod(jump, 33), 4);
        jp = jm;
    }
    int n = jy - jp; // years since the last break, 0 <= n < jump
    leapJ += div(n, 33) * 8 + div(mod(n, 33) + 3, 4);
    if (mod(jump, 33) == 4 && jump - n == 4)
        leapJ += 1;
    // Gregorian leap days since the same origin, so that the difference gives the March day.
    const int leapG = div(gy, 4) - div((div(gy, 100) + 1) * 3, 4) - 150;
    const int march = 20 + leapJ - leapG;
    if (jump - n < 6)
        n = n - jump + div(jump + 4, 33) * 33;
    int leap = mod(mod(n + 1, 33) - 1, 4);
    if (leap == -1)
        leap = 4;
    return {leap, gy, march};
}

// Julian day number of a day of March in the proleptic Gregorian calendar, as QDate counts it:
// H. Hinnant's days_from_civil ("chrono-Compatible Low-Level Date Algorithms") moved from
// 1970-01-01 to the Julian day epoch (JD 2440588 is 1970-01-01).
// Precondition: 1 <= year, 1 <= day <= 31.
constexpr int julianDayInMarch(int year, int day)
{
    const int era = year / 400;       // year >= 1, so no flooring needed
    const int yoe = year - era * 400; // [0, 399]
    const int doy = day - 1;          // March opens the year that days_from_civil counts from
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    return era * 146097 + doe - 719468 + 2440588;
}

constexpr int kYears = JalaliDate::maxYear - JalaliDate::minYear + 1; // 3177

// kNewYear[i]: the Julian day number of 1 Farvardin of year minYear + i, for i = 0 .. kYears - 1,
// and kNewYear[kYears] the day after the last supported day; about 12.4 KiB of read-only data.
// Every entry is Borkowski's year start, computed by the compiler from kBreaks.
constexpr std::array<std::int32_t, kYears + 1> kNewYear = [] {
    std::array<std::int32_t, kYears + 1> starts{};
    for (int i = 0; i < kYears; ++i) {
        const YearInfo info = yearInfo(JalaliDate::minYear + i);
        if (info.marchDay < 1 || info.marchDay > 31)
            throw "1 Farvardin outside March"; // stops the compilation
        starts[i] = julianDayInMarch(info.gregYear, info.marchDay);
    }
    const bool lastIsLeap = yearInfo(JalaliDate::maxYear).leap == 0;
    starts[kYears] = starts[kYears - 1] + (lastIsLeap ? 366 : 365);
    return starts;
}();

// Days of the supported range before the first of Farvardin of year minYear + i is about
// i * 12053 / 33 (the 33-year cycle has 8 leap years, 12053 days). The break table keeps every
// year start within a year of that mean, so for k = days since 1 Farvardin 1 AP the estimate
// below is the year's index or the one before it. It grows with k, so checking the first and
// last day of every year proves it for every day.
constexpr int estimatedIndex(int k) // k in [0, kNewYear[kYears] - kNewYear[0]) = [0, 1160373]
{
    return k * 33 / 12053; // k * 33 < 2^26
}

constexpr bool estimateIsIndexOrOneBefore()
{
    for (int i = 0; i < kYears; ++i) {
        if (kNewYear[i + 1] - kNewYear[i] != 365 && kNewYear[i + 1] - kNewYear[i] != 366)
            return false;
        for (const int day : {kNewYear[i], kNewYear[i + 1] - 1}) {
            const int estimate = estimatedIndex(day - kNewYear[0]);
            if (estimate != i && estimate != i - 1)
                return false;
        }
    }
    return true;
}
static_assert(estimateIsIndexOrOneBefore());
// Published anchors, as a guard on the table itself: 1 Farvardin 1 AP is 0622-03-22 (JD
// 1948321), 1 Farvardin 1403 is 2024-03-20 (JD 2460390), 1 Farvardin 1437 is 2058-03-21.
static_assert(kNewYear[0] == 1948321 && kNewYear[1403 - 1] == 2460390 &&
              kNewYear[1437 - 1] == 2472809);

constexpr int kFirstDay = kNewYear.front();
constexpr int kEndDay = kNewYear.back(); // the first unsupported day after the range

// Precondition: minYear <= year <= maxYear.
constexpr int newYearDay(int year)
{
    return kNewYear[std::size_t(year - JalaliDate::minYear)];
}

} // namespace

QDate JalaliDate::firstGregorian()
{
    return QDate::fromJulianDay(kFirstDay);
}

QDate JalaliDate::lastGregorian()
{
    return QDate::fromJulianDay(kEndDay - 1);
}

bool JalaliDate::supports(QDate date)
{
    const qint64 jd = date.toJulianDay();
    return date.isValid() && jd >= kFirstDay && jd < kEndDay;
}

bool JalaliDate::isLeapYear(int year)
{
    Q_ASSERT(year >= minYear && year <= maxYear);
    return newYearDay(year + 1) - newYearDay(year) == 366;
}

int JalaliDate::monthLength(int year, int month)
{
    Q_ASSERT(month >= 1 && month <= 12);
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isLeapYear(year) ? 30 : 29;
}

bool JalaliDate::isValid(int year, int month, int day)
{
    return year >= minYear && year <= maxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= monthLength(year, month);
}

std::optional<JalaliDate> JalaliDate::fromJulianDay(qint64 jd)
{
    if (jd < kFirstDay || jd >= kEndDay)
        return std::nullopt;
    const int k = int(jd - kFirstDay);               // [0, 1160373]
    int i = estimatedIndex(k);                       // [0, 3176]
    i += jd >= kNewYear[std::size_t(i) + 1] ? 1 : 0; // [0, 3176]
    int d = int(jd - kNewYear[std::size_t(i)]);      // [0, 365]
    const int year = minYear + i;
    // Six 31-day months, then 30-day months; Esfand holds what is left (29 or 30 days).
    if (d < 186)
        return JalaliDate{year, 1 + d / 31, d % 31 + 1};
    d -= 186; // [0, 179]
    return JalaliDate{year, 7 + d / 30, d % 30 + 1};
}

std::optional<JalaliDate> JalaliDate::fromGregorian(QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    return fromJulianDay(date.toJulianDay());
}

qint64 JalaliDate::toJulianDay() const
{
    Q_ASSERT(isValid(year, month, day));
    // Days of the year before each month: six of 31 days, then 30-day months.
    static constexpr std::array<int, 13> kDaysBeforeMonth = {0,   0,   31,  62,  93,  124, 155,
                                                             186, 216, 246, 276, 306, 336};
    return newYearDay(year) + kDaysBeforeMonth[std::size_t(month)] + day - 1;
}

QDate JalaliDate::toGregorian() const
{
    return QDate::fromJulianDay(toJulianDay());
}

std::optional<JalaliDate> JalaliDate::addDays(int n) const
{
    return fromJulianDay(toJulianDay() + n);
}

QString JalaliDate::toString(QChar separator) const
{
    // Written into one buffer and copied once, with the text of
    // QString::number(n).rightJustified(width, u'0') for each part (a minus sign, which no valid
    // date has, stays behind the padding zeros as rightJustified leaves it).
    char16_t text[48];
    qsizetype size = 0;
    const auto put = [&](int n, int width) {
        char16_t digits[12];
        int count = 0;
        auto rest = n < 0 ? -qint64(n) : qint64(n);
        do {
            digits[count++] = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (n < 0)
            digits[count++] = u'-';
        for (int pad = count; pad < width; ++pad)
            text[size++] = u'0';
        while (count > 0)
            text[size++] = digits[--count];
    };
    put(year, 4);
    text[size++] = separator.unicode();
    put(month, 2);
    text[size++] = separator.unicode();
    put(day, 2);
    return QString(reinterpret_cast<const QChar*>(text), size);
}

QString JalaliDate::persianMonthName(int month)
{
    static const QStringList names = {
        QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تیر"),     QStringLiteral("مرداد"),    QStringLiteral("شهریور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دی"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند")};
    Q_ASSERT(month >= 1 && month <= 12);
    return names.value(month - 1);
}
