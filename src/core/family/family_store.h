// SPDX-License-Identifier: GPL-3.0-or-later
// The family dates on disk: one SQLite file under $XDG_DATA_HOME/Orvel/, shared by the window,
// the resident reminders and orvelcal, which may write at once (write-ahead log, busy timeout,
// one transaction per change). A file this program cannot read (not SQLite, damaged, a newer
// schema) is refused and left exactly as it is.
#pragma once

#include "family/family_date.h"

#include <QList>
#include <QString>
#include <optional>

class FamilyStore
{
public:
    // The schema this program writes; PRAGMA user_version holds it in the file.
    static constexpr int kSchemaVersion = 1;

    enum class Mode
    {
        // Reads only, and creates nothing: a missing file is an empty store.
        ReadOnly,
        // Creates the folder and the file when missing and brings an older schema up to date.
        ReadWrite
    };

    // $XDG_DATA_HOME/Orvel/family-dates.sqlite; $XDG_DATA_HOME defaults to ~/.local/share.
    static QString defaultPath();

    FamilyStore(const QString& path, Mode mode);
    ~FamilyStore();
    FamilyStore(const FamilyStore&) = delete;
    FamilyStore& operator=(const FamilyStore&) = delete;

    // False when the file was refused or could not be opened; error() then says why, naming
    // the file. A refused store is never written.
    bool isOpen() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }

    // Every family date, by id. Rows that do not hold a valid date are left out.
    QList<FamilyDate> all() const;
    std::optional<FamilyDate> find(qint64 id) const;

    // Each change is one transaction. On failure nothing is changed and error() says why.
    // Precondition for add and update: the date is valid (FamilyDates::check).
    std::optional<qint64> add(const FamilyDate& date);
    // False when no date has the id, or on failure (error() set).
    bool update(const FamilyDate& date);
    bool remove(qint64 id);
    // Adds every date that is not already stored (FamilyDate::sameAs), all or none: the number
    // added, or no value on failure (error() set, the store as it was).
    std::optional<int> import(const QList<FamilyDate>& dates);

    // The last failure of a change, naming the file; empty after a successful one.
    const QString& lastError() const { return m_lastError; }

private:
    bool openFile(Mode mode);
    bool migrate();
    bool insert(const FamilyDate& date, qint64* id);

    QString m_path;
    QString m_connection; // unique per object: Qt's connections are named, and per thread
    QString m_error;
    QString m_lastError;
    bool m_absent = false; // read-only and no file yet: an empty store
};

namespace FamilyDates {
// Why a date cannot be stored, or no value: a name empty (after trimming blanks), longer than
// FamilyDate::maxNameLength characters or holding a control character, a date outside
// FamilyCalendar::supports.
std::optional<QString> check(const FamilyDate& date);
// The dates sorted by their next anniversary on `today` or after it (those with none last),
// then by name.
QList<FamilyDate> byNextAnniversary(QList<FamilyDate> dates, QDate today);
} // namespace FamilyDates
