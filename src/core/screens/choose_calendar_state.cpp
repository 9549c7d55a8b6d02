// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order rules (see choose_calendar_state.h).
#include "screens/choose_calendar_state.h"

#include "settings/user_set.h"
#include "text/orvel_equivalent.h"

namespace {
constexpr int noneItem = 3;
constexpr std::array<CalendarId, 3> itemCalendars = {CalendarId::Greg, CalendarId::Orvel,
                                                     CalendarId::Shamsi};
} // namespace

MyChooseCalendarState::MyChooseCalendarState(CalenderKind& kind, Store store, QObject* parent)
    : ScreenState(parent), m_kind(kind), m_store(std::move(store))
{
    if (!m_store)
        m_store = [](const QList<CalendarId>& ids) { return UserSetting::setCalendar(ids); };
    // Opening the screen must not replace the stored order: each drop-down shows the calendar
    // the home screen shows at its place, and none where the list is shorter. With no list at
    // all every drop-down shows its hint.
    if (!kind.display)
        return;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot < kind.display->size())
            m_picks[std::size_t(slot)] = CalendarPick(kind.display->at(slot));
        else if (slot > 0)
            m_picks[std::size_t(slot)] = CalendarPick(std::nullopt);
    }
}

QList<int> MyChooseCalendarState::itemPositions(int slot)
{
    if (slot == 0)
        return {1, 2, 3};
    return {1, 2, 3, 4};
}

QStringList MyChooseCalendarState::itemTexts(int slot, QStringView lang)
{
    const QStringList all = OrvelEqu::selectCalendar(lang).value_or(QStringList());
    QStringList texts;
    for (int position : itemPositions(slot))
        texts.append(all.value(position));
    return texts;
}

CalendarPick MyChooseCalendarState::pickOfItem(int itemIndex)
{
    if (itemIndex >= 0 && itemIndex < int(itemCalendars.size()))
        return itemCalendars[std::size_t(itemIndex)];
    return std::nullopt;
}

int MyChooseCalendarState::itemOfPick(const CalendarPick& pick)
{
    if (!pick)
        return noneItem;
    for (std::size_t i = 0; i < itemCalendars.size(); ++i) {
        if (itemCalendars[i] == *pick)
            return int(i);
    }
    return noneItem;
}

QList<CalendarId>
MyChooseCalendarState::compose(const std::array<std::optional<CalendarPick>, slotCount>& picks)
{
    QList<CalendarId> ids;
    for (const std::optional<CalendarPick>& pick : picks) {
        if (pick && *pick)
            ids.append(**pick);
    }
    if (ids.isEmpty())
        ids.append(CalendarId::Greg);
    return ids;
}

std::optional<int> MyChooseCalendarState::shownItem(int slot) const
{
    if (slot < 0 || slot >= slotCount || !m_picks[std::size_t(slot)])
        return std::nullopt;
    return itemOfPick(*m_picks[std::size_t(slot)]);
}

void MyChooseCalendarState::pick(int slot, int itemIndex)
{
    if (slot < 0 || slot >= slotCount || itemIndex < 0 || itemIndex >= itemPositions(slot).size())
        return;
    apply([&] {
        m_picks[std::size_t(slot)] = pickOfItem(itemIndex);
        const QList<CalendarId> ids = compose(m_picks);
        m_kind.display = ids;
        // The running application uses the new list whether or not it is stored; a failed
        // write is kept for the screen to say that it will not be remembered.
        m_storeFailed = !m_store(ids);
    });
}
