// SPDX-License-Identifier: GPL-3.0-or-later
// A settings store of the test's own: the platform's preference store (and the data folder of
// the family dates) is pointed into a temporary directory for the whole test program, so no
// test reads or writes the user's settings or family dates, and each test can start from an
// empty store.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class IsolatedSettings
{
public:
    // Call once, before the first QSettings is made (initTestCase); false when the temporary
    // directory could not be made.
    bool install(const QString& applicationName)
    {
        if (!m_dir.isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        // The family dates' store lies under XDG_DATA_HOME: a window the test opens reads it,
        // and a screen may write it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
        QCoreApplication::setOrganizationName(QStringLiteral("OrvelTest"));
        QCoreApplication::setApplicationName(applicationName);
        return true;
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
