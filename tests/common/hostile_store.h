// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile and damaged settings stores for the tables of tst_settings (the store's own reads and
// writes) and tst_hostile_start (the program started on them): what the settings path holds,
// made in a temporary folder of the test's own.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

enum class StoreSetup
{
    File,           // a regular file with the case's bytes
    Unreadable,     // the same, mode 000
    ReadOnlyFolder, // the same, in a folder of mode 555
    LinkToPipe,     // a symbolic link to a named pipe nobody writes
    LinkToDevice,   // a symbolic link to the device the case names (/dev/zero, /dev/null)
    Folder,         // a folder
    FolderIsAFile,  // the settings folder is a regular file
    ConfigInProc,   // the configuration folder is one where nothing can be made
    ReadOnlyFile,   // a regular file with the case's bytes, mode 444
    DanglingLink,   // a symbolic link to nothing
    Pipe,           // a named pipe nobody writes
};
Q_DECLARE_METATYPE(StoreSetup)

class HostileStore
{
public:
    HostileStore() = default;
    HostileStore(const HostileStore&) = delete;
    HostileStore& operator=(const HostileStore&) = delete;
    ~HostileStore()
    {
        // A folder of mode 555 could not be emptied.
        if (!m_readOnlyFolder.isEmpty())
            ::chmod(QFile::encodeName(m_readOnlyFolder).constData(), 0755);
    }

    bool isValid() const { return m_dir.isValid(); }
    // The value of $XDG_CONFIG_HOME for the case.
    QByteArray configHome(StoreSetup setup) const
    {
        return setup == StoreSetup::ConfigInProc ? QByteArray("/proc/self")
                                                 : QFile::encodeName(m_dir.path());
    }

    // Puts the case at `path`, the settings file under configHome(setup). False when that
    // could not be done.
    bool make(StoreSetup setup, const QByteArray& content, const QString& path)
    {
        const QString folder = QFileInfo(path).path();
        if (setup == StoreSetup::ConfigInProc)
            return true;
        if (setup == StoreSetup::FolderIsAFile) {
            QFile blocker(folder);
            return blocker.open(QIODevice::WriteOnly);
        }
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray native = QFile::encodeName(path);
        switch (setup) {
        case StoreSetup::File:
        case StoreSetup::Unreadable:
        case StoreSetup::ReadOnlyFile:
        case StoreSetup::ReadOnlyFolder: {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return false;
            file.close();
            if (setup == StoreSetup::Unreadable)
                return ::chmod(native.constData(), 0) == 0;
            if (setup == StoreSetup::ReadOnlyFile)
                return ::chmod(native.constData(), 0444) == 0;
            if (setup == StoreSetup::ReadOnlyFolder) {
                m_readOnlyFolder = folder;
                return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
            }
            return true;
        }
        case StoreSetup::LinkToPipe: {
            const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
            return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 &&
                   QFile::link(pipe, path);
        }
        case StoreSetup::LinkToDevice: {
            // Root gets a device node of its own: a store that replaced the link's target (as
            // QSettings does when it writes) would otherwise replace /dev/null itself.
            QString device = QString::fromUtf8(content);
            if (::geteuid() == 0) {
                struct stat info;
                if (::stat(content.constData(), &info) != 0)
                    return false;
                device = m_dir.filePath(QStringLiteral("device"));
                if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, info.st_rdev) !=
                    0)
                    return false;
            }
            return QFile::link(device, path);
        }
        case StoreSetup::Folder:
            return QDir().mkpath(path);
        case StoreSetup::Pipe:
            return ::mkfifo(native.constData(), 0600) == 0;
        case StoreSetup::DanglingLink:
            return QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path);
        case StoreSetup::FolderIsAFile:
        case StoreSetup::ConfigInProc:
            break;
        }
        return true;
    }

    // What is at `path`: a link's target, a file's bytes, or a word for anything else.
    static QByteArray snapshot(const QString& path)
    {
        const QFileInfo info(path);
        if (info.isSymLink())
            return "link to " + info.symLinkTarget().toUtf8();
        if (!info.isFile())
            return info.exists() ? "(not a file)" : "(nothing)";
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

private:
    QTemporaryDir m_dir;
    QString m_readOnlyFolder;
};
