#include "cli.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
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

void Cli::writeFile(const QByteArray& path, const QByteArray& bytes)
{
    const QString fileName = QFile::decodeName(path);
    const QString name = quote(fileName);
    struct stat info;
    if (::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // A device or a pipe (/dev/stdout, a named pipe) is written as it is: never replaced.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw OutputError{QStringLiteral("cannot write %1: %2").arg(name, file.errorString())};
        return;
    }
    // A regular file is replaced only once the whole content is written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw OutputError{QStringLiteral("cannot write %1: %2").arg(name, file.errorString())};
}
