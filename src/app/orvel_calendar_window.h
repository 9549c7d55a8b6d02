// SPDX-License-Identifier: GPL-3.0-or-later
// The application window: one page stack. Opening a page never closes the one below; only the
// page on top is shown, and a hidden page does no work (its timers stop when it is hidden).
// Pages never reach the window: they say what they want (back, refresh, a screen of the
// drawer) and the window decides what to push. The window's own keys: Ctrl+Q closes it (the
// application then ends unless its resident part stays, see Resident), F1 opens help. Its size
// and place are remembered from one close to the next start. While it runs it sends the
// reminders that come due, when they are on: by its own minute check, or the one of the resident
// part it is given. Every way back to
// the calendar opens a new root screen, so nothing below a new root can be returned to: those
// pages are released, and a long session keeps at most a root and the screen opened from it.
#pragma once

#include "home/drawer_action.h"
#include "settings/reminder_settings.h"
#include "state/setter_getter.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStackedWidget>
#include <functional>
#include <memory>

class DesktopNotifier;
class PanelIndicator;
class OrvelCalendar;
class ReminderCheck;

class OrvelCalendarWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit OrvelCalendarWindow(AppState& state, QWidget* parent = nullptr);
    ~OrvelCalendarWindow() override;

    // Pushes a new root screen (a new home screen at the start-up date) on top of the stack.
    OrvelCalendar* openRoot();
    // Pushes the drawer's screen for the current language, or runs a dialog or switch of the
    // drawer over the home screen when that is on top; false when nothing could be opened.
    bool openScreen(DrawerItem item);

    QStackedWidget* pages() const { return m_pages; }
    // Reads the family dates into the state once, unless they were read already; run after the
    // first frame. The month tables work from that copy.
    void loadFamilyDates();
    AppState& state() const { return m_state; }

    // Sends the reminders by `check` (the resident part's, which outlives the window) instead of
    // its own: one check a process. The window says when `check` is paused; `check`'s clicks are
    // its owner's to route.
    void useReminderCheck(ReminderCheck* check);

    // A day selected as go-to-date selects it, on the month view, and the window brought to the
    // front: a notification's click or a launch that names a day.
    void showDay(QDate day);

Q_SIGNALS:
    // The window was closed (its geometry remembered).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A screen's key: opens it unless it is the page on top already.
    void openScreenByKey(DrawerItem item);
    // Pushes `page` on top; the window takes the page's title while it is on top.
    void pushPage(QWidget* page);
    void takeTitleOf(int index);
    // A choice of the user could not be stored: said once a run, over the page on top, in the
    // language in use.
    void sayNotRemembered();
    // What was sent cannot be remembered: said once a run, as the choices are.
    void sayRemindersPaused(StoreProblem problem, const QString& path);

public:
    // The reminder run whose answers are awaited, if any (for the tests).
    bool remindersPending() const;
    DesktopNotifier* notifier() const;
    // A notifier of the caller's (the tests' private bus) in place of the session bus's.
    void setNotifier(std::unique_ptr<DesktopNotifier> notifier);
    // The minute check, now.
    void remindNow();
    // The clock the minute check reads (the tests' fixed evening); the system's by default.
    void setClock(std::function<QDateTime()> clock);
    // The panel indicator, while the drawer's switch has it on and the desktop shows it.
    PanelIndicator* indicator() const { return m_indicator.get(); }
    // Puts the indicator in the panel or takes it away.
    void showIndicator(bool on);

private:
    AppState& m_state;
    QStackedWidget* m_pages;
    bool m_saidNotRemembered = false;
    bool m_saidPaused = false;
    // The window's own minute check, or the resident part's (not owned).
    ReminderCheck* m_check = nullptr;
    bool m_ownCheck = true;
    // The clock the indicator reads with the check (the tests' fixed one).
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    std::unique_ptr<PanelIndicator> m_indicator;
};
