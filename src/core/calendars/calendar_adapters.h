// SPDX-License-Identifier: GPL-3.0-or-later
// The calendars that came first, behind the one calendar interface: Orvel (by the Yahya era,
// the five extra days as month 13), Solar Hijri and Gregorian. Each keeps its own arithmetic
// (orvel_date, solar_hijri, QDate); these adapters only translate.
#pragma once

#include "calendars/calendar_system.h"

class OrvelCalendarSystem final : public CalendarSystem
{
public:
    CalendarId id() const override { return CalendarId::Orvel; }
    LangText name() const override;
    CellKind cellKind() const override { return CellKind::m; }
    QDate first() const override;
    QDate last() const override;
    // The Yahya year turns on 1 Hatia (month 3), so a year runs from month 3 through the
    // extra days (13) to month 2: months in the order 3 .. 12, 13, 1, 2.
    std::optional<CalendarDate> fromDate(QDate date) const override;
    std::optional<QDate> toDate(const CalendarDate& date) const override;
    int monthsInYear(int) const override { return 13; }
    int daysInMonth(int, int month) const override { return month == 13 ? 5 : 30; }
    LangText monthName(int year, int month) const override;
    // The five extra days and Qaina make one 35-day month.
    MonthSpan monthAround(QDate date) const override;
};

class ShamsiCalendarSystem final : public CalendarSystem
{
public:
    CalendarId id() const override { return CalendarId::Shamsi; }
    LangText name() const override;
    CellKind cellKind() const override { return CellKind::s; }
    QDate first() const override;
    QDate last() const override;
    std::optional<CalendarDate> fromDate(QDate date) const override;
    std::optional<QDate> toDate(const CalendarDate& date) const override;
    int monthsInYear(int) const override { return 12; }
    int daysInMonth(int year, int month) const override;
    LangText monthName(int year, int month) const override;
};

class GregorianCalendarSystem final : public CalendarSystem
{
public:
    CalendarId id() const override { return CalendarId::Greg; }
    LangText name() const override;
    CellKind cellKind() const override { return CellKind::g; }
    QDate first() const override;
    QDate last() const override;
    std::optional<CalendarDate> fromDate(QDate date) const override;
    std::optional<QDate> toDate(const CalendarDate& date) const override;
    int monthsInYear(int) const override { return 12; }
    int daysInMonth(int year, int month) const override;
    LangText monthName(int year, int month) const override;
};
