// SPDX-License-Identifier: GPL-3.0-or-later
// The settings service on a store of the test's own: the reminders' switch with its autostart
// entry and what is undone when a step fails, the delayed language write, and the window's
// geometry; every value under the keys and in the form the files before it held.
#include "settings/reminder_autostart.h"
#include "settings/reminder_settings.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A window geometry as QWidget::saveGeometry() writes it in Qt 6 (format 3.0).
QByteArray geometryBytes(QRect rect)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0)
           << quint8(0) << quint8(0) << qint32(1920) << rect;
    return bytes;
}

const QList<OccasionKind> kTwoKinds{OccasionKind::Feasts, OccasionKind::Firsts};
} // namespace

class TestSettingsService : public QObject
{
    Q_OBJECT
    QTemporaryDir m_config;

    QString storePath() const { return m_config.filePath(QStringLiteral("Orvel/test.conf")); }
    QString autostartDir() const { return m_config.filePath(QStringLiteral("autostart")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // The autostart entry goes under $XDG_CONFIG_HOME.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCOMPARE(ReminderAutostart::path(),
                 autostartDir() + QLatin1Char('/') + ReminderAutostart::kFileName);
    }
    void init()
    {
        QDir(m_config.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("Orvel"))));
    }

    // The entry of an earlier version (orvelcal remind --watch, by its path or found on PATH) is
    // replaced by the one that starts the resident part; the current entry, an entry the user
    // wrote and no entry at all are left as they are.
    void oldEntryReplaced_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no entry
        QTest::addColumn<bool>("replaced");
        const QByteArray head =
            "[Desktop Entry]\nType=Application\nName=Orvel Calendar reminders\n";
        QTest::newRow("old, on PATH") << head + "TryExec=orvelcal\nExec=orvelcal remind --watch\n"
                                      << true;
        QTest::newRow("old, by path")
            << head + "TryExec=/usr/bin/orvelcal\nExec=/usr/bin/orvelcal remind --watch\n"
            << true;
        QTest::newRow("current") << ReminderAutostart::entry(u"/usr/bin/orvel-calendar"_qs)
                                 << false;
        QTest::newRow("the user's own") << head + "Exec=sh -c 'orvelcal remind --watch --lang ar'\n"
                                        << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void oldEntryReplaced()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, replaced);
        if (!content.isEmpty()) {
            QVERIFY(QDir().mkpath(autostartDir()));
            QFile file(ReminderAutostart::path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QCOMPARE(ReminderAutostart::replaceOld(u"/opt/orvel/orvel-calendar"_qs), replaced);
        QFile file(ReminderAutostart::path());
        if (content.isEmpty()) {
            QVERIFY(!file.exists());
            return;
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        if (!replaced) {
            QCOMPARE(now, content);
            return;
        }
        QCOMPARE(now, ReminderAutostart::entry(u"/opt/orvel/orvel-calendar"_qs));
        QVERIFY(now.contains("\nExec=/opt/orvel/orvel-calendar --background\n"));
        QVERIFY(now.contains("\nTryExec=/opt/orvel/orvel-calendar\n"));
    }

    // On: the time, the kinds, the switch and the entry; off: the switch and no entry, the time
    // and kinds kept for the next time. The values are ReminderSetting's, under its keys.
    void remindersOnThenOff()
    {
        SettingsService settings(storePath());
        QCOMPARE(settings.reminders().on, false);
        QCOMPARE(settings.turnRemindersOn(QTime(18, 30), kTwoKinds, u"/usr/bin/orvel-calendar"_qs),
                 std::nullopt);
        {
            QSettings store(storePath(), QSettings::IniFormat);
            const ReminderChoice choice = ReminderSetting::read(store);
            QVERIFY(choice.on);
            QCOMPARE(choice.at, QTime(18, 30));
            QCOMPARE(choice.kinds, kTwoKinds);
            QCOMPARE(store.value(ReminderSetting::kOn).toBool(), true);
        }
        QVERIFY(QFile::exists(ReminderAutostart::path()));
        QCOMPARE(settings.reminders().on, true);

        QVERIFY(settings.turnRemindersOff());
        QVERIFY(!QFile::exists(ReminderAutostart::path()));
        const ReminderChoice off = settings.reminders();
        QVERIFY(!off.on);
        QCOMPARE(off.at, QTime(18, 30));
        QCOMPARE(off.kinds, kTwoKinds);
    }

    // A step that fails leaves reminders off and no autostart entry behind, and says why: the
    // store's path when the store cannot take the values, the system's reason when the entry
    // cannot be written.
    void remindersOnRefused_data()
    {
        QTest::addColumn<QString>("blocked"); // what is in the way
        QTest::addColumn<bool>("noKinds");
        QTest::addColumn<bool>("reasonIsStore");
        QTest::newRow("store is a folder") << u"store"_qs << false << true;
        QTest::newRow("autostart folder is a file") << u"autostart"_qs << false << false;
        QTest::newRow("no kind chosen") << QString() << true << true;
    }
    void remindersOnRefused()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, noKinds);
        QFETCH(bool, reasonIsStore);
        if (blocked == u"store")
            QVERIFY(QDir().mkpath(storePath()));
        if (blocked == u"autostart") {
            QFile file(autostartDir());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SettingsService settings(storePath());
        const std::optional<QString> reason =
            settings.turnRemindersOn(QTime(7, 0), noKinds ? QList<OccasionKind>() : kTwoKinds,
                                     u"/usr/bin/orvel-calendar"_qs);
        QVERIFY(reason);
        QVERIFY(!reason->isEmpty());
        QCOMPARE(*reason == storePath(), reasonIsStore);
        QVERIFY(!settings.reminders().on);
        QVERIFY(!QFileInfo(ReminderAutostart::path()).isFile());
    }

    // Turning off removes the entry even when the store cannot say "off".
    void offRemovesTheEntryWhateverTheStore()
    {
        SettingsService settings(storePath());
        QCOMPARE(settings.turnRemindersOn(QTime(9, 0), kTwoKinds, u"orvel-calendar"_qs),
                 std::nullopt);
        QVERIFY(QFile::remove(storePath()));
        QVERIFY(QDir().mkpath(storePath())); // no store any more
        QVERIFY(!settings.turnRemindersOff());
        QVERIFY(!QFile::exists(ReminderAutostart::path()));
    }

    // The language chosen with the switch is written once, a moment later, and the last choice
    // wins; writePendingLanguage writes it at once. Whoever asked learns the outcome once.
    void languageWrittenLater()
    {
        SettingsService settings(storePath());
        QStringList outcomes;
        const auto record = [&outcomes](const QString& code, bool stored) {
            outcomes << code + (stored ? u" stored"_qs : u" lost"_qs);
        };
        settings.setLanguageSoon(u"fa_IR"_qs, record);
        settings.setLanguageSoon(u"ar"_qs, record);
        QVERIFY(settings.languagePending());
        QCOMPARE(settings.language(), std::nullopt); // not yet: the frame comes first
        QTRY_COMPARE(settings.language(), std::optional<QString>(u"ar"_qs));
        QCOMPARE(outcomes, QStringList{u"ar stored"_qs});
        QVERIFY(!settings.languagePending());

        settings.setLanguageSoon(u"en_US"_qs, record);
        settings.writePendingLanguage();
        QCOMPARE(settings.language(), std::optional<QString>(u"en_US"_qs));
        QCOMPARE(outcomes, (QStringList{u"ar stored"_qs, u"en_US stored"_qs}));
        settings.writePendingLanguage(); // nothing pending: nothing written, nobody told
        QCOMPARE(outcomes.size(), 2);
        // The same key and value as before: the plain store reads it.
        QSettings store(storePath(), QSettings::IniFormat);
        QCOMPARE(store.value(UserSetting::_kLanguageCode).toString(), u"en_US"_qs);
    }

    void languageLostIsSaid()
    {
        QVERIFY(QDir().mkpath(storePath()));
        SettingsService settings(storePath());
        QStringList outcomes;
        settings.setLanguageSoon(u"fa_IR"_qs, [&outcomes](const QString& code, bool stored) {
            outcomes << code + (stored ? u" stored"_qs : u" lost"_qs);
        });
        settings.writePendingLanguage();
        QCOMPARE(outcomes, QStringList{u"fa_IR lost"_qs});
    }

    // The window's geometry under its key beside the other settings, which it never changes.
    void windowGeometryBesideTheOthers()
    {
        SettingsService settings(storePath());
        QVERIFY(settings.setLanguage(u"fa_IR"_qs));
        QVERIFY(UserSetting::setCalendar({CalendarId::Shamsi, CalendarId::Greg},
                                         *UserSetting::openStore(storePath())));
        const QByteArray first = geometryBytes(QRect(10, 20, 800, 600));
        const QByteArray second = geometryBytes(QRect(0, 0, 1100, 800));
        QCOMPARE(settings.windowGeometry(), std::nullopt);
        QVERIFY(settings.rememberWindowGeometry(first));
        QCOMPARE(settings.windowGeometry(), std::optional<QByteArray>(first));
        QVERIFY(settings.rememberWindowGeometry(first)); // unchanged: nothing to write
        QVERIFY(settings.rememberWindowGeometry(second));
        QSettings store(storePath(), QSettings::IniFormat);
        QCOMPARE(store.value(UserSetting::_kWindowGeometry).toByteArray(), second);
        QCOMPARE(UserSetting::storedLanguage(store), std::optional<QString>(u"fa_IR"_qs));
        QCOMPARE(UserSetting::storedCalendar(store),
                 std::optional<QStringList>(QStringList{u"shamsi"_qs, u"greg"_qs}));
    }

    // The layout as a hand-edited file may hold it: only the exact text "side-by-side" is the
    // side-by-side layout, everything else reads as stacked, and reading never rewrites it.
    void layoutReadFromFile_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("side-by-side") << QByteArray("layout=side-by-side") << true;
        QTest::newRow("stacked") << QByteArray("layout=stacked") << false;
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("layout=") << false;
        QTest::newRow("other case") << QByteArray("layout=Side-By-Side") << false;
        QTest::newRow("blanks") << QByteArray("layout=\" side-by-side\"") << false;
        QTest::newRow("spaces for hyphens") << QByteArray("layout=side by side") << false;
        QTest::newRow("a list") << QByteArray("layout=side-by-side, stacked") << false;
        QTest::newRow("a number") << QByteArray("layout=1") << false;
        QTest::newRow("in another group") << QByteArray("[Window]\nlayout=side-by-side") << false;
    }
    void layoutReadFromFile()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, sideBySide);
        const QByteArray text = "[General]\nlanguage=fa_IR\n" + line + "\n";
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const SettingsService settings(storePath());
        QCOMPARE(settings.homeLayout(), sideBySide ? HomeLayout::SideBySide : HomeLayout::Stacked);
        QFile again(storePath());
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), text);
    }

    // A choice is stored under its key beside the others; a store that refuses it keeps the
    // choice for the run (and says so), and the next stored choice ends that.
    void layoutStoredOrKeptForTheRun()
    {
        {
            SettingsService settings(storePath());
            QVERIFY(settings.setLanguage(u"ar"_qs));
            QVERIFY(settings.setHomeLayout(HomeLayout::SideBySide));
            QSettings store(storePath(), QSettings::IniFormat);
            QCOMPARE(store.value(HomeLayoutSetting::kKey).toString(), u"side-by-side"_qs);
            QCOMPARE(UserSetting::storedLanguage(store), std::optional<QString>(u"ar"_qs));
            QVERIFY(settings.setHomeLayout(HomeLayout::Stacked));
            QCOMPARE(SettingsService(storePath()).homeLayout(), HomeLayout::Stacked);
        }
        const QString blocked = m_config.filePath(QStringLiteral("Orvel/blocked.conf"));
        QVERIFY(QDir().mkpath(blocked)); // a directory where the file should be
        SettingsService settings(blocked);
        QVERIFY(!settings.setHomeLayout(HomeLayout::SideBySide));
        QCOMPARE(settings.homeLayout(), HomeLayout::SideBySide);
        QVERIFY(!settings.setHomeLayout(HomeLayout::Stacked));
        QCOMPARE(settings.homeLayout(), HomeLayout::Stacked);
    }
};

QTEST_GUILESS_MAIN(TestSettingsService)
#include "tst_settings_service.moc"
