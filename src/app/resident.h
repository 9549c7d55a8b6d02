// SPDX-License-Identifier: GPL-3.0-or-later
// The application's lifetime: one process a user, with or without its window. The process that
// owns the bus name (SingleInstance) serves every launch; what keeps it running once no window
// is open is its resident part: the minute check of the reminders (ReminderCheck, the core rule
// the window and `orvelcal remind` follow) and the panel indicator. It stays while reminders or
// the indicator are on ([reminders] on, [indicator] on in the settings file), and ends at the
// first check that finds both off with no window open. Turning either on in the window keeps the
// same process running after the window closes, so nothing waits for the next login; the
// autostart entry (ReminderAutostart) starts it there.
#pragma once

#include "launch_request.h"
#include "orvel_calendar_window.h"
#include "reminder_check.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AppState;
class ApplicationService;
class CalendarRegistry;
class PanelIndicator;

class Resident : public QObject
{
    Q_OBJECT
public:
    explicit Resident(QObject* parent = nullptr);
    ~Resident() override;

    // Runs the application for `request` to its end: the exit status. A second launch hands over
    // to the first and ends with 0 (a second --background at once, quietly).
    int run(const LaunchRequest& request);
    // The same up to the event loop: the exit status when the launch ends at once (handed over),
    // else none and the application runs until ended().
    std::optional<int> start(const LaunchRequest& request);

    // Whether the settings ask for the resident part: reminders or the indicator on.
    static bool wanted();

    // The window, on `day` when there is one; made when none is open.
    void showWindow(std::optional<QDate> day);
    OrvelCalendarWindow* window() const { return m_window; }
    // The indicator of the resident part without a window; none once a window is made.
    PanelIndicator* indicator() const { return m_indicator.get(); }
    ReminderCheck& reminderCheck() { return m_check; }

    // Ends the process unless a window is open or the resident part is wanted. Called when the
    // window closes and at each minute check.
    void endIfUnwanted();

Q_SIGNALS:
    // No window is open and nothing wants the resident part: run() quits on it.
    void ended();

private:
    // The panel indicator while no window is made ([indicator] on and a panel host present): a
    // --background start at login shows it. A window shows its own, which follows its language
    // and its drawer's switch, and this one gives way to it (never two icons).
    void attachIndicator();
    // The language of notices: the open window's, else the stored one.
    QString language() const;

    ReminderCheck m_check;
    std::unique_ptr<CalendarRegistry> m_calendars; // the indicator's, without a window
    std::unique_ptr<PanelIndicator> m_indicator;
    ApplicationService* m_service = nullptr;
    bool m_owner = false;
    bool m_saidPaused = false;
    // The window (hidden once closed) and its state. The state fixes its start-up date, and a
    // resident part may run for days: a window closed on an earlier day is made anew.
    std::unique_ptr<AppState> m_state;
    QPointer<OrvelCalendarWindow> m_window;
};
