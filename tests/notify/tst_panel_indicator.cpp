// SPDX-License-Identifier: GPL-3.0-or-later
// The panel indicator as a panel sees it: on a private session bus with a fake status notifier
// watcher, under an X server of the test's own (Qt puts a tray icon on D-Bus on xcb only). It
// registers, names today in its tooltip, offers the day's occasions in its menu as the core
// lists them, follows midnight and clock jumps, and the window's drawer switch puts it in the
// panel and takes it away.
#include "calendars/calendar_registry.h"
#include "fake_status_watcher.h"
#include "family/family_store.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "indicator/panel_indicator.h"
#include "isolated_settings.h"
#include "occasions/occasions.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "resident.h"
#include "settings/reminder_autostart.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"

#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherConnection = QStringLiteral("watcher");

// The session the test runs in: a session bus and an X server of its own, started before the
// application object so that Qt's platform and its session bus are these.
class PanelSession
{
public:
    PanelSession()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (daemon.isEmpty() || xvfb.isEmpty()) {
            why = QStringLiteral("dbus-daemon or Xvfb is not installed "
                                 "(Debian packages dbus-daemon, xvfb)");
            return;
        }
        // A test that crashes takes its bus and its display with it.
        for (QProcess* process : {&m_bus, &m_x})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--print-address"),
                             QStringLiteral("--nofork")});
        m_x.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("800x600x24")});
        if (!m_bus.waitForReadyRead(10000) || !m_x.waitForReadyRead(10000)) {
            why = QStringLiteral("dbus-daemon or Xvfb did not start");
            return;
        }
        address = QString::fromUtf8(m_bus.readLine()).trimmed();
        const QByteArray display = m_x.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qputenv("DISPLAY", ':' + display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Qt's platform theme is chosen by the desktop: a plain one puts the icon on D-Bus.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
    }
    ~PanelSession()
    {
        for (QProcess* process : {&m_x, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished();
            }
        }
    }
    bool ready() const { return !address.isEmpty(); }

    QString address;
    QString why;

private:
    QProcess m_bus;
    QProcess m_x;
};
PanelSession* session = nullptr;

// The ToolTip property of an item, (sa(iiay)ss): its title text.
QString toolTipTitle(const QVariant& value)
{
    const QDBusArgument arg = value.value<QDBusVariant>().variant().value<QDBusArgument>();
    QString iconName, title, description;
    arg.beginStructure();
    arg >> iconName;
    arg.beginArray();
    while (!arg.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        arg.beginStructure();
        arg >> width >> height >> bytes;
        arg.endStructure();
    }
    arg.endArray();
    arg >> title >> description;
    arg.endStructure();
    return title;
}

QList<QAction*> linesOf(const QMenu* menu)
{
    QList<QAction*> lines;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            lines.append(action);
    }
    return lines;
}
QStringList textsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts.append(action->text());
    return texts;
}
QImage pictureOf(const QSystemTrayIcon* tray, int size)
{
    return tray->icon().pixmap(size, size).toImage();
}
} // namespace

