// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of calendars: every calendar the program can show, in the order the
// calendar-order screen offers them. Adding a calendar is its adapter and one row here.
#pragma once

#include "calendars/calendar_system.h"

#include <QList>
#include <memory>
#include <vector>

class CalendarRegistry
{
public:
    // `lunarAdjustment` is the stored whole-day adjustment of the lunar calendar (see
    // its adapter); a value outside its range counts as 0.
    explicit CalendarRegistry(int lunarAdjustment = 0);
    CalendarRegistry(const CalendarRegistry&) = delete;
    CalendarRegistry& operator=(const CalendarRegistry&) = delete;

    // The registry with no adjustment, for code that is given none.
    static const CalendarRegistry& standard();

    const std::vector<const CalendarSystem*>& all() const { return m_order; }
    QList<CalendarId> ids() const;
    // Every CalendarId has its calendar here.
    const CalendarSystem& get(CalendarId id) const;
    // Exact match of a key; nullptr for any other text.
    const CalendarSystem* byKey(QStringView key) const;
    // The calendars with a layout of their own in the outputs that came before the registry
    // (Orvel, Shamsi, Gregorian) answer false; the rest get the common layout of a calendar.
    static bool hasOwnLayout(CalendarId id);

    // The calendar the adjustment moves.
    static CalendarId adjustableCalendar();
    int lunarAdjustment() const { return m_lunarAdjustment; }
    // Replaces the lunar calendar's adapter by one with `value` (0 when out of range).
    void setLunarAdjustment(int value);
    static bool isAdjustment(int value);

private:
    int m_lunarAdjustment;
    std::vector<std::unique_ptr<CalendarSystem>> m_owned;
    std::vector<const CalendarSystem*> m_order;
};
