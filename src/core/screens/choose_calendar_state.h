// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order screen's state without widgets: three drop-downs that pick the first,
// second and third calendar of the home screen, and the order list they compose.
#pragma once

#include "screens/screen_state.h"
#include "state/setter_getter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// What a drop-down holds once an item is picked: a calendar, or the none item (no value).
using CalendarPick = std::optional<CalendarId>;

class MyChooseCalendarState : public ScreenState
{
public:
    // Writes the composed list to the settings store; true when stored.
    using Store = std::function<bool(const QList<CalendarId>&)>;

    // The drop-downs start from `kind.display` (first, second and third calendar, none where
    // the list is shorter), so opening the screen changes nothing. `store` defaults to the
    // application's settings store.
    explicit MyChooseCalendarState(CalenderKind& kind, Store store = {}, QObject* parent = nullptr);

    static constexpr int slotCount = 3;

    // The items of a drop-down as positions in the catalog's list (0 is the hint): the first
    // offers Gregorian, Orvel and Shamsi; the second and third also offer none.
    static QList<int> itemPositions(int slot);
    // The texts of those items, in the catalog's language.
    static QStringList itemTexts(int slot, QStringView lang);
    // The pick of an item by its position in the drop-down's own list: 0 Gregorian, 1 Orvel,
    // 2 Shamsi, anything else none.
    static CalendarPick pickOfItem(int itemIndex);
    // The drop-down position of a pick (none is position 3).
    static int itemOfPick(const CalendarPick& pick);

    // Picks in the order of the drop-downs, skipping none and unpicked ones; Gregorian alone
    // when nothing remains. A calendar picked twice is kept twice.
    static QList<CalendarId>
    compose(const std::array<std::optional<CalendarPick>, slotCount>& picks);

    // What each drop-down holds; no value shows the hint.
    const std::array<std::optional<CalendarPick>, slotCount>& picks() const { return m_picks; }
    // The item index shown in a drop-down, or no value for the hint.
    std::optional<int> shownItem(int slot) const;

    // A pick in drop-down `slot` (0..2) of the item at `itemIndex`: composes the order list,
    // sets it as the shared display list at once and stores it without waiting for the store.
    // A slot outside 0..2 or an item outside the drop-down's list changes nothing.
    void pick(int slot, int itemIndex);
    // Whether the last pick could not be stored: it holds until the application ends.
    bool storeFailed() const { return m_storeFailed; }

private:
    CalenderKind& m_kind;
    Store m_store;
    bool m_storeFailed = false;
    std::array<std::optional<CalendarPick>, slotCount> m_picks;
};
