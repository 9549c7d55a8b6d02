// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders delivered over D-Bus: a private session bus (dbus-daemon) with a fake notification
// service of the test's own, reached by the notifier in this process and by `orvelcal remind`
// as the autostart entry runs it.
#include "desktop_notifier.h"
#include "fake_notifications.h"
#include "settings/reminder_lock.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"
#include "wedged_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <unistd.h>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));
} // namespace

// The application as the bus knows it (org.freedesktop.Application at /org/orvel/Calendar):
// records the actions it is asked for, each as "NAME PARAMETER".
class FakeApplication : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    QStringList actions;

public Q_SLOTS:
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap&)
    {
        QVariant value = parameter.value(0);
        if (value.canConvert<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        actions.append(name + u' ' + value.toString());
    }
};

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private:
    PrivateBus m_bus;
    QString m_address;
    FakeNotifications* m_fake = nullptr;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    int m_stores = 0;

    QDBusConnection serviceBus() const { return QDBusConnection(QStringLiteral("service")); }
    void setService(bool present)
    {
        if (present)
            QVERIFY(serviceBus().registerService(kService));
        else
            QVERIFY(serviceBus().unregisterService(kService));
    }
    // A new store with reminders on, in its own file.
    QString newStore()
    {
        const QString path = m_config.filePath(QStringLiteral("store%1.conf").arg(++m_stores));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("[reminders]\non=true\n") < 0)
            qFatal("cannot write the store fixture");
        return path;
    }
    // orvelcal remind run as the autostart entry runs it, on the private bus and a settings
    // folder of the test's own, at the fixed evening.
    int runRemind(const QString& configHome, const QString& busAddress,
                  const QStringList& args = {}, QByteArray* output = nullptr,
                  const QString& now = kEve.toString(Qt::ISODate))
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("ORVEL_NOW"), now);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORVELCAL_PATH), QStringList{QStringLiteral("remind")} + args);
        if (!process.waitForFinished(30000))
            return -1;
        if (output)
            *output = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // A settings folder as the application keeps it, with reminders on.
    QString newConfigHome(const QByteArray& store)
    {
        const QString home = m_config.filePath(QStringLiteral("home%1").arg(++m_stores));
        QDir().mkpath(home + QStringLiteral("/Orvel"));
        QFile file(home + QStringLiteral("/Orvel/Orvel Calendar.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(store) < 0)
            qFatal("cannot write the store fixture");
        return home;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!m_bus.start(&why))
            QSKIP(qPrintable(why));
        m_address = m_bus.address();
        m_fake = m_bus.fake;
        // The reminders' lock in a runtime folder of the test's own, shared with the orvelcal
        // runs it starts.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void init()
    {
        if (m_fake) {
            m_fake->take();
            m_fake->setReplyDelay(0);
        }
    }

    // The call as the service expects it (the freedesktop.org notification protocol's Notify
    // method).
    void notifyCallCarriesEveryArgument()
    {
        DesktopNotifier notifier(QStringLiteral("client"));
        DesktopNotifier::Notice notice;
        notice.day = QDate(2027, 5, 17);
        notice.summary = QStringLiteral("Summary");
        notice.body = QStringLiteral("Body text");
        notice.openLabel = QStringLiteral("Open the day");
        QVERIFY(notifier.sendAndWait(notice));
        const QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), 1);
        const Received& call = received.first();
        QCOMPARE(call.appName, QStringLiteral("Orvel Calendar"));
        // The notifier's own copy of the name is the one the settings file is named after.
        QCOMPARE(call.appName, UserSetting::kApplicationName);
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.appIcon, QStringLiteral("org.orvel.Calendar"));
        QCOMPARE(call.summary, QStringLiteral("Summary"));
        QCOMPARE(call.body, QStringLiteral("Body text"));
        // A click (the `default` action) and the hints that tie it to the desktop entry.
        QCOMPARE(call.actions, (QStringList{u"default"_qs, u"Open the day"_qs}));
        QCOMPARE(call.hints.value(u"desktop-entry"_qs), QVariant(u"org.orvel.Calendar"_qs));
        QCOMPARE(call.hints.value(u"category"_qs), QVariant(u"x-orvel.calendar.reminder"_qs));
        QCOMPARE(call.timeout, -1);
    }

    // A run at a fixed evening through the bus: exactly the two occasions of the next day, in
    // Arabic; then nothing again, in Arabic or English.
    void runDeliversOnceThroughTheBus()
    {
        DesktopNotifier notifier(QStringLiteral("client"));
        const auto send = [&notifier](const Reminders::Notice& notice) {
            return notifier.sendAndWait(
                {notice.day, notice.summary, notice.body, notice.openLabel, notice.appName});
        };
        QSettings store(newStore(), QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"ar", send).sent, 1);
        const QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).summary, QStringLiteral("غدًا، ١٧ أيار"));
        QCOMPARE(received.at(0).body, QStringLiteral("رأس الشهر\nدهوا اد دیما (میلاد نبی یحیی)"));
        // Named in the reader's language where a service shows the application's name.
        QCOMPARE(received.at(0).appName, QStringLiteral("التقويم الأورفلي"));

        QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(60), store, u"ar", send).sent, 0);
        QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(120), store, u"en_US", send).sent, 0);
        QVERIFY(m_fake->take().isEmpty());
    }

    // The service gone from the bus: nothing is sent, nothing remembered; once it is back the
    // same reminders come.
    void noServiceRemembersNothing()
    {
        DesktopNotifier notifier(QStringLiteral("client"));
        const auto send = [&notifier](const Reminders::Notice& notice) {
            return notifier.sendAndWait(
                {notice.day, notice.summary, notice.body, notice.openLabel, notice.appName});
        };
        QSettings store(newStore(), QSettings::IniFormat);
        setService(false);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", send).status,
                 RemindStatus::NotDelivered);
        setService(true);
        QVERIFY(ReminderSetting::read(store).shown.isEmpty());
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", send).sent, 1);
        QCOMPARE(m_fake->take().size(), 1);
    }

    // orvelcal remind in the window's language (Farsi in its store), once; --lang overrides it.
    void orvelcalRemindOnce()
    {
        const QString home = newConfigHome("[General]\nlanguage=fa_IR\n[reminders]\non=true\n");
        QCOMPARE(runRemind(home, m_address), 0);
        QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).summary, QStringLiteral("فردا، ۱۷ مه"));
        QCOMPARE(received.at(0).body,
                 QStringLiteral("اول ماه اورفل\nدهوا اد دیما (میلاد حضرت یحیی)"));
        QCOMPARE(received.at(0).appName, QStringLiteral("تقویم اورفل"));
        QCOMPARE(received.at(0).appIcon, QStringLiteral("org.orvel.Calendar"));
        QCOMPARE(runRemind(home, m_address, {QStringLiteral("--lang"), QStringLiteral("en_US")}),
                 0);
        QVERIFY(m_fake->take().isEmpty());

        const QString english = newConfigHome("[reminders]\non=true\nkinds=major, feasts\n");
        QCOMPARE(runRemind(english, m_address, {QStringLiteral("--lang"), QStringLiteral("en_US")}),
                 0);
        received = m_fake->take();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).summary, QStringLiteral("Tomorrow, 17 May"));
        QCOMPARE(received.at(0).body,
                 QStringLiteral("Dehva ed Daima feast (Birth of John the Baptist)"));
    }

    // Off, no service, no bus at all: exit 0, nothing sent, the store left as it was.
    void orvelcalRemindSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("bus");
        const QByteArray on = "[General]\nlanguage=ar\n[reminders]\non=true\n";
        QTest::newRow("reminders off") << QByteArray("[reminders]\non=false\n") << true << true;
        QTest::newRow("nothing stored") << QByteArray() << true << true;
        QTest::newRow("no service") << on << false << true;
        QTest::newRow("no bus") << on << true << false;
    }
    void orvelcalRemindSendsNothing()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, service);
        QFETCH(bool, bus);
        const QString home = newConfigHome(store);
        if (!service)
            setService(false);
        const QString address =
            bus ? m_address : QStringLiteral("unix:path=") + m_config.filePath(u"no-bus"_qs);
        QByteArray output;
        const int status = runRemind(home, address, {}, &output);
        if (!service)
            setService(true);
        QCOMPARE(status, 0);
        QVERIFY2(output.isEmpty(), output.constData());
        QVERIFY(m_fake->take().isEmpty());
        QFile file(home + QStringLiteral("/Orvel/Orvel Calendar.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), store);
    }

    // The testing clock is checked like an argument: a bad one, or one with --watch (which runs
    // on the real clock), is an error before anything is sent.
    void orvelcalRefusesABadClock_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not a time")
            << QStringLiteral("tomorrow") << QStringList() << QByteArray("ORVEL_NOW 'tomorrow'");
        QTest::newRow("no such day") << QStringLiteral("2027-02-30T18:30") << QStringList()
                                     << QByteArray("ORVEL_NOW '2027-02-30T18:30'");
        QTest::newRow("after the last supported day")
            << QStringLiteral("3799-03-20T00:00") << QStringList()
            << QByteArray("ORVEL_NOW '3799-03-20T00:00': outside the supported dates");
        QTest::newRow("before the first supported day")
            << QStringLiteral("0622-03-21T23:59") << QStringList()
            << QByteArray("ORVEL_NOW '0622-03-21T23:59': outside the supported dates");
        QTest::newRow("with --watch")
            << kEve.toString(Qt::ISODate) << QStringList{QStringLiteral("--watch")}
            << QByteArray("--watch runs on the real clock");
    }
    // Every minute of the supported dates is a clock orvelcal takes, the last day's evening too
    // (when there is no tomorrow to announce).
    void orvelcalTakesEveryMinuteOfTheSupportedDates_data()
    {
        QTest::addColumn<QString>("now");
        for (const char* now : {"0622-03-22T00:00", "3799-03-19T00:00", "3799-03-19T23:59"})
            QTest::newRow(now) << QString::fromLatin1(now);
    }
    void orvelcalTakesEveryMinuteOfTheSupportedDates()
    {
        QFETCH(QString, now);
        const QString home = newConfigHome("[reminders]\non=true\n");
        QByteArray output;
        QCOMPARE(runRemind(home, m_address, {QStringLiteral("--verbose")}, &output, now), 0);
        QVERIFY2(!output.contains("ORVEL_NOW"), output.constData());
        m_fake->take();
    }
    void orvelcalRefusesABadClock()
    {
        QFETCH(QString, now);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const QString home = newConfigHome("[reminders]\non=true\n");
        QByteArray output;
        QCOMPARE(runRemind(home, m_address, args, &output, now), 2);
        QVERIFY2(output.contains(message), output.constData());
        QVERIFY(m_fake->take().isEmpty());
    }

    // A service that never answers: send() returns at once, the caller's event loop keeps
    // running, and the answer is "not shown" after the reply timeout; nothing is remembered and
    // the next run tries again.
    void hungServiceNeverBlocks()
    {
        m_fake->setReplyDelay(-1);
        DesktopNotifier notifier(QStringLiteral("client"));
        notifier.setReplyTimeout(800);
        DesktopNotifier::Notice notice;
        notice.day = QDate(2027, 5, 17);
        std::optional<bool> answer;
        QElapsedTimer clock;
        clock.start();
        notifier.send(notice, [&answer](bool shown) { answer = shown; });
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
        QCOMPARE(*answer, false);
        QVERIFY2(ticks >= 8, qPrintable(QString::number(ticks))); // the loop ran meanwhile

        QSettings store(newStore(), QSettings::IniFormat);
        const auto send = [&notifier](const Reminders::Notice& n) {
            return notifier.sendAndWait({n.day, n.summary, n.body, n.openLabel, n.appName});
        };
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", send).status,
                 RemindStatus::NotDelivered);
        QVERIFY(ReminderSetting::read(store).shown.isEmpty());
        m_fake->setReplyDelay(0);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", send).status,
                 RemindStatus::Sent);
    }

    // A slow service (it answered after 11 s, past the old 10 s limit, and got the same
    // notification at every run): its answer counts as shown and is remembered.
    void slowServiceCountsAsShown()
    {
        m_fake->setReplyDelay(1500);
        DesktopNotifier notifier(QStringLiteral("client"));
        notifier.setReplyTimeout(5000);
        QSettings store(newStore(), QSettings::IniFormat);
        const auto send = [&notifier](const Reminders::Notice& n) {
            return notifier.sendAndWait({n.day, n.summary, n.body, n.openLabel, n.appName});
        };
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", send).status,
                 RemindStatus::Sent);
        QCOMPARE(ReminderSetting::read(store).shown.size(), 2);
        QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(60), store, u"en_US", send).sent, 0);
        QCOMPARE(m_fake->take().size(), 1);
    }

    // A click on one of our notifications asks for its day; one on another program's
    // notification, or another action, asks for nothing.
    void clickAsksForTheDay()
    {
        DesktopNotifier notifier(QStringLiteral("client"));
        QSignalSpy asked(&notifier, &DesktopNotifier::dayRequested);
        DesktopNotifier::Notice notice;
        notice.day = QDate(2027, 5, 17);
        QVERIFY(notifier.sendAndWait(notice));
        const uint ours = m_fake->lastId();
        QVERIFY(PrivateBus::click(ours + 1000));
        QVERIFY(PrivateBus::click(ours, QStringLiteral("other")));
        QVERIFY(PrivateBus::click(ours));
        QTRY_COMPARE(asked.size(), 1);
        QTest::qWait(200);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toDate(), QDate(2027, 5, 17));
    }

    // A click forwarded to the application (orvelcal's notifications, which it cannot open
    // itself): ActivateAction show-day with the Gregorian day, on the application's name.
    void clickForwardedToTheApplication()
    {
        FakeApplication application;
        QVERIFY(serviceBus().registerObject(u"/org/orvel/Calendar"_qs, &application,
                                            QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus().registerService(u"org.orvel.Calendar"_qs));
        DesktopNotifier notifier(QStringLiteral("client"));
        connect(&notifier, &DesktopNotifier::dayRequested, &notifier,
                &DesktopNotifier::openInApplication);
        DesktopNotifier::Notice notice;
        notice.day = QDate(2027, 5, 17);
        QVERIFY(notifier.sendAndWait(notice));
        QVERIFY(PrivateBus::click(m_fake->lastId()));
        QTRY_COMPARE(application.actions, QStringList{u"show-day 2027-05-17"_qs});
        serviceBus().unregisterService(u"org.orvel.Calendar"_qs);
        serviceBus().unregisterObject(u"/org/orvel/Calendar"_qs);
    }

    // A bus that accepts the connection and then never answers (a wedged bus daemon) held
    // orvelcal remind, with its lock, for over two minutes: now a few seconds, nothing sent,
    // nothing remembered.
    void wedgedBusIsBounded()
    {
        const WedgedBus wedged(m_config.filePath(u"wedged"_qs));
        QVERIFY(wedged.listening());
        const QByteArray store = "[reminders]\non=true\n";
        const QString home = newConfigHome(store);
        QElapsedTimer clock;
        clock.start();
        QByteArray output;
        const int status =
            runRemind(home, wedged.address(), {QStringLiteral("--verbose")}, &output);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(status, 0);
        QVERIFY2(elapsed < 15000, qPrintable(QString::number(elapsed)));
        QVERIFY2(output.contains("no notification service answered"), output.constData());
        QFile file(home + QStringLiteral("/Orvel/Orvel Calendar.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), store);
    }

    // --verbose says why nothing was sent: another run holds the lock, or what is sent could
    // not be remembered (a read-only settings file), rather than "nothing due".
    void verboseSaysWhy()
    {
        const QString home = newConfigHome("[reminders]\non=true\n");
        const QString storePath = home + QStringLiteral("/Orvel/Orvel Calendar.conf");
        QByteArray output;
        {
            const ReminderLock other(storePath);
            QCOMPARE(other.state(), ReminderLock::State::Taken);
            QCOMPARE(runRemind(home, m_address, {QStringLiteral("--verbose")}, &output), 0);
            QVERIFY2(output.startsWith("lock busy"), output.constData());
        }
        if (::geteuid() != 0) {
            QVERIFY(QFile::setPermissions(storePath, QFile::ReadOwner));
            QCOMPARE(runRemind(home, m_address, {QStringLiteral("--verbose")}, &output), 0);
            QVERIFY2(output.startsWith("not remembered: " + QFile::encodeName(storePath)),
                     output.constData());
            QVERIFY(QFile::setPermissions(storePath, QFile::ReadOwner | QFile::WriteOwner));
        }
        QVERIFY(m_fake->take().isEmpty());
        QCOMPARE(runRemind(home, m_address, {QStringLiteral("--verbose")}, &output), 0);
        QVERIFY2(output.startsWith("sent: Tomorrow, 17 May: "), output.constData());
        QCOMPARE(m_fake->take().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
