// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications, freedesktop.org notification protocol 1.2). Kept apart from the
// core and from orvelcal's commands, which stay QtCore only: this library alone links QtDBus,
// and its header needs nothing but QtCore.
//
// Nothing here waits for the bus or the service: the bus is first greeted on a socket of our own
// with a time limit (a wedged bus daemon accepts a connection and then never answers, and
// QtDBus's own connection waits on it for minutes), and each notification is an asynchronous
// call whose answer comes back through a callback.
#pragma once

#include "session_bus.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    // What one notification says, and the day its click opens.
    struct Notice
    {
        QDate day;
        QString summary;
        QString body;
        QString openLabel; // the click's label, for a service that shows it
        // The application's name in the reader's language, which some services show beside the
        // summary; empty stands for NotifyNames::kApplicationName.
        QString appName;
    };

    // On the user's session bus (DBUS_SESSION_BUS_ADDRESS). Makes the application object QtDBus
    // needs when the program has none (orvelcal). The bus is not reached before the first send.
    explicit DesktopNotifier(QObject* parent = nullptr);
    // On a connection already opened under `connectionName` (QDBusConnection::connectToBus).
    explicit DesktopNotifier(const QString& connectionName, QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // How long a bus may take to greet us, and the service to answer a notification.
    static constexpr int kGreetingTimeoutMs = SessionBus::kGreetingTimeoutMs;
    static constexpr int kReplyTimeoutMs = 20000;
    void setReplyTimeout(int ms) { m_replyTimeout = ms; }

    // Shows `notice` as a notification of this application, with its `default` action (a click)
    // asking for its day. `done` is called once, later, with true when the service answered
    // with an id; false without a bus, without a service, after an error or no answer within
    // the reply timeout.
    void send(const Notice& notice, std::function<void(bool shown)> done);
    // The same, waiting in a local event loop for the answer (orvelcal).
    bool sendAndWait(const Notice& notice);

    // The notification's icon (app_icon) and its desktop-entry hint: the installed application's
    // name. Its app_name is the
    // notice's, NotifyNames::kApplicationName (application_name.h) when it has none.
    static inline const QString kAppIcon = QStringLiteral("org.orvel.Calendar");
    static inline const QString kDesktopEntry = QStringLiteral("org.orvel.Calendar");
    // Its category hint: the protocol names no kind for calendars, so a vendor one in its
    // "x-vendor.class.name" form.
    static inline const QString kCategory = QStringLiteral("x-orvel.calendar.reminder");

    // Asks the application (the session-bus name org.orvel.Calendar, started by D-Bus activation
    // when none runs) to show `day`, as a second launch of it would: for a program that sends
    // notifications but has no window of its own (orvelcal remind --watch). Does not wait.
    void openInApplication(QDate day);
    static inline const QString kApplicationName = QStringLiteral("org.orvel.Calendar");
    static inline const QString kApplicationPath = QStringLiteral("/org/orvel/Calendar");

Q_SIGNALS:
    // The user clicked a notification of this process: open its day.
    void dayRequested(QDate day);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    enum class Bus
    {
        Unknown,
        Greeting,
        Ready,
        None,
    };
    struct Pending
    {
        Notice notice;
        std::function<void(bool)> done;
    };
    void greet();
    void greeted(bool answered);
    void call(const Pending& pending);

    QString m_connection;
    Bus m_bus = Bus::Unknown;
    int m_socket = -1;
    QSocketNotifier* m_greeting = nullptr;
    QList<Pending> m_waiting;
    QHash<uint, QDate> m_days; // shown notifications by id, for their clicks
    int m_replyTimeout = kReplyTimeoutMs;
};
