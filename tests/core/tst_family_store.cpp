// SPDX-License-Identifier: GPL-3.0-or-later
// The family dates' SQLite store: changes and their ids, files it must refuse and leave as they
// are (not SQLite, damaged, a newer schema, a folder it cannot write), an older schema brought
// up to date, and an import that fails half-way leaving the store as it was.
#include "family/family_json.h"
#include "family/family_store.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
FamilyDate person(const QString& name, QDate date, FamilyKind kind = FamilyKind::Birth)
{
    FamilyDate f;
    f.name = name;
    f.kind = kind;
    f.date = date;
    f.given = CalendarId::Greg;
    f.keep = CalendarId::Orvel;
    return f;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on the file over a connection of the test's own, as another program would.
void rawSql(const QString& path, const QStringList& statements)
{
    {
        // The connection gets its own name, so it never takes Qt's default connection. The inner
        // block destroys the database handle and the query before removeDatabase runs, because Qt
        // warns when a connection is removed while it is still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& sql : statements)
            QVERIFY2(query.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}
} // namespace

// Tests FamilyStore against files made or changed from outside through rawSql, and checks that
// FamilyJson reads back what it writes and refuses bad input with a message that names the cause.
class TestFamilyStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The store path sits in a subfolder that does not exist yet. The ReadOnly store must open it
    // empty, and the ReadWrite store must create the file on its first write.
    void changes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/family.sqlite"));
        {
            FamilyStore reader(path, FamilyStore::Mode::ReadOnly);
            QVERIFY(reader.isOpen());
            QVERIFY(reader.all().isEmpty());
            QVERIFY(!QFile::exists(path)); // reading creates nothing
        }
        // orvelcal's fuzzer runs on a store in memory: empty to read, usable to write.
        QVERIFY(FamilyStore(QStringLiteral(":memory:"), FamilyStore::Mode::ReadOnly).isOpen());
        {
            FamilyStore memory(QStringLiteral(":memory:"), FamilyStore::Mode::ReadWrite);
            QVERIFY(memory.add(person(QStringLiteral("Ali"), QDate(2010, 5, 1))));
            QCOMPARE(memory.all().size(), 1);
        }
        FamilyStore store(path, FamilyStore::Mode::ReadWrite);
        QVERIFY2(store.isOpen(), qPrintable(store.error()));
        const FamilyDate a =
            person(QStringLiteral("مادربزرگ"), QDate(1950, 3, 20), FamilyKind::Death);
        const auto idA = store.add(a);
        const auto idB = store.add(person(QStringLiteral("Ali"), QDate(2010, 5, 1)));
        // add returns something that tests false on failure and dereferences to the new id. Both
        // calls must succeed, and the two ids must differ.
        QVERIFY(idA && idB && *idA != *idB);
        // This dereference relies on find returning a value for the id that add just returned.
        FamilyDate stored = *store.find(*idA);
        QCOMPARE(stored.name, a.name);
        QCOMPARE(stored.kind, FamilyKind::Death);
        QCOMPARE(stored.date, a.date);

        stored.keep = CalendarId::Shamsi;
        stored.name = QStringLiteral("Grandmother");
        QVERIFY(store.update(stored));
        // The whole record is compared, so the changed keep calendar and name must both come back
        // from the file.
        QCOMPARE(*store.find(*idA), stored);
        QVERIFY(store.remove(*idB));
        // Removing an id that is already gone reports false instead of succeeding silently.
        QVERIFY(!store.remove(*idB));
        FamilyDate missing = stored;
        missing.id = 999;
        // Id 999 was never handed out, so update must report false rather than insert a new row.
        QVERIFY(!store.update(missing));
        // A removed id is never given again: a script holding it cannot reach another date.
        const auto idC = store.add(person(QStringLiteral("Sara"), QDate(2012, 1, 1)));
        QVERIFY(idC && *idC > *idB);

        // Another program sees the changes at once.
        FamilyStore other(path, FamilyStore::Mode::ReadOnly);
        // The two dates left are Grandmother and Sara; Ali was removed.
        QCOMPARE(other.all().size(), 2);
        QCOMPARE(other.all().first(), stored);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An empty setup means the bytes are written as the file. The value "damage" builds a real
        // store and then corrupts it. Any other value is SQL run on a new database.
        QTest::addColumn<QString>("setup"); // SQL to make a real database unreadable
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << QByteArray("name,date\nAli,2010-05-01\n") << QString()
                              << QStringLiteral("not an SQLite database");
        // The 16-byte SQLite header string plus 4080 fill bytes make exactly one 4096-byte page.
        QTest::newRow("SQLite header, then garbage")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xA5') << QString()
            << QStringLiteral("not a database this program can read");
        // The raised user_version is the only change to an otherwise empty database.
        QTest::newRow("newer schema") << QByteArray() << QStringLiteral("PRAGMA user_version = 7")
                                      << QStringLiteral("newer version");
        QTest::newRow("damaged pages")
            << QByteArray() << QStringLiteral("damage") << QStringLiteral("damaged");
    }
    // Each bad file is opened in both modes. The store must stay closed, name the file followed by
    // a colon in its error, and refuse all reads and writes. Afterwards the file must be
    // byte-for-byte unchanged, with no -wal file beside it.
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("family.sqlite"));
        if (setup.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else if (setup == u"damage") {
            // A real store with enough rows for several pages, then a page overwritten.
            {
                FamilyStore store(path, FamilyStore::Mode::ReadWrite);
                QList<FamilyDate> many;
                for (int i = 0; i < 300; ++i)
                    many.append(person(QStringLiteral("person %1").arg(i), QDate(2000, 1, 1)));
                // The 300 rows go in through one import, so they span several pages.
                QVERIFY(store.import(many));
            }
            // Checkpointing moves any write-ahead log into the main file, and DELETE journal mode
            // drops the log. Otherwise the overwritten page could still be served from the log,
            // and the store might not see the damage.
            rawSql(path, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
                          QStringLiteral("PRAGMA journal_mode=DELETE")});
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The file needs more than three pages so that the overwrite at 8192 lands inside the
            // data and does not extend the file.
            QVERIFY(file.size() > 3 * 4096);
            // Offset 2 × 4096 = 8192 is the third page. The first page, with the header and the
            // schema, stays intact, so the file still looks like SQLite until its tree is read.
            file.seek(2 * 4096);
            file.write(QByteArray(4096, '\x5A'));
        } else {
            rawSql(path, {setup});
        }
        const QByteArray before = contents(path);
        // ReadWrite is tried as well, to show that a writable open neither repairs nor migrates
        // the file.
        for (auto mode : {FamilyStore::Mode::ReadOnly, FamilyStore::Mode::ReadWrite}) {
            FamilyStore store(path, mode);
            QVERIFY(!store.isOpen());
            QVERIFY2(store.error().startsWith(path + u':'), qPrintable(store.error()));
            QVERIFY2(store.error().contains(reason), qPrintable(store.error()));
            QVERIFY(store.all().isEmpty());
            QVERIFY(!store.add(person(QStringLiteral("Ali"), QDate(2010, 5, 1))));
            QVERIFY(!store.import({person(QStringLiteral("Ali"), QDate(2010, 5, 1))}));
        }
        QCOMPARE(contents(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    void readOnlyFolder()
    {
        QTemporaryDir dir;
        // A folder that is a file: no user, root included, can create the store there.
        QFile blocker(dir.filePath(QStringLiteral("Orvel")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        {
            FamilyStore store(dir.filePath(QStringLiteral("Orvel/family.sqlite")),
                              FamilyStore::Mode::ReadWrite);
            QVERIFY(!store.isOpen());
            // The error names the blocking path, not only the store file.
            QVERIFY(store.error().contains(dir.filePath(QStringLiteral("Orvel"))));
        }
        // Root ignores the missing write bit, so the locked-folder half only runs for other users.
        if (geteuid() == 0)
            QSKIP("root writes into a folder without write permission");
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/family.sqlite");
        {
            FamilyStore store(path, FamilyStore::Mode::ReadWrite);
            QVERIFY(store.add(person(QStringLiteral("Ali"), QDate(2010, 5, 1))));
        }
        // Without write permission on the folder, SQLite cannot create its journal or log files
        // beside the store, even though the store file itself is still writable.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        FamilyStore store(path, FamilyStore::Mode::ReadWrite);
        // Either outcome counts as a refusal: the open fails, or the open succeeds but the add
        // fails.
        const bool refused =
            !store.isOpen() || !store.add(person(QStringLiteral("Sara"), QDate(2012, 1, 1)));
        // Write permission comes back before QVERIFY, which returns early on failure and would
        // otherwise leave a folder that QTemporaryDir cannot delete.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(refused);
        // Only Ali, added before the lock, is in the file.
        QCOMPARE(FamilyStore(path, FamilyStore::Mode::ReadOnly).all().size(), 1);
    }

    // A file of an older program (no schema yet, user_version 0) is brought up to date.
    void emptyDatabaseMigrated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("family.sqlite"));
        // The unrelated table makes a real SQLite file whose user_version stays 0, so the store
        // must build its schema inside an existing database.
        rawSql(path, {QStringLiteral("CREATE TABLE unrelated (x)")});
        FamilyStore store(path, FamilyStore::Mode::ReadWrite);
        QVERIFY2(store.isOpen(), qPrintable(store.error()));
        QVERIFY(store.add(person(QStringLiteral("Ali"), QDate(2010, 5, 1))));
        rawSql(path, {QStringLiteral("PRAGMA user_version")});
        QCOMPARE(FamilyStore(path, FamilyStore::Mode::ReadOnly).all().size(), 1);
    }

    void importAllOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("family.sqlite"));
        FamilyStore store(path, FamilyStore::Mode::ReadWrite);
        const FamilyDate ali = person(QStringLiteral("Ali"), QDate(2010, 5, 1));
        QVERIFY(store.add(ali));
        const FamilyDate sara = person(QStringLiteral("Sara"), QDate(2012, 1, 1));
        // Ali is there already, Sara comes twice: one added.
        QCOMPARE(store.import({ali, sara, sara}), 1);
        QCOMPARE(store.all().size(), 2);

        // The database refuses the third row (as a full disk or another program's trigger
        // would): the two before it must not stay.
        rawSql(path,
               {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON family_dates "
                               "WHEN NEW.name = 'boom' BEGIN SELECT RAISE(ABORT, 'no'); END")});
        // The snapshot taken here is what both checks below compare against.
        const QList<FamilyDate> before = store.all();
        const QList<FamilyDate> batch = {person(QStringLiteral("Reza"), QDate(2001, 1, 1)),
                                         person(QStringLiteral("Mina"), QDate(2002, 2, 2)),
                                         person(QStringLiteral("boom"), QDate(2003, 3, 3)),
                                         person(QStringLiteral("Omid"), QDate(2004, 4, 4))};
        // The trigger aborts at boom, after Reza and Mina were inserted in the same import. A
        // false result and an unchanged store show that both were rolled back.
        QVERIFY(!store.import(batch));
        // Failures after a successful open are reported through lastError, and the message starts
        // with the path.
        QVERIFY(store.lastError().startsWith(path));
        QCOMPARE(store.all(), before);
        // A separate reader opened on the file proves that the rollback reached the file and is
        // not only in the first store's view.
        QCOMPARE(FamilyStore(path, FamilyStore::Mode::ReadOnly).all(), before);
    }

    void jsonRoundTrip()
    {
        // The name has a guillemet, double quotes and a backslash to exercise JSON escaping. 29
        // February 2024 is a real leap day.
        FamilyDate a = person(QStringLiteral("Grandmother «Hawa», \"quoted\" \\ back"),
                              QDate(1950, 3, 20), FamilyKind::Death);
        a.id = 4;
        a.given = CalendarId::Orvel;
        FamilyDate b = person(QStringLiteral("Wedding"), QDate(2024, 2, 29), FamilyKind::Wedding);
        b.given = CalendarId::Shamsi;
        b.keep = CalendarId::Greg;
        const auto read = FamilyJson::read(FamilyJson::write({a, b}));
        QVERIFY(std::holds_alternative<QList<FamilyDate>>(read));
        const QList<FamilyDate> dates = std::get<QList<FamilyDate>>(read);
        QCOMPARE(dates.size(), 2);
        // Records are compared with sameAs rather than ==.
        QVERIFY(dates.at(0).sameAs(a));
        QVERIFY(dates.at(1).sameAs(b));
    }

    void jsonRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // head opens the dates array. The rows below finish it by hand, so each one differs from a
        // valid file in a single spot.
        const QByteArray head = R"({"format": "orvel-family-dates", "version": 1, "dates": [)";
        const QByteArray good =
            R"({"name": "Ali", "kind": "birth", "date": "2010-05-01", "given": "greg", "keep": "orvel"})";
        QTest::newRow("not JSON") << QByteArray("name,date") << QStringLiteral("not JSON");
        QTest::newRow("another format") << QByteArray(R"({"format": "x", "dates": []})")
                                        << QStringLiteral("not a file of family dates");
        QTest::newRow("newer version")
            << QByteArray(R"({"format": "orvel-family-dates", "version": 2, "dates": []})")
            << QStringLiteral("written by a newer version");
        QTest::newRow("unknown kind")
            << head + good + ", " + QByteArray(good).replace("birth", "party") + "]}"
            << QStringLiteral("date 2 has no kind");
        QTest::newRow("impossible day")
            << head + QByteArray(good).replace("2010-05-01", "2023-02-29") + "]}"
            << QStringLiteral("date 1 has no date");
        // A name of one space counts as empty.
        QTest::newRow("empty name") << head + QByteArray(good).replace("Ali", " ") + "]}"
                                    << QStringLiteral("date 1 the name is empty");
        QTest::newRow("original not the date")
            << head + QByteArray(good).chopped(1) +
                   R"(, "original": {"calendar": "greg", "year": 2010, "month": 5, "day": 2}}]})"
            << QStringLiteral("date 1 gives an \"original\" day");
    }
    void jsonRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const auto read = FamilyJson::read(bytes);
        // read yields either the list of dates or an error string. The string must begin with the
        // expected reason.
        QVERIFY(std::holds_alternative<QString>(read));
        QVERIFY2(std::get<QString>(read).startsWith(reason), qPrintable(std::get<QString>(read)));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. Because the class with Q_OBJECT is
// declared in this .cpp, the moc output is included at the end.
QTEST_GUILESS_MAIN(TestFamilyStore)
#include "tst_family_store.moc"
