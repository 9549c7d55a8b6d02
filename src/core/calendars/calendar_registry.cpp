// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_registry.h"

#include "calendars/calendar_adapters.h"
#include "calendars/hijri_calendar.h"

// An out-of-range value is stored as 0, so lunarAdjustment() reports the value the lunar adapter
// was built with.
CalendarRegistry::CalendarRegistry(int lunarAdjustment)
    : m_lunarAdjustment(isAdjustment(lunarAdjustment) ? lunarAdjustment : 0)
{
    // The order of the calendar-order screen's drop-downs.
    m_owned.push_back(std::make_unique<GregorianCalendarSystem>());
    m_owned.push_back(std::make_unique<OrvelCalendarSystem>());
    m_owned.push_back(std::make_unique<ShamsiCalendarSystem>());
    m_owned.push_back(std::make_unique<HijriCalendar>(m_lunarAdjustment));
    // m_order holds non-owning pointers at the same indexes as m_owned, and setLunarAdjustment
    // relies on that pairing.
    for (const auto& calendar : m_owned)
        m_order.push_back(calendar.get());
}

void CalendarRegistry::setLunarAdjustment(int value)
{
    m_lunarAdjustment = isAdjustment(value) ? value : 0;
    for (std::size_t i = 0; i < m_owned.size(); ++i) {
        if (m_owned[i]->id() == CalendarId::Hijri) {
            // This assignment destroys the previous lunar adapter; the new one keeps the same
            // place in the order, and callers fetch the calendar from the registry again.
            m_owned[i] = std::make_unique<HijriCalendar>(m_lunarAdjustment);
            m_order[i] = m_owned[i].get();
        }
    }
}

const CalendarRegistry& CalendarRegistry::standard()
{
    // It is built once, on the first call, with adjustment 0, and cannot be changed because it is
    // const.
    static const CalendarRegistry registry;
    return registry;
}

CalendarId CalendarRegistry::adjustableCalendar()
{
    return CalendarId::Hijri;
}

bool CalendarRegistry::isAdjustment(int value)
{
    return value >= HijriCalendar::minAdjustment && value <= HijriCalendar::maxAdjustment;
}

QList<CalendarId> CalendarRegistry::ids() const
{
    QList<CalendarId> list;
    for (const CalendarSystem* calendar : m_order)
        list.append(calendar->id());
    return list;
}

const CalendarSystem& CalendarRegistry::get(CalendarId id) const
{
    // The constructor registers Gregorian, Orvel, Shamsi and Hijri, which covers every CalendarId,
    // so the loop always returns.
    for (const CalendarSystem* calendar : m_order) {
        if (calendar->id() == id)
            return *calendar;
    }
    Q_UNREACHABLE();
    return *m_order.front();
}

const CalendarSystem* CalendarRegistry::byKey(QStringView key) const
{
    for (const CalendarSystem* calendar : m_order) {
        // key() comes from calendarKey, so this matches the same exact, case-sensitive keys as
        // calendarFromKey.
        if (calendar->key() == key)
            return calendar;
    }
    return nullptr;
}

bool CalendarRegistry::hasOwnLayout(CalendarId id)
{
    // Returns true for Orvel, Shamsi and Gregorian; Hijri gets false.
    return id == CalendarId::Orvel || id == CalendarId::Shamsi || id == CalendarId::Greg;
}
