// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notifier.h"

#include "application_name.h"
#include "session_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kConnectionName = QStringLiteral("orvel-notifications");

// QtDBus reads and dispatches on a thread that belongs to the application object; without one
// it warns and cannot deliver replies reliably.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "orvelcal";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent)
{
    ensureApplication();
}

DesktopNotifier::DesktopNotifier(const QString& connectionName, QObject* parent)
    : QObject(parent), m_connection(connectionName), m_bus(Bus::Ready)
{
    QDBusConnection(m_connection)
        .connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    QDBusConnection(m_connection)
        .connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onClosed(uint, uint)));
}

DesktopNotifier::~DesktopNotifier()
{
    if (m_socket >= 0)
        ::close(m_socket);
    for (const Pending& pending : std::exchange(m_waiting, {}))
        pending.done(false);
}

void DesktopNotifier::send(const Notice& notice, std::function<void(bool)> done)
{
    const Pending pending{notice, std::move(done)};
    switch (m_bus) {
    case Bus::Ready:
        call(pending);
        return;
    case Bus::None:
        // Answered later all the same, as a call would be.
        QTimer::singleShot(0, this, [done = pending.done] { done(false); });
        return;
    case Bus::Unknown:
        m_waiting.append(pending);
        greet();
        return;
    case Bus::Greeting:
        m_waiting.append(pending);
        return;
    }
}

bool DesktopNotifier::sendAndWait(const Notice& notice)
{
    QEventLoop loop;
    std::optional<bool> answer;
    send(notice, [&](bool shown) {
        answer = shown;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    return answer.value_or(false);
}

void DesktopNotifier::greet()
{
    m_bus = Bus::Greeting;
    const SessionBus::Greeting greeting = SessionBus::start();
    if (greeting.decided) {
        greeted(greeting.answers);
        return;
    }
    m_socket = greeting.fd;
    m_greeting = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_greeting, &QSocketNotifier::activated, this, [this] {
        char peek;
        if (::recv(m_socket, &peek, 1, MSG_PEEK) < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        m_greeting->setEnabled(false);
        const int fd = std::exchange(m_socket, -1);
        greeted(SessionBus::finish(fd));
    });
    QTimer::singleShot(kGreetingTimeoutMs, m_greeting, [this] { greeted(false); });
}

void DesktopNotifier::greeted(bool answered)
{
    if (m_bus != Bus::Greeting)
        return;
    if (m_greeting) {
        m_greeting->setEnabled(false);
        m_greeting->deleteLater();
        m_greeting = nullptr;
    }
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    bool connected = false;
    if (answered) {
        // It answered at once just now: the connection's own greeting will not hang.
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        QDBusConnection bus =
            address.isEmpty()
                ? QDBusConnection::sessionBus()
                : QDBusConnection::connectToBus(QString::fromUtf8(address), kConnectionName);
        m_connection = bus.name();
        connected = bus.isConnected();
        if (connected) {
            bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                        SLOT(onActionInvoked(uint, QString)));
            bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                        SLOT(onClosed(uint, uint)));
        }
    }
    m_bus = connected ? Bus::Ready : Bus::None;
    for (const Pending& pending : std::exchange(m_waiting, {})) {
        if (connected)
            call(pending);
        else
            pending.done(false);
    }
}

void DesktopNotifier::call(const Pending& pending)
{
    QDBusConnection bus(m_connection);
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The `default` action is the notification's click (it has no button of its own); its
    // label is what a service that shows it anyway writes. The hints tie the notification to
    // the application's desktop entry and say what kind it is.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry},
                            {QStringLiteral("category"), kCategory}};
    // app_name, replaces_id (0: a new notification), app_icon, summary, body, actions, hints,
    // expire_timeout (-1: as the service decides).
    const QString appName =
        pending.notice.appName.isEmpty() ? NotifyNames::kApplicationName : pending.notice.appName;
    message << appName << quint32(0) << kAppIcon << pending.notice.summary << pending.notice.body
            << QStringList{QStringLiteral("default"), pending.notice.openLabel} << hints
            << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, m_replyTimeout), this);
    const QDate day = pending.notice.day;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, day, done = pending.done](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<quint32> reply = *finished;
                finished->deleteLater();
                if (reply.isValid())
                    m_days.insert(reply.value(), day);
                done(reply.isValid());
            });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    // Signals of every sender's notifications reach us: only our own ids are ours.
    const auto it = m_days.constFind(id);
    if (it != m_days.cend() && action == u"default")
        Q_EMIT dayRequested(*it);
}

void DesktopNotifier::onClosed(uint id, uint)
{
    m_days.remove(id);
}

void DesktopNotifier::openInApplication(QDate day)
{
    if (m_bus != Bus::Ready || !day.isValid())
        return;
    // org.freedesktop.Application's ActivateAction (s av a{sv}), the action the application
    // serves for a day: "show-day" with the Gregorian date as YYYY-MM-DD.
    QDBusMessage call = QDBusMessage::createMethodCall(
        kApplicationName, kApplicationPath, QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("ActivateAction"));
    call << QStringLiteral("show-day")
         << QVariantList{QVariant::fromValue(QDBusVariant(day.toString(Qt::ISODate)))}
         << QVariantMap();
    QDBusConnection(m_connection).call(call, QDBus::NoBlock);
}
