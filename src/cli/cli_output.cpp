// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Pieces of this size go to the descriptor; the table of two centuries is several megabytes.
constexpr qsizetype kChunk = 64 * 1024;
} // namespace

void Output::write(const char* data, std::size_t size)
{
    if (failed())
        return;
    m_pending.append(data, qsizetype(size));
    if (m_pending.size() >= kChunk)
        flush();
}

bool Output::flush()
{
    if (!failed() && !m_pending.isEmpty())
        writeAll(m_pending.constData(), std::size_t(m_pending.size()));
    m_pending.clear();
    return !failed();
}

bool Output::writeAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

QString Output::errorText() const
{
    return QString::fromLocal8Bit(std::strerror(m_error));
}

namespace {
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(const QByteArray& path, const QString& why)
{
    throw OutputError{
        QStringLiteral("cannot write %1: %2").arg(Cli::quote(Cli::decodeArgument(path)), why)};
}

QByteArray directoryOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.first(slash);
}

// Where "-o" leads once the symbolic links on the way are followed.
struct Destination
{
    enum class Kind
    {
        Missing,    // nothing there yet: a new regular file
        Regular,    // a regular file: replaced whole
        Descriptor, // one of this process's descriptors: written as it is
        Other,      // a device, a pipe, a socket, a directory: opened as it is, never replaced
    };
    Kind kind = Kind::Missing;
    QByteArray path; // the last link followed leads here
    struct stat info = {};
    int descriptor = -1;
};

// An entry of a process's table of descriptors, /proc/PID/fd/N or /proc/PID/task/TID/fd/N (also
// reached as /dev/stdout or /dev/fd/N): it looks like a symbolic link but names an open file (a
// pipe, a deleted file, a file opened for appending), and following it as a path loses that.
struct DescriptorEntry
{
    bool inTable = false;   // the entry's folder is such a table
    std::optional<int> own; // N, when the table is this process's
};

DescriptorEntry descriptorEntry(const QByteArray& directory, const QByteArray& name)
{
    DescriptorEntry entry;
    char* real = ::realpath(directory.constData(), nullptr);
    if (!real)
        return entry;
    const QByteArray resolved(real);
    std::free(real);
    const QList<QByteArray> parts = resolved.split('/'); // "", "proc", PID, ...
    const bool processTable = parts.size() == 4 && parts.at(3) == "fd";
    const bool threadTable = parts.size() == 6 && parts.at(3) == "task" && parts.at(5) == "fd";
    if (!parts.at(0).isEmpty() || parts.value(1) != "proc" || !(processTable || threadTable))
        return entry;
    entry.inTable = true;
    bool isPid = false;
    bool isNumber = false;
    const long pid = parts.at(2).toLong(&isPid);
    const int descriptor = name.toInt(&isNumber);
    if (isPid && pid == long(::getpid()) && isNumber && descriptor >= 0)
        entry.own = descriptor;
    return entry;
}

Destination resolve(const QByteArray& path)
{
    Destination target;
    target.path = path;
    // Linux gives up after 40 links (path_resolution(7)); so does this.
    for (int hop = 0; hop < 40; ++hop) {
        if (::lstat(target.path.constData(), &target.info) != 0) {
            if (errno == ENOENT && !target.path.endsWith('/'))
                return target; // Missing
            fail(path, reason(errno));
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.kind = S_ISREG(target.info.st_mode) && !target.path.endsWith('/')
                              ? Destination::Kind::Regular
                              : Destination::Kind::Other;
            return target;
        }
        const QByteArray directory = directoryOf(target.path);
        const QByteArray name = target.path.sliced(target.path.lastIndexOf('/') + 1);
        const DescriptorEntry entry = descriptorEntry(directory, name);
        if (entry.own) {
            target.kind = Destination::Kind::Descriptor;
            target.descriptor = *entry.own;
            return target;
        }
        if (entry.inTable) {
            // Another process's descriptor: the file it has open, appended to.
            target.kind = Destination::Kind::Other;
            return target;
        }
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(target.path.constData(), link.data(), link.size());
        if (size < 0)
            fail(path, reason(errno));
        link.truncate(size);
        target.path = link.startsWith('/') ? link : directory + '/' + link;
    }
    fail(path, reason(ELOOP));
}

