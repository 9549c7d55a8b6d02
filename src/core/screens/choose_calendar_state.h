// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order screen's state without widgets: three drop-downs that pick the first,
// second and third calendar of the home screen, and the order list they compose.
#pragma once

#include "screens/screen_state.h"
#include "settings/home_layout.h"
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

    // The items of a drop-down: every registered calendar in the registry's order (Gregorian,
    // Orvel, Shamsi, then those registered after them); the second and third also offer none,
    // last.
    static int itemCount(int slot);
    // The texts of those items, in the language.
    static QStringList itemTexts(int slot, QStringView lang);
    // The pick of an item by its position in the drop-down's own list: a calendar, anything
    // past the calendars none.
    static CalendarPick pickOfItem(int itemIndex);
    // The drop-down position of a pick (none is the position after the calendars).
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

    // --- the whole-day adjustment of the registry's adjustable (lunar) calendar ----------------
    // Writes the adjustment to the settings store; true when stored.
    using AdjustmentStore = std::function<bool(int)>;
    // Lets the screen show and change the adjustment of `calendars`, which must outlive the
    // state. `store` defaults to the application's settings store.
    void attachAdjustment(CalendarRegistry& calendars, AdjustmentStore store = {});
    // Items -2 .. 2 days, in the language's digits, and the drop-down's label naming the
    // calendar they move.
    static QStringList adjustmentTexts(QStringView lang);
    static QString adjustmentLabel(QStringView lang);
    // The item of the adjustment in use; no value until attached.
    std::optional<int> adjustmentItem() const;
    // A pick of item `itemIndex` (0 .. 4 for -2 .. 2 days): applied to the registry at once,
    // so every table and output moves, and stored. Any other index changes nothing.
    void pickAdjustment(int itemIndex);

    // --- the home screen's layout ------------------------------------------------------------
    // Reads and writes the layout; the defaults are the application's settings service, which
    // keeps a choice the store refused for the rest of the run.
    using LayoutRead = std::function<HomeLayout()>;
    using LayoutStore = std::function<bool(HomeLayout)>;
    void attachLayout(LayoutRead read = {}, LayoutStore store = {});
    // The item of the layout in use (0 stacked, 1 side by side); no value until attached.
    std::optional<int> layoutItem() const;
    // A pick of item `itemIndex` (0 or 1): stored, and the next home screen shows it. Any
    // other index changes nothing.
    void pickLayout(int itemIndex);

private:
    CalenderKind& m_kind;
    LayoutRead m_layoutRead;
    LayoutStore m_layoutStore;
    Store m_store;
    CalendarRegistry* m_calendars = nullptr;
    AdjustmentStore m_adjustmentStore;
    bool m_storeFailed = false;
    std::array<std::optional<CalendarPick>, slotCount> m_picks;
};
