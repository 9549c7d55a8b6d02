// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/family_store.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {
// How long a writer waits for another process's transaction before giving up; a change is a
// single short transaction, so this is only ever reached when another program holds a lock.
constexpr int kBusyTimeoutMs = 5000;

// Every SQLite 3 file starts with these 16 bytes (sqlite.org/fileformat.html, 1.3).
const QByteArray kSqliteHeader("SQLite format 3\0", 16);

// Each FamilyStore needs its own name in Qt's process-wide list of connections. The atomic counter
// hands out "orvel-family-0", "orvel-family-1" and so on, with no repeats even when stores are
// built on several threads. Relaxed ordering is enough because only uniqueness matters.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("orvel-family-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Passing false only looks the connection up and never reopens it. An unregistered name gives an
// invalid handle, whose queries fail.
QSqlDatabase connection(const QString& name)
{
    return QSqlDatabase::database(name, false);
}

// One statement; false with the reason in `error` when it fails.
bool run(QSqlQuery& query, const QString& sql, QString* error)
{
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// Gives the same ISO text (for example 1983-04-09) that fromRow parses back with Qt::ISODate.
QString dateKey(QDate date)
{
    return date.toString(Qt::ISODate);
}

// The column indices 0 to 5 follow kSelect's order. An unknown kind or calendar key, an unparsable
// date, or a name or date that check refuses all give no value, which is how all() and find()
// leave out rows that do not hold a valid date. check reads only the name and the date, so it can
// run before kind, given and keep are filled in.
std::optional<FamilyDate> fromRow(const QSqlQuery& query)
{
    FamilyDate date;
    date.id = query.value(0).toLongLong();
    date.name = query.value(1).toString();
    const auto kind = familyKindFromName(query.value(2).toString());
    date.date = QDate::fromString(query.value(3).toString(), Qt::ISODate);
    const auto given = familyCalendarFromKey(query.value(4).toString());
    const auto keep = familyCalendarFromKey(query.value(5).toString());
    if (!kind || !given || !keep || FamilyDates::check(date))
        return std::nullopt;
    date.kind = *kind;
    date.given = *given;
    date.keep = *keep;
    return date;
}

// Callers append either ORDER BY or WHERE to this text, so it must keep its columns in the order
// fromRow reads them.
const QString kSelect =
    QStringLiteral("SELECT id, name, kind, date, given, keep FROM family_dates");
} // namespace

// With XDG_DATA_HOME unset, empty or relative (for example "data"), the base becomes
// $HOME/.local/share, giving $HOME/.local/share/Orvel/family-dates.sqlite.
QString FamilyStore::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // XDG base directories: a relative XDG_DATA_HOME is invalid and is ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Orvel/family-dates.sqlite");
}

FamilyStore::FamilyStore(const QString& path, Mode mode)
    : m_path(path), m_connection(nextConnectionName())
{
    // openFile has already set m_error, so isOpen() is false. Here the connection it may have
    // registered is closed and removed, so a refused store holds no open file.
    if (!openFile(mode)) {
        if (QSqlDatabase::contains(m_connection)) {
            connection(m_connection).close();
            QSqlDatabase::removeDatabase(m_connection);
        }
    }
}

