// SPDX-License-Identifier: GPL-3.0-or-later
// A family's own days (births, deaths, weddings, others) and the rule of their anniversaries:
// each year on the same day and month of the calendar the family keeps them by.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_system.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

enum class FamilyKind
{
    Birth,
    Death,
    Wedding,
    Other
};

inline constexpr std::array<FamilyKind, 4> kAllFamilyKinds = {
    FamilyKind::Birth, FamilyKind::Death, FamilyKind::Wedding, FamilyKind::Other};

// "birth", "death", "wedding", "other": the names orvelcal and the export file use.
QString familyKindName(FamilyKind kind);
// Exact match of a name familyKindName writes; no value for any other text.
std::optional<FamilyKind> familyKindFromName(QStringView name);

// Family dates are given in and kept by the Orvel, Shamsi or Gregorian calendar (a day as
// CalendarDate counts it: Orvel years in the Yahya era, month 13 the five extra days).
// The key of one of the three ("orvel", "shamsi", "greg"); no value for any other text.
std::optional<CalendarId> familyCalendarFromKey(QStringView key);

namespace FamilyCalendar {
// The dates a family date and its anniversaries may take: those every calendar of the window can
// show, 0622-03-22 to 3799-03-19 (the Shamsi break table's range).
QDate firstDate();
QDate lastDate();
bool supports(QDate date);

// The date in `calendar`. Precondition: supports(date).
CalendarDate toCalendar(CalendarId calendar, QDate date);
// The Gregorian date of a day of `calendar`; no value when the day does not exist (31 Mehr,
// a sixth extra day, 29 February 2023) or lies outside supports().
std::optional<QDate> fromCalendar(CalendarId calendar, const CalendarDate& date);
} // namespace FamilyCalendar

struct FamilyDate
{
    static constexpr qsizetype maxNameLength = 200;

    qint64 id = 0; // the store's number; 0 before it is stored
    QString name;  // as typed, in any language
    FamilyKind kind = FamilyKind::Birth;
    QDate date;                          // the original day; supports(date)
    CalendarId given = CalendarId::Greg; // the calendar it was given in (shown back so)
    CalendarId keep = CalendarId::Orvel; // the calendar its anniversaries follow
    friend bool operator==(const FamilyDate&, const FamilyDate&) = default;

    // The same day, kind, name and calendars: what import counts as a duplicate.
    bool sameAs(const FamilyDate& other) const
    {
        return name == other.name && kind == other.kind && date == other.date &&
               given == other.given && keep == other.keep;
    }
};

// One anniversary: its Gregorian day and its count (1 for the first year after the original).
struct Anniversary
{
    QDate date;
    int count = 0;
    friend bool operator==(const Anniversary&, const Anniversary&) = default;
};

namespace Anniversaries {
// The day of the `count`th anniversary (count >= 1): the original's day and month of the kept
// calendar in the year `count` years after the original's. A day the year lacks falls on the
// last day of that month (30 Esfand in a common year on 29 Esfand, 29 February on 28
// February); the Orvel year has 365 days and every one of them each year, so an Orvel
// anniversary is exactly 365 days after the one before. No value past FamilyCalendar's range.
// Precondition: FamilyCalendar::supports(date).
std::optional<QDate> nth(const FamilyDate& date, int count);

// The count of the anniversary that falls on `day`; no value when none does (or `day` is the
// original day or before it). Precondition: FamilyCalendar::supports(day).
std::optional<int> on(const FamilyDate& date, QDate day);

// The first anniversary on `from` or after it; no value when none lies in the range.
std::optional<Anniversary> next(const FamilyDate& date, QDate from);

// Every anniversary from `first` to `last` (inclusive), in date order.
QList<Anniversary> between(const FamilyDate& date, QDate first, QDate last);
} // namespace Anniversaries
