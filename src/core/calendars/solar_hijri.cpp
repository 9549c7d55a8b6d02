// Borkowski's algorithm for the Solar Hijri calendar (see solar_hijri.h for the source).
#include "calendars/solar_hijri.h"

#include <array>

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
YearInfo yearInfo(int jy)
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

qint64 farvardinFirstJdn(int jy)
{
    const YearInfo info = yearInfo(jy);
    return QDate(info.gregYear, 3, info.marchDay).toJulianDay();
}

} // namespace

QDate JalaliDate::firstGregorian()
{
    return QDate::fromJulianDay(farvardinFirstJdn(minYear));
}

QDate JalaliDate::lastGregorian()
{
    return QDate::fromJulianDay(farvardinFirstJdn(maxYear) + yearLength(maxYear) - 1);
}

bool JalaliDate::supports(QDate date)
{
    return date.isValid() && date >= firstGregorian() && date <= lastGregorian();
}

bool JalaliDate::isLeapYear(int year)
{
    Q_ASSERT(year >= minYear && year <= maxYear);
    return yearInfo(year).leap == 0;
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

std::optional<JalaliDate> JalaliDate::fromGregorian(QDate date)
{
    if (!supports(date))
        return std::nullopt;
    const qint64 jdn = date.toJulianDay();
    int jy = date.year() - 621;
    qint64 k = jdn - (jy <= maxYear ? farvardinFirstJdn(jy) : jdn + 1);
    if (k < 0) {
        // Before 1 Farvardin of jy: the day lies in the last months of the year before.
        jy -= 1;
        k = jdn - farvardinFirstJdn(jy);
    }
    // k: days since 1 Farvardin of jy, 0 .. 365. Six 31-day months, then 30-day months.
    if (k < 186)
        return JalaliDate{jy, int(1 + k / 31), int(k % 31 + 1)};
    k -= 186;
    return JalaliDate{jy, int(7 + k / 30), int(k % 30 + 1)};
}

QDate JalaliDate::toGregorian() const
{
    Q_ASSERT(isValid(year, month, day));
    const int daysBeforeMonth = month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
    return QDate::fromJulianDay(farvardinFirstJdn(year) + daysBeforeMonth + day - 1);
}

std::optional<JalaliDate> JalaliDate::addDays(int n) const
{
    return fromGregorian(toGregorian().addDays(n));
}

QString JalaliDate::toString(QChar separator) const
{
    const auto padded = [](int n, int width) {
        return QString::number(n).rightJustified(width, u'0');
    };
    return padded(year, 4) + separator + padded(month, 2) + separator + padded(day, 2);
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
