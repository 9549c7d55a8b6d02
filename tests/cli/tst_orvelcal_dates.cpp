// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal dates as a script sees it, each test on a store of its own: dates added in the three
// calendars coming back in date, month and ics; bad input refused with nothing changed; export
// and import; a store file it cannot read left as it is; two programs writing at once.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Result
{
    int status = -1;
    QByteArray out;
    QString err;
    QString text() const { return QString::fromUtf8(out); }
};

// A store of its own in a temporary $XDG_DATA_HOME, and orvelcal run on it.
class Family
{
public:
    QString storePath() const
    {
        return m_dir.filePath(QStringLiteral("Orvel/family-dates.sqlite"));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    Result run(const QStringList& args) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(ORVELCAL_PATH), args);
        if (!process.waitForFinished(60000))
            qFatal("orvelcal did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }
    Result run(const char* line) const
    {
        return run(QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "NO_COLOR", "TERM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path());
        return env;
    }

    // What the store holds, as export writes it.
    QByteArray exported() const { return run("dates export").out; }

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QJsonValue json(const Result& r)
{
    const QJsonDocument document = QJsonDocument::fromJson(r.out);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The family items of a day's JSON.
QJsonArray familyItems(const QJsonObject& day)
{
    QJsonArray found;
    for (const QJsonValue& item : day.value(QStringLiteral("items")).toArray()) {
        if (item[QStringLiteral("kind")] == QStringLiteral("family"))
            found.append(item);
    }
    return found;
}
} // namespace

class TestOrvelcalDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Added in each calendar, found on their anniversaries by date in the three languages.
    void anniversariesInDate()
    {
        // The three adds on this fresh store print only the new ID and a newline, so they are
        // numbered 1, 2 and 3 in the order given.
        const Family family;
        QCOMPARE(
            family
                .run({QStringLiteral("dates"), QStringLiteral("add"), QStringLiteral("Grandmother"),
                      QStringLiteral("1-5-1986"), QStringLiteral("--orvel"),
                      QStringLiteral("--kind"), QStringLiteral("death")})
                .out,
            QByteArray("1\n"));
        // 30 Esfand of a leap year, kept by the Shamsi calendar; typed with Persian digits.
        QCOMPARE(family
                     .run({QStringLiteral("dates"), QStringLiteral("add"), QStringLiteral("مریم"),
                           QStringLiteral("۱۴۰۳-۱۲-۳۰"), QStringLiteral("--shamsi"),
                           QStringLiteral("--keep"), QStringLiteral("shamsi"),
                           QStringLiteral("--kind"), QStringLiteral("birth")})
                     .out,
                 QByteArray("2\n"));
        // A 29 February birth kept by the Gregorian calendar; the checks at the end of this test
        // follow it through common and leap years.
        QCOMPARE(family.run("dates add Ali 1984-02-29 --keep greg --kind birth").out,
                 QByteArray("3\n"));

        // 1 Daula, Yahya 2027: 41 Orvel years after 1 Daula 1986.
        Result r = family.run("date 2024-07-16");
        QCOMPARE(r.status, 0);
        // endsWith puts the family line last in the day's output, after every other line date
        // prints.
        QVERIFY2(r.text().endsWith(QStringLiteral("Grandmother: 41st death anniversary\n")),
                 qPrintable(r.text()));
        r = family.run("date 2024-07-16 --lang fa_IR");
        QVERIFY(r.text().endsWith(
            QStringLiteral("Grandmother: چهل‌ویکمین سالگرد درگذشت\n")));
        // familyItems keeps only the items of kind family, so the single item compared below is
        // Grandmother's, whatever occasions the day also has.
        const QJsonObject day = json(family.run("date 2024-07-16 --json --lang ar")).toObject();
        const QJsonArray items = familyItems(day);
        QCOMPARE(items.size(), 1);
        // count is a JSON number: 2027 − 1986 = 41, the same number the English ordinal spells
        // out.
        QCOMPARE(items[0][QStringLiteral("count")], 41);
        QCOMPARE(items[0][QStringLiteral("familyKind")], QStringLiteral("death"));
        QCOMPARE(items[0][QStringLiteral("text")],
                 QStringLiteral("Grandmother: الذكرى الحادية والأربعون للوفاة"));
        // The family line comes after the day's occasions.
        QCOMPARE(day[QStringLiteral("items")].toArray().last(), items[0]);

        // 30 Esfand 1403 in the common year 1404 on 29 Esfand; 29 February on 28 February.
        r = family.run("date --shamsi 1404-12-29");
        // Esfand 1404 has no 30th, so the Shamsi-kept date from 1403 falls on 29 Esfand, 1404 −
        // 1403 = 1 year on.
        QVERIFY2(r.text().endsWith(QStringLiteral("مریم: 1st birthday\n")), qPrintable(r.text()));
        // In a common year Ali's birthday moves to 28 February and not to 1 March: 2025 − 1984 =
        // 41st; in the leap year 2028 it is on the 29th only, 44th.
        QVERIFY(!family.run("date 2025-03-01").text().contains(QStringLiteral("Ali")));
        QVERIFY(
            family.run("date 2025-02-28").text().endsWith(QStringLiteral("Ali: 41st birthday\n")));
        QVERIFY(
            family.run("date 2028-02-29").text().endsWith(QStringLiteral("Ali: 44th birthday\n")));
        QVERIFY(!family.run("date 2028-02-28").text().contains(QStringLiteral("Ali")));
    }

    // The month sheet marks the day (when it has no occasion) and lists the line after the
    // day's occasions; its JSON agrees with date's.
    void anniversariesInMonth()
    {
        const Family family;
        QCOMPARE(family.run("dates add Sara 2020-08-05 --keep greg --kind wedding").status, 0);
        // August 2024 with the Gregorian calendar as the sheet's own, so the wedding of 2020-08-05
        // kept by greg falls on the 5th, 2024 − 2020 = 4th.
        const Result r = family.run("month 2024-08 --calendar greg");
        QCOMPARE(r.status, 0);
        // " 5@" is the day number followed by the mark, which the sheet gives only when the day
        // has no occasion; the legend line below explains the mark.
        QVERIFY2(r.text().contains(QStringLiteral(" 5@")), qPrintable(r.text()));
        QVERIFY(r.text().contains(QStringLiteral("@ Family date\n")));
        // The " +" lets any run of padding stand between the date column and the family line.
        QVERIFY(r.text().contains(
            QRegularExpression(QStringLiteral("\n5 August +Sara: 4th wedding anniversary\n"))));
        const QJsonObject month =
            json(family.run("month 2024-08 --calendar greg --json")).toObject();
        QJsonArray family5;
        // The month's JSON lists its occasions together, so the family ones are picked out by kind
        // as familyItems does for a day.
        for (const QJsonValue& o : month[QStringLiteral("occasions")].toArray()) {
            if (o[QStringLiteral("kind")] == QStringLiteral("family"))
                family5.append(o);
        }
        QCOMPARE(family5.size(), 1);
        QCOMPARE(family5[0][QStringLiteral("date")], QStringLiteral("2024-08-05"));
        QCOMPARE(family5[0][QStringLiteral("count")], 4);
        const QJsonObject day = json(family.run("date 2024-08-05 --json")).toObject();
        QJsonObject fromDate = familyItems(day)[0].toObject();
        QJsonObject fromMonth = family5[0].toObject();
        // A month occasion carries day and dayText beyond what date's item has; with those two
        // removed every other field must match exactly.
        fromMonth.remove(QStringLiteral("day"));
        fromMonth.remove(QStringLiteral("dayText"));
        QCOMPARE(fromMonth, fromDate);
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Builds the argument list from single UTF-8 words after "dates", so empty, blank and
        // line-broken names reach orvelcal as one argument each, which run(const char*) would
        // split or drop.
        const auto a = [](std::initializer_list<const char*> words) {
            QStringList list{QStringLiteral("dates")};
            for (const char* w : words)
                list.append(QString::fromUtf8(w));
            return list;
        };
        QTest::newRow("empty name") << a({"add", "", "2020-01-01"}) << "the name is empty";
        QTest::newRow("blank name") << a({"add", "   ", "2020-01-01"}) << "the name is empty";
        // 201 characters, one past the limit of 200 that the message names.
        QTest::newRow("name of 201")
            << QStringList{QStringLiteral("dates"), QStringLiteral("add"), QString(201, u'ب'),
                           QStringLiteral("2020-01-01")}
            << "longer than 200 characters";
        QTest::newRow("line break in the name")
            << a({"add", "Ali\nReza", "2020-01-01"}) << "control character";
        QTest::newRow("29 February 2023")
            << a({"add", "X", "2023-02-29"}) << "'2023-02-29': no such Gregorian date";
        QTest::newRow("30 Esfand 1404")
            << a({"add", "X", "1404-12-30", "--shamsi"}) << "'1404-12-30': no such Shamsi date";
        QTest::newRow("sixth extra day")
            << a({"add", "X", "6-13-2020", "--orvel"}) << "'6-13-2020': no such Orvel date";
        QTest::newRow("Orvel written as Gregorian") << a({"add", "X", "2020-01-01", "--orvel"})
                                                    << "expected an Orvel date written D-M-YYYY";
        QTest::newRow("before the range")
            << a({"add", "X", "0600-01-01"}) << "outside the supported dates";
        QTest::newRow("two calendars")
            << a({"add", "X", "1-1-2020", "--orvel", "--shamsi"}) << "--shamsi";
        QTest::newRow("unknown kind") << a({"add", "X", "2020-01-01", "--kind", "party"})
                                      << "--kind 'party': expected birth, death, wedding or other";
        QTest::newRow("unknown calendar") << a({"add", "X", "2020-01-01", "--keep", "julian"})
                                          << "--keep 'julian': expected orvel, shamsi or greg";
        QTest::newRow("missing date") << a({"add", "X"}) << "missing DATE";
        // The store holds only ID 1 (added in badInput), so 99 is unknown for both edit and
        // remove.
        QTest::newRow("unknown ID, edit")
            << a({"edit", "99", "--kind", "birth"}) << "no family date has the ID 99";
        QTest::newRow("unknown ID, remove")
            << a({"remove", "99"}) << "no family date has the ID 99";
        QTest::newRow("ID not a number") << a({"remove", "one"}) << "expected an ID";
        // These edit rows refer to ID 1, the date badInput adds before running the row.
        QTest::newRow("edit, nothing to change") << a({"edit", "1"}) << "nothing to change";
        QTest::newRow("edit, empty name") << a({"edit", "1", "--name", ""}) << "the name is empty";
        QTest::newRow("edit, bad date")
            << a({"edit", "1", "--date", "2023-02-29"}) << "no such Gregorian date";
        QTest::newRow("option of another action")
            << a({"list", "--kind", "birth"}) << "--kind: not an option of dates list";
        QTest::newRow("unknown action") << a({"delete", "1"}) << "unknown action 'delete'";
        QTest::newRow("import, no such file")
            << a({"import", "/nonexistent/x.json"}) << "cannot read it";
    }
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Family family;
        // A store with one date, so every row runs against the same known content that the export
        // snapshot captures.
        QCOMPARE(family.run("dates add Ali 2010-05-01").status, 0);
        const QByteArray before = family.exported();
        const Result r = family.run(arguments);
        // Bad input must exit with status 2, print nothing on standard output and write exactly
        // one line to standard error that starts with the command's prefix.
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(QStringLiteral("orvelcal: dates: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        // The export after the refused command equals the one before, so the row changed nothing
        // in the store.
        QCOMPARE(family.exported(), before);
    }

    void editAndRemove()
    {
        const Family family;
        QCOMPARE(family.run("dates add Ali 2010-05-01").status, 0);
        QCOMPARE(family.run("dates add Sara 2012-01-01").status, 0);
        // One bad value among good ones changes nothing.
        Result r = family.run(
            "dates edit 1 --date 31-4-2027 --name Reza --keep shamsi --kind birth --orvel");
        // The whole edit is refused with status 2, so the successful edit below starts from the
        // date as it was added.
        QCOMPARE(r.status, 2);
        // 26 Tir 1403 entered as Shamsi is stored as the Gregorian 2024-07-16, with the calendar
        // it was given in and its own month 4 kept under original.
        r = family.run("dates edit 1 --date 1403-04-26 --shamsi --name Reza --keep shamsi "
                       "--kind birth");
        QCOMPARE(r.status, 0);
        // dates list --json gives the dates in ID order here: list[0] is ID 1.
        const QJsonArray list = json(family.run("dates list --json")).toArray();
        QCOMPARE(list.size(), 2);
        const QJsonObject reza = list[0].toObject();
        QCOMPARE(reza[QStringLiteral("id")], 1);
        QCOMPARE(reza[QStringLiteral("name")], QStringLiteral("Reza"));
        QCOMPARE(reza[QStringLiteral("date")], QStringLiteral("2024-07-16"));
        QCOMPARE(reza[QStringLiteral("given")], QStringLiteral("shamsi"));
        QCOMPARE(reza[QStringLiteral("keep")], QStringLiteral("shamsi"));
        QCOMPARE(reza[QStringLiteral("original")][QStringLiteral("month")], 4);
        QCOMPARE(family.run("dates remove 1").status, 0);
        // Removing the same ID again finds nothing and is bad input, status 2.
        QCOMPARE(family.run("dates remove 1").status, 2);
        // With 1 removed and 2 still present, the next added date gets ID 3.
        QCOMPARE(family.run("dates add Omid 2001-01-01").out, QByteArray("3\n"));
        const QString text = family.run("dates list").text();
        // A list line is ID, kind, date with its calendar, the keeping calendar and the name,
        // tab-separated; Sara was added without --kind or --keep, giving other and orvel.
        QVERIFY2(text.startsWith(QStringLiteral("2\tother\t2012-01-01 greg\tkept by orvel\t")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("\tOmid\n")));
    }

    void exportAndImport()
    {
        const Family from;
        // One argument holding quotes, a comma and Persian letters; the search for the Persian
        // word after the import shows the name came through.
        QCOMPARE(
            from.run({QStringLiteral("dates"), QStringLiteral("add"),
                      QStringLiteral("Hawa \"Simet\", مادربزرگ"), QStringLiteral("3-13-1990"),
                      QStringLiteral("--orvel"), QStringLiteral("--kind"), QStringLiteral("death")})
                .status,
            0);
        QCOMPARE(from.run("dates add Ali 1984-02-29 --keep greg --kind birth").status, 0);
        const QString file = from.path(QStringLiteral("family.json"));
        QCOMPARE(from.run({QStringLiteral("dates"), QStringLiteral("export"), QStringLiteral("-o"),
                           file})
                     .status,
                 0);
        // Export written to a file with -o equals what export prints on standard output.
        QCOMPARE(readAll(file), from.exported());

        const Family to;
        // The target store already holds Ali with the same date, calendar and kind, so the first
        // import counts him as already there; a second import of the same file adds nothing.
        QCOMPARE(to.run("dates add Ali 1984-02-29 --keep greg --kind birth").status, 0);
        Result r = to.run({QStringLiteral("dates"), QStringLiteral("import"), file});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("1 added, 1 already there\n"));
        r = to.run({QStringLiteral("dates"), QStringLiteral("import"), file});
        QCOMPARE(r.out, QByteArray("0 added, 2 already there\n"));
        // Compares the two stores on the same day instead of asserting the name is shown, so both
        // must agree whether or not that day lists it.
        QCOMPARE(to.run("date 2024-03-15").text().contains(QStringLiteral("مادربزرگ")),
                 from.run("date 2024-03-15").text().contains(QStringLiteral("مادربزرگ")));

        // A file whose second date is bad adds nothing, not even the first.
        QJsonObject document = QJsonDocument::fromJson(readAll(file)).object();
        QJsonArray dates = document[QStringLiteral("dates")].toArray();
        // The second exported date, renamed New so it would not count as already there, followed
        // by a copy with an unknown kind; the error counts dates from 1.
        QJsonObject fresh = dates[1].toObject();
        fresh[QStringLiteral("name")] = QStringLiteral("New");
        QJsonObject bad = fresh;
        bad[QStringLiteral("kind")] = QStringLiteral("party");
        document[QStringLiteral("dates")] = QJsonArray{fresh, bad};
        const QString badFile = to.path(QStringLiteral("bad.json"));
        QFile out(badFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(document).toJson());
        out.close();
        // Snapshot taken before the bad import, to show that the failing second date also kept the
        // first out.
        const QByteArray before = to.exported();
        r = to.run({QStringLiteral("dates"), QStringLiteral("import"), badFile});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("date 2 has no kind")), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("nothing imported")));
        QCOMPARE(to.exported(), before);
        // Not the format at all.
        r = to.run(
            {QStringLiteral("dates"), QStringLiteral("import"), QStringLiteral(ORVELCAL_PATH)});
        // The orvelcal binary itself is not an export file and is refused with status 2, store
        // unchanged.
        QCOMPARE(r.status, 2);
        QCOMPARE(to.exported(), before);
    }

    // A store file this program cannot read: changes refused (status 1) naming the file, the
    // file untouched, and the day's calendar still printed with a warning.
    void unreadableStore()
    {
        const Family family;
        // A fresh data home has no directory for the store, so it is made before the non-database
        // file is written into it.
        QVERIFY(QDir().mkpath(QFileInfo(family.storePath()).absolutePath()));
        QFile file(family.storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("my notes, not a database\n");
        file.close();
        const QByteArray before = readAll(family.storePath());
        // Adding, listing and removing all need the store, so each exits with status 1 and names
        // the file's path in its message.
        for (const char* line : {"dates add Ali 2010-05-01", "dates list", "dates remove 1"}) {
            const Result r = family.run(line);
            QCOMPARE(r.status, 1);
            QVERIFY2(
                r.err.contains(family.storePath() + QStringLiteral(": not an SQLite database")),
                qPrintable(r.err));
        }
        // date still exits 0 and prints the Gregorian line for the day, with only a warning on
        // standard error that family dates were left out.
        const Result r = family.run("date 2024-07-16");
        QCOMPARE(r.status, 0);
        QVERIFY(r.text().contains(QStringLiteral("Gregorian Date:  Tuesday 16 July 2024")));
        QVERIFY(r.err.contains(QStringLiteral("family dates left out")));
        QCOMPARE(readAll(family.storePath()), before);
        // SQLite writes a write-ahead log beside a database as its name plus "-wal"; none exists
        // next to the unreadable file.
        QVERIFY(!QFile::exists(family.storePath() + QStringLiteral("-wal")));
    }

    // Two programs adding at once: every change lands, each with its own ID.
    void concurrentWriters()
    {
        const Family family;
        // bash gets the orvelcal path as $0 and a name prefix as $1, adds 25 dates named "prefix
        // 1" to "prefix 25", and exits 1 at the first failed add, so exit code 0 means all 25
        // succeeded.
        const QString script = QStringLiteral("for i in $(seq 1 25); do \"$0\" dates add \"$1 $i\" "
                                              "2000-01-01 >/dev/null || exit 1; done");
        QList<QProcess*> writers;
        for (const char* who : {"first", "second"}) {
            // Both processes are started before either is waited for, so their adds run at the
            // same time on the one store named in the shared environment.
            auto* process = new QProcess(this);
            process->setProcessEnvironment(family.environment());
            process->start(QStringLiteral("/bin/bash"),
                           {QStringLiteral("-c"), script, QStringLiteral(ORVELCAL_PATH),
                            QString::fromLatin1(who)});
            writers.append(process);
        }
        for (QProcess* process : writers) {
            // Each writer gets up to 120 seconds; it is deleted after the checks, and a failed
            // check leaves it to the test object as its parent.
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitCode(), 0);
            delete process;
        }
        const QJsonArray list = json(family.run("dates list --json")).toArray();
        // Two writers times 25 adds give 50 dates, and 50 distinct IDs show no two adds received
        // the same one.
        QCOMPARE(list.size(), 50);
        QSet<int> ids;
        for (const QJsonValue& date : list)
            ids.insert(date[QStringLiteral("id")].toInt());
        QCOMPARE(ids.size(), 50);
    }

    // ics --family: the anniversaries as events whose UIDs are the same in every language and in
    // the files of both calendars' years.
    void icsFamily()
    {
        const Family family;
        QCOMPARE(family.run("dates add Grandmother 1-5-1986 --orvel --kind death").status, 0);
        // Captures each family UID up to the carriage return that ends an iCalendar line.
        const QRegularExpression uid(QStringLiteral("UID:(family-[^\\r]*)\\r"));
        const auto uids = [&](const char* line) {
            QStringList found;
            for (const auto& m : uid.globalMatch(family.run(line).text()))
                found.append(m.captured(1));
            return found;
        };
        // The 1 Daula 1986 death falls on 2024-07-16, so the one UID holds ID 1 and 20240716; the
        // Farsi file and the Shamsi year 1403 file give the same UID.
        const QStringList english = uids("ics 2024 --family --lang en_US");
        QCOMPARE(english, QStringList{QStringLiteral("family-1-20240716@orvel-calendar")});
        QCOMPARE(uids("ics 2024 --family --lang fa_IR"), english);
        QCOMPARE(uids("ics 1403 --solar --family --lang ar"), english);
        // Without --family the year's file has no family events at all.
        QVERIFY(uids("ics 2024").isEmpty());
        // With --remind, the event's description gives the anniversary's text after "Tomorrow: ".
        const QString file = family.run("ics 2024 --family --remind 18:00").text();
        QVERIFY(file.contains(QStringLiteral("SUMMARY:Grandmother: 41st death anniversary\r\n")));
        QVERIFY(file.contains(
            QStringLiteral("DESCRIPTION:Tomorrow: Grandmother: 41st death anniversary\r\n")));
    }
};

// No GUI application object is created, as the tests only start processes and read their output.
QTEST_GUILESS_MAIN(TestOrvelcalDates)
#include "tst_orvelcal_dates.moc"
