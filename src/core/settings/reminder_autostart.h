// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user autostart entry that keeps reminders coming while the window is closed: a desktop
// entry in $XDG_CONFIG_HOME/autostart (default ~/.config/autostart, where freedesktop.org
// desktops look at login) that starts the application's resident part (`orvel-calendar
// --background`) at each login. Written when reminders are turned on, removed when they are
// turned off. Entries of earlier versions ran `orvelcal remind --watch`; they are replaced.
// Autostart rather than a systemd user timer: every Debian desktop honours it, and it needs no
// systemd user session.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ReminderAutostart {
inline const QString kFileName = QStringLiteral("org.orvel.Calendar-reminders.desktop");

// Where the entry goes, for the current $XDG_CONFIG_HOME.
QString path();
// The command the entry runs: the orvel-calendar in `applicationDir` when there is one and its
// path needs no quoting in a desktop entry, else orvel-calendar as found on PATH.
QString program(const QString& applicationDir);
// The desktop entry (UTF-8) that runs `program --background`, skipped by the session when
// `program` is gone (TryExec).
QByteArray entry(const QString& program);

// Writes the entry atomically (a file beside it, renamed over it once complete). A symbolic link
// in its place is removed, not followed: the entry never lands elsewhere. No value on success,
// else the system's reason.
std::optional<QString> write(const QString& program);
// Rewrites an entry of an earlier version (one that runs `remind --watch`) as entry(program) does;
// any other entry, or none, is left as it is. True when an entry was replaced.
bool replaceOld(const QString& program);
// Removes the entry (a link in its place is removed, what it points to is left); true when none
// is left.
bool remove();
} // namespace ReminderAutostart
