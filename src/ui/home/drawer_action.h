// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer's entries as one table: each row says what an entry is called in each language,
// its key, whether it opens a screen, a dialog or is a switch, and what it does. The drawer, the
// home page's dispatch, the screen factory and the window's keys all read the rows; nothing
// counts on the order of DrawerItem's values, and the drawer shows the rows in table order.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

class MyHomePage;
class SubScreenPage;
class AppState;

// The name of an entry. The values are names only: the table gives the drawer's order.
enum class DrawerItem
{
    Mulwasha,
    HolyDays,
    YearGlance,
    FamilyDates,
    ChooseCalendar,
    Help,
    About,
    GoToDate,
    FindFeast,
    SaveYear,
    Print,
    ExportPdf,
    Reminders,
    Indicator
};

struct DrawerAction
{
    enum class Kind
    {
        Screen, // a page pushed on the window's stack (`page`); its key works on every page
        Dialog, // a dialog over the home page (`run`); its key works on the home page
        Switch  // an on/off entry (`isOn`, toggled by `run`); its key works on the home page
    };

    DrawerItem id;
    // The entry's text for a language code ("en_US", "fa_IR", "ar"); the Farsi and Arabic
    // labels of the catalog carry leading blanks that push them to the right.
    std::function<QString(QStringView lang)> label;
    QKeySequence shortcut; // empty: reached through the drawer only
    Kind kind;
    // Screen: the page for the current language of `state`, or nullptr when none can be built.
    std::function<SubScreenPage*(AppState& state)> page;
    // Dialog and Switch: what choosing the entry does on the home page.
    std::function<void(MyHomePage& home)> run;
    // Switch: whether it is on now.
    std::function<bool()> isOn;
};

namespace DrawerActions {
// The application's rows, in the drawer's order. Defined in screens/drawer_table.cpp, where the
// screens, the dialogs and the home page are all in reach; this header is all the readers see.
const QList<DrawerAction>& table();
// The row of `id` in `rows`, or nullptr when it has none.
const DrawerAction* find(DrawerItem id, const QList<DrawerAction>& rows = table());
} // namespace DrawerActions