class TestPanelIndicator : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;
    QThread m_thread;
    FakeStatusWatcher* m_watcher = nullptr;
    CalendarRegistry m_calendars;

    static QDBusConnection watcherBus() { return QDBusConnection(kWatcherConnection); }
    // A property of the item registered by `sender`, read as a panel reads it. Asynchronous:
    // the item answers from this thread's event loop.
    static QVariant itemProperty(const QString& sender, const QString& name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            sender, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << name;
        QDBusPendingCall call = watcherBus().asyncCall(get);
        if (!QTest::qWaitFor([&] { return call.isFinished(); }, 10000) || call.isError())
            return {};
        return call.reply().arguments().value(0);
    }
    std::function<QDateTime()> fixed(QDateTime at) const
    {
        return [at] { return at; };
    }
    static QString storeFile() { return SettingsService::app().path(); }
    static void writeStore(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(storeFile()).path());
        QFile file(storeFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            qFatal("cannot write the store fixture");
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!session->ready())
            QSKIP(qPrintable(session->why));
        QVERIFY(m_settings.install(QStringLiteral("tst_panel_indicator")));
        QVERIFY(QDBusConnection::connectToBus(session->address, kWatcherConnection).isConnected());
        m_watcher = new FakeStatusWatcher;
        m_watcher->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_watcher, &QObject::deleteLater);
        m_thread.start();
        QVERIFY(watcherBus().registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher,
                                            QDBusConnection::ExportAllSlots |
                                                QDBusConnection::ExportAllProperties));
        QVERIFY(watcherBus().registerService(kWatcher));
        QVERIFY(PanelIndicator::hostPresent());
        // The window's Quit closes it; the test's application goes on.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanupTestCase()
    {
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(kWatcherConnection);
    }
    void init() { writeStore({}); }

    // The evening before an Orvel new year: the last day of Yahya 2029.
    void registersAndNamesToday_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("gregorian");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << u"en_US"_qs << u"30 Arqawa Yahyaiee 2029"_qs
                                 << u"Sunday 16 May 2027"_qs << u"Today, 16 May"_qs;
        QTest::newRow("Farsi") << u"fa_IR"_qs << u"۳۰ ارقوا ح یحیی ۲۰۲۹"_qs
                               << u"یکشنبه ۱۶ مهٔ ۲۰۲۷"_qs << u"امروز، ۱۶ مه"_qs;
        QTest::newRow("Arabic") << u"ar"_qs << u"٣٠ ارقوا ن یحیی ٢٠٢٩"_qs
                                << u"الأحد ١٦ أيار ٢٠٢٧"_qs << u"اليوم، ١٦ أيار"_qs;
    }
    void registersAndNamesToday()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, gregorian);
        QFETCH(QString, heading);
        writeStore("[General]\ngreg=orvel, greg\n");
        const qsizetype before = m_watcher->items().size();
        PanelIndicator indicator(SettingsService::app(), m_calendars, [code] { return code; });
        indicator.setClock(fixed(QDateTime(QDate(2027, 5, 16), QTime(21, 0))));
        indicator.show();
        QTRY_COMPARE(m_watcher->items().size(), before + 1);
        const QString sender = m_watcher->items().last();

        const QString tip = toolTipTitle(itemProperty(sender, QStringLiteral("ToolTip")));
        const QStringList lines = tip.split(u'\n');
        QCOMPARE(lines.value(0), title);
        // The other calendar shown, and no calendar that is not.
        QCOMPARE(lines.value(1), gregorian);
        QCOMPARE(lines.size(), 2); // a plain day: no occasion line
        QCOMPARE(itemProperty(sender, QStringLiteral("Status")).value<QDBusVariant>().variant(),
                 QVariant(u"Active"_qs));
        // The menu is exported for the host to draw (com.canonical.dbusmenu at this path).
        const QVariant menuPath = itemProperty(sender, QStringLiteral("Menu"));
        QVERIFY(
            !menuPath.value<QDBusVariant>().variant().value<QDBusObjectPath>().path().isEmpty());
        // The icon the panel gets carries pictures of several sizes.
        const QDBusArgument pixmaps = itemProperty(sender, QStringLiteral("IconPixmap"))
                                          .value<QDBusVariant>()
                                          .variant()
                                          .value<QDBusArgument>();
        QList<int> sizes;
        pixmaps.beginArray();
        while (!pixmaps.atEnd()) {
            int width = 0, height = 0;
            QByteArray bytes;
            pixmaps.beginStructure();
            pixmaps >> width >> height >> bytes;
            pixmaps.endStructure();
            QCOMPARE(width, height);
            QCOMPARE(bytes.size(), qsizetype(width) * height * 4);
            sizes.append(width);
        }
        pixmaps.endArray();
        QVERIFY2(sizes.contains(16) && sizes.contains(22) && sizes.contains(48),
                 qPrintable(QString::number(sizes.size())));

        // The menu speaks the language too, and its day heading is the reminders' own.
        const QList<QAction*> actions = linesOf(indicator.menu());
        QVERIFY(textsOf(actions).contains(heading));
        QCOMPARE(indicator.menu()->layoutDirection(),
                 code == u"en_US" ? Qt::LeftToRight : Qt::RightToLeft);
    }

    // Today's and tomorrow's lines and the next feast, against the occasions the core lists.
    void menuAgreesWithOccasions_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("nextFeast");
        QTest::addColumn<QString>("feastName");
        QTest::addColumn<int>("iconDay");
        const QDate kersa(2027, 7, 15);
        QTest::newRow("feast day") << QDate(2027, 7, 16) << QDate(2027, 7, 17)
                                   << u"Dehva Raba feast - End of Kersa"_qs << 1;
        QTest::newRow("plain day")
            << QDate(2027, 6, 18) << kersa << u"Kenshi-u-Zehli feast - Beginning of Kersa"_qs << 3;
        for (int day = 1; day <= 4; ++day)
            QTest::addRow("Panja day %d", day)
                << QDate(2027, 3, 12 + day) << QDate(2027, 3, 13 + day)
                << u"Parwanaiia (Panja) Feast - Day %1"_qs.arg(day + 1) << day;
        QTest::newRow("Panja day 5") << QDate(2027, 3, 17) << QDate(2027, 5, 17)
                                     << u"Dehva ed Daima feast (Birth of John the Baptist)"_qs << 5;
        QTest::newRow("Orvel year end")
            << QDate(2027, 5, 16) << QDate(2027, 5, 17)
            << u"Dehva ed Daima feast (Birth of John the Baptist)"_qs << 30;
        QTest::newRow("Gregorian year end") << QDate(2027, 12, 31) << QDate(2028, 3, 12)
                                            << u"Parwanaiia (Panja) Feast - Day 1"_qs << 19;
    }
    void menuAgreesWithOccasions()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, nextFeast);
        QFETCH(QString, feastName);
        QFETCH(int, iconDay);
        const QString code = LangCode::enUS;
        PanelIndicator indicator(SettingsService::app(), m_calendars, [code] { return code; });
        indicator.setClock(fixed(QDateTime(today, QTime(12, 0))));
        QCOMPARE(indicator.day().orvelDay, iconDay);
        QSignalSpy days(&indicator, &PanelIndicator::dayRequested);

        QStringList expected{u"Open Orvel Calendar"_qs};
        const QDate tomorrow = today.addDays(1);
        for (const QDate day : {today, tomorrow}) {
            expected.append(Reminders::dayTitle(day, day == today, code));
            const QList<Occasion> occasions = Occasions::on(day);
            for (const Occasion& occasion : occasions)
                expected.append(occasion.textIn(code));
            if (occasions.isEmpty())
                expected.append(u"No occasion"_qs);
        }
        expected.append(
            u"Next feast: %1, %2"_qs.arg(feastName, IndicatorDay::shortDate(nextFeast, code)));
        expected.append({u"Reminders"_qs, u"Quit"_qs});
        const QList<QAction*> actions = linesOf(indicator.menu());
        QCOMPARE(textsOf(actions), expected);

        // Each occasion line (and the feast) opens its own day.
        for (QAction* action : actions) {
            if (!action->isEnabled() || action->isCheckable() || action == actions.first() ||
                action == actions.last())
                continue;
            action->trigger();
        }
        QList<QDate> opened;
        for (const QList<QVariant>& call : std::as_const(days))
            opened.append(call.at(0).toDate());
        QCOMPARE(opened.count(today), 1 + Occasions::on(today).size());
        QCOMPARE(opened.count(tomorrow),
                 1 + Occasions::on(tomorrow).size() + (nextFeast == tomorrow ? 1 : 0));
        QCOMPARE(opened.last(), nextFeast);
    }

    // The next family anniversary stored (the store the family screen and orvelcal write) is
    // the menu's line after the next feast, with its count, and opens its day. None stored: none.
    void nextFamilyDate_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << QString(LangCode::enUS)
                            << u"Next family date: Mina: 3rd birthday"_qs;
        QTest::newRow("fa") << QString(LangCode::faIR) << u"روز خانوادگی بعدی: Mina"_qs;
        QTest::newRow("ar") << QString(LangCode::ar) << u"المناسبة العائلية القادمة: Mina"_qs;
    }
    void nextFamilyDate()
    {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const QDate today(2027, 7, 16);
        const QDate birthday(2024, 7, 20); // kept by the Gregorian calendar: 20 July 2027
        {
            FamilyStore store(FamilyStore::defaultPath(), FamilyStore::Mode::ReadWrite);
            QVERIFY2(store.isOpen(), qPrintable(store.error()));
            QVERIFY(store.add(
                {0, u"Mina"_qs, FamilyKind::Birth, birthday, CalendarId::Greg, CalendarId::Greg}));
        }
        PanelIndicator indicator(SettingsService::app(), m_calendars, [lang] { return lang; });
        indicator.setClock([today] { return QDateTime(today, QTime(10, 0)); });
        qputenv("XDG_DATA_HOME", before);
        QVERIFY(indicator.day().nextFamily);
        QCOMPARE(indicator.day().nextFamily->day, QDate(2027, 7, 20));
        QVERIFY2(indicator.day().nextFamily->text.startsWith(expected),
                 qPrintable(indicator.day().nextFamily->text));
        QAction* line = nullptr;
        for (QAction* action : indicator.menu()->actions())
            if (action->text() == indicator.day().nextFamily->text)
                line = action;
        QVERIFY(line);
        QSignalSpy opened(&indicator, &PanelIndicator::dayRequested);
        line->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toDate(), QDate(2027, 7, 20));

        // The store of another user (none here): no family line.
        PanelIndicator without(SettingsService::app(), m_calendars, [lang] { return lang; });
        without.setClock([today] { return QDateTime(today, QTime(10, 0)); });
        QVERIFY(!without.day().nextFamily);
    }

    void openAndQuitAreSaid()
    {
        PanelIndicator indicator(SettingsService::app(), m_calendars);
        QSignalSpy open(&indicator, &PanelIndicator::openRequested);
        QSignalSpy quit(&indicator, &PanelIndicator::quitRequested);
        const QList<QAction*> actions = linesOf(indicator.menu());
        actions.first()->trigger();
        actions.last()->trigger();
        QCOMPARE(open.size(), 1);
        QCOMPARE(quit.size(), 1);
        // A click on the icon itself opens the window too.
        Q_EMIT indicator.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(open.size(), 2);
    }

    // The day changes at midnight by the timer alone, without the minute tick.
    void midnightChangesTheNumber()
    {
        QDateTime now(QDate(2027, 5, 16), QTime(23, 59, 59, 200));
        PanelIndicator indicator(SettingsService::app(), m_calendars,
                                 [] { return LangCode::enUS; });
        indicator.setClock([&now] { return now; });
        const QImage before = pictureOf(indicator.trayIcon(), 22);
        QCOMPARE(indicator.day().title, u"30 Arqawa Yahyaiee 2029"_qs);
        // Armed for a second after midnight, in whole seconds (a very coarse timer).
        QVERIFY(indicator.untilMidnight() <= 3000);
        now = QDateTime(QDate(2027, 5, 17), QTime(0, 0, 1));
        QTRY_COMPARE_WITH_TIMEOUT(indicator.day().date, QDate(2027, 5, 17), 5000);
        QCOMPARE(indicator.day().title, u"1 Hatia Yahyaiee 2030"_qs);
        QCOMPARE(indicator.trayIcon()->toolTip().section(u'\n', 0, 0), indicator.day().title);
        QVERIFY(pictureOf(indicator.trayIcon(), 22) != before);
        // Armed again for the next midnight, a day away.
        QVERIFY(indicator.untilMidnight() > 23 * 3600 * 1000);
    }

    // After a suspend or a clock set by hand the minute tick finds the new day, and the next
    // midnight is counted from the wall clock again.
    void clockJumpsAreCaught_data()
    {
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QString>("title");
        QTest::newRow("a week on")
            << QDateTime(QDate(2027, 5, 23), QTime(8, 0)) << u"7 Hatia Yahyaiee 2030"_qs;
        QTest::newRow("a day back")
            << QDateTime(QDate(2027, 5, 15), QTime(23, 0)) << u"29 Arqawa Yahyaiee 2029"_qs;
        QTest::newRow("same day, later")
            << QDateTime(QDate(2027, 5, 16), QTime(22, 0)) << u"30 Arqawa Yahyaiee 2029"_qs;
    }
    void clockJumpsAreCaught()
    {
        QFETCH(QDateTime, after);
        QFETCH(QString, title);
        QDateTime now(QDate(2027, 5, 16), QTime(9, 0));
        PanelIndicator indicator(SettingsService::app(), m_calendars,
                                 [] { return LangCode::enUS; });
        indicator.setClock([&now] { return now; });
        now = after;
        indicator.checkDay();
        QCOMPARE(indicator.day().title, title);
        const qint64 toMidnight = after.msecsTo(QDateTime(after.date().addDays(1), QTime(0, 0)));
        QVERIFY(std::abs(indicator.untilMidnight() - (toMidnight + 1000)) < 2000);
    }

    // The menu's reminders switch stores what the drawer's does: on with the last choice and
    // the autostart entry, off without it.
    void remindersSwitch()
    {
        writeStore("[reminders]\ntime=19:30\nkinds=feasts\n");
        PanelIndicator indicator(SettingsService::app(), m_calendars);
        QSignalSpy switched(&indicator, &PanelIndicator::remindersSwitched);
        QAction* reminders = indicator.remindersAction();
        QVERIFY(reminders->isCheckable());
        QVERIFY(!reminders->isChecked());
        reminders->trigger();
        ReminderChoice choice = SettingsService::app().reminders();
        QVERIFY(choice.on);
        QCOMPARE(choice.at, QTime(19, 30));
        QCOMPARE(choice.kinds, QList<OccasionKind>{OccasionKind::Feasts});
        QVERIFY(QFile::exists(ReminderAutostart::path()));
        QVERIFY(reminders->isChecked());
        reminders->trigger();
        QVERIFY(!SettingsService::app().reminders().on);
        QVERIFY(!QFile::exists(ReminderAutostart::path()));
        QVERIFY(!reminders->isChecked());
        QCOMPARE(switched.size(), 2);
        // Turned on elsewhere (the drawer), the menu shows it when it opens.
        QVERIFY(!SettingsService::app().turnRemindersOn(QTime(18, 0), {OccasionKind::Feasts},
                                                        u"/bin/true"_qs));
        Q_EMIT indicator.menu()->aboutToShow();
        QVERIFY(reminders->isChecked());
        SettingsService::app().turnRemindersOff();
    }

    // The drawer's switch puts the indicator in the panel and takes it away; the window opens
    // the day an occasion line names.
    void windowSwitch()
    {
        AppState state(QDateTime(QDate(2027, 7, 16), QTime(10, 0)));
        OrvelCalendarWindow window(state);
        window.setClock([] { return QDateTime(QDate(2027, 7, 16), QTime(10, 0)); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
        MyHomePage* home = root->home();
        DrawerEntry* entry = home->drawer()->entry(DrawerItem::Indicator);
        QVERIFY(entry);
        QVERIFY(!entry->isChecked());
        QVERIFY(!window.indicator());

        const qsizetype before = m_watcher->items().size();
        home->drawer()->open();
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(SettingsService::app().indicatorOn());
        QVERIFY(entry->isChecked());
        QVERIFY(window.indicator());
        QTRY_COMPARE(m_watcher->items().size(), before + 1);

        // The language switch: the indicator follows at once, not at the next midnight.
        home->state().apply([home] { home->state().switchLanguage(LangCode::faIR); });
        QTRY_COMPARE(window.indicator()->language(), LangCode::faIR);
        QVERIFY2(window.indicator()->trayIcon()->toolTip().startsWith(u"۱ دولا"_qs),
                 qPrintable(window.indicator()->trayIcon()->toolTip()));

        window.indicator()->dayRequested(QDate(2027, 7, 21));
        root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
        QCOMPARE(root->home()->state().selectedDate(), QDate(2027, 7, 21));

        root->home()->drawer()->open();
        QTest::mouseClick(root->home()->drawer()->entry(DrawerItem::Indicator), Qt::LeftButton);
        QVERIFY(!SettingsService::app().indicatorOn());
        QVERIFY(!window.indicator());
    }

    // Stored on, the indicator comes with the window.
    void windowStartsWithStoredIndicator()
    {
        writeStore("[indicator]\non=true\n");
        AppState state(QDateTime(QDate(2027, 7, 16), QTime(10, 0)));
        OrvelCalendarWindow window(state);
        window.show();
        QTRY_VERIFY(window.indicator());
        window.indicator()->quitRequested();
        QVERIFY(!window.isVisible());
    }

    // A --background start (the login's autostart) has no window: the resident part shows the
    // indicator itself. Open makes the window, which shows its own, and the resident's gives
    // way: one icon in the panel at any time.
    void residentWithoutWindow()
    {
        writeStore("[indicator]\non=true\n");
        Resident resident;
        LaunchRequest request;
        request.background = true;
        const qsizetype before = m_watcher->items().size();
        QCOMPARE(resident.start(request), std::nullopt);
        QVERIFY(!resident.window());
        QVERIFY(resident.indicator());
        QTRY_COMPARE(m_watcher->items().size(), before + 1);
        QVERIFY(resident.indicator()->trayIcon()->isVisible());

        Q_EMIT resident.indicator()->dayRequested(QDate(2027, 7, 21));
        QVERIFY(resident.window());
        QVERIFY(!resident.indicator());
        QTRY_VERIFY(resident.window()->indicator());
        auto* root = qobject_cast<OrvelCalendar*>(resident.window()->pages()->currentWidget());
        QVERIFY(root);
        QCOMPARE(root->home()->state().selectedDate(), QDate(2027, 7, 21));
        writeStore({});
    }
};

int main(int argc, char** argv)
{
    PanelSession panel;
    session = &panel;
    QApplication app(argc, argv);
    TestPanelIndicator test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panel_indicator.moc"