// The contains check is needed because a read-only store on a missing file, or on ":memory:",
// returns from openFile before it registers any connection.
FamilyStore::~FamilyStore()
{
    if (QSqlDatabase::contains(m_connection)) {
        connection(m_connection).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// The checks run in an order that keeps a foreign file untouched. The existence, type and header
// checks use QFile before SQLite opens anything. Then come the driver, opening, the schema version
// and quick_check. Only a ReadWrite store then goes on to WAL mode and migrate(). Every refusal
// returns false with m_error naming the path.
bool FamilyStore::openFile(Mode mode)
{
    const QFileInfo info(m_path);
    const bool memory = m_path == u":memory:";
    if (memory && mode == Mode::ReadOnly) {
        // A database in memory begins empty: there is nothing to read.
        m_absent = true;
        return true;
    }
    if (!memory && info.exists()) {
        if (!info.isFile()) {
            m_error = QStringLiteral("%1: not a file").arg(m_path);
            return false;
        }
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("%1: cannot read it: %2").arg(m_path, file.errorString());
            return false;
        }
        // An empty file is an empty database to SQLite; anything else must be one.
        const QByteArray head = file.read(kSqliteHeader.size());
        // A zero-byte file passes, because SQLite treats it as an empty database. A 10-byte text
        // file has a size above 0 and a header that differs, so it is refused before SQLite can
        // rewrite it.
        if (info.size() > 0 && head != kSqliteHeader) {
            m_error = QStringLiteral("%1: not an SQLite database; the family dates are not "
                                     "read and the file is left as it is")
                          .arg(m_path);
            return false;
        }
    } else if (!memory && mode == Mode::ReadOnly) {
        // A missing file opened read-only is not created. m_absent makes every query return empty,
        // and no connection is registered.
        m_absent = true;
        return true;
    } else if (!memory && !QDir().mkpath(info.absolutePath())) {
        m_error =
            QStringLiteral("%1: cannot create the folder %2").arg(m_path, info.absolutePath());
        return false;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        m_error = QStringLiteral("%1: the SQLite driver of Qt is missing (Debian package "
                                 "libqt6sql6-sqlite)")
                      .arg(m_path);
        return false;
    }
    db.setDatabaseName(m_path);
    // For a read-only store the options become "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        m_error = QStringLiteral("%1: cannot open it: %2").arg(m_path, db.lastError().text());
        return false;
    }

    QSqlQuery query(db);
    QString reason;
    // This is the first statement that reads the file. A file whose header matched but that SQLite
    // cannot parse fails here, and the driver's text becomes the reason.
    if (!run(query, QStringLiteral("PRAGMA user_version"), &reason) || !query.next()) {
        m_error = QStringLiteral("%1: not a database this program can read (%2); the family "
                                 "dates are not read and the file is left as it is")
                      .arg(m_path, reason);
        return false;
    }
    const int version = query.value(0).toInt();
    // For example, a file at schema 2 opened by this program (kSchemaVersion 1) is refused,
    // whether read-only or read-write.
    if (version > kSchemaVersion) {
        m_error = QStringLiteral("%1: written by a newer version of Orvel Calendar (schema %2, "
                                 "this one reads up to %3); the file is left as it is")
                      .arg(m_path)
                      .arg(version)
                      .arg(kSchemaVersion);
        return false;
    }
    // A damaged page shows here, before anything is written over it.
    if (!run(query, QStringLiteral("PRAGMA quick_check"), &reason) || !query.next() ||
        query.value(0).toString() != u"ok") {
        if (reason.isEmpty())
            reason = query.value(0).toString();
        m_error = QStringLiteral("%1: the database is damaged (%2); the family dates are not "
                                 "read and the file is left as it is")
                      .arg(m_path, reason);
        return false;
    }
    query.finish();
    if (mode == Mode::ReadOnly) {
        // At schema 0 the family_dates table does not exist yet. m_absent keeps all() and find()
        // from querying it.
        if (version == 0) // no schema yet: nothing stored
            m_absent = true;
        return true;
    }
    // Readers never wait for the writer and the writer never waits for readers; several
    // programs write in turn, each change a transaction (sqlite.org/wal.html).
    if (!memory && (!run(query, QStringLiteral("PRAGMA journal_mode=WAL"), &reason))) {
        m_error = QStringLiteral("%1: cannot write to it: %2").arg(m_path, reason);
        return false;
    }
    query.finish();
    return migrate();
}

// Brings the schema up to kSchemaVersion, one step per version, in one transaction that waits
// for any other program doing the same (the second finds the work done).
bool FamilyStore::migrate()
{
    QSqlQuery query(connection(m_connection));
    QString reason;
    // Taking the write lock first serialises two programs migrating the same file. The second one
    // waits up to the busy timeout and then reads the version the first one wrote.
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE"), &reason)) {
        m_error = QStringLiteral("%1: cannot write to it: %2").arg(m_path, reason);
        return false;
    }
    int version = 0;
    // The version is read again inside the lock because it may have changed since openFile read
    // it.
    if (run(query, QStringLiteral("PRAGMA user_version"), &reason) && query.next())
        version = query.value(0).toInt();
    query.finish(); // a statement still open would keep COMMIT from ending the transaction
    bool ok = true;
    // Only a file at schema 0 creates the table. A file already at version 1 skips straight to
    // COMMIT, which ends an empty transaction.
    if (version < 1) {
        // The id never comes back once removed (AUTOINCREMENT), so a script holding an old id
        // cannot edit another person's date.
        ok = run(query,
                 QStringLiteral(
                     "CREATE TABLE family_dates ("
                     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                     " name TEXT NOT NULL CHECK (length(name) BETWEEN 1 AND 200),"
                     " kind TEXT NOT NULL CHECK (kind IN ('birth', 'death', 'wedding', 'other')),"
                     " date TEXT NOT NULL," // the original day, Gregorian YYYY-MM-DD
                     " given TEXT NOT NULL CHECK (given IN ('orvel', 'shamsi', 'greg')),"
                     " keep TEXT NOT NULL CHECK (keep IN ('orvel', 'shamsi', 'greg')))"),
                 &reason);
    }
    // Later versions add their steps here: if (ok && version < 2) ...
    if (ok && version < kSchemaVersion)
        ok = run(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), &reason);
    if (ok)
        ok = run(query, QStringLiteral("COMMIT"), &reason);
    if (!ok) {
        // A fresh query is used so the ROLLBACK does not depend on the failed statement's state.
        // The transaction is undone whichever step failed.
        QSqlQuery(connection(m_connection)).exec(QStringLiteral("ROLLBACK"));
        m_error = QStringLiteral("%1: cannot write to it: %2").arg(m_path, reason);
        return false;
    }
    return true;
}

