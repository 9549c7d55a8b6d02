// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order rules (see choose_calendar_state.h).
#include "screens/choose_calendar_state.h"

#include "calendars/calendar_registry.h"
#include "settings/lunar_adjustment.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "text/local_number.h"

#include "text/orvel_equivalent.h"
#include <cstdlib>

namespace {
// The drop-downs offer the registered calendars in the registry's order, then none.
const QList<CalendarId>& itemCalendars()
{
    static const QList<CalendarId> ids = CalendarRegistry::standard().ids();
    return ids;
}
int noneItem()
{
    return int(itemCalendars().size());
}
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

int MyChooseCalendarState::itemCount(int slot)
{
    return noneItem() + (slot == 0 ? 0 : 1);
}

QStringList MyChooseCalendarState::itemTexts(int slot, QStringView lang)
{
    // The catalog holds the hint, the first three calendars and none, padded for the
    // drop-down; a calendar registered after them is padded alike.
    const QStringList catalog = OrvelEqu::selectCalendar(lang).value_or(QStringList());
    const qsizetype catalogCalendars = catalog.size() - 2;
    QStringList texts;
    for (qsizetype i = 0; i < itemCalendars().size(); ++i) {
        const CalendarSystem& calendar = CalendarRegistry::standard().get(itemCalendars().at(i));
        texts.append(i < catalogCalendars
                         ? catalog.value(i + 1)
                         : QStringLiteral("  ") + calendar.name().lookup(lang).value_or(QString()));
    }
    if (slot != 0)
        texts.append(catalog.value(catalog.size() - 1));
    return texts;
}

CalendarPick MyChooseCalendarState::pickOfItem(int itemIndex)
{
    if (itemIndex >= 0 && itemIndex < noneItem())
        return itemCalendars().at(itemIndex);
    return std::nullopt;
}

int MyChooseCalendarState::itemOfPick(const CalendarPick& pick)
{
    if (!pick)
        return noneItem();
    const qsizetype i = itemCalendars().indexOf(*pick);
    return i < 0 ? noneItem() : int(i);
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
    if (slot < 0 || slot >= slotCount || itemIndex < 0 || itemIndex >= itemCount(slot))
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

using namespace Qt::Literals::StringLiterals;

namespace {
// Items of the adjustment drop-down, from the least to the greatest number of days.
constexpr int kLeastAdjustment = -2;
constexpr int kAdjustmentItems = 5;
} // namespace

void MyChooseCalendarState::attachAdjustment(CalendarRegistry& calendars, AdjustmentStore store)
{
    m_calendars = &calendars;
    if (!store)
        store = [](int days) { return LunarAdjustment::write(days); };
    m_adjustmentStore = std::move(store);
}

QStringList MyChooseCalendarState::adjustmentTexts(QStringView lang)
{
    QStringList texts;
    for (int i = 0; i < kAdjustmentItems; ++i) {
        const int days = kLeastAdjustment + i;
        // A true minus sign, a plus for the later days; digits of the language.
        const QString sign = days < 0   ? QStringLiteral("\u2212")
                             : days > 0 ? QStringLiteral("+")
                                        : QString();
        texts.append(u"  "_s + sign +
                     LocalNum::convertEntoFaAr(QString::number(std::abs(days)), lang));
    }
    return texts;
}

QString MyChooseCalendarState::adjustmentLabel(QStringView lang)
{
    const CalendarSystem& lunar =
        CalendarRegistry::standard().get(CalendarRegistry::adjustableCalendar());
    const LangText label{u"%1 calendar: move its days by"_s,
                         u"تقویم %1: جابه‌جایی روزها"_s,
                         u"التقويم %1: إزاحة الأيام"_s};
    return label.lookup(lang).value_or(QString()).arg(
        lunar.name().lookup(lang).value_or(QString()));
}

std::optional<int> MyChooseCalendarState::adjustmentItem() const
{
    if (!m_calendars)
        return std::nullopt;
    return m_calendars->lunarAdjustment() - kLeastAdjustment;
}

void MyChooseCalendarState::pickAdjustment(int itemIndex)
{
    if (!m_calendars || itemIndex < 0 || itemIndex >= kAdjustmentItems)
        return;
    apply([&] {
        const int days = kLeastAdjustment + itemIndex;
        m_calendars->setLunarAdjustment(days);
        m_storeFailed = !m_adjustmentStore(days);
    });
}

void MyChooseCalendarState::attachLayout(LayoutRead read, LayoutStore store)
{
    if (!read)
        read = [] { return SettingsService::app().homeLayout(); };
    if (!store)
        store = [](HomeLayout layout) { return SettingsService::app().setHomeLayout(layout); };
    m_layoutRead = std::move(read);
    m_layoutStore = std::move(store);
}

std::optional<int> MyChooseCalendarState::layoutItem() const
{
    if (!m_layoutRead)
        return std::nullopt;
    return m_layoutRead() == HomeLayout::SideBySide ? 1 : 0;
}

void MyChooseCalendarState::pickLayout(int itemIndex)
{
    if (!m_layoutStore || itemIndex < 0 || itemIndex > 1)
        return;
    apply([&] {
        m_storeFailed =
            !m_layoutStore(itemIndex == 1 ? HomeLayout::SideBySide : HomeLayout::Stacked);
    });
}
