// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the root screen: title, start-up date, and what every root build resets.
#include "home/my_home_page.h"
#include "home/title_bar.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/user_set.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>

class TestRoot : public QObject
{
    Q_OBJECT

    // The store lives in a directory of the test's own, never the user's.
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Calendar Test"))); }
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QVERIFY(QSettings().fileName().startsWith(m_config.path())); }

    void windowTitle()
    {
        AppState state;
        OrvelCalendarWindow window(state);
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvel Calendar"));
        QCOMPARE(window.pages()->count(), 1);
    }

    // Start-up reads both settings before the first screen; the home screen then reads the
    // language again, which is how a language chosen earlier survives a new root screen.
    void storedLanguageComesBackOnEveryRootBuild()
    {
        QVERIFY(UserSetting::setLanguage(QStringLiteral("fa_IR")));
        AppState state;
        UserSetting::getDefaultLanguage(state.lang);
        QCOMPARE(state.lang.name, QStringLiteral("fa_IR"));

        OrvelCalendarWindow window(state);
        QCOMPARE(state.lang.name, QStringLiteral("fa_IR"));
        const auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
        QVERIFY(root);
        QVERIFY(root->home()->titleBar()->title().contains(QStringLiteral("تقویم")));

        QVERIFY(UserSetting::setLanguage(QStringLiteral("ar")));
        QPointer<QWidget> first = window.pages()->currentWidget();
        window.openRoot();
        QCOMPARE(state.lang.name, QStringLiteral("ar"));
        // The page below can no longer be reached: it is released, once control is back in
        // the event loop. (Every root stayed on the stack: 400 refreshes took the window from
        // 35 to 88 MB.)
        QCOMPARE(window.pages()->count(), 1);
        QVERIFY(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    // With nothing stored the interface is English whatever the system locale.
    void nothingStoredShowsEnglish()
    {
        AppState state;
        state.lang.name = QStringLiteral("fa_IR"); // as start-up would derive from a Farsi locale
        OrvelCalendarWindow window(state);
        QCOMPARE(state.lang.name, QStringLiteral("en_US"));
    }

    void rootBuildReturnsToTheStartUpDate()
    {
        // Started a minute before midnight: the start-up date stays that day.
        AppState state(QDateTime(QDate(2024, 3, 15), QTime(23, 59)));
        OrvelCalendarWindow window(state);
        QCOMPARE(state.selected.date, QDate(2024, 3, 15));
        QCOMPARE(state.data.selectedDay, QDate(2024, 3, 15));

        state.selected.date = QDate(2024, 6, 1);
        window.openRoot();
        QCOMPARE(state.selected.date, QDate(2024, 3, 15));
        // The new home screen rebuilt the month records around the start-up date.
        QCOMPARE(state.gregMonth.info->first, QDate(2024, 3, 1));
        QCOMPARE(state.selectedDay, QDate(2024, 3, 15));
    }
};

QTEST_MAIN(TestRoot)
#include "tst_root.moc"
