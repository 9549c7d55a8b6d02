// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the application with a signal (the SIGTERM of a logout, Ctrl+C, a closed terminal)
// quits it as closing the window does: the language picked a moment before is written. The
// process used to die at once, and the choice, written 300 ms after the new frame, was lost;
// then the window's size and place were lost, as only closing the window wrote them.
#include "home/my_home_page.h"
#include "home/title_bar.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "quit_signals.h"
#include "settings/user_set.h"
#include "text/lang_text.h"

#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <csignal>

class TestQuitSignals : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.install(u"Orvel Signal Test"_qs));
        quitCleanlyOnSignals(*qApp);
    }

    // One row per signal: after the first of a kind, that kind ends the process at once.
    void languagePickedJustBeforeTheSignalIsKept_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("language");
        QTest::newRow("SIGTERM") << SIGTERM << LangCode::faIR;
        QTest::newRow("SIGINT") << SIGINT << LangCode::ar;
        QTest::newRow("SIGHUP") << SIGHUP << LangCode::enUS;
    }
    void languagePickedJustBeforeTheSignalIsKept()
    {
        QFETCH(int, signal);
        QFETCH(QString, language);
        QSettings().clear();
        QVERIFY(UserSetting::setLanguage(u"en_US"_qs == language ? LangCode::ar : LangCode::enUS));
        AppState state(QDateTime(QDate(2024, 7, 16), QTime(10, 0)));
        state.calenderKind.display = QList<CalendarId>{CalendarId::Orvel};
        OrvelCalendarWindow window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
        QVERIFY(root);
        QAction* pick = nullptr;
        const QStringList names{u"English"_qs, u"فارسی"_qs, u"العربية"_qs};
        const QList<QAction*> actions = root->home()->titleBar()->languageMenu()->actions();
        pick = actions.at(language == LangCode::enUS ? 0 : language == LangCode::faIR ? 1 : 2);
        QCOMPARE(pick->text(), names.at(actions.indexOf(pick)));
        pick->trigger();
        QCOMPARE(state.lang.name, language);
        // A size of the user's own, unlike the one the window opens with.
        const QSize size(480 + 40 * signal, 620);
        window.resize(size);
        QTRY_COMPARE(window.size(), size);

        ::raise(signal);
        // The signal only wrote to the self-pipe; the event loop does the quitting. A loop
        // still running after 10 s has missed the signal.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(QSettings().value(u"language"_qs).toString(), language);
        const std::optional<QByteArray> geometry = UserSetting::windowGeometry();
        QVERIFY(geometry);
        QWidget restored;
        QVERIFY(restored.restoreGeometry(*geometry));
        QCOMPARE(restored.size(), size);
    }

    // The program itself leaves with status 0 on SIGTERM instead of being killed by it.
    void programExitsNormallyOnTerm()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        environment.insert(u"XDG_CONFIG_HOME"_qs, m_config.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVEL_CALENDAR_PATH), {});
        QVERIFY(program.waitForStarted());
        // The month view writes a trace line when it first renders: the window is up.
        QVERIFY(program.waitForReadyRead(60000));
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