// A store that is refused, or absent, and a failing SELECT all give an empty list. Rows that
// fromRow rejects are skipped, so the list may be shorter than the table.
QList<FamilyDate> FamilyStore::all() const
{
    QList<FamilyDate> dates;
    if (!isOpen() || m_absent)
        return dates;
    QSqlQuery query(connection(m_connection));
    query.setForwardOnly(true);
    if (!query.exec(kSelect + QStringLiteral(" ORDER BY id")))
        return dates;
    while (query.next()) {
        if (auto date = fromRow(query))
            dates.append(*date);
    }
    return dates;
}

std::optional<FamilyDate> FamilyStore::find(qint64 id) const
{
    if (!isOpen() || m_absent)
        return std::nullopt;
    QSqlQuery query(connection(m_connection));
    query.prepare(kSelect + QStringLiteral(" WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return fromRow(query);
}

// insert starts no transaction of its own; add and import wrap it in begin and finish. On failure
// it only records m_lastError, and the caller rolls back. The table's CHECK constraints can refuse
// a row here that check was not asked about.
bool FamilyStore::insert(const FamilyDate& date, qint64* id)
{
    QSqlQuery query(connection(m_connection));
    query.prepare(QStringLiteral(
        "INSERT INTO family_dates (name, kind, date, given, keep) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(date.name);
    query.addBindValue(familyKindName(date.kind));
    query.addBindValue(dateKey(date.date));
    query.addBindValue(calendarKey(date.given));
    query.addBindValue(calendarKey(date.keep));
    if (!query.exec()) {
        m_lastError = QStringLiteral("%1: %2").arg(m_path, query.lastError().text());
        return false;
    }
    if (id)
        *id = query.lastInsertId().toLongLong();
    query.finish();
    return true;
}

namespace {
// BEGIN IMMEDIATE takes the write lock at once (waiting up to the busy timeout), so a change
// never fails half-way because another program began writing in the meantime.
bool begin(const QString& name, const QString& path, QString& error)
{
    QSqlQuery query(connection(name));
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    error = QStringLiteral("%1: cannot write to it: %2").arg(path, query.lastError().text());
    return false;
}

// When ok is false, an earlier step already wrote the error, so it is kept and the transaction is
// only rolled back. When ok is true but COMMIT fails, the COMMIT error is recorded and the
// transaction is still rolled back.
bool finish(const QString& name, const QString& path, bool ok, QString& error)
{
    QSqlQuery query(connection(name));
    if (ok && query.exec(QStringLiteral("COMMIT")))
        return true;
    if (ok)
        error = QStringLiteral("%1: cannot write to it: %2").arg(path, query.lastError().text());
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}
} // namespace

std::optional<qint64> FamilyStore::add(const FamilyDate& date)
{
    m_lastError.clear();
    // isOpen() true with m_absent set is the case of a read-only store with no file or no schema.
    // m_error is empty then, so the message says the store was opened for reading.
    if (!isOpen() || m_absent) {
        m_lastError =
            m_error.isEmpty() ? QStringLiteral("%1: opened for reading").arg(m_path) : m_error;
        return std::nullopt;
    }
    if (!begin(m_connection, m_path, m_lastError))
        return std::nullopt;
    qint64 id = 0;
    const bool ok = insert(date, &id);
    if (!finish(m_connection, m_path, ok, m_lastError))
        return std::nullopt;
    return id;
}

// A missing id still commits, as an empty transaction, and returns false with lastError() empty.
// An empty lastError() is how the caller tells "no such id" from a failure.
bool FamilyStore::update(const FamilyDate& date)
{
    m_lastError.clear();
    if (!isOpen() || m_absent)
        return false;
    if (!begin(m_connection, m_path, m_lastError))
        return false;
    QSqlQuery query(connection(m_connection));
    query.prepare(QStringLiteral(
        "UPDATE family_dates SET name = ?, kind = ?, date = ?, given = ?, keep = ? WHERE id = ?"));
    query.addBindValue(date.name);
    query.addBindValue(familyKindName(date.kind));
    query.addBindValue(dateKey(date.date));
    query.addBindValue(calendarKey(date.given));
    query.addBindValue(calendarKey(date.keep));
    query.addBindValue(date.id);
    bool ok = query.exec();
    if (!ok)
        m_lastError = QStringLiteral("%1: %2").arg(m_path, query.lastError().text());
    // numRowsAffected must be read before finish() releases the statement.
    const bool found = ok && query.numRowsAffected() == 1;
    query.finish();
    return finish(m_connection, m_path, ok, m_lastError) && found;
}

// Follows the same pattern as update: false with an empty lastError() means no row had the id.
bool FamilyStore::remove(qint64 id)
{
    m_lastError.clear();
    if (!isOpen() || m_absent)
        return false;
    if (!begin(m_connection, m_path, m_lastError))
        return false;
    QSqlQuery query(connection(m_connection));
    query.prepare(QStringLiteral("DELETE FROM family_dates WHERE id = ?"));
    query.addBindValue(id);
    const bool ok = query.exec();
    if (!ok)
        m_lastError = QStringLiteral("%1: %2").arg(m_path, query.lastError().text());
    const bool found = ok && query.numRowsAffected() == 1;
    query.finish();
    return finish(m_connection, m_path, ok, m_lastError) && found;
}

std::optional<int> FamilyStore::import(const QList<FamilyDate>& dates)
{
    m_lastError.clear();
    if (!isOpen() || m_absent) {
        m_lastError = m_error;
        return std::nullopt;
    }
    if (!begin(m_connection, m_path, m_lastError))
        return std::nullopt;
    // Read inside the transaction: another program's dates added a moment ago count too.
    QList<FamilyDate> known = all();
    int added = 0;
    bool ok = true;
    // Each date is compared with the stored dates and with those added earlier in this call. For
    // example, with 3 stored, an input of 5 where one matches a stored date and two are the same
    // date gives added = 3.
    for (const FamilyDate& date : dates) {
        const bool duplicate = std::any_of(known.cbegin(), known.cend(),
                                           [&](const FamilyDate& k) { return k.sameAs(date); });
        if (duplicate)
            continue;
        if (!insert(date, nullptr)) {
            // The first failed insert stops the loop, and finish then rolls back every date added
            // before it, so the store is left as it was.
            ok = false;
            break;
        }
        known.append(date);
        ++added;
    }
    if (!finish(m_connection, m_path, ok, m_lastError))
        return std::nullopt;
    return added;
}

// The rules are tested in order and the first one broken is reported. A name that is empty and
// also too long reports only that it is empty.
std::optional<QString> FamilyDates::check(const FamilyDate& date)
{
    if (date.name.trimmed().isEmpty())
        return QStringLiteral("the name is empty");
    // A line break or a tab would break the one line a date has in every list and file.
    if (std::any_of(date.name.cbegin(), date.name.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("the name holds a control character (a line break, a tab)");
    // Characters as people count them: code points, not UTF-16 units.
    if (date.name.toUcs4().size() > FamilyDate::maxNameLength)
        return QStringLiteral("the name is longer than %1 characters")
            .arg(FamilyDate::maxNameLength);
    if (!FamilyCalendar::supports(date.date))
        return QStringLiteral("the date lies outside %1 to %2")
            .arg(FamilyCalendar::firstDate().toString(Qt::ISODate),
                 FamilyCalendar::lastDate().toString(Qt::ISODate));
    return std::nullopt;
}

// Each date is paired with its next anniversary, or with an invalid QDate when there is none. The
// comparator puts valid dates first, then earlier ones, then names in QString order. stable_sort
// keeps the input order among dates whose anniversary and name are both equal.
QList<FamilyDate> FamilyDates::byNextAnniversary(QList<FamilyDate> dates, QDate today)
{
    QList<std::pair<QDate, FamilyDate>> keyed;
    keyed.reserve(dates.size());
    for (FamilyDate& date : dates) {
        const auto next = Anniversaries::next(date, today);
        keyed.append({next ? next->date : QDate(), std::move(date)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.name < b.second.name;
    });
    QList<FamilyDate> result;
    result.reserve(keyed.size());
    for (auto& entry : keyed)
        result.append(std::move(entry.second));
    return result;
}
