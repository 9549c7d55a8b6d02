// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reminder_lock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// $XDG_RUNTIME_DIR as the XDG Base Directory rules promise it: an absolute path to a folder of
// the user's own that no one else may enter. Anything else is not used.
std::optional<QString> runtimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (!folder.startsWith('/'))
        return std::nullopt;
    struct stat info;
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return std::nullopt;
    return QFile::decodeName(folder);
}

QString systemReason(const QString& path, int error)
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

QString ReminderLock::path(const QString& storeFile)
{
    const QString absolute = QFileInfo(storeFile).absoluteFilePath();
    if (const std::optional<QString> folder = runtimeFolder()) {
        const QByteArray hash =
            QCryptographicHash::hash(QFile::encodeName(absolute), QCryptographicHash::Sha1)
                .toHex()
                .left(16);
        return *folder + QStringLiteral("/org.orvel.Calendar-reminders-") +
               QString::fromLatin1(hash) + QStringLiteral(".lock");
    }
    return absolute + QStringLiteral(".reminders-lock");
}

ReminderLock::ReminderLock(const QString& storeFile)
{
    const QString lockPath = path(storeFile);
    const QByteArray native = QFile::encodeName(lockPath);
    // What is there is looked at before it is opened: a named pipe opened for reading waits for a
    // writer for ever, and a folder, a device or a link is no lock of ours.
    struct stat info;
    if (::lstat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        m_reason = lockPath + QStringLiteral(": not a regular file");
        return;
    }
    // Opened for writing only, never followed through a link, never waiting (a pipe put there
    // since the look above fails at once); nothing is ever written to it.
    m_fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_reason = systemReason(lockPath, errno);
        return;
    }
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_reason = lockPath + QStringLiteral(": not a regular file");
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Taken;
        return;
    }
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    if (error == EWOULDBLOCK) {
        m_state = State::Busy;
        return;
    }
    m_reason = systemReason(lockPath, error);
}

ReminderLock::~ReminderLock()
{
    // Closing the file releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}
