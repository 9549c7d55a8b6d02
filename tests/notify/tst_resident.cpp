// SPDX-License-Identifier: GPL-3.0-or-later
// One application a user, over a private session bus with a fake notification service: a second
// launch of the real program hands its day to the first and ends, a bad date is refused with
// status 2, the resident part keeps sending reminders once the window is closed and ends when
// nothing wants it, and two residents never run at once.
#include "desktop_notifier.h"
#include "fake_notifications.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "resident.h"
#include "settings/user_set.h"
#include "single_instance.h"
#include "wedged_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The evening before 17 May 2027 (the first day of an Orvel month and Dehva ed Daima).
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));

QDBusConnectionInterface* bus()
{
    return QDBusConnection::sessionBus().interface();
}
// The process that owns the application's name, 0 when none does.
uint ownerPid()
{
    const QDBusReply<uint> pid = bus()->servicePid(ApplicationService::kName);
    return pid.isValid() ? pid.value() : 0;
}
} // namespace

class TestResident : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;
    QTemporaryDir m_runtime;
    PrivateBus m_bus;
    FakeNotifications* m_fake = nullptr;

    static void writeStore(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(UserSetting::storePath()).path());
        QFile file(UserSetting::storePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size())
            qFatal("cannot write the store fixture");
    }
    // The built program with `args`, on the private bus and the test's settings folder.
    static std::unique_ptr<QProcess> launch(const QString& program, const QStringList& args,
                                            const QString& now = QString())
    {
        auto process = std::make_unique<QProcess>();
        if (!now.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORVEL_NOW"), now);
            process->setProcessEnvironment(env);
        }
        process->start(program, args);
        return process;
    }
    static std::unique_ptr<QProcess> launch(const QStringList& args)
    {
        return launch(QStringLiteral(ORVEL_CALENDAR_PATH), args);
    }
    static void stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished();
    }
    static QDate selectedDay(Resident& resident)
    {
        auto* root = qobject_cast<OrvelCalendar*>(resident.window()->pages()->currentWidget());
        return root ? root->home()->state().selectedDate() : QDate();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.install(QStringLiteral("Orvel Resident Test")));
        // The program's own store names: the processes it starts read the same file.
        UserSetting::useApplicationNames();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QString why;
        if (!m_bus.start(&why))
            QSKIP(qPrintable(why));
        m_fake = m_bus.fake;
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void init()
    {
        writeStore("");
        if (m_fake)
            m_fake->take();
    }

    // A date that is not one, or lies outside the supported dates: a message naming it and
    // status 2, before anything else (no window, no claim on the bus). Asking for two things at
    // once is a usage error (status 1).
    void refusedLaunch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day")
            << QStringList{u"2023-02-29"_qs} << 2 << u"2023-02-29: There is no such date."_qs;
        QTest::newRow("before the first day")
            << QStringList{u"0622-03-21"_qs} << 2 << u"outside the years"_qs;
        QTest::newRow("after the last day")
            << QStringList{u"3799-03-20"_qs} << 2 << u"outside the years"_qs;
        QTest::newRow("not a date") << QStringList{u"16.07.2024"_qs} << 2
                                    << u"'16.07.2024' is no date: expected YYYY-MM-DD"_qs;
        QTest::newRow("shamsi month 13")
            << QStringList{u"--shamsi"_qs, u"1403-13-01"_qs} << 2 << u"no such date"_qs;
        QTest::newRow("shamsi without its date")
            << QStringList{u"--shamsi"_qs} << 1 << u"Missing value after '--shamsi'"_qs;
        QTest::newRow("two dates")
            << QStringList{u"2024-07-16"_qs, u"2024-07-17"_qs} << 1 << u"one date at most"_qs;
        QTest::newRow("background with a date")
            << QStringList{u"--background"_qs, u"2024-07-16"_qs} << 1 << u"takes no date"_qs;
    }
    void refusedLaunch()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const std::unique_ptr<QProcess> process = launch(args);
        QVERIFY(process->waitForFinished(30000));
        const QString err = QString::fromUtf8(process->readAllStandardError());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), status);
        QVERIFY2(err.contains(message, Qt::CaseInsensitive), qPrintable(err));
        QCOMPARE(ownerPid(), 0u);
    }

    // A second launch of the real program hands its day to the first, which shows it selected on
    // the month view (from another screen, or from no window at all), and ends with status 0.
    void secondLaunchShowsDay_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QDate>("day");
        QTest::newRow("gregorian") << false << QStringList{u"2024-07-16"_qs} << QDate(2024, 7, 16);
        QTest::newRow("shamsi") << false << QStringList{u"--shamsi"_qs, u"1403-04-26"_qs}
                                << QDate(2024, 7, 16);
        QTest::newRow("last supported day")
            << false << QStringList{u"3799-03-19"_qs} << QDate(3799, 3, 19);
        QTest::newRow("to a resident without window")
            << true << QStringList{u"2027-05-17"_qs} << QDate(2027, 5, 17);
        QTest::newRow("no day: the window only") << true << QStringList{} << QDate();
    }
    void secondLaunchShowsDay()
    {
        QFETCH(bool, background);
        QFETCH(QStringList, args);
        QFETCH(QDate, day);
        writeStore("[reminders]\non=true\n");
        Resident first;
        LaunchRequest request;
        request.background = background;
        QCOMPARE(first.start(request), std::nullopt);
        QCOMPARE(ownerPid(), uint(QCoreApplication::applicationPid()));
        QCOMPARE(first.window() != nullptr, !background);
        if (!background)
            QVERIFY(first.window()->openScreen(DrawerItem::Help));

        const std::unique_ptr<QProcess> second = launch(args);
        // The first answers the hand-over from this event loop.
        QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 30000);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTRY_VERIFY(first.window() && first.window()->isVisible());
        if (day.isValid())
            QTRY_COMPARE(selectedDay(first), day);
        else
            QCOMPARE(selectedDay(first), QDate::currentDate());
    }

    // What the launcher calls by itself: an action it does not know and a day that is not one
    // are refused with an error, and leave no window.
    void badActionsRefused_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<QString>("error");
        const auto wrap = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
        QTest::newRow("unknown action") << u"quit-all"_qs << QVariantList{} << u"NotSupported"_qs;
        QTest::newRow("no such day") << ApplicationService::kShowDay
                                     << QVariantList{wrap(u"2024-02-30"_qs)} << u"InvalidArgs"_qs;
        QTest::newRow("not a string")
            << ApplicationService::kShowDay << QVariantList{wrap(20240716)} << u"InvalidArgs"_qs;
        QTest::newRow("no parameter")
            << ApplicationService::kShowDay << QVariantList{} << u"InvalidArgs"_qs;
    }
    void badActionsRefused()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, parameter);
        QFETCH(QString, error);
        writeStore("[reminders]\non=true\n");
        Resident first;
        LaunchRequest request;
        request.background = true;
        QCOMPARE(first.start(request), std::nullopt);
        // From a connection of its own, as a launcher calls.
        QDBusMessage call =
            QDBusMessage::createMethodCall(ApplicationService::kName, ApplicationService::kPath,
                                           ApplicationService::kInterface, u"ActivateAction"_qs);
        call << action << parameter << QVariantMap();
        const QDBusPendingCall reply = QDBusConnection(u"client"_qs).asyncCall(call);
        QTRY_VERIFY(reply.isFinished());
        QVERIFY(reply.isError());
        QVERIFY2(reply.error().name().contains(error), qPrintable(reply.error().name()));
        QCOMPARE(first.window(), nullptr);
    }

    // Closing the window ends the application unless reminders or the indicator are on; while
    // they are, the resident part still sends a due reminder, and it ends at the first check
    // that finds both off.
    void closedWindow_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("stays");
        QTest::newRow("both off") << QByteArray("[reminders]\non=false\n") << false;
        QTest::newRow("reminders on") << QByteArray("[reminders]\non=true\n") << true;
        QTest::newRow("indicator on") << QByteArray("[indicator]\non=true\n") << true;
    }
    void closedWindow()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, stays);
        writeStore(store);
        Resident resident;
        QSignalSpy ended(&resident, &Resident::ended);
        QCOMPARE(resident.start({}), std::nullopt);
        ReminderCheck& check = resident.reminderCheck();
        check.setClock([] { return kEve; });
        check.setNotifier(std::make_unique<DesktopNotifier>(u"client"_qs));
        QVERIFY(resident.window()->close());
        if (!stays) {
            QTRY_COMPARE(ended.count(), 1);
            return;
        }
        QTest::qWait(100);
        QCOMPARE(ended.count(), 0);

        check.check();
        QTRY_VERIFY(!check.pending());
        QCOMPARE(ended.count(), 0);
        const QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), store.contains("reminders") ? 1 : 0);

        writeStore("[reminders]\non=false\n[indicator]\non=false\n");
        check.check();
        QCOMPARE(ended.count(), 1);
        QVERIFY(m_fake->take().isEmpty());
    }

    // Announced once whichever program announces it: the evening's reminder the resident part
    // sent is not sent again by orvelcal remind, nor by the resident's next check.
    void announcedOnceAcrossPrograms()
    {
        // Another evening than the tests above: this process remembers what it has shown.
        const QDateTime eve(QDate(2024, 7, 14), QTime(18, 30));
        writeStore("[reminders]\non=true\n");
        Resident resident;
        LaunchRequest request;
        request.background = true;
        QCOMPARE(resident.start(request), std::nullopt);
        ReminderCheck& check = resident.reminderCheck();
        check.setClock([eve] { return eve; });
        check.setNotifier(std::make_unique<DesktopNotifier>(u"client"_qs));
        check.check();
        QTRY_VERIFY(!check.pending());
        QVERIFY(!m_fake->take().isEmpty());

        const std::unique_ptr<QProcess> remind =
            launch(QStringLiteral(ORVELCAL_PATH), {u"remind"_qs, u"--verbose"_qs},
                   eve.addSecs(60).toString(Qt::ISODate));
        QVERIFY(remind->waitForFinished(30000));
        QCOMPARE(remind->exitCode(), 0);
        QVERIFY2(remind->readAllStandardOutput().contains("nothing due"),
                 "orvelcal remind found something due");
        check.setClock([eve] { return eve.addSecs(120); });
        check.check();
        QTRY_VERIFY(!check.pending());
        QVERIFY(m_fake->take().isEmpty());
    }

    // Real processes: a --background one owns the name; a window launch then hands over to it
    // and a second --background ends at once, both with status 0, and the first keeps running.
    // Once both switches are off a resident ends by itself.
    void oneResident()
    {
        writeStore("[reminders]\non=true\n");
        const std::unique_ptr<QProcess> first = launch({u"--background"_qs});
        QVERIFY(first->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(ownerPid(), uint(first->processId()), 30000);

        for (const QStringList& args : {QStringList{}, QStringList{u"--background"_qs}}) {
            const std::unique_ptr<QProcess> second = launch(args);
            QVERIFY(second->waitForFinished(30000));
            QCOMPARE(second->exitStatus(), QProcess::NormalExit);
            QCOMPARE(second->exitCode(), 0);
            QCOMPARE(first->state(), QProcess::Running);
            QCOMPARE(ownerPid(), uint(first->processId()));
        }
        stop(*first);

        writeStore("[reminders]\non=false\n");
        const std::unique_ptr<QProcess> unwanted = launch({u"--background"_qs});
        QVERIFY(unwanted->waitForFinished(30000));
        QCOMPARE(unwanted->exitCode(), 0);
        QTRY_COMPARE(ownerPid(), 0u);
    }

    // A bus that accepts the connection and never answers (a wedged daemon) would hold QtDBus's
    // connection, and the window's start with it, for minutes: the launch greets the bus first,
    // with a limit, and then runs on its own.
    void wedgedBusStartsOnItsOwn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const WedgedBus wedged(folder.filePath(u"wedged"_qs));
        QVERIFY(wedged.listening());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, wedged.address());
        env.insert(u"ORVEL_QUIT_AFTER_FIRST_FRAME"_qs, u"1"_qs);
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(ORVEL_CALENDAR_PATH), {u"2024-07-16"_qs});
        const bool finished = process.waitForFinished(30000);
        const qint64 elapsed = clock.elapsed();
        if (!finished)
            stop(process);
        QVERIFY2(finished, "the launch waited on the wedged bus");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(elapsed < 15000, qPrintable(QString::number(elapsed)));
    }
};

QTEST_MAIN(TestResident)
#include "tst_resident.moc"