void writeThrough(const QByteArray& path, int descriptor, const QByteArray& bytes)
{
    Output out(descriptor);
    out.write(bytes);
    if (!out.flush())
        fail(path, out.errorText());
}

// A new file beside the old one, renamed over it once complete: a reader sees the old file or
// the new one, never a part, and a failed write (a full disk) leaves the old one as it was.
void replace(const QByteArray& path, const Destination& target, const QByteArray& bytes)
{
    const bool existing = target.kind == Destination::Kind::Regular;
    // What the shell's ">" would refuse is refused: a file the user may not write.
    if (existing && ::access(target.path.constData(), W_OK) != 0)
        fail(path, reason(errno));
    const QByteArray directory = directoryOf(target.path);
    QByteArray temporary = directory + "/.orvelcal-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0 && existing) {
        fail(path, QStringLiteral("it is replaced by a new file made beside it, and its folder "
                                  "%1 takes none (%2)")
                       .arg(Cli::quote(Cli::decodeArgument(directory)), reason(errno)));
    }
    if (fd < 0)
        fail(path, reason(errno));
    const auto abandon = [&](const QString& why) {
        ::close(fd);
        ::unlink(temporary.constData());
        fail(path, why);
    };
    Output out(fd);
    out.write(bytes);
    if (!out.flush())
        abandon(out.errorText());
    mode_t mode = 0;
    if (existing) {
        mode = target.info.st_mode & 07777;
        // The owner first: changing it clears the set-user-ID and set-group-ID bits.
        struct stat made;
        if (::fstat(fd, &made) != 0)
            abandon(reason(errno));
        if ((made.st_uid != target.info.st_uid || made.st_gid != target.info.st_gid) &&
            ::fchown(fd, target.info.st_uid, target.info.st_gid) != 0)
            abandon(QStringLiteral("replacing it would change its owner (%1)").arg(reason(errno)));
    } else {
        // What open(2) with mode 0666 would give: the process's umask applies.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        abandon(reason(errno));
    // On disk before the rename, or a crash could leave an empty file in the old one's place.
    if (::fsync(fd) != 0)
        abandon(reason(errno));
    if (::close(fd) != 0) {
        ::unlink(temporary.constData());
        fail(path, reason(errno));
    }
    if (::rename(temporary.constData(), target.path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(path, reason(error));
    }
}
} // namespace

void Cli::writeOutput(const std::optional<QString>& path, const QByteArray& bytes, Context& context)
{
    if (!path || *path == u"-")
        context.out.write(bytes);
    else if (context.fileSink)
        context.fileSink->write(bytes);
    else
        writeFile(encodeArgument(*path), bytes);
}

void Cli::writeFile(const QByteArray& path, const QByteArray& bytes)
{
    const Destination target = resolve(path);
    switch (target.kind) {
    case Destination::Kind::Descriptor:
        writeThrough(path, target.descriptor, bytes);
        return;
    case Destination::Kind::Other: {
        // Never truncated: a device ignores it, and a file reached through another process's
        // descriptor keeps what it holds. Opening a named pipe waits for its reader, as a
        // shell's redirection does.
        const int fd = ::open(target.path.constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            fail(path, reason(errno));
        Output out(fd);
        out.write(bytes);
        const bool written = out.flush();
        const int closed = ::close(fd);
        if (!written)
            fail(path, out.errorText());
        if (closed != 0)
            fail(path, reason(errno));
        return;
    }
    case Destination::Kind::Missing:
    case Destination::Kind::Regular:
        replace(path, target, bytes);
        return;
    }
}
