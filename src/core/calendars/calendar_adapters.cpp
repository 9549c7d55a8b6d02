// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_adapters.h"

#include "calendars/orvel_base.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "text/orvel_equivalent.h"

#include <QLocale>

namespace {
// The catalog's drop-down texts are padded for the old layout; the names themselves are
// what lies between the blanks.
LangText selectCalendarItem(int position)
{
    // Each language's list is looked up separately; a missing list or a position past its end
    // gives an empty string for that language, so the name lookup itself never fails.
    const auto item = [position](QStringView code) {
        return OrvelEqu::selectCalendar(code).value_or(QStringList()).value(position).trimmed();
    };
    return {item(LangCode::enUS), item(LangCode::faIR), item(LangCode::ar)};
}

// Julian day of 0001-01-01 (proleptic Gregorian), the origin of the Orvel day count.
constexpr qint64 kJulianDayOfYear1 = 1721426;
} // namespace

// --- Orvel ---------------------------------------------------------------------------------

LangText OrvelCalendarSystem::name() const
{
    // Position 2 of the drop-down list; Gregorian takes position 1 and Shamsi position 3.
    return selectCalendarItem(2);
}

// All three adapters in this file return the JalaliDate bounds, so supports() answers the same for
// Orvel, Shamsi and Gregorian.
QDate OrvelCalendarSystem::first() const
{
    return JalaliDate::firstGregorian();
}

QDate OrvelCalendarSystem::last() const
{
    return JalaliDate::lastGregorian();
}

std::optional<CalendarDate> OrvelCalendarSystem::fromDate(QDate date) const
{
    // A date outside first()..last() gives no value before createOrvelDate is reached.
    if (!supports(date))
        return std::nullopt;
    const OrvelDateRecord r = OrvelDateBuilder::createOrvelDate(date);
    return CalendarDate{r.yahyaYear, r.month, r.day};
}

std::optional<QDate> OrvelCalendarSystem::toDate(const CalendarDate& d) const
{
    if (!isValid(d))
        return std::nullopt;
    // The inverse of createOrvelDate: u is the day's place in the cycle that starts with
    // Qaina [0, 364], q the number of whole cycles before it.
    const qint64 u = qint64(d.month - 1) * 30 + (d.day - 1);
    // Months 3 to 13 (u >= 60) lie in the cycle before the one that holds months 1 and 2 of the
    // same Yahya year, hence the extra 1. For example, year 5, month 3, day 1 gives u = 60 and q =
    // 3, while year 5, month 1, day 1 gives u = 0 and q = 4.
    const qint64 q = qint64(d.year) - 1 - (u >= 60 ? 1 : 0);
    // Yahya year 1, months 3 to 13, gives q = -1 and so no date.
    if (q < 0)
        return std::nullopt;
    // For year 5, month 3, day 1: 3 * 365 + 60 - 163 + 1721426 = Julian day 1722418. A valid
    // CalendarDate can still convert to a day outside the span, so the result is checked again.
    const QDate date = QDate::fromJulianDay(q * 365 + u - 163 + kJulianDayOfYear1);
    if (!supports(date))
        return std::nullopt;
    return date;
}

LangText OrvelCalendarSystem::monthName(int, int month) const
{
    // The year is ignored, and a month the catalog does not know gives an empty LangText.
    const auto names = OrvelBaseDate::matchOrvelMonthName(month);
    if (!names)
        return {};
    // The catalog gives the English name and one name for Farsi and Arabic.
    return {names->value(0), names->value(1), names->value(1)};
}

CalendarSystem::MonthSpan OrvelCalendarSystem::monthAround(QDate date) const
{
    const OrvelDateRecord r = OrvelDateBuilder::createOrvelDate(date);
    // This uses the same position arithmetic as CalendarDateBuilder::orvel, so the two must change
    // together. For month 13 the day is already its place in the 35-day span. For month 1 the five
    // extra days come first, so month 1, day 10 is position 15: the span starts 14 days earlier
    // and ends 34 days after that.
    int length = 30;
    int position = r.day;
    if (r.month == 13) {
        length = 35;
    } else if (r.month == 1) {
        length = 35;
        position = r.day + 5;
    }
    const QDate first = date.addDays(-(position - 1));
    return {first, first.addDays(length - 1)};
}

// --- Shamsi --------------------------------------------------------------------------------

LangText ShamsiCalendarSystem::name() const
{
    return selectCalendarItem(3);
}

QDate ShamsiCalendarSystem::first() const
{
    return JalaliDate::firstGregorian();
}

QDate ShamsiCalendarSystem::last() const
{
    return JalaliDate::lastGregorian();
}

std::optional<CalendarDate> ShamsiCalendarSystem::fromDate(QDate date) const
{
    // There is no value whenever fromGregorian gives none.
    const std::optional<JalaliDate> j = JalaliDate::fromGregorian(date);
    if (!j)
        return std::nullopt;
    return CalendarDate{j->year, j->month, j->day};
}

std::optional<QDate> ShamsiCalendarSystem::toDate(const CalendarDate& d) const
{
    // The year bounds are tested first, so JalaliDate::isValid only ever sees years in [minYear,
    // maxYear].
    if (d.year < JalaliDate::minYear || d.year > JalaliDate::maxYear ||
        !JalaliDate::isValid(d.year, d.month, d.day))
        return std::nullopt;
    const QDate date = JalaliDate{d.year, d.month, d.day}.toGregorian();
    // The converted date is also held to first()..last().
    if (!supports(date))
        return std::nullopt;
    return date;
}

int ShamsiCalendarSystem::daysInMonth(int year, int month) const
{
    return JalaliDate::monthLength(year, month);
}

LangText ShamsiCalendarSystem::monthName(int, int month) const
{
    const QString persian = JalaliDate::persianMonthName(month);
    // Farsi and Arabic share the Persian month name, and the English name comes from the
    // equivalents catalog.
    return {OrvelEqu::jalaliMonth(month), persian, persian};
}

// --- Gregorian -----------------------------------------------------------------------------

LangText GregorianCalendarSystem::name() const
{
    return selectCalendarItem(1);
}

QDate GregorianCalendarSystem::first() const
{
    return JalaliDate::firstGregorian();
}

QDate GregorianCalendarSystem::last() const
{
    return JalaliDate::lastGregorian();
}

std::optional<CalendarDate> GregorianCalendarSystem::fromDate(QDate date) const
{
    // The conversion is the identity, so only the range check can fail.
    if (!supports(date))
        return std::nullopt;
    return CalendarDate{date.year(), date.month(), date.day()};
}

std::optional<QDate> GregorianCalendarSystem::toDate(const CalendarDate& d) const
{
    // QDate builds an invalid date from an impossible day such as 30 February, and supports()
    // rejects it. Years below 1 are rejected separately, since QDate accepts negative years.
    const QDate date(d.year, d.month, d.day);
    if (d.year < 1 || !supports(date))
        return std::nullopt;
    return date;
}

int GregorianCalendarSystem::daysInMonth(int year, int month) const
{
    // The year and month must form a valid QDate, as the interface's precondition on month
    // requires.
    return QDate(year, month, 1).daysInMonth();
}

LangText GregorianCalendarSystem::monthName(int, int month) const
{
    // The catalog derives the Arabic name from the English one, and the English name is used when
    // it has no entry.
    const QString en = QLocale(QLocale::English).standaloneMonthName(month);
    return {en, QLocale(QLocale::Persian).standaloneMonthName(month),
            OrvelEqu::changeMonthFormate(en).value_or(en).trimmed()};
}
