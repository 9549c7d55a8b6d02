#include "screen_pages.h"

#include "choose_calendar_page.h"
#include "help_page.h"
#include "holy_days_page.h"
#include "mulwasha_page.h"

QWidget* ScreenPages::create(DrawerItem item, AppState& state, OrvelCalendarWindow& window)
{
    const QString lang = state.lang.name.value_or(LangCode::enUS);
    // The language is one of the three codes; a bundle exists for each of them only.
    const std::optional<MulwashaLabel> label = MulwashaLabel::forCode(lang);
    if (!label)
        return nullptr;
    switch (item) {
    case DrawerItem::Mulwasha:
        return new MulwashaPage(window, *label);
    case DrawerItem::HolyDays:
        return new HolyDaysPage(window, *label);
    case DrawerItem::ChooseCalendar:
        return new ChooseCalendarPage(window, state.data);
    case DrawerItem::Help:
        return new HelpPage(window, lang);
    }
    return nullptr;
}
