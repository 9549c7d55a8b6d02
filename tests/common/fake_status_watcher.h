// SPDX-License-Identifier: GPL-3.0-or-later
// org.kde.StatusNotifierWatcher as far as an indicator sees it: the panel's registry of status
// notifier items, on a private session bus of the test's own. It says a host (a panel) is
// there and records each item that registers, by the sender's bus name. Like the fake
// notification service it lives on a thread of its own: Qt asks for its properties with a call
// that waits.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QStringList>

class FakeStatusWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    // Each registration as "BUSNAME" (the sender's unique name).
    QStringList items()
    {
        const QMutexLocker locked(&m_lock);
        return m_senders;
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service)
    {
        const QMutexLocker locked(&m_lock);
        // An item names itself by a well-known name or by an object path; the sender is the
        // connection whose properties a panel then reads.
        Q_UNUSED(service);
        m_senders.append(message().service());
    }
    void RegisterStatusNotifierHost(const QString& service) { Q_UNUSED(service); }

private:
    QMutex m_lock;
    QStringList m_senders;
};
