// SPDX-License-Identifier: GPL-3.0-or-later
// A settings store of the test's own: the platform's preference store is pointed into a
// temporary directory for the whole test program, so no test reads or writes the user's
// settings, and each test can start from an empty store.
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
        QCoreApplication::setOrganizationName(QStringLiteral("OrvelTest"));
        QCoreApplication::setApplicationName(applicationName);
        return true;
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
