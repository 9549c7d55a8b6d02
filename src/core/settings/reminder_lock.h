// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that makes the window and `orvelcal remind` take turns on one settings file, so that
// an occasion is announced once. An advisory lock (flock) on a file in the user's runtime folder:
// never waited for, released by the system when its holder ends (no stale lock to judge), and
// nothing written to disk to take it.
#pragma once

#include <QString>
#include <optional>

class ReminderLock
{
public:
    enum class State
    {
        Taken,
        Busy,    // another run holds it: that run announces what is due
        Refused, // the lock file cannot be used (see reason())
    };

    // Tries once, without waiting, the lock of the settings file `storeFile`.
    explicit ReminderLock(const QString& storeFile);
    ~ReminderLock();
    ReminderLock(const ReminderLock&) = delete;
    ReminderLock& operator=(const ReminderLock&) = delete;

    State state() const { return m_state; }
    // Why the lock was refused: the path and the system's reason.
    QString reason() const { return m_reason; }

    // Where the lock of `storeFile` lives: $XDG_RUNTIME_DIR when it is the user's own private
    // folder (the XDG Base Directory rules: owned by the user, mode 0700), else beside the
    // settings file. Named after the settings file's path, so each store has its own.
    static QString path(const QString& storeFile);

private:
    int m_fd = -1;
    State m_state = State::Refused;
    QString m_reason;
};
