// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reminder_autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Removes a symbolic link at `path` (the link only); true when none is there afterwards.
bool removeLink(const QString& path)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return true;
    return ::unlink(name.constData()) == 0;
}
} // namespace

QString ReminderAutostart::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + kFileName;
}

QString ReminderAutostart::program(const QString& applicationDir)
{
    // The Exec key's quoting rules (reserved characters, escapes inside a string value) are
    // avoided: a plain path is used as it is, any other falls back to the PATH lookup.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    const QString beside = applicationDir + QStringLiteral("/orvel-calendar");
    const QFileInfo info(beside);
    if (plain.match(beside).hasMatch() && info.isAbsolute() && info.isFile() && info.isExecutable())
        return beside;
    return QStringLiteral("orvel-calendar");
}

QByteArray ReminderAutostart::entry(const QString& program)
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Orvel Calendar reminders\n"
                             "Name[fa]=یادآوری‌های تقویم اورفل\n"
                             "Name[ar]=تذكيرات التقويم الأورفلي\n"
                             "Comment=Reminds of the Orvel feasts and Mbattal days the evening "
                             "before\n"
                             "Comment[fa]=یادآوری اعیاد اورفل و روزهای أمبطل در شب قبل\n"
                             "Comment[ar]=تذكير بالأعياد الأورفلية وأيام المبطل في المساء "
                             "السابق\n"
                             "TryExec=") +
           program.toUtf8() +
           // A session skips the entry once the program is gone (the package removed), instead
           // of failing at every login.
           QByteArrayLiteral("\nExec=") + program.toUtf8() +
           QByteArrayLiteral(" --background\n"
                             "Icon=org.orvel.Calendar\n"
                             "Terminal=false\n"
                             "NoDisplay=true\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

std::optional<QString> ReminderAutostart::write(const QString& program)
{
    const QString target = path();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("cannot make the folder %1").arg(QFileInfo(target).absolutePath());
    // QSaveFile writes through a link to the file it names: the link goes first.
    if (!removeLink(target))
        return QString::fromLocal8Bit(std::strerror(errno));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(entry(program));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool ReminderAutostart::replaceOld(const QString& program)
{
    // Read only when it is a regular file of a desktop entry's size: never a pipe or a folder.
    const QFileInfo info(path());
    if (info.isSymLink() || !info.isFile() || info.size() > 64 * 1024)
        return false;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression old(QStringLiteral("^Exec=\\S*orvelcal remind --watch$"),
                                        QRegularExpression::MultilineOption);
    if (!old.match(QString::fromUtf8(file.readAll())).hasMatch())
        return false;
    file.close();
    return !write(program);
}

bool ReminderAutostart::remove()
{
    const QString target = path();
    if (!removeLink(target))
        return false;
    struct stat info;
    if (::lstat(QFile::encodeName(target).constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode))
        return false; // a folder of that name is not ours to remove
    return QFile::remove(target);
}
