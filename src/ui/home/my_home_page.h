// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen: title bar, one month table per chosen calendar, the equivalent boxes when
// one calendar is shown, the selected day's items, the legend and the ticker, with the drawer
// over it. Every control runs an action on the screen's state; the state then says it changed
// and the screen re-renders its persistent widgets from it.
#pragma once

#include "home/drawer_action.h"
#include "home/drawer_panel.h"
#include "screens/home_state.h"
#include "settings/home_layout.h"
#include "widgets/swipe_detector.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

class DayEventsList;
class DrawerPanel;
class EquivalentBox;
class FindFeastDialog;
class FooterLegend;
class GoToDateDialog;
class MessageDialog;
class SaveYearDialog;
class MonthTableWidget;
class PrintPreview;
class ReminderDialog;
class ScrollingTicker;
class TextLabel;
class TitleBar;

class MyHomePage : public QWidget
{
    Q_OBJECT
public:
    // The drawer and the keys of its dialogs and switches come from `drawerRows`.
    explicit MyHomePage(AppState& app, QWidget* parent = nullptr,
                        const QList<DrawerAction>& drawerRows = DrawerActions::table());

    MyHomePageState& state() { return m_state; }
    void render();

    // The parts, for the tests and the help pictures.
    TitleBar* titleBar() const { return m_titleBar; }
    // The tables shown, in display order.
    QList<MonthTableWidget*> tables() const;
    EquivalentBox* yearBox() const { return m_yearBox; }
    EquivalentBox* dateBox() const { return m_dateBox; }
    DayEventsList* eventsList() const { return m_events; }
    FooterLegend* legend() const { return m_legend; }
    ScrollingTicker* ticker() const { return m_ticker; }
    // The notice of a clock outside the supported dates; hidden otherwise.
    TextLabel* notice() const { return m_notice; }
    DrawerPanel* drawer() const { return m_drawer; }
    QScrollArea* body() const { return m_scroll; }
    // The layout chosen (stored, or toggled this run) and whether the tables stand side by side
    // now: below the width where they can be read side by side the page shows them stacked.
    HomeLayout chosenLayout() const { return m_layout; }
    bool showsSideBySide() const { return m_arranged.sideBySide; }
    // The title bar's toggle: shows `layout` and stores it.
    void chooseLayout(HomeLayout layout);
    // Print… (Ctrl+P) and Export PDF… of the drawer: the print preview of the shown month, with
    // its export button as the default for an export. It deletes itself when closed.
    PrintPreview* openPrintPreview(bool forExport = false);
    // Go to a date (Ctrl+G) and find a feast (Ctrl+F): dialogs over the screen; a date chosen
    // in either is selected as a tap on its cell in the first table. They return the dialog,
    // open and modal, for the tests.
    GoToDateDialog* openGoToDate();
    FindFeastDialog* openFindFeast();
    // Save a year's calendar, the selected date's Gregorian year proposed.
    SaveYearDialog* openSaveYear();
    // The reminders' switch: turns reminders off (and removes their autostart entry) when they
    // are on, else opens the dialog that turns them on, returned for the tests.
    ReminderDialog* switchReminders();
    // The panel indicator's switch: stores it off when it is on; else, where the desktop shows
    // indicators, stores it on, and where it does not, says so and stores nothing
    // (the message is returned for the tests). indicatorSwitched says what the store holds.
    MessageDialog* switchIndicator();
    // The drawer's switches show what the store holds (a switch changed elsewhere, such as the
    // indicator's menu).
    void showSwitches();
    // What choosing the drawer's entry `item` does: a screen is asked of the window
    // (screenRequested); a dialog or a switch closes the drawer and runs over this page.
    void chooseDrawerItem(DrawerItem item);

    // Selects `date` as a tap in `calendar`'s table would, and scrolls its cell into view (go to
    // a date, find an occasion).
    void goTo(QDate date, CalendarId calendar);
    // The same in the focused table's calendar, else the first shown one: a click on a
    // reminder's notification, which names a day and no calendar.
    void goTo(QDate date) { goTo(date, focusedCalendar()); }

Q_SIGNALS:
    // The refresh button or F5: a new root screen is wanted on top of this one.
    void refreshRequested();
    // A drawer entry was chosen.
    void screenRequested(DrawerItem item);
    // The language picked with the switch holds for this run but could not be stored.
    void choiceNotRemembered();
    // The indicator's switch was stored: on or off.
    void indicatorSwitched(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps, in order.
    void setUpPage();
    void setUpScrolling();
    void layOutBody();
    void connectInput();
    void start();

    void longPress(QDate date);
    // The table with the keyboard focus (its arrows count), else the first one.
    MonthTableWidget* focusedTable() const;
    CalendarId focusedCalendar() const;
    MonthTableWidget* makeTable(int position);
    void setTabOrders(const QString& lang);
    // How the body's widgets stand: stacked, or side by side with the items beside or below.
    struct Arrangement
    {
        bool sideBySide = false;
        bool panelBeside = false;
        bool rightToLeft = false;
        int tables = 0;
        bool operator==(const Arrangement&) const = default;
    };
    void arrange(const Arrangement& arrangement);

    MyHomePageState m_state;
    QList<DrawerAction> m_drawerRows;
    TitleBar* m_titleBar;
    QScrollArea* m_scroll;
    QScrollBar* m_overlayBar;
    QWidget* m_content;
    QWidget* m_noticeBand;
    TextLabel* m_notice;
    QVBoxLayout* m_column;
    // The tables of the calendars shown, in display order; null past the last one.
    std::array<MonthTableWidget*, 3> m_tables{};
    QString m_tabOrderLang; // the language the tab order was set for
    HomeLayout m_layout = HomeLayout::Stacked;
    Arrangement m_arranged;
    int m_renderedHeight = -1; // the page's height at the last render
    // Side by side: holds the row of tables at the height of six week rows (none stacked).
    QSpacerItem* m_rowStrut = nullptr;
    EquivalentBox* m_yearBox;
    EquivalentBox* m_dateBox;
    DayEventsList* m_events;
    FooterLegend* m_legend;
    ScrollingTicker* m_ticker;
    DrawerPanel* m_drawer;

    // A horizontal drag on the body outside the tables.
    SwipeDetector m_swipe;
};
