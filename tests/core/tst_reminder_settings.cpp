// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders' settings in the store beside the other settings, and one reminder run over a
// store: what is announced, what is remembered, and what a refusal leaves due.
#include "hostile_store.h"
#include "settings/reminder_lock.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

Q_DECLARE_METATYPE(ReminderSetting::RemindOutcome)

namespace {
using Sent = QList<QPair<QString, QString>>; // (summary, body) in the order sent

// The evening before 17 May 2027 (1 Hatia 2030: the first day of an Orvel month and
// Dehva ed Daima), after the default time.
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));
const QString kFirstEn = QStringLiteral("First day of Orvelic Month");
const QString kFeastEn = QStringLiteral("Dehva ed Daima feast (Birth of John the Baptist)");

// What the application writes for the other settings; reminders must leave it as it is.
const QByteArray kOtherSettings =
    "[General]\ngreg=shamsi, orvel\nlanguage=fa_IR\nwindow=@ByteArray(\\x1\\xd9\\xd0\\xcb)\n";
} // namespace

class TestReminderSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTemporaryDir
        m_runtime; // the user's runtime folder, made private (0700) as the system makes it
    int m_count = 0;

    QString storeWith(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("store%1.conf").arg(++m_count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the store fixture");
        file.write(content);
        return path;
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One run on `path` in a thread of its own, watched: a run that blocks fails the test rather
    // than hanging it.
    static ReminderSetting::RemindOutcome watchedRun(const QString& path, const QDateTime& now,
                                                     const ReminderSetting::Notify& notify,
                                                     qint64* elapsedMs = nullptr)
    {
        ReminderSetting::RemindOutcome outcome;
        QElapsedTimer clock;
        clock.start();
        QThread* runner = QThread::create([&] {
            const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
            if (store)
                outcome = ReminderSetting::remindNow(now, *store, u"en_US", notify);
        });
        runner->start();
        if (!runner->wait(20000))
            qFatal("a reminder run blocked");
        delete runner;
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        return outcome;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void offByDefault()
    {
        const QSettings empty(storeWith({}), QSettings::IniFormat);
        const ReminderChoice choice = ReminderSetting::read(empty);
        QVERIFY(!choice.on);
        QCOMPARE(choice.at, QTime(18, 0));
        QCOMPARE(choice.kinds.size(), 4);
        QVERIFY(choice.shown.isEmpty());
    }

    // Each value read on its own: a damaged one reads as its default and the others still count.
    // Reading never rewrites the file.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QStringList>("kinds");
        const QStringList all{QStringLiteral("feasts"), QStringLiteral("firsts"),
                              QStringLiteral("minor"), QStringLiteral("major")};
        QTest::newRow("as written")
            << QByteArray("[reminders]\non=true\ntime=06:05\nkinds=major, feasts\n") << true
            << QTime(6, 5) << QStringList{QStringLiteral("major"), QStringLiteral("feasts")};
        QTest::newRow("one kind, off")
            << QByteArray("[reminders]\non=false\nkinds=minor\n") << false << QTime(18, 0)
            << QStringList{QStringLiteral("minor")};
        QTest::newRow("hour out of range, the rest kept")
            << QByteArray("[reminders]\non=true\ntime=24:00\nkinds=firsts\n") << true
            << QTime(18, 0) << QStringList{QStringLiteral("firsts")};
        QTest::newRow("time without its leading zero")
            << QByteArray("[reminders]\non=true\ntime=6:05\n") << true << QTime(18, 0) << all;
        QTest::newRow("time in Persian digits")
            << QByteArray("[reminders]\ntime=\xdb\xb0\xdb\xb6:\xdb\xb0\xdb\xb5\n") << false
            << QTime(18, 0) << all;
        QTest::newRow("on as another word")
            << QByteArray("[reminders]\non=yes\ntime=20:00\n") << false << QTime(20, 0) << all;
        QTest::newRow("on of another type")
            << QByteArray("[reminders]\non=@Rect(1 2 3 4)\ntime=@Size(3 4)\n") << false
            << QTime(18, 0) << all;
        QTest::newRow("an unknown kind spoils the list")
            << QByteArray("[reminders]\non=true\nkinds=feasts, fasts\n") << true << QTime(18, 0)
            << all;
        QTest::newRow("no kind") << QByteArray("[reminders]\non=true\nkinds=@Invalid()\n") << true
                                 << QTime(18, 0) << all;
        QTest::newRow("a key outside the group")
            << QByteArray("[General]\nreminders=true\non=true\n") << false << QTime(18, 0) << all;
        QTest::newRow("garbage after a valid line")
            << QByteArray(
                   "[reminders]\non=true\nkinds=@Variant(\\0\\x7f)\n\x01\x02[[[\n=\"unterminated\n")
            << true << QTime(18, 0) << all;
    }
    void storedValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QFETCH(QTime, at);
        QFETCH(QStringList, kinds);
        const QString path = storeWith(content);
        {
            const QSettings store(path, QSettings::IniFormat);
            const ReminderChoice choice = ReminderSetting::read(store);
            QCOMPARE(choice.on, on);
            QCOMPARE(choice.at, at);
            QStringList names;
            for (const OccasionKind kind : choice.kinds)
                names.append(occasionKindName(kind));
            QCOMPARE(names, kinds);
        }
        QCOMPARE(contentOf(path), content);
    }

    // What is written reads back from a new store object, and the calendar order, the language
    // and the window's geometry stay exactly as they were.
    void writesReadBackAndKeepTheOtherSettings()
    {
        const QString path = storeWith(kOtherSettings);
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(ReminderSetting::setOn(true, store));
            QVERIFY(ReminderSetting::setTime(QTime(7, 45), store));
            QVERIFY(ReminderSetting::setKinds(
                {OccasionKind::Major, OccasionKind::Feasts, OccasionKind::Major}, store));
            QVERIFY(ReminderSetting::setShown({QStringLiteral("20270517-feasts-A, b")}, store));
            // Nothing to remind of is no choice: the stored kinds stay.
            QVERIFY(!ReminderSetting::setKinds({}, store));
            QVERIFY(!ReminderSetting::setTime(QTime(), store));
        }
        const QSettings store(path, QSettings::IniFormat);
        const ReminderChoice choice = ReminderSetting::read(store);
        QVERIFY(choice.on);
        QCOMPARE(choice.at, QTime(7, 45));
        QCOMPARE(choice.kinds, (QList<OccasionKind>{OccasionKind::Feasts, OccasionKind::Major}));
        QCOMPARE(choice.shown, QSet<QString>{QStringLiteral("20270517-feasts-A, b")});

        const QSettings original(storeWith(kOtherSettings), QSettings::IniFormat);
        for (const QString& key : {UserSetting::_kCalendarChoose, UserSetting::_kLanguageCode,
                                   UserSetting::_kWindowGeometry})
            QCOMPARE(store.value(key), original.value(key));
    }

    // A run announces each due occasion once, in the language asked for; a second run, and a run
    // in another language, announce nothing. Ids of occasions already past are dropped.
    void announcesOnceAcrossRunsAndLanguages()
    {
        const QString path =
            storeWith("[reminders]\non=true\nshown=20200101-feasts-Old, 20990101-feasts-Later\n");
        Sent sent;
        const ReminderSetting::Notify take = [&sent](const Reminders::Notice& notice) {
            sent.append({notice.summary, notice.body});
            return true;
        };
        {
            QSettings store(path, QSettings::IniFormat);
            const auto outcome = ReminderSetting::remindNow(kEve, store, u"fa_IR", take);
            QCOMPARE(outcome.status, RemindStatus::Sent);
            QCOMPARE(outcome.sent, 1);
        }
        // One notification for the day: its date as the summary, each occasion on a line.
        QCOMPARE(sent, (Sent{{QStringLiteral("فردا، ۱۷ مه"),
                              QStringLiteral("اول ماه اورفل\nدهوا اد دیما (میلاد حضرت یحیی)")}}));

        sent.clear();
        for (const QString& code : {QStringLiteral("fa_IR"), QStringLiteral("en_US")}) {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(3600), store, code, take).status,
                     RemindStatus::NothingDue);
        }
        QVERIFY(sent.isEmpty());

        const QSettings store(path, QSettings::IniFormat);
        const QSet<QString> shown = ReminderSetting::read(store).shown;
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown.contains(QStringLiteral("20990101-feasts-Later")));
        QVERIFY(!shown.contains(QStringLiteral("20200101-feasts-Old")));
    }

    // The kinds and the time chosen are those the run uses: only the feast, and not before the
    // chosen time.
    void runFollowsTheChoice()
    {
        const QString path = storeWith("[reminders]\non=true\ntime=19:00\nkinds=feasts\n");
        Sent sent;
        const ReminderSetting::Notify take = [&sent](const Reminders::Notice& notice) {
            sent.append({notice.summary, notice.body});
            return true;
        };
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", take).sent, 0);
        QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(30 * 60), store, u"en_US", take).sent, 1);
        QCOMPARE(sent, (Sent{{QStringLiteral("Tomorrow, 17 May"), kFeastEn}}));
    }

    // Reminders off: the notifier is never called and the file is left as it was.
    void offSendsNothing()
    {
        const QByteArray content = kOtherSettings + "[reminders]\non=false\n";
        const QString path = storeWith(content);
        int calls = 0;
        {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                                [&calls](const Reminders::Notice&) {
                                                    ++calls;
                                                    return true;
                                                })
                         .status,
                     RemindStatus::Off);
        }
        QCOMPARE(calls, 0);
        QCOMPARE(contentOf(path), content);
    }

    // No service: the first refusal ends the run and nothing is remembered, so the next run with
    // a service announces both.
    void refusedStaysDue()
    {
        const QString path = storeWith("[reminders]\non=true\n");
        int asked = 0;
        {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                                [&asked](const Reminders::Notice&) {
                                                    ++asked;
                                                    return false;
                                                })
                         .status,
                     RemindStatus::NotDelivered);
        }
        QCOMPARE(asked, 1);
        QVERIFY(!contentOf(path).contains("shown"));

        QStringList bodies;
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                            [&bodies](const Reminders::Notice& notice) {
                                                bodies.append(notice.body);
                                                return true;
                                            })
                     .status,
                 RemindStatus::Sent);
        QCOMPARE(bodies, (QStringList{kFirstEn + u'\n' + kFeastEn}));
    }

    // The clock as a user's computer may read it, each reading a run of a program of its own on
    // one store: across midnight, a missed evening, a jump forward of a week and back again. Each
    // run sends at most one notification a day (today's late ones, tomorrow's), nothing twice, no
    // occasion of the days jumped over; and whatever a run sent is in the store for the next
    // program to read, the day's own reminders included.
    void clockReadings_data()
    {
        QTest::addColumn<QList<QDateTime>>("readings");
        QTest::addColumn<QStringList>("expected"); // "reading: summary | body", in order
        const auto at = [](const char* iso) {
            return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
        };
        const QString kenshi = QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa");
        const QString raba =
            QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa");
        QTest::newRow("across midnight")
            << QList<QDateTime>{at("2024-07-14T17:59"), at("2024-07-14T18:00"),
                                at("2024-07-14T23:59"), at("2024-07-15T00:00"),
                                at("2024-07-15T17:59"), at("2024-07-15T18:00")}
            << QStringList{u"1: Tomorrow, 15 July | "_qs + kenshi,
                           u"5: Tomorrow, 16 July | "_qs + raba};
        QTest::newRow("evening missed: the day's own, once")
            << QList<QDateTime>{at("2024-07-15T08:00"), at("2024-07-15T08:01"),
                                at("2024-07-15T17:59")}
            << QStringList{u"0: Today, 15 July | "_qs + kenshi};
        // 16 July's feast is over when the clock arrives: not announced late, and the week's
        // other days bring nothing either.
        QTest::newRow("a week forward: no flood")
            << QList<QDateTime>{at("2024-07-14T18:00"), at("2024-07-21T19:00"),
                                at("2024-07-21T19:01")}
            << QStringList{u"0: Tomorrow, 15 July | "_qs + kenshi,
                           u"1: Today, 21 July | Dehva Sheshian feast - Day 1"_qs,
                           u"1: Tomorrow, 22 July | Dehva Sheshian feast - Day 2"_qs};
        // What was sent while the clock was wrong stays remembered when it is put right.
        QTest::newRow("a week forward and back: nothing twice")
            << QList<QDateTime>{at("2024-07-14T18:00"), at("2024-07-21T19:00"),
                                at("2024-07-14T18:05"), at("2024-07-15T18:00"),
                                at("2024-07-21T19:30"), at("2024-07-22T09:00")}
            << QStringList{u"0: Tomorrow, 15 July | "_qs + kenshi,
                           u"1: Today, 21 July | Dehva Sheshian feast - Day 1"_qs,
                           u"1: Tomorrow, 22 July | Dehva Sheshian feast - Day 2"_qs,
                           u"3: Tomorrow, 16 July | "_qs + raba};
    }
    void clockReadings()
    {
        QFETCH(QList<QDateTime>, readings);
        QFETCH(QStringList, expected);
        const QString path = storeWith("[reminders]\non=true\nkinds=feasts\n");
        QStringList sent;
        QStringList twice;
        QSet<QString> announced;
        for (qsizetype i = 0; i < readings.size(); ++i) {
            int notices = 0;
            {
                QSettings store(path, QSettings::IniFormat);
                ReminderSetting::remindNow(
                    readings[i], store, u"en_US", [&](const Reminders::Notice& notice) {
                        ++notices;
                        sent.append(QString::number(i) + u": "_qs + notice.summary + u" | "_qs +
                                    notice.body);
                        for (const QString& id : notice.ids) {
                            if (announced.contains(id))
                                twice.append(id);
                            announced.insert(id);
                        }
                        return true;
                    });
            }
            QVERIFY(notices <= 2);
            // What the next program reads: every id sent so far.
            const QSettings after(path, QSettings::IniFormat);
            const QSet<QString> remembered = ReminderSetting::read(after).shown;
            for (const QString& id : std::as_const(announced))
                QVERIFY2(remembered.contains(id), qPrintable(id));
        }
        QCOMPARE(sent, expected);
        QCOMPARE(twice, QStringList());
    }

    // A check with nothing due takes no lock and writes nothing: not the store, not a lock file.
    void nothingDueWritesNothing()
    {
        const QByteArray content = kOtherSettings + "[reminders]\non=true\nkinds=feasts\n";
        const QString path = storeWith(content);
        const QDateTime modified = QFileInfo(path).lastModified();
        int calls = 0;
        const auto outcome = watchedRun(path, QDateTime(QDate(2024, 7, 14), QTime(17, 59)),
                                        [&calls](const Reminders::Notice&) {
                                            ++calls;
                                            return true;
                                        });
        QCOMPARE(outcome.status, RemindStatus::NothingDue);
        QCOMPARE(calls, 0);
        QCOMPARE(contentOf(path), content);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QVERIFY(!QFileInfo::exists(ReminderLock::path(path)));
        // The lock lives in the runtime folder, where it costs no disk write.
        QVERIFY(ReminderLock::path(path).startsWith(m_runtime.path() + u'/'));
    }

    // Another run holds the lock: this one sends nothing, waits for nothing and writes nothing;
    // once it is free the reminders come.
    void lockBusySendsNothing()
    {
        const QString path = storeWith("[reminders]\non=true\n");
        int calls = 0;
        const ReminderSetting::Notify count = [&calls](const Reminders::Notice&) {
            ++calls;
            return true;
        };
        {
            const ReminderLock other(path);
            QCOMPARE(other.state(), ReminderLock::State::Taken);
            qint64 elapsed = 0;
            QCOMPARE(watchedRun(path, kEve, count, &elapsed).status, RemindStatus::LockBusy);
            QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
            QCOMPARE(calls, 0);
            QVERIFY(!contentOf(path).contains("shown"));
        }
        QCOMPARE(watchedRun(path, kEve, count).status, RemindStatus::Sent);
        QCOMPARE(calls, 1);
    }

    // Hostile stores and lock files: each refused at once (a named pipe is never opened for
    // reading, which waited for a writer for ever), and where what is sent cannot be remembered
    // nothing is sent, at every run, rather than the same reminders again and again. The lock
    // file and the store are left as they were.
    void hostile_data()
    {
        QTest::addColumn<StoreSetup>("storeSetup");
        QTest::addColumn<int>("padding"); // bytes added to the store
        QTest::addColumn<bool>("lockCase");
        QTest::addColumn<StoreSetup>("lockSetup");
        QTest::addColumn<ReminderSetting::RemindOutcome>("expected");
        const bool root = ::geteuid() == 0; // root writes whatever the mode bits say
        using O = ReminderSetting::RemindOutcome;
        const O sent{RemindStatus::Sent, 1, StoreProblem::None, {}};
        const O lockRefused{RemindStatus::NotRemembered, 0, StoreProblem::LockRefused, {}};
        const auto lock = [&](const char* name, StoreSetup setup, const O& outcome) {
            QTest::newRow(name) << StoreSetup::File << 0 << true << setup << outcome;
        };
        lock("lock: a named pipe", StoreSetup::Pipe, lockRefused);
        lock("lock: a link to a named pipe", StoreSetup::LinkToPipe, lockRefused);
        lock("lock: a folder", StoreSetup::Folder, lockRefused);
        lock("lock: a dangling link", StoreSetup::DanglingLink, lockRefused);
        lock("lock: unreadable and unwritable", StoreSetup::Unreadable, root ? sent : lockRefused);
        lock("lock: an ordinary file left behind", StoreSetup::File, sent);
        QTest::newRow("settings: read-only file")
            << StoreSetup::ReadOnlyFile << 0 << false << StoreSetup::File
            << (root ? sent : O{RemindStatus::NotRemembered, 0, StoreProblem::NotWritable, {}});
        QTest::newRow("settings: read-only folder")
            << StoreSetup::ReadOnlyFolder << 0 << false << StoreSetup::File
            << (root ? sent : O{RemindStatus::NotRemembered, 0, StoreProblem::NotWritable, {}});
        // Just under the size the program reads: the list written would push it past, after
        // which the file is not read at all (reminders off, the language lost).
        QTest::newRow("settings: just under the read limit")
            << StoreSetup::File << int(UserSetting::kMaxStoreBytes) - 100 << false
            << StoreSetup::File << O{RemindStatus::NotRemembered, 0, StoreProblem::TooLarge, {}};
    }
    void hostile()
    {
        QFETCH(StoreSetup, storeSetup);
        QFETCH(int, padding);
        QFETCH(bool, lockCase);
        QFETCH(StoreSetup, lockSetup);
        QFETCH(ReminderSetting::RemindOutcome, expected);
        HostileStore hostile;
        QVERIFY(hostile.isValid());
        const QString path =
            QFile::decodeName(hostile.configHome(storeSetup)) + u"/Orvel/Orvel Calendar.conf"_qs;
        QByteArray content = kOtherSettings + "[reminders]\non=true\nkinds=feasts\n";
        if (padding > 0)
            content += "[padding]\nbytes=" + QByteArray(padding - content.size() - 20, 'x') + '\n';
        QVERIFY(hostile.make(storeSetup, content, path));
        HostileStore lockFolder;
        const QString lockPath = ReminderLock::path(path);
        if (lockCase)
            QVERIFY(lockFolder.make(lockSetup, "pid 12345", lockPath));
        const QByteArray storeBefore = HostileStore::snapshot(path);
        const QByteArray lockBefore = HostileStore::snapshot(lockPath);

        // Three runs, as three minutes of the window or three orvelcal remind runs.
        int calls = 0;
        for (int run = 0; run < 3; ++run) {
            qint64 elapsed = 0;
            const auto outcome = watchedRun(
                path, kEve.addSecs(60 * run),
                [&calls](const Reminders::Notice&) {
                    ++calls;
                    return true;
                },
                &elapsed);
            QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
            if (run == 0) {
                QCOMPARE(outcome.status, expected.status);
                QCOMPARE(outcome.sent, expected.sent);
                QCOMPARE(outcome.problem, expected.problem);
                if (expected.problem != StoreProblem::None)
                    QCOMPARE(outcome.problemPath,
                             expected.problem == StoreProblem::LockRefused ? lockPath : path);
            } else {
                QCOMPARE(outcome.sent, 0);
            }
        }
        QCOMPARE(calls, expected.sent);
        if (expected.sent == 0)
            QCOMPARE(HostileStore::snapshot(path), storeBefore);
        if (lockCase && lockSetup != StoreSetup::File)
            QCOMPARE(HostileStore::snapshot(lockPath), lockBefore);
        if (::geteuid() != 0 && storeSetup == StoreSetup::ReadOnlyFolder)
            QFile::setPermissions(QFileInfo(path).path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // However long reminders run and whatever the clock does, the list stays a few kilobytes.
    void rememberedListIsBounded()
    {
        const QString path = storeWith("[reminders]\non=true\n");
        QSettings store(path, QSettings::IniFormat);
        int sent = 0;
        const ReminderSetting::Notify take = [&sent](const Reminders::Notice& notice) {
            sent += int(notice.ids.size());
            return true;
        };
        // The worst clock: every evening of five years, latest first, so that every id stays
        // ahead of the clock and none is ever past.
        for (QDate day(2034, 12, 31); day >= QDate(2030, 1, 1); day = day.addDays(-1))
            ReminderSetting::remindNow(QDateTime(day, QTime(18, 0)), store, u"en_US", take);
        QVERIFY2(sent > ReminderSetting::kShownKeptIds, qPrintable(QString::number(sent)));
        QVERIFY(ReminderSetting::read(store).shown.size() <= ReminderSetting::kShownKeptIds);
        QVERIFY2(QFileInfo(path).size() < 32 * 1024,
                 qPrintable(QString::number(QFileInfo(path).size())));
    }
};

QTEST_GUILESS_MAIN(TestReminderSettings)
#include "tst_reminder_settings.moc"
