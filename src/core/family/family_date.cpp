// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/family_date.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"

#include <algorithm>

QString familyKindName(FamilyKind kind)
{
    switch (kind) {
    case FamilyKind::Birth:
        return QStringLiteral("birth");
    case FamilyKind::Death:
        return QStringLiteral("death");
    case FamilyKind::Wedding:
        return QStringLiteral("wedding");
    case FamilyKind::Other:
        return QStringLiteral("other");
    }
    return {};
}

std::optional<CalendarId> familyCalendarFromKey(QStringView key)
{
    const std::optional<CalendarId> id = calendarFromKey(key);
    if (id == CalendarId::Orvel || id == CalendarId::Shamsi || id == CalendarId::Greg)
        return id;
    return std::nullopt;
}

std::optional<FamilyKind> familyKindFromName(QStringView name)
{
    for (FamilyKind kind : kAllFamilyKinds) {
        if (familyKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

namespace {
// The day's place in its Yahya year, which begins on 1 Hatia (month 3): months 3..12 first,
// then the five extra days (month 13), then months 1 and 2. [0, 364]
int yahyaOrdinal(int month, int day)
{
    int offset = 0;
    if (month >= 3 && month <= 12)
        offset = (month - 3) * 30; // [0, 270]
    else if (month == 13)
        offset = 300;
    else
        offset = 305 + (month - 1) * 30; // month 1: 305, month 2: 335
    return offset + day - 1;
}

// A continuous day number of Orvel dates: every Yahya year has exactly 365 days.
qint64 orvelDayNumber(int yahyaYear, int month, int day)
{
    return qint64(yahyaYear) * 365 + yahyaOrdinal(month, day);
}

// Any date of the range: the distance to it in Orvel days is its distance in Gregorian days.
const QDate kOrvelAnchor(2024, 7, 16); // 1 Daula, Yahya 2027

int gregorianDaysIn(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}
} // namespace

QDate FamilyCalendar::firstDate()
{
    return JalaliDate::firstGregorian();
}

QDate FamilyCalendar::lastDate()
{
    return JalaliDate::lastGregorian();
}

bool FamilyCalendar::supports(QDate date)
{
    return date.isValid() && date >= firstDate() && date <= lastDate();
}

CalendarDate FamilyCalendar::toCalendar(CalendarId calendar, QDate date)
{
    switch (calendar) {
    case CalendarId::Orvel: {
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(date);
        return {orvel.yahyaYear, orvel.month, orvel.day};
    }
    case CalendarId::Shamsi: {
        const JalaliDate shamsi = *JalaliDate::fromGregorian(date);
        return {shamsi.year, shamsi.month, shamsi.day};
    }
    case CalendarId::Greg:
    case CalendarId::Hijri: // not a family calendar (familyCalendarFromKey)
        break;
    }
    return {date.year(), date.month(), date.day()};
}

std::optional<QDate> FamilyCalendar::fromCalendar(CalendarId calendar, const CalendarDate& date)
{
    QDate result;
    switch (calendar) {
    case CalendarId::Orvel: {
        const bool exists = date.month >= 1 && date.month <= 13 && date.day >= 1 &&
                            date.day <= (date.month == 13 ? 5 : 30);
        // Yahya years of the range are 623..3800; the bound keeps the arithmetic in range.
        if (!exists || date.year < 600 || date.year > 3900)
            return std::nullopt;
        const OrvelDateRecord anchor = OrvelDateBuilder::createOrvelDate(kOrvelAnchor);
        const qint64 offset = orvelDayNumber(date.year, date.month, date.day) -
                              orvelDayNumber(anchor.yahyaYear, anchor.month, anchor.day);
        result = kOrvelAnchor.addDays(offset);
        break;
    }
    case CalendarId::Shamsi:
        if (date.year < JalaliDate::minYear || date.year > JalaliDate::maxYear ||
            !JalaliDate::isValid(date.year, date.month, date.day))
            return std::nullopt;
        result = JalaliDate{date.year, date.month, date.day}.toGregorian();
        break;
    case CalendarId::Greg:
        if (date.year < 1 || date.year > 9999)
            return std::nullopt;
        result = QDate(date.year, date.month, date.day);
        break;
    case CalendarId::Hijri:
        return std::nullopt;
    }
    if (!supports(result))
        return std::nullopt;
    return result;
}

std::optional<QDate> Anniversaries::nth(const FamilyDate& date, int count)
{
    if (count < 1 || count > 4000)
        return std::nullopt;
    QDate day;
    switch (date.keep) {
    case CalendarId::Orvel:
        // 365 days a year, no leap day: the same Orvel day and month, Panja days included.
        day = date.date.addDays(qint64(count) * 365);
        break;
    case CalendarId::Shamsi: {
        const JalaliDate first = *JalaliDate::fromGregorian(date.date);
        const int year = first.year + count;
        if (year > JalaliDate::maxYear)
            return std::nullopt;
        // 30 Esfand exists only in a leap year; in a common one it falls on 29 Esfand.
        const int dayOfMonth = std::min(first.day, JalaliDate::monthLength(year, first.month));
        day = JalaliDate{year, first.month, dayOfMonth}.toGregorian();
        break;
    }
    case CalendarId::Hijri:
        return std::nullopt;
    case CalendarId::Greg: {
        const int year = date.date.year() + count;
        // 29 February falls on 28 February in a common year.
        day = QDate(year, date.date.month(),
                    std::min(date.date.day(), gregorianDaysIn(year, date.date.month())));
        break;
    }
    }
    if (!FamilyCalendar::supports(day))
        return std::nullopt;
    return day;
}

std::optional<int> Anniversaries::on(const FamilyDate& date, QDate day)
{
    if (day <= date.date)
        return std::nullopt;
    int count = 0;
    if (date.keep == CalendarId::Orvel) {
        const qint64 days = date.date.daysTo(day);
        if (days % 365 != 0)
            return std::nullopt;
        count = int(days / 365);
    } else {
        // The anniversary of year Y lies in year Y of the kept calendar, so only that count can
        // fall on `day`.
        count = FamilyCalendar::toCalendar(date.keep, day).year -
                FamilyCalendar::toCalendar(date.keep, date.date).year;
    }
    if (nth(date, count) != day)
        return std::nullopt;
    return count;
}

std::optional<Anniversary> Anniversaries::next(const FamilyDate& date, QDate from)
{
    int count = 1;
    if (from > date.date) {
        if (date.keep == CalendarId::Orvel)
            count = int((date.date.daysTo(from) + 364) / 365);
        else if (FamilyCalendar::supports(from))
            count = std::max(1, FamilyCalendar::toCalendar(date.keep, from).year -
                                    FamilyCalendar::toCalendar(date.keep, date.date).year);
        else
            return std::nullopt;
    }
    // At most one step: the anniversary of the year of `from` may lie before it.
    for (int step = 0; step < 2; ++step, ++count) {
        const std::optional<QDate> day = nth(date, count);
        if (!day)
            return std::nullopt;
        if (*day >= from)
            return Anniversary{*day, count};
    }
    return std::nullopt;
}

QList<Anniversary> Anniversaries::between(const FamilyDate& date, QDate first, QDate last)
{
    QList<Anniversary> result;
    for (std::optional<Anniversary> a = next(date, first); a && a->date <= last;) {
        result.append(*a);
        const std::optional<QDate> day = nth(date, a->count + 1);
        a = day ? std::optional<Anniversary>(Anniversary{*day, a->count + 1}) : std::nullopt;
    }
    return result;
}
