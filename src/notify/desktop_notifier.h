// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications, freedesktop.org notification protocol 1.2). Kept apart from the
// core and from orvelcal's commands, which stay QtCore only: this library alone links QtDBus,
// and its header needs nothing but QtCore.
#pragma once

#include <QString>

class DesktopNotifier
{
public:
    // On the user's session bus (DBUS_SESSION_BUS_ADDRESS). Makes the application object QtDBus
    // needs when the program has none (orvelcal).
    DesktopNotifier();
    // On a connection already opened under `connectionName` (QDBusConnection::connectToBus).
    explicit DesktopNotifier(const QString& connectionName);

    // Whether the connection reached a bus at all.
    bool connected() const;
    // Shows `summary` and `body` as a notification of this application; true when the service
    // answered with an id, false without a bus, without a service (none registered or
    // activatable) or after an error or no answer within a few seconds. `appName`, which some
    // services show beside the summary, is the application's name in the reader's language;
    // empty stands for NotifyNames::kApplicationName (application_name.h).
    bool notify(const QString& summary, const QString& body,
                const QString& appName = QString()) const;

    // The notification's icon (app_icon): the installed application icon's name.
    static inline const QString kAppIcon = QStringLiteral("org.orvel.Calendar");

private:
    QString m_connection;
};
