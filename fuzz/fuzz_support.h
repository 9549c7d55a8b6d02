// SPDX-License-Identifier: GPL-3.0-or-later
// What the libFuzzer targets share: a check that stops the run with a readable reason (libFuzzer
// saves the input and reports it), and descriptors that keep what is written to them so a
// target can read a command's output back.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// The input broke a rule: say which and end the run (libFuzzer keeps the input as a finding).
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #condition, __FILE__,          \
                         __LINE__);                                                                \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace Fuzz {
// A descriptor on a file in memory that takes at most `limit` bytes: a write beyond fails
// (EPERM), as a full disk would, so a command that writes megabytes stops early instead of
// slowing every run down.
class MemoryFile
{
public:
    explicit MemoryFile(const char* name, off_t limit = 4 * 1024 * 1024)
        : m_fd(::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING))
    {
        if (m_fd < 0 || ::ftruncate(m_fd, limit) != 0 ||
            ::fcntl(m_fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK) != 0) {
            std::perror("memfd");
            std::abort();
        }
    }
    int fd() const { return m_fd; }
    // What was written since the last rewind.
    QByteArray written() const
    {
        const off_t size = ::lseek(m_fd, 0, SEEK_CUR);
        QByteArray bytes(size, Qt::Uninitialized);
        if (size > 0 && ::pread(m_fd, bytes.data(), size_t(size), 0) != size)
            std::abort();
        return bytes;
    }
    void rewind() { ::lseek(m_fd, 0, SEEK_SET); }

private:
    int m_fd;
};

inline bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    return !decode.hasError();
}

inline const char* shown(const QString& text)
{
    static QByteArray bytes;
    bytes = text.toUtf8();
    return bytes.constData();
}
} // namespace Fuzz
