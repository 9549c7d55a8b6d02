// SPDX-License-Identifier: GPL-3.0-or-later
// The go-to-date dialog's rule: a day, a month and a year typed in one of the three calendars
// (with ASCII, Persian or Arabic-Indic digits) to the Gregorian date the month tables show, or
// the message that says why there is none.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_registry.h"

#include <QDate>
#include <QString>
#include <variant>

namespace GoToDate {
// The Gregorian date of day `day` of month `month` (Orvel 1..13, 13 being the five extra days;
// Shamsi and Gregorian 1..12) of year `year` (the Yahya era for Orvel dates), or the message in
// the language of `code`: the fields are not whole numbers, the date does not exist (31 Tir is
// real, 31 Mehr is not; a sixth extra day is not), or it lies outside the dates the tables can
// show (MonthGrids::supports). Precondition: LangCode::isKnown(code).
std::variant<QDate, QString>
parse(CalendarId calendar, QStringView day, QStringView month, QStringView year, QStringView code,
      const CalendarRegistry& calendars = CalendarRegistry::standard());

// The Gregorian date of an Orvel date, when it lies in the supported range.
std::optional<QDate> fromOrvel(int day, int month, int yahyaYear);
} // namespace GoToDate
