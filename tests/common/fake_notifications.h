// SPDX-License-Identifier: GPL-3.0-or-later
// org.freedesktop.Notifications as far as a sender sees it, on a private session bus of the
// test's own (dbus-daemon): Notify records what it was given and answers with a new id, at once,
// after a delay (a slow service) or never (a hung one); clicks are the service's ActionInvoked
// signal. It lives on a thread of its own, so that a call that waits for it is answered.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

struct Received
{
    QString appName;
    uint replacesId;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

class FakeNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<Received> take()
    {
        const QMutexLocker locked(&m_lock);
        return std::exchange(m_received, {});
    }
    // The id of the last notification.
    uint lastId()
    {
        const QMutexLocker locked(&m_lock);
        return m_lastId;
    }
    // 0: answer at once; a delay in milliseconds; -1: never answer.
    void setReplyDelay(int ms)
    {
        const QMutexLocker locked(&m_lock);
        m_delay = ms;
    }

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout)
    {
        const QMutexLocker locked(&m_lock);
        m_received.append({appName, replacesId, appIcon, summary, body, actions, hints, timeout});
        const uint id = ++m_lastId;
        if (m_delay != 0) {
            setDelayedReply(true);
            if (m_delay > 0) {
                const QDBusMessage call = message();
                QTimer::singleShot(m_delay, this, [bus = connection(), call, id] {
                    bus.send(call.createReply(QVariant::fromValue(id)));
                });
            }
        }
        return id;
    }

private:
    QMutex m_lock;
    QList<Received> m_received;
    uint m_lastId = 0;
    int m_delay = 0;
};

// A private session bus with the fake service registered on it under the connection "service",
// and a connection "client" for the notifier.
class PrivateBus
{
public:
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");

    // False (with the reason) when no dbus-daemon can be started.
    bool start(QString* why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            *why = QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon)");
            return false;
        }
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000)) {
            *why = QStringLiteral("dbus-daemon did not start");
            return false;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (!QDBusConnection::connectToBus(m_address, QStringLiteral("service")).isConnected() ||
            !QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected()) {
            *why = QStringLiteral("no connection to the private bus");
            return false;
        }
        fake = new FakeNotifications;
        fake->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, fake, &QObject::deleteLater);
        m_thread.start();
        service().registerObject(QStringLiteral("/org/freedesktop/Notifications"), fake,
                                 QDBusConnection::ExportAllSlots);
        return service().registerService(kService);
    }
    ~PrivateBus()
    {
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished();
        }
    }

    QString address() const { return m_address; }
    static QDBusConnection service() { return QDBusConnection(QStringLiteral("service")); }
    // The service says the user clicked `action` of notification `id`.
    static bool click(uint id, const QString& action = QStringLiteral("default"))
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"), kService,
                                       QStringLiteral("ActionInvoked"));
        signal << id << action;
        return service().send(signal);
    }

    FakeNotifications* fake = nullptr;

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
};
