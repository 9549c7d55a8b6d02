// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_pages.h"

#include "screens/choose_calendar_page.h"
#include "screens/help_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"

SubScreenPage* ScreenPages::create(DrawerItem item, AppState& state)
{
    const QString lang = state.lang.name.value_or(LangCode::enUS);
    // The language is one of the three codes; a bundle exists for each of them only.
    const std::optional<MulwashaLabel> label = MulwashaLabel::forCode(lang);
    if (!label)
        return nullptr;
    switch (item) {
    case DrawerItem::Mulwasha:
        return new MulwashaPage(*label);
    case DrawerItem::HolyDays:
        return new HolyDaysPage(*label);
    case DrawerItem::ChooseCalendar:
        return new ChooseCalendarPage(state.data);
    case DrawerItem::Help:
        return new HelpPage(lang);
    case DrawerItem::About:
        // A dialog over the current page, which the window opens itself.
        return nullptr;
    case DrawerItem::GoToDate:
    case DrawerItem::FindFeast:
    case DrawerItem::SaveYear:
    case DrawerItem::Print:
    case DrawerItem::ExportPdf:
    case DrawerItem::Reminders:
        return nullptr; // dialogs the home screen opens over itself
    }
    return nullptr;
}
