// SPDX-License-Identifier: GPL-3.0-or-later
// The application window: one page stack. Opening a page never closes the one below; only the
// page on top is shown, and a hidden page does no work (its timers stop when it is hidden).
// Pages never reach the window: they say what they want (back, refresh, a screen of the
// drawer) and the window decides what to push. The window's own keys: Ctrl+Q quits, F1 opens
// help. Its size and place are remembered from one close to the next start. While it runs it
// sends the reminders that come due, when they are on. Every way back to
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
class OrvelCalendar;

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
    AppState& state() const { return m_state; }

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
    // The reminders due now, when they are on, in the language in use; run once the first
    // screen is up and then each minute, as `orvelcal remind` runs outside the window. It never
    // waits: not on the lock, the bus or the notification service, whose answers come later.
    void remind();
    // What was sent cannot be remembered: said once a run, as the choices are.
    void sayRemindersPaused(StoreProblem problem, const QString& path);
    // A click on one of the window's notifications: its day, selected as go-to-date does.
    void showDay(QDate day);

public:
    // The reminder run whose answers are awaited, if any (for the tests).
    bool remindersPending() const { return m_run != nullptr; }
    DesktopNotifier* notifier() const { return m_notifier.get(); }
    // A notifier of the caller's (the tests' private bus) in place of the session bus's.
    void setNotifier(std::unique_ptr<DesktopNotifier> notifier);
    // The minute check, now.
    void remindNow() { remind(); }
    // The clock the minute check reads (the tests' fixed evening); the system's by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    AppState& m_state;
    QStackedWidget* m_pages;
    bool m_saidNotRemembered = false;
    bool m_saidPaused = false;
    // Made at the first run with reminders on: while they are off the session bus is not opened.
    std::unique_ptr<DesktopNotifier> m_notifier;
    // The run whose notifications are out, with its store: it holds the lock until the last
    // answer, and the next check leaves it be.
    struct PendingRun;
    std::unique_ptr<PendingRun> m_run;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
