// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered calendar order and language: defaults per system locale, stored values, and
// stores holding values the application never wrote.
#include "hostile_store.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A window at 40,30 of 520 x 430 as QWidget::saveGeometry() writes it in Qt 6.
const QByteArray kGeometry = QByteArray::fromHex(
    "01d9d0cb00030000000000260000001c00000231000001cd000000280000001e0000022f000001cb000000000000"
    "00000320000000280000001e0000022f000001cb");
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_count = 0;

    // A fresh store file holding `content` verbatim (a new path each time, so no cached store
    // is reused).
    QString storeWith(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("store%1.conf").arg(++m_count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the store fixture");
        file.write(content);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"OrvelTest"_qs);
        QCoreApplication::setApplicationName(u"Orvel Calendar Test"_qs);
    }

    void defaultsFollowTheSystemLocale_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QStringList>("calendar");
        QTest::addColumn<QString>("language");
        const QStringList orvelGreg{QStringLiteral("orvel"), QStringLiteral("greg")};
        const QStringList orvelShamsi{QStringLiteral("orvel"), QStringLiteral("shamsi")};
        QTest::newRow("fa_IR") << QStringLiteral("fa_IR") << orvelShamsi << QStringLiteral("fa_IR");
        QTest::newRow("fa without country")
            << QStringLiteral("fa") << orvelShamsi << QStringLiteral("fa_IR");
        QTest::newRow("ar_IQ") << QStringLiteral("ar_IQ") << orvelGreg << QStringLiteral("ar");
        QTest::newRow("en_US") << QStringLiteral("en_US") << orvelGreg << QStringLiteral("en_US");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << orvelGreg << QStringLiteral("en_US");
        QTest::newRow("C") << QStringLiteral("C") << orvelGreg << QStringLiteral("en_US");
    }
    void defaultsFollowTheSystemLocale()
    {
        QFETCH(QString, localeName);
        QFETCH(QStringList, calendar);
        QFETCH(QString, language);
        const QString system = UserSetting::systemLanguageOf(localeName);
        const QSettings empty(storeWith({}), QSettings::IniFormat);

        CalenderKind kind;
        UserSetting::getCalendar(kind, empty, system);
        QCOMPARE(calendarKeys(kind.display.value()), calendar);

        LocalLang lang;
        UserSetting::getDefaultLanguage(lang, empty, system);
        QCOMPARE(lang.name, language);

        // The home screen's own read falls back to English whatever the locale.
        LocalLang homeLang;
        bool rebuilt = false;
        UserSetting::getLanguage(
            [&](const std::function<void()>& action) {
                action();
                rebuilt = true;
            },
            homeLang, empty);
        QVERIFY(rebuilt);
        QCOMPARE(homeLang.name, QStringLiteral("en_US"));
    }

    // Stores as the INI backend writes them, including values no version of the application
    // wrote. Whatever is unusable reads as nothing stored, so the defaults apply.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("calendar"); // expected, system language "fa"
        QTest::addColumn<QString>("language");
        const QStringList fallback{QStringLiteral("orvel"), QStringLiteral("shamsi")};
        QTest::newRow("one calendar")
            << QByteArray("[General]\ngreg=greg\n") << QStringList{QStringLiteral("greg")}
            << QStringLiteral("fa_IR");
        QTest::newRow("three calendars, language ar")
            << QByteArray("[General]\ngreg=shamsi, greg, orvel\nlanguage=ar\n")
            << QStringList{QStringLiteral("shamsi"), QStringLiteral("greg"),
                           QStringLiteral("orvel")}
            << QStringLiteral("ar");
        QTest::newRow("repeated key kept")
            << QByteArray("[General]\ngreg=orvel, orvel\nlanguage=en_US\n")
            << QStringList{QStringLiteral("orvel"), QStringLiteral("orvel")}
            << QStringLiteral("en_US");
        QTest::newRow("an order with the lunar calendar")
            << QByteArray("[General]\ngreg=hijri, shamsi, greg\nlanguage=fa_IR\n")
            << QStringList{QStringLiteral("hijri"), QStringLiteral("shamsi"),
                           QStringLiteral("greg")}
            << QStringLiteral("fa_IR");
        QTest::newRow("unknown calendar key")
            << QByteArray("[General]\ngreg=orvel, julian\n") << fallback << QStringLiteral("fa_IR");
        QTest::newRow("empty list")
            << QByteArray("[General]\ngreg=@Invalid()\n") << fallback << QStringLiteral("fa_IR");
        QTest::newRow("four keys") << QByteArray("[General]\ngreg=orvel, greg, shamsi, greg\n")
                                   << fallback << QStringLiteral("fa_IR");
        QTest::newRow("calendar of another type")
            << QByteArray("[General]\ngreg=@Rect(1 2 3 4)\nlanguage=@Size(3 4)\n") << fallback
            << QStringLiteral("fa_IR");
        QTest::newRow("unknown language")
            << QByteArray("[General]\nlanguage=de_DE\n") << fallback << QStringLiteral("fa_IR");
        QTest::newRow("language in the wrong case")
            << QByteArray("[General]\nlanguage=EN_us\n") << fallback << QStringLiteral("fa_IR");
        QTest::newRow("language stored as a list")
            << QByteArray("[General]\nlanguage=ar, fa_IR\n") << fallback << QStringLiteral("fa_IR");
        QTest::newRow("garbage") << QByteArray(
                                        "\x01\x02[[[\n=\"unterminated\ngreg=@Variant(\\0\\x7f)\n")
                                 << fallback << QStringLiteral("fa_IR");
    }
    void storedValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, calendar);
        QFETCH(QString, language);
        const QString path = storeWith(content);
        {
            const QSettings store(path, QSettings::IniFormat);
            CalenderKind kind;
            UserSetting::getCalendar(kind, store, QStringLiteral("fa"));
            QCOMPARE(calendarKeys(kind.display.value()), calendar);
            LocalLang lang;
            UserSetting::getDefaultLanguage(lang, store, QStringLiteral("fa"));
            QCOMPARE(lang.name, language);
        }
        // Reading never rewrites the store, whatever it holds.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void writtenValuesReadBackInANewStore_data()
    {
        QTest::addColumn<QStringList>("calendar");
        QTest::newRow("one") << QStringList{QStringLiteral("shamsi")};
        QTest::newRow("two") << QStringList{QStringLiteral("greg"), QStringLiteral("orvel")};
        QTest::newRow("three") << QStringList{QStringLiteral("orvel"), QStringLiteral("shamsi"),
                                              QStringLiteral("greg")};
    }
    void writtenValuesReadBackInANewStore()
    {
        QFETCH(QStringList, calendar);
        const QString path = storeWith({});
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(UserSetting::setCalendar(calendarsFromKeys(calendar).value(), store));
            QVERIFY(UserSetting::setLanguage(QStringLiteral("ar"), store));
        }
        const QSettings store(path, QSettings::IniFormat);
        QCOMPARE(UserSetting::storedCalendar(store), calendar);
        QCOMPARE(UserSetting::storedLanguage(store), QStringLiteral("ar"));

        LocalLang lang;
        UserSetting::getLanguage([](const std::function<void()>& action) { action(); }, lang,
                                 store);
        QCOMPARE(lang.name, QStringLiteral("ar"));
    }

    // The language read of the home screen changes nothing until the screen runs the action.
    void languageReadGoesThroughTheUpdateFunction()
    {
        const QSettings store(storeWith("[General]\nlanguage=fa_IR\n"), QSettings::IniFormat);
        LocalLang lang{QStringLiteral("en_US")};
        std::function<void()> pending;
        UserSetting::getLanguage([&](const std::function<void()>& action) { pending = action; },
                                 lang, store);
        QCOMPARE(lang.name, QStringLiteral("en_US"));
        QVERIFY(pending);
        pending();
        QCOMPARE(lang.name, QStringLiteral("fa_IR"));
    }

    // A user's change replaces an unusable value and keeps the other, usable one.
    void userChangeReplacesACorruptValue()
    {
        const QString path = storeWith("[General]\ngreg=orvel, shamsi\nlanguage=@Size(3 4)\n");
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(UserSetting::setLanguage(QStringLiteral("fa_IR"), store));
        }
        const QSettings store(path, QSettings::IniFormat);
        QCOMPARE(UserSetting::storedLanguage(store), QStringLiteral("fa_IR"));
        QCOMPARE(UserSetting::storedCalendar(store),
                 (QStringList{QStringLiteral("orvel"), QStringLiteral("shamsi")}));
    }

    // A damaged file (a broken section header, a stray line) is read the same way whichever
    // setting is read first. Qt reports the parse error only to the first reader of a file, so a
    // check of that error made the calendar order fall back to its default while the language
    // came from the very same file when the language was read first.
    void damagedFileReadsAlikeInEitherOrder_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("calendar");
        QTest::addColumn<QString>("language");
        QTest::newRow("stray line")
            << QByteArray("[General]\ngreg=greg, shamsi\nlanguage=ar\nstray\n")
            << QStringList{u"greg"_qs, u"shamsi"_qs} << u"ar"_qs;
        QTest::newRow("broken header after the values")
            << QByteArray("[General]\ngreg=shamsi\nlanguage=fa_IR\n[Other\nx=1\n")
            << QStringList{u"shamsi"_qs} << u"fa_IR"_qs;
    }
    void damagedFileReadsAlikeInEitherOrder()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, calendar);
        QFETCH(QString, language);
        for (const bool languageFirst : {true, false}) {
            const QString path = storeWith(content);
            CalenderKind kind;
            LocalLang lang;
            const auto readCalendar = [&] {
                const QSettings store(path, QSettings::IniFormat);
                UserSetting::getCalendar(kind, store, u"en"_qs);
            };
            const auto readLanguage = [&] {
                const QSettings store(path, QSettings::IniFormat);
                UserSetting::getDefaultLanguage(lang, store, u"en"_qs);
            };
            if (languageFirst) {
                readLanguage();
                readCalendar();
            } else {
                readCalendar();
                readLanguage();
            }
            QCOMPARE(calendarKeys(kind.display.value()), calendar);
            QCOMPARE(lang.name, language);
        }
    }

    // A write reports success when the value is in the file, also in a file Qt found lines in
    // that it could not parse (a comment line made the write report failure after writing), and
    // writing one setting keeps the other.
    void writeToAFileWithACommentSucceedsAndKeepsTheOther()
    {
        const QString path =
            storeWith("; written by hand\n[General]\ngreg=orvel, shamsi\nlanguage=fa_IR\n");
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(UserSetting::setLanguage(u"ar"_qs, store));
        }
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(UserSetting::setCalendar({CalendarId::Greg}, store));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY2(written.contains("language=ar"), written.constData());
        QVERIFY2(written.contains("greg=greg"), written.constData());
    }

    // A broken section header beside a second one of nearly the same name hid the reminders'
    // section from QSettings' lookup of a key, while the next write kept every key: choosing a
    // language turned reminders on. Each read now sees what a write keeps (found by fuzzing).
    void writeKeepsWhatADamagedFileReads()
    {
        const QString path = storeWith("[reminders\non=true\n[reminders\\");
        ReminderChoice before;
        {
            const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
            QVERIFY(store);
            before = ReminderSetting::read(*store);
            QVERIFY(UserSetting::setLanguage(u"fa_IR"_qs, *store));
        }
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        QVERIFY(store);
        QCOMPARE(UserSetting::storedLanguage(*store), u"fa_IR"_qs);
        QCOMPARE(ReminderSetting::read(*store).on, before.on);
        QVERIFY(ReminderSetting::read(*store) == before);
    }

    // Hostile and damaged settings, each read the way start-up reads them (the user's file under
    // $XDG_CONFIG_HOME): what is valid is used and the rest falls back to the defaults; reading
    // never blocks and never changes what is there; a user's change then writes the file
    // keeping the other valid value, or reports that it cannot. An empty expectation is the
    // default. A link to a named pipe blocked start-up for ever.
    void hostileStores_data()
    {
        QTest::addColumn<StoreSetup>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("calendar");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("writable");
        const QStringList none;
        const QStringList shamsi{u"shamsi"_qs};
        const QByteArray valid("[General]\ngreg=shamsi\nlanguage=ar\n");
        const auto file = [&](const char* name, const QByteArray& content,
                              const QStringList& calendar, const QString& language) {
            QTest::newRow(name) << StoreSetup::File << content << calendar << language << true;
        };
        file("empty", {}, none, {});
        file("truncated in a value", "[General]\nlanguage=ar\ngreg=orvel, sha", none, u"ar"_qs);
        file("truncated in the header", "[Gene", none, {});
        QByteArray garbage(4096, Qt::Uninitialized);
        QRandomGenerator random(16);
        for (char& byte : garbage)
            byte = char(random.bounded(256));
        file("binary garbage", garbage, none, {});
        file("NUL bytes between the values",
             QByteArray("[General]\ngreg=shamsi\n\0\0\n", 25) + "language=ar\n", shamsi, u"ar"_qs);
        // Qt reads on past a header without its bracket, into the section it names.
        file("broken section header", "[General\ngreg=shamsi\nlanguage=ar\n", shamsi, u"ar"_qs);
        file("values of the wrong type",
             "[General]\ngreg=@Rect(1 2 3 4)\nlanguage=@ByteArray(ar)\n", none, {});
        file("a number for the language", "[General]\nlanguage=42\n", none, {});
        file("unknown language", "[General]\ngreg=shamsi\nlanguage=de_DE\n", shamsi, {});
        file("empty list", "[General]\ngreg=@Invalid()\nlanguage=ar\n", none, u"ar"_qs);
        file("empty text as the list", "[General]\ngreg=\nlanguage=ar\n", none, u"ar"_qs);
        file("duplicated keys", "[General]\nlanguage=fa_IR\ngreg=greg\nlanguage=ar\ngreg=shamsi\n",
             shamsi, u"ar"_qs);
        file("duplicated section", "[General]\nlanguage=ar\n[General]\ngreg=shamsi\n", shamsi,
             u"ar"_qs);
        file("values in another section", "[Other]\ngreg=shamsi\nlanguage=ar\n", none, {});
        file("Windows line ends", "[General]\r\ngreg=shamsi\r\nlanguage=ar\r\n", shamsi, u"ar"_qs);
        file("quoted language", "[General]\nlanguage=\"ar\"\n", none, u"ar"_qs);
        // The length from the array itself: the text holds NULs, so strlen would stop early.
        static constexpr char utf16[] = "\xff\xfe[\0G\0]\0\n\0l\0=\0a\0r\0\n\0";
        file("UTF-16", QByteArray(utf16, sizeof utf16 - 1), none, {});
        QByteArray manyKeys = valid;
        for (int i = 0; i < 10000; ++i)
            manyKeys += "key" + QByteArray::number(i) + "=value" + QByteArray::number(i) + '\n';
        file("10,000 keys", manyKeys, shamsi, u"ar"_qs);
        // Under AddressSanitizer, whose realloc always copies, QSettings' writer grows its
        // output one exact reallocation at a time: rewriting a 100,000-entry list took over five
        // minutes there (0.1 s without it). The sanitizer build tries a tenth of the list.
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
        file("a line of 500,000 letters",
             "[General]\ngreg=shamsi\nlanguage=" + QByteArray(500000, 'a'), shamsi, {});
        // Larger than any file of the application's: not read at all, nor written over.
        QTest::newRow("a file of 2 MiB")
            << StoreSetup::File << valid + QByteArray(2 * 1024 * 1024, '#') << none << QString()
            << false;

        // Root reads and writes whatever the mode bits say.
        const bool root = ::geteuid() == 0;
        QTest::newRow("unreadable file")
            << StoreSetup::Unreadable << valid << (root ? shamsi : none)
            << (root ? u"ar"_qs : QString()) << root;
        QTest::newRow("folder not writable")
            << StoreSetup::ReadOnlyFolder << valid << shamsi << u"ar"_qs << root;
        QTest::newRow("link to a named pipe")
            << StoreSetup::LinkToPipe << QByteArray() << none << QString() << false;
        QTest::newRow("link to /dev/zero")
            << StoreSetup::LinkToDevice << QByteArray("/dev/zero") << none << QString() << false;
        QTest::newRow("link to /dev/null")
            << StoreSetup::LinkToDevice << QByteArray("/dev/null") << none << QString() << false;
        QTest::newRow("a folder in its place")
            << StoreSetup::Folder << QByteArray() << none << QString() << false;
        QTest::newRow("settings folder is a file")
            << StoreSetup::FolderIsAFile << QByteArray() << none << QString() << false;
        QTest::newRow("nothing can be made in the configuration folder")
            << StoreSetup::ConfigInProc << QByteArray() << none << QString() << false;
    }
    void hostileStores()
    {
        QFETCH(StoreSetup, setup);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, calendar);
        QFETCH(QString, language);
        QFETCH(bool, writable);

        HostileStore store;
        QVERIFY(store.isValid());
        qputenv("XDG_CONFIG_HOME", store.configHome(setup));
        const QString path = UserSetting::storePath();
        QVERIFY(path.startsWith(QFile::decodeName(store.configHome(setup))));
        QVERIFY(store.make(setup, content, path));
        const auto snapshot = [&] { return HostileStore::snapshot(path); };
        const QByteArray before = snapshot();

        // The start-up reads, watched: one that blocks fails here instead of hanging the run.
        CalenderKind kind;
        LocalLang lang;
        QThread* reader = QThread::create([&] {
            UserSetting::getCalendar(kind);
            UserSetting::getDefaultLanguage(lang);
        });
        reader->start();
        if (!reader->wait(30000))
            QFAIL("reading the settings blocked");
        delete reader;
        const QString system = UserSetting::_systemLocale();
        const QStringList expectedCalendar =
            calendar.isEmpty() ? calendarKeys(UserSetting::defaultCalendar(system)) : calendar;
        QCOMPARE(calendarKeys(kind.display.value()), expectedCalendar);
        QCOMPARE(lang.name, language.isEmpty() ? UserSetting::defaultLanguage(system) : language);
        LocalLang homeLang;
        UserSetting::getLanguage([](const std::function<void()>& action) { action(); }, homeLang);
        QCOMPARE(homeLang.name, language.isEmpty() ? u"en_US"_qs : language);
        QCOMPARE(snapshot(), before); // reading never writes

        // The user picks a language: written with the other valid value kept, or reported.
        const QString picked = language == u"fa_IR" ? u"ar"_qs : u"fa_IR"_qs;
        QCOMPARE(UserSetting::setLanguage(picked), writable);
        if (writable) {
            LocalLang again;
            UserSetting::getDefaultLanguage(again);
            QCOMPARE(again.name, picked);
            CalenderKind kept;
            UserSetting::getCalendar(kept);
            QCOMPARE(calendarKeys(kept.display.value()), expectedCalendar);
        } else {
            QCOMPARE(snapshot(), before);
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The store is the very file QSettings would use for the application.
    void storePathIsQSettingsOwn()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QCOMPARE(UserSetting::storePath(), QSettings().fileName());
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A store that cannot be written reports failure.
    void writeToAReadOnlyPlaceFails()
    {
        QSettings store(u"/proc/orvel-cannot-write-here.conf"_qs, QSettings::IniFormat);
        QVERIFY(!UserSetting::setLanguage(u"ar"_qs, store));
        QVERIFY(!UserSetting::setWindowGeometry("geometry", store));
    }

    // The window's geometry is read back only as whole bytes of the form saveGeometry() writes;
    // a value of another type (a hand-edited text, a size) or bytes cut short are no geometry.
    void storedWindowGeometry_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<QByteArray>>("geometry");
        const QByteArray good = kGeometry;
        const auto stored = [](const QByteArray& bytes) {
            QByteArray escaped;
            for (const char c : bytes)
                escaped += "\\x" + QByteArray::number(uchar(c), 16);
            return "[General]\nwindow=@ByteArray(" + escaped + ")\n";
        };
        QTest::newRow("none") << QByteArray("[General]\nlanguage=ar\n")
                              << std::optional<QByteArray>();
        QTest::newRow("whole") << stored(good) << std::optional<QByteArray>(good);
        QTest::newRow("later minor version, longer")
            << stored(QByteArray(good).replace(7, 1, "\x01") + QByteArray(2, '\0'))
            << std::optional<QByteArray>(QByteArray(good).replace(7, 1, "\x01") +
                                         QByteArray(2, '\0'));
        QTest::newRow("cut short") << stored(good.chopped(1)) << std::optional<QByteArray>();
        QTest::newRow("longer") << stored(good + QByteArray(1, '\0'))
                                << std::optional<QByteArray>();
        QTest::newRow("only the magic") << stored(good.left(4)) << std::optional<QByteArray>();
        QTest::newRow("wrong magic")
            << stored(QByteArray(good).replace(0, 1, "\x02")) << std::optional<QByteArray>();
        QTest::newRow("next major version")
            << stored(QByteArray(good).replace(5, 1, "\x04")) << std::optional<QByteArray>();
        // Right edge left of the left one: what zeros after a cut would give a frame.
        QTest::newRow("inverted frame")
            << stored(QByteArray(good).replace(
                   8, 16, QByteArray::fromHex("00000064000000640000000000000000")))
            << std::optional<QByteArray>();
        QTest::newRow("text") << QByteArray("[General]\nwindow=800x600\n")
                              << std::optional<QByteArray>();
        QTest::newRow("list") << QByteArray("[General]\nwindow=800, 600\n")
                              << std::optional<QByteArray>();
        QTest::newRow("size") << QByteArray("[General]\nwindow=@Size(800 600)\n")
                              << std::optional<QByteArray>();
        QTest::newRow("no bytes") << QByteArray("[General]\nwindow=@ByteArray()\n")
                                  << std::optional<QByteArray>();
    }
    void storedWindowGeometry()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<QByteArray>, geometry);
        const QSettings store(storeWith(content), QSettings::IniFormat);
        QCOMPARE(UserSetting::storedWindowGeometry(store), geometry);
    }

    // Remembering the window changes neither setting: their lines stay as they were, usable or
    // not (an unusable value is only ever replaced by the user's own choice).
    void windowGeometryKeepsBothSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("usable") << QByteArray("greg=orvel, shamsi\nlanguage=fa_IR\n");
        QTest::newRow("one calendar") << QByteArray("greg=shamsi\nlanguage=ar\n");
        QTest::newRow("unusable") << QByteArray("greg=julian, mayan\nlanguage=de_DE\n");
        QTest::newRow("none") << QByteArray();
    }
    void windowGeometryKeepsBothSettings()
    {
        QFETCH(QByteArray, settings);
        const QString path = storeWith("[General]\n" + settings);
        const QByteArray geometry = kGeometry;
        for (int round = 0; round < 2; ++round) {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(UserSetting::setWindowGeometry(geometry, store));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        for (const QByteArray& line : settings.split('\n'))
            QVERIFY2(written.contains(line), written.constData());
        const QSettings store(path, QSettings::IniFormat);
        QCOMPARE(UserSetting::storedWindowGeometry(store), geometry);
        QCOMPARE(store.allKeys().size(), settings.count('\n') + 1);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
