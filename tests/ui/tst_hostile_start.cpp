// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on hostile and damaged settings: the window shows the month view with the defaults or
// what is valid; the program itself shows it (its first trace line) and never blocks, quits
// cleanly on SIGTERM keeping its size and place where the settings read cleanly, and leaves any
// other settings file as it was. A link to a named pipe blocked start-up for ever.
#include "home/my_home_page.h"
#include "home/title_bar.h"
#include "hostile_store.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/home_texts.h"
#include "settings/user_set.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

class TestHostileStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"OrvelTest"_qs);
        QCoreApplication::setApplicationName(u"Orvel Hostile Start Test"_qs);
    }

    void startsOnHostileSettings_data()
    {
        QTest::addColumn<StoreSetup>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("calendar"); // expected; empty: the default
        QTest::addColumn<QString>("language");     // expected; empty: the default
        const QStringList none;
        const QStringList shamsi{u"shamsi"_qs};
        const QByteArray valid("[General]\ngreg=shamsi\nlanguage=ar\n");
        const auto file = [](const char* name, const QByteArray& content,
                             const QStringList& calendar, const QString& language) {
            QTest::newRow(name) << StoreSetup::File << content << calendar << language;
        };
        file("valid", valid, shamsi, u"ar"_qs);
        file("empty", {}, none, {});
        QByteArray garbage(4096, Qt::Uninitialized);
        for (qsizetype i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919 + 13) % 256);
        file("binary garbage", garbage, none, {});
        file("broken section header", "[General\ngreg=shamsi\nlanguage=ar\n", shamsi, u"ar"_qs);
        file("wrong types", "[General]\ngreg=@Rect(1 2 3 4)\nlanguage=@Size(3 4)\n", none, {});
        file("unknown language, valid order", "[General]\ngreg=shamsi\nlanguage=xx\n", shamsi, {});
        // SIGTERM writes the window's size and place, which rewrites the list. Under
        // AddressSanitizer, whose realloc always copies, QSettings' writer grows its output one
        // exact reallocation at a time (minutes for 100,000 entries, 0.1 s without it): the
        // sanitizer build tries a tenth of the list.
#if defined(__SANITIZE_ADDRESS__)
        constexpr int listEntries = 10000;
        constexpr char listName[] = "a 10,000-entry list";
#else
        constexpr int listEntries = 100000;
        constexpr char listName[] = "a 100,000-entry list";
#endif
        QByteArray longList = "[General]\nlanguage=ar\ngreg=orvel";
        for (int i = 1; i < listEntries; ++i)
            longList += ", orvel";
        file(listName, longList + '\n', none, u"ar"_qs);
        QByteArray manyKeys = valid;
        for (int i = 0; i < 10000; ++i)
            manyKeys += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + '\n';
        file("10,000 keys", manyKeys, shamsi, u"ar"_qs);
        QTest::newRow("a file of 2 MiB")
            << StoreSetup::File << valid + QByteArray(2 * 1024 * 1024, '#') << none << QString();
        const bool root = ::geteuid() == 0; // root reads whatever the mode bits say
        QTest::newRow("unreadable") << StoreSetup::Unreadable << valid << (root ? shamsi : none)
                                    << (root ? u"ar"_qs : QString());
        QTest::newRow("link to a named pipe")
            << StoreSetup::LinkToPipe << QByteArray() << none << QString();
        QTest::newRow("link to /dev/zero")
            << StoreSetup::LinkToDevice << QByteArray("/dev/zero") << none << QString();
        QTest::newRow("a folder in its place")
            << StoreSetup::Folder << QByteArray() << none << QString();
        QTest::newRow("settings folder is a file")
            << StoreSetup::FolderIsAFile << QByteArray() << none << QString();
    }

    // The window built as main() builds it: both settings read through the store, then the
    // month view with one table per calendar, in the language read.
    void startsOnHostileSettings()
    {
        QFETCH(StoreSetup, setup);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, calendar);
        QFETCH(QString, language);
        HostileStore store;
        QVERIFY(store.isValid());
        qputenv("XDG_CONFIG_HOME", store.configHome(setup));
        const QString path = UserSetting::storePath();
        QVERIFY(store.make(setup, content, path));
        const QByteArray before = HostileStore::snapshot(path);

        AppState state(QDateTime(QDate(2024, 7, 16), QTime(10, 0)));
        UserSetting::getCalendar(state.calenderKind);
        UserSetting::getDefaultLanguage(state.lang);
        const QString system = UserSetting::_systemLocale();
        const QList<CalendarId> expectedCalendars = calendar.isEmpty()
                                                        ? UserSetting::defaultCalendar(system)
                                                        : calendarsFromKeys(calendar).value();
        QCOMPARE(state.calenderKind.display, expectedCalendars);
        {
            OrvelCalendarWindow window(state);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
            QVERIFY(root);
            QCOMPARE(root->home()->tables().size(), expectedCalendars.size());
            // The home screen's own read falls back to English.
            const QString shown = language.isEmpty() ? LangCode::enUS : language;
            QCOMPARE(state.lang.name, shown);
            QCOMPARE(root->home()->titleBar()->title(),
                     HomeLabels::forLanguage(shown).title.trimmed());
        }
        QCOMPARE(HostileStore::snapshot(path), before);

        // The program itself, on the same store: it shows the month view and quits on SIGTERM
        // with the store as it was.
        HostileStore programStore;
        const QString programPath =
            QFile::decodeName(programStore.configHome(setup)) + u"/Orvel/Orvel Calendar.conf"_qs;
        qputenv("XDG_CONFIG_HOME", programStore.configHome(setup));
        QVERIFY(programStore.make(setup, content, programPath));
        const QByteArray programBefore = HostileStore::snapshot(programPath);
        // What the program may write at SIGTERM: its size and place, as a close writes them, into
        // a store that read cleanly; anything else it leaves byte for byte.
        QMap<QString, QVariant> cleanBefore;
        bool clean = false;
        if (const std::unique_ptr<QSettings> read = UserSetting::openStore(programPath);
            read && read->status() == QSettings::NoError) {
            clean = true;
            for (const QString& key : read->allKeys())
                cleanBefore.insert(key, read->value(key));
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVEL_CALENDAR_PATH), {});
        QVERIFY(program.waitForStarted());
        // The month view writes a trace line when it renders; a blocked start writes nothing.
        QVERIFY2(program.waitForReadyRead(60000), "no month view within a minute");
        QVERIFY(program.readAllStandardOutput().startsWith("CALLBACK: "));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        if (clean) {
            const std::unique_ptr<QSettings> after = UserSetting::openStore(programPath);
            QVERIFY(after);
            for (auto it = cleanBefore.cbegin(); it != cleanBefore.cend(); ++it) {
                if (it.key() != UserSetting::_kWindowGeometry)
                    QVERIFY2(after->value(it.key()) == it.value(), qPrintable(it.key()));
            }
            QVERIFY(UserSetting::storedWindowGeometry(*after).has_value());
        } else {
            QCOMPARE(HostileStore::snapshot(programPath), programBefore);
        }
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(TestHostileStart)
#include "tst_hostile_start.moc"
