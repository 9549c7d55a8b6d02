// SPDX-License-Identifier: GPL-3.0-or-later
// One interface for every calendar the program shows: a day of the proleptic Gregorian
// calendar (QDate) to year, month and day and back, month lengths, month names by language,
// the supported dates and the key used in the settings and on the command line. Each calendar
// is an adapter over its own arithmetic; the registry (calendar_registry.h) lists them.
#pragma once

#include "calendars/calendar_id.h"
#include "text/lang_text.h"

#include <QDate>
#include <QString>
#include <optional>

// A day as one calendar counts it. Only the calendar that produced it gives it a meaning.
struct CalendarDate
{
    int year = 0;
    int month = 0; // 1 .. monthsInYear(year)
    int day = 0;   // 1 .. daysInMonth(year, month)
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class CalendarSystem
{
public:
    virtual ~CalendarSystem() = default;

    virtual CalendarId id() const = 0;
    // The key in the settings file and on the command line ("orvel", "greg", ...).
    QString key() const { return calendarKey(id()); }
    // The calendar's name as the window and orvelcal give it.
    virtual LangText name() const = 0;
    // The kind of the month tables' day cells.
    virtual CellKind cellKind() const = 0;

    // The first and last Gregorian dates this calendar converts, inside the program's range.
    virtual QDate first() const = 0;
    virtual QDate last() const = 0;
    bool supports(QDate date) const { return date.isValid() && date >= first() && date <= last(); }

    // No value outside first() .. last().
    virtual std::optional<CalendarDate> fromDate(QDate date) const = 0;
    // No value for a date that does not exist or lies outside first() .. last().
    virtual std::optional<QDate> toDate(const CalendarDate& date) const = 0;

    virtual int monthsInYear(int year) const = 0;
    // Precondition: 1 <= month <= monthsInYear(year).
    virtual int daysInMonth(int year, int month) const = 0;
    // The month's name in the three languages; the year matters only where the calendar says.
    virtual LangText monthName(int year, int month) const = 0;

    bool isValid(const CalendarDate& d) const
    {
        return d.month >= 1 && d.month <= monthsInYear(d.year) && d.day >= 1 &&
               d.day <= daysInMonth(d.year, d.month);
    }

    // The days of the month shown around `date` in a month table: the month of the date, or
    // what the calendar shows as one month (the Orvel extra days open the month after them).
    // Precondition: supports(date).
    struct MonthSpan
    {
        QDate first;
        QDate last;
    };
    virtual MonthSpan monthAround(QDate date) const;
};
