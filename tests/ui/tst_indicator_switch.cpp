// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer's panel indicator switch where nothing shows indicators (the headless platform has
// neither a status notifier host nor a tray): turning it on says so in the language in use, and
// the settings file, the switch and the window stay as they were.
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "widgets/message_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
// Yields the file's bytes, or an empty array when it cannot be opened, so a missing file and an
// empty one compare alike.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestIndicatorSwitch : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.install(QStringLiteral("tst_indicator_switch")));
        // QSKIP in initTestCase skips every test of the class: where indicators can show, the
        // no-host message is never given.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this platform shows indicators");
    }

    void noHostSaysSoAndStoresNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("English") << u"en_US"_qs << u"no panel area that shows indicators"_qs;
        QTest::newRow("Farsi") << u"fa_IR"_qs << u"جایی در پنل برای نشانگرها ندارد"_qs;
        QTest::newRow("Arabic") << u"ar"_qs << u"مكان في اللوحة يعرض المؤشرات"_qs;
    }
    void noHostSaysSoAndStoresNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        // Setting the language writes the settings file, so the message comes in that language and
        // the file has content to compare.
        QVERIFY(UserSetting::setLanguage(code));
        const QString path = SettingsService::app().path();
        const QByteArray before = contentOf(path);
        // A non-empty snapshot makes the comparison after the click check real bytes, not two
        // failed reads that both give an empty array.
        QVERIFY(!before.isEmpty());

        AppState state(QDateTime(QDate(2027, 7, 16), QTime(10, 0)));
        OrvelCalendarWindow window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MyHomePage* home = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget())->home();
        DrawerEntry* entry = home->drawer()->entry(DrawerItem::Indicator);
        QVERIFY(entry);
        home->drawer()->open();
        QTest::mouseClick(entry, Qt::LeftButton);

        // findChild searches only the home page's descendants, so the message dialog is expected
        // to sit under the home page.
        auto* message = home->findChild<MessageDialog*>();
        QVERIFY(message);
        QVERIFY2(message->text().contains(words), qPrintable(message->text()));
        // After the refusal, the switch, the window's indicator, the file's bytes and the stored
        // value are all still off or unchanged.
        QVERIFY(!entry->isChecked());
        QVERIFY(!window.indicator());
        QCOMPARE(contentOf(path), before);
        QVERIFY(!SettingsService::app().indicatorOn());
        message->close();
    }

    // What the store holds reads back; a value that is not a bool reads as off.
    void storedValue_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << QByteArray("[indicator]\non=true\n") << true;
        QTest::newRow("off") << QByteArray("[indicator]\non=false\n") << false;
        QTest::newRow("missing") << QByteArray("[General]\nlanguage=ar\n") << false;
        QTest::newRow("not a bool") << QByteArray("[indicator]\non=yes please\n") << false;
        // A 1 is expected to read as off, just like "yes please": only the literal true reads as
        // on in these rows.
        QTest::newRow("a number") << QByteArray("[indicator]\non=1\n") << false;
    }
    void storedValue()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, on);
        const QString path = SettingsService::app().path();
        // The folder may not exist yet in this settings location, and the file cannot be opened
        // for writing without it.
        QDir().mkpath(QFileInfo(path).path());
        {
            QFile file(path);
            // Truncate replaces the whole file for each row, so nothing from an earlier row stays
            // behind.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(store) == store.size());
        }
        QCOMPARE(SettingsService::app().indicatorOn(), on);
        // Written and read back, and the rest of the file kept.
        QVERIFY(SettingsService::app().setIndicatorOn(!on));
        QCOMPARE(SettingsService::app().indicatorOn(), !on);
        // Only the "missing" row has a language key, and it must still read back after the
        // indicator value is written.
        if (store.contains("language"))
            QCOMPARE(SettingsService::app().language(), std::optional<QString>(u"ar"_qs));
    }
};

QTEST_MAIN(TestIndicatorSwitch)
#include "tst_indicator_switch.moc"
