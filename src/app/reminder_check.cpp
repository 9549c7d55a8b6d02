// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder_check.h"

#include "desktop_notifier.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"

// The run is given the store by reference; members are destroyed in reverse order, so the run goes
// before the store it uses.
struct ReminderCheck::PendingRun
{
    std::unique_ptr<QSettings> store;
    std::unique_ptr<ReminderRun> run;
    int unanswered = 0;
};

ReminderCheck::ReminderCheck(std::function<QString()> language, QObject* parent)
    : QObject(parent), m_language(std::move(language))
{
    m_timer.setInterval(60 * 1000);
    connect(&m_timer, &QTimer::timeout, this, &ReminderCheck::check);
}

ReminderCheck::~ReminderCheck() = default;

void ReminderCheck::start(int firstDelayMs)
{
    m_timer.start();
    // The timer's first timeout comes a full minute after start, so this one-shot gives the
    // earlier first check: start(1000) checks at 1 s, then at 60 s, 120 s and on.
    QTimer::singleShot(firstDelayMs, this, &ReminderCheck::check);
}

void ReminderCheck::setNotifier(std::unique_ptr<DesktopNotifier> notifier)
{
    m_notifier = std::move(notifier);
    connect(m_notifier.get(), &DesktopNotifier::dayRequested, this, &ReminderCheck::dayRequested);
}

void ReminderCheck::check()
{
    Q_EMIT checking();
    // checking() is emitted even then, so its listeners still run each minute.
    if (m_run)
        return;
    auto pending = std::make_unique<PendingRun>();
    pending->store = UserSetting::openStore(SettingsService::app().path());
    if (!pending->store)
        return;
    pending->run = std::make_unique<ReminderRun>(m_clock(), *pending->store, m_language());
    ReminderRun& run = *pending->run;
    if (run.status() == RemindStatus::NotRemembered) {
        Q_EMIT paused(run.problem(), run.problemPath());
        return;
    }
    if (run.status() != RemindStatus::Ready)
        return;
    if (!m_notifier)
        setNotifier(std::make_unique<DesktopNotifier>());
    // Set before any send, as each answer counts it down: with three notices, the third answer
    // reaches zero and finishes the run.
    pending->unanswered = int(run.notices().size());
    m_run = std::move(pending);
    for (const Reminders::Notice& notice : run.notices()) {
        m_notifier->send(
            {notice.day, notice.summary, notice.body, notice.openLabel, notice.appName},
            [this, notice](bool shown) {
                // An answer that arrives when no run is pending is dropped.
                if (!m_run)
                    return;
                if (shown)
                    m_run->run->shown(notice);
                else
                    m_run->run->refused(notice);
                if (--m_run->unanswered > 0)
                    return;
                // Copied out first, because reset() destroys the run and its store; paused is
                // emitted after, when pending() is already false.
                const RemindStatus status = m_run->run->finish();
                const StoreProblem problem = m_run->run->problem();
                const QString path = m_run->run->problemPath();
                m_run.reset();
                if (status == RemindStatus::NotRemembered)
                    Q_EMIT paused(problem, path);
            });
    }
}
