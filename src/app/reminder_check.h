// SPDX-License-Identifier: GPL-3.0-or-later
// The minute check of the reminders, as a process of the application runs it: with its window
// open or without one (the resident part). The rule of what is due and what was sent is core's
// ReminderRun, the same `orvelcal remind` follows; this only sends its notices without waiting
// for anything (not the lock, the bus or the notification service, whose answers come later).
#pragma once

#include "settings/reminder_settings.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class DesktopNotifier;

class ReminderCheck : public QObject
{
    Q_OBJECT
public:
    // `language` gives the language of the notices at each check.
    explicit ReminderCheck(std::function<QString()> language, QObject* parent = nullptr);
    ~ReminderCheck() override;

    // A check `firstDelayMs` from now, then each minute: a reminder set for HH:MM is at most a
    // minute late, and an idle process wakes once a minute.
    void start(int firstDelayMs);
    // One check now. It returns at once; while the last check's notifications are still out (their
    // answers may take a while) it does nothing, as it would find them due again.
    void check();

    // The check whose answers are awaited, if any.
    bool pending() const { return m_run != nullptr; }
    // Made at the first check that has something to send: while reminders are off the session
    // bus is not opened. A notifier of the caller's (the tests' private bus) replaces it.
    DesktopNotifier* notifier() const { return m_notifier.get(); }
    void setNotifier(std::unique_ptr<DesktopNotifier> notifier);
    // The clock the check reads (the tests' fixed evening); the system's by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    // A check begins.
    void checking();
    // What was sent cannot be remembered, so nothing is sent (at each check that finds so).
    void paused(StoreProblem problem, const QString& path);
    // The user clicked one of this process's notifications.
    void dayRequested(QDate day);

private:
    std::function<QString()> m_language;
    std::unique_ptr<DesktopNotifier> m_notifier;
    // The run whose notifications are out, with its store: it holds the lock until the last
    // answer.
    struct PendingRun;
    std::unique_ptr<PendingRun> m_run;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    QTimer m_timer;
};
