// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders delivered over D-Bus: a private session bus (dbus-daemon) with a fake notification
// service of the test's own, reached by the notifier in this process and by `orvelcal remind`
// as the autostart entry runs it.
#include "desktop_notifier.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
struct Received
{
    QString appName;
    uint replacesId;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

// org.freedesktop.Notifications as far as a sender sees it: Notify records what it was given
// and answers with a new id. It lives on a thread of its own, so that a blocking call from the
// test's thread (the notifier's) is answered.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<Received> take()
    {
        const QMutexLocker locked(&m_lock);
        return std::exchange(m_received, {});
    }

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout)
    {
        const QMutexLocker locked(&m_lock);
        m_received.append({appName, replacesId, appIcon, summary, body, actions, hints, timeout});
        return uint(m_received.size());
    }

private:
    QMutex m_lock;
    QList<Received> m_received;
};

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));
} // namespace

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_serviceThread;
    FakeNotifications* m_fake = nullptr;
    QTemporaryDir m_config;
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
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed (Debian package dbus-daemon)");
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                QStringLiteral("--nofork")});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());

        QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("service")).isConnected());
        QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected());
        m_fake = new FakeNotifications;
        m_fake->moveToThread(&m_serviceThread);
        connect(&m_serviceThread, &QThread::finished, m_fake, &QObject::deleteLater);
        m_serviceThread.start();
        QVERIFY(serviceBus().registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                            m_fake, QDBusConnection::ExportAllSlots));
        setService(true);
    }
    void cleanupTestCase()
    {
        m_serviceThread.quit();
        m_serviceThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
    void init()
    {
        if (m_fake)
            m_fake->take();
    }

    // The call as the service expects it (the freedesktop.org notification protocol's Notify
    // method).
    void notifyCallCarriesEveryArgument()
    {
        DesktopNotifier notifier(QStringLiteral("client"));
        Reminders::Notice notice;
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
            return notifier.sendAndWait(notice);
        };
        QSettings store(newStore(), QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"ar", send).sent, 1);
        const QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).summary, QStringLiteral("غدًا، ١٧ أيار"));
        QCOMPARE(received.at(0).body, QStringLiteral("رأس الشهر\nدهوا اد دیما (میلاد نبی یحیی)"));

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
            return notifier.sendAndWait(notice);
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
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
