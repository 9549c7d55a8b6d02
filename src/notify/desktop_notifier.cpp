// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notifier.h"

#include "application_name.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace {
// The service's answer may need the service to be started first (D-Bus activation); after this
// long the notification is taken as not shown, and the run ends.
constexpr int kReplyTimeoutMs = 10000;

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

DesktopNotifier::DesktopNotifier()
{
    ensureApplication();
    m_connection = QDBusConnection::sessionBus().name();
}

DesktopNotifier::DesktopNotifier(const QString& connectionName) : m_connection(connectionName) {}

bool DesktopNotifier::connected() const
{
    return QDBusConnection(m_connection).isConnected();
}

bool DesktopNotifier::notify(const QString& summary, const QString& body,
                             const QString& appName) const
{
    QDBusConnection bus(m_connection);
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id (0: a new notification), app_icon, summary, body, actions (none),
    // hints (none), expire_timeout (-1: as the service decides).
    call << (appName.isEmpty() ? NotifyNames::kApplicationName : appName) << quint32(0) << kAppIcon
         << summary << body << QStringList() << QVariantMap() << qint32(-1);
    const QDBusReply<quint32> reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    return reply.isValid();
}
