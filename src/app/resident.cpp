// SPDX-License-Identifier: GPL-3.0-or-later
#include "resident.h"

#include "calendars/calendar_registry.h"
#include "indicator/panel_indicator.h"
#include "orvel_calendar_window.h"
#include "settings/lunar_adjustment.h"
#include "settings/reminder_autostart.h"
#include "settings/reminder_settings.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "single_instance.h"
#include "start_up.h"
#include "text/lang_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

namespace {
// How long a --background start that nothing keeps running waits for the call that made the bus
// start it (D-Bus activation: a launcher's Activate reaches the name once it is owned).
constexpr int kActivationWaitMs = 1500;

// The icon drawn for this application (data/icons), at the sizes a window manager picks from. It
// is set once the first frame is shown: decoding the eight pictures (and, on X11, handing them
// to the window manager) cost about a tenth of the start-up, and no window manager needs the
// icon before the window has content.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.orvel.Calendar.png").arg(size),
                     QSize(size, size));
    return icon;
}
} // namespace

Resident::Resident(QObject* parent) : QObject(parent), m_check([this] { return language(); })
{
    // A day the indicator's midnight timer missed (a suspend) is caught on the minute.
    connect(&m_check, &ReminderCheck::checking, this, [this] {
        if (m_indicator)
            m_indicator->checkDay();
    });
    connect(&m_check, &ReminderCheck::dayRequested, this, [this](QDate day) { showWindow(day); });
    // Each minute, before the reminders: the end of the part once nothing wants it.
    connect(&m_check, &ReminderCheck::checking, this, &Resident::endIfUnwanted);
    connect(&m_check, &ReminderCheck::paused, this, [this](StoreProblem, const QString& path) {
        // With the window open it says so itself; without one, the session's log is told once.
        if (!m_saidPaused && !(m_window && m_window->isVisible()))
            std::fprintf(stderr,
                         "orvel-calendar: reminders paused: what is sent cannot be "
                         "remembered in %s\n",
                         qPrintable(path));
        m_saidPaused = true;
    });
}

Resident::~Resident()
{
    delete m_window;
    if (m_owner)
        SingleInstance::release();
}

bool Resident::wanted()
{
    const SettingsService& settings = SettingsService::app();
    return settings.reminders().on || settings.indicatorOn();
}

QString Resident::language() const
{
    if (m_state)
        return m_state->lang.name.value_or(LangCode::enUS);
    LocalLang lang;
    UserSetting::getDefaultLanguage(lang);
    return lang.name.value_or(LangCode::enUS);
}

int Resident::run(const LaunchRequest& request)
{
    if (const std::optional<int> status = start(request))
        return *status;
    connect(this, &Resident::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}

std::optional<int> Resident::start(const LaunchRequest& request)
{
    m_service = new ApplicationService(this);
    // Queued: the caller's reply goes out first, so that a second launch ends at once rather than
    // after the window is built.
    connect(m_service, &ApplicationService::windowRequested, this, &Resident::showWindow,
            Qt::QueuedConnection);
    const SingleInstance::Claim claim = SingleInstance::claim(m_service);
    m_owner = claim == SingleInstance::Claim::Owned;
    if (claim == SingleInstance::Claim::Taken) {
        // One resident a user: the running one already does what this one would.
        if (request.background)
            return 0;
        QString why;
        if (SingleInstance::handOver(request.day, &why))
            return 0;
        std::fprintf(stderr,
                     "orvel-calendar: the running Orvel Calendar did not answer (%s); opening a "
                     "window of this one\n",
                     qPrintable(why));
    }
    // An entry of an earlier version would start `orvelcal remind --watch` beside this part.
    if (m_owner)
        ReminderAutostart::replaceOld(
            ReminderAutostart::program(QCoreApplication::applicationDirPath()));
    // The process outlives its window while the resident part is wanted.
    QApplication::setQuitOnLastWindowClosed(false);
    if (request.background) {
        attachIndicator();
        // The font database, read once the start is over: a window asked for later is shown
        // without reading every font configuration file first (about half of a window's start,
        // bench_resident), for a few hundred kilobytes kept.
        // What reading it allocated and freed goes back to the system.
        QTimer::singleShot(2000, this, [] {
            QFontMetrics(QApplication::font()).height();
            ::malloc_trim(0);
        });
        m_check.start(1000);
        QTimer::singleShot(kActivationWaitMs, this, &Resident::endIfUnwanted);
    } else {
        showWindow(request.day);
        // The first check waits for the first frame, as the window's own would.
        m_check.start(1000);
    }
    return std::nullopt;
}

void Resident::attachIndicator()
{
    if (m_window || m_indicator || !SettingsService::app().indicatorOn() ||
        !PanelIndicator::hostPresent())
        return;
    m_calendars = std::make_unique<CalendarRegistry>(LunarAdjustment::read());
    m_indicator = std::make_unique<PanelIndicator>(SettingsService::app(), *m_calendars,
                                                   [this] { return language(); });
    connect(m_indicator.get(), &PanelIndicator::openRequested, this,
            [this] { showWindow(std::nullopt); });
    connect(m_indicator.get(), &PanelIndicator::dayRequested, this,
            [this](QDate day) { showWindow(day); });
    connect(m_indicator.get(), &PanelIndicator::quitRequested, qApp, &QCoreApplication::quit);
    m_indicator->show();
}

void Resident::showWindow(std::optional<QDate> day)
{
    orvel_window_requested();
    if (m_window && m_window->isHidden() && m_state->today != QDate::currentDate()) {
        delete m_window;
        m_state.reset();
    }
    if (!m_window) {
        // Both reads complete before the first screen is built, so it never lacks either value.
        m_state = std::make_unique<AppState>();
        UserSetting::getCalendar(m_state->calenderKind);
        UserSetting::getDefaultLanguage(m_state->lang);
        m_state->calendars.setLunarAdjustment(LunarAdjustment::read());
        // The window shows its own indicator (a second after its start); until then the panel
        // would hold two.
        m_indicator.reset();
        m_window = new OrvelCalendarWindow(*m_state);
        m_window->useReminderCheck(&m_check);
        connect(m_window, &OrvelCalendarWindow::closed, this, &Resident::endIfUnwanted,
                Qt::QueuedConnection);
        StartUp::afterFirstFrame(m_window, [] {
            orvel_first_frame();
            if (StartUp::quitAfterFirstFrame()) {
                QCoreApplication::quit();
                return;
            }
            if (QApplication::windowIcon().isNull())
                QApplication::setWindowIcon(applicationIcon());
        });
    }
    if (day) {
        m_window->showDay(*day);
        return;
    }
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Resident::endIfUnwanted()
{
    if ((m_window && m_window->isVisible()) || wanted())
        return;
    Q_EMIT ended();
}
