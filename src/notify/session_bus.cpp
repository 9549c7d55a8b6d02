// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The socket of the first address of DBUS_SESSION_BUS_ADDRESS (the D-Bus protocol's "Server
// Addresses": "unix:path=…" or "unix:abstract=…", addresses separated by ';'), with whether it
// is in the abstract namespace; none for other transports, which are not greeted first.
struct UnixAddress
{
    QString name;
    bool abstract = false;
};
std::optional<UnixAddress> unixAddress(const QByteArray& address)
{
    const QByteArray first = address.split(';').value(0);
    if (!first.startsWith("unix:"))
        return std::nullopt;
    for (const QByteArray& pair : first.mid(5).split(',')) {
        // Values are percent-escaped.
        if (pair.startsWith("path="))
            return UnixAddress{QFile::decodeName(QByteArray::fromPercentEncoding(pair.mid(5))),
                               false};
        if (pair.startsWith("abstract="))
            return UnixAddress{QFile::decodeName(QByteArray::fromPercentEncoding(pair.mid(9))),
                               true};
    }
    return std::nullopt;
}
} // namespace

SessionBus::Greeting SessionBus::start()
{
    const std::optional<UnixAddress> address = unixAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    if (!address)
        return {-1, true, true};
    // The D-Bus authentication's first line (the D-Bus protocol's "Authentication Protocol"):
    // a NUL byte, then AUTH EXTERNAL with our user id in hexadecimal. A bus answers it at once
    // (OK or REJECTED); one that says nothing in time is taken as no bus.
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(address->name);
    const qsizetype offset = address->abstract ? 1 : 0; // the abstract name after a NUL byte
    if (name.size() + offset >= qsizetype(sizeof where.sun_path))
        return {-1, true, false};
    std::memcpy(where.sun_path + offset, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset) +
                                  size_t(name.size()) + (address->abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " +
                             QByteArray::number(uint(::geteuid())).toHex() + "\r\n";
    // A local connection is made at once or not at all; the line fits any socket buffer.
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0 ||
        ::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size()) {
        if (fd >= 0)
            ::close(fd);
        return {-1, true, false};
    }
    return {fd, false, false};
}

bool SessionBus::finish(int fd)
{
    char answer[64];
    ssize_t got;
    do
        got = ::recv(fd, answer, sizeof answer, 0);
    while (got < 0 && errno == EINTR);
    ::close(fd);
    return got > 0;
}

bool SessionBus::answers(int timeoutMs)
{
    const Greeting greeting = start();
    if (greeting.decided)
        return greeting.answers;
    pollfd wait{greeting.fd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wait, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        ::close(greeting.fd);
        return false;
    }
    return finish(greeting.fd);
}
