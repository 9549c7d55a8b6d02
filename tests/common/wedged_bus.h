// SPDX-License-Identifier: GPL-3.0-or-later
// A session bus that accepts a connection and then never answers, as a wedged bus daemon does:
// a listening local socket that never accepts. Its address goes in DBUS_SESSION_BUS_ADDRESS.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class WedgedBus
{
public:
    // Listens at `socketPath` (a path in a folder of the test's own, shorter than 108 bytes).
    explicit WedgedBus(const QString& socketPath) : m_path(socketPath)
    {
        const QByteArray name = QFile::encodeName(socketPath);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof where.sun_path)
            return;
        std::memcpy(where.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && (::bind(m_fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
                          ::listen(m_fd, 8) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WedgedBus()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WedgedBus(const WedgedBus&) = delete;
    WedgedBus& operator=(const WedgedBus&) = delete;

    bool listening() const { return m_fd >= 0; }
    QString address() const { return QStringLiteral("unix:path=") + m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
