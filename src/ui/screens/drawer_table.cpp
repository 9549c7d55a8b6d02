// SPDX-License-Identifier: GPL-3.0-or-later
// The application's drawer, one row per entry in the drawer's order (see home/drawer_action.h).
// A new entry is a new row here (and its name in DrawerItem): the drawer shows it, the home page
// dispatches it, the window pushes its screen and its key works without further wiring.
#include "home/drawer_action.h"

#include "dialogs/about_dialog.h"
#include "family/family_texts.h"
#include "home/my_home_page.h"
#include "screens/choose_calendar_page.h"
#include "screens/date_dialog_texts.h"
#include "screens/family_dates_page.h"
#include "screens/help_page.h"
#include "screens/holy_days_page.h"
#include "screens/indicator_texts.h"
#include "screens/mulwasha_page.h"
#include "screens/print_texts.h"
#include "screens/reminder_texts.h"
#include "screens/year_glance_page.h"
#include "settings/settings_service.h"
#include "text/about_text.h"
#include "text/orvel_equivalent.h"
#include "text/orvel_mulwasha.h"

#include <algorithm>

namespace {
using Kind = DrawerAction::Kind;

// The catalog's label of one of the four screens, by its place in the catalog's list.
std::function<QString(QStringView)> catalogLabel(int position)
{
    // The label is worked out on each call from the language it is given, so a change of language
    // needs no new table.
    return [position](QStringView lang) {
        // The catalog's lists are keyed 0 English, 1 Farsi, 2 every other code.
        const int list = lang == LangCode::enUS ? 0 : lang == LangCode::faIR ? 1 : 2;
        // value() returns an empty string when the chosen list has no entry at this position. For
        // example, Farsi at position 3 reads entry 3 of list 1.
        return OrvelEqu::menuDrop(list).value(position);
    };
}

std::function<QString(QStringView)> textLabel(LangText (*text)())
{
    // The LangText is fetched anew on each call; a language it has no text for gives an empty
    // label.
    return [text](QStringView lang) { return text().lookup(lang).value_or(QString()); };
}

// The label bundle of the state's language; a bundle exists for the three codes only.
std::optional<MulwashaLabel> bundleOf(AppState& state)
{
    // A state with no language name is treated as English.
    return MulwashaLabel::forCode(state.lang.name.value_or(LangCode::enUS));
}

QList<DrawerAction> buildTable()
{
    // Each row gives, in order: its item; a label function; a shortcut, empty for none; its kind;
    // a page factory, filled only for Screen rows; an action on the home page, filled for Dialog
    // and Switch rows; and, for Switch rows only, a function that reads whether the switch is on.
    return {
        {DrawerItem::Mulwasha,
         catalogLabel(0),
         {},
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             const std::optional<MulwashaLabel> label = bundleOf(state);
             // The page is made only when the language has a bundle; otherwise the factory returns
             // nullptr.
             return label ? new MulwashaPage(*label) : nullptr;
         },
         {},
         {}},
        {DrawerItem::HolyDays,
         catalogLabel(1),
         {},
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             const std::optional<MulwashaLabel> label = bundleOf(state);
             return label ? new HolyDaysPage(*label) : nullptr;
         },
         {},
         {}},
        {DrawerItem::ChooseCalendar,
         catalogLabel(2),
         {},
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             // This page and the three screens below do not take the bundle, yet each of them
             // still returns nullptr for a language that has none, just as the two bundle pages
             // do.
             return bundleOf(state) ? new ChooseCalendarPage(state.data) : nullptr;
         },
         {},
         {}},
        {DrawerItem::Help,
         catalogLabel(3),
         QKeySequence(Qt::Key_F1),
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             // Help receives the language code with the same English default that bundleOf uses.
             return bundleOf(state) ? new HelpPage(state.lang.name.value_or(LangCode::enUS))
                                    : nullptr;
         },
         {},
         {}},
        {DrawerItem::YearGlance,
         [](QStringView lang) { return YearGlanceTexts::forLanguage(lang).title; },
         QKeySequence(Qt::CTRL | Qt::Key_Y),
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             return bundleOf(state) ? new YearGlancePage(state) : nullptr;
         },
         {},
         {}},
        {DrawerItem::FamilyDates,
         [](QStringView lang) { return FamilyTexts::title(lang); },
         {},
         Kind::Screen,
         [](AppState& state) -> SubScreenPage* {
             return bundleOf(state) ? new FamilyDatesPage(state) : nullptr;
         },
         {},
         {}},
        {DrawerItem::About,
         [](QStringView lang) { return AboutText::menuFor(lang).value_or(QString()); },
         {},
         Kind::Dialog,
         {},
         [](MyHomePage& home) { AboutDialog::show(&home, home.state().lang(), home.width()); },
         {}},
        {DrawerItem::GoToDate,
         textLabel(&DateDialogTexts::goToDate),
         QKeySequence(Qt::CTRL | Qt::Key_G),
         Kind::Dialog,
         {},
         [](MyHomePage& home) { home.openGoToDate(); },
         {}},
        {DrawerItem::FindFeast,
         textLabel(&DateDialogTexts::findFeast),
         QKeySequence(Qt::CTRL | Qt::Key_F),
         Kind::Dialog,
         {},
         [](MyHomePage& home) { home.openFindFeast(); },
         {}},
        {DrawerItem::SaveYear,
         textLabel(&SaveYearTexts::title),
         {},
         Kind::Dialog,
         {},
         [](MyHomePage& home) { home.openSaveYear(); },
         {}},
        {DrawerItem::Print,
         [](QStringView lang) { return PrintLabels::forLanguage(lang).print; },
         QKeySequence(QKeySequence::Print),
         Kind::Dialog,
         {},
         [](MyHomePage& home) { home.openPrintPreview(false); },
         {}},
        {DrawerItem::ExportPdf,
         [](QStringView lang) { return PrintLabels::forLanguage(lang).exportPdf; },
         {},
         Kind::Dialog,
         {},
         [](MyHomePage& home) { home.openPrintPreview(true); },
         {}},
        {DrawerItem::Reminders,
         textLabel(&ReminderTexts::title),
         {},
         Kind::Switch,
         {},
         [](MyHomePage& home) { home.switchReminders(); },
         [] { return SettingsService::app().reminders().on; }},
        {DrawerItem::Indicator,
         textLabel(&IndicatorTexts::title),
         {},
         Kind::Switch,
         {},
         [](MyHomePage& home) { home.switchIndicator(); },
         [] { return SettingsService::app().indicatorOn(); }},
    };
}
} // namespace

const QList<DrawerAction>& DrawerActions::table()
{
    // The table is built once, on the first call, and kept for the whole run; its label functions
    // still follow the language of each call.
    static const QList<DrawerAction> rows = buildTable();
    return rows;
}

const DrawerAction* DrawerActions::find(DrawerItem id, const QList<DrawerAction>& rows)
{
    // The search is linear and returns the first row with `id`. It returns nullptr when `rows` has
    // no such row, including when `rows` is empty.
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [id](const DrawerAction& action) { return action.id == id; });
    return row == rows.cend() ? nullptr : &*row;
}
