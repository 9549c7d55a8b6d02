// SPDX-License-Identifier: GPL-3.0-or-later
// The lunar Hijri calendar in its tabular (Islamic civil) form: months of 30 and 29 days in
// turn, Dhu al-Hijjah 30 days in the 11 leap years of each 30-year cycle (2, 5, 7, 10, 13, 16,
// 18, 21, 24, 26, 29), 1 Muharram 1 AH on Friday 16 July 622 (Julian), Julian day 1948440.
// This is the rule of Qt's QCalendar::System::IslamicCivil. The months as announced from the
// sighting of the moon may start a day or two off; `adjustment` moves every day of the calendar
// by that many days (1: each Hijri date falls one day later).
#pragma once

#include "calendars/calendar_system.h"

class HijriCalendar final : public CalendarSystem
{
public:
    static constexpr int minAdjustment = -2;
    static constexpr int maxAdjustment = 2;
    // Precondition: minAdjustment <= adjustment <= maxAdjustment.
    explicit HijriCalendar(int adjustment = 0) : m_adjustment(adjustment) {}
    int adjustment() const { return m_adjustment; }

    CalendarId id() const override { return CalendarId::Hijri; }
    LangText name() const override;
    CellKind cellKind() const override { return CellKind::h; }
    // From 1 Muharram 1 AH (moved by the adjustment) to the program's last date.
    QDate first() const override;
    QDate last() const override;
    std::optional<CalendarDate> fromDate(QDate date) const override;
    std::optional<QDate> toDate(const CalendarDate& date) const override;
    int monthsInYear(int) const override { return 12; }
    int daysInMonth(int year, int month) const override;
    LangText monthName(int year, int month) const override;

    static bool isLeapYear(int year);
    static int monthLength(int year, int month);
    // The tabular arithmetic without the adjustment. Preconditions: year >= 1, a valid date;
    // jd >= 1948440.
    static qint64 julianDayOf(int year, int month, int day);
    static CalendarDate fromJulianDay(qint64 jd);

private:
    int m_adjustment;
};
