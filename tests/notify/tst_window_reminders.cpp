// SPDX-License-Identifier: GPL-3.0-or-later
// The window's minute check over a private session bus and a fake notification service: it
// never waits for the service (a slow one's answer still counts), a click on its notification
// opens the day, and when what is sent cannot be remembered it sends nothing and says so once.
#include "desktop_notifier.h"
#include "fake_notifications.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"
#include "widgets/message_dialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The evening before 17 May 2027 (the first day of an Orvel month and Dehva ed Daima).
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));
} // namespace

class TestWindowReminders : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;
    QTemporaryDir m_runtime;
    PrivateBus m_bus;
    FakeNotifications* m_fake = nullptr;

    // The window on the store `content`, its clock at `now`, its notifier on the private bus.
    std::unique_ptr<OrvelCalendarWindow> window(AppState& state, const QByteArray& content,
                                                const QDateTime& now)
    {
        QFile::remove(UserSetting::storePath());
        QFile file(UserSetting::storePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the store fixture");
        file.close();
        auto result = std::make_unique<OrvelCalendarWindow>(state);
        result->setClock([now] { return now; });
        result->setNotifier(std::make_unique<DesktopNotifier>(QStringLiteral("client")));
        result->show();
        return result;
    }
    static int visibleMessages(QWidget* window)
    {
        int count = 0;
        for (const MessageDialog* dialog : window->findChildren<MessageDialog*>())
            count += dialog->isVisible() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.install(QStringLiteral("Orvel Window Reminders Test")));
        QVERIFY(QDir().mkpath(QFileInfo(UserSetting::storePath()).path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QString why;
        if (!m_bus.start(&why))
            QSKIP(qPrintable(why));
        m_fake = m_bus.fake;
    }

    // A service that takes its time: the check returns at once (the window keeps painting and
    // taking keys), a check meanwhile sends nothing again, and the late answer is remembered.
    // Then a click on the notification opens its day from another screen.
    void slowServiceThenClick()
    {
        AppState state(QDateTime(QDate(2027, 5, 1), QTime(10, 0)));
        auto win = window(state, "[reminders]\non=true\n", kEve);
        m_fake->setReplyDelay(1500);
        QElapsedTimer clock;
        clock.start();
        win->remindNow();
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(win->remindersPending());
        win->remindNow();
        QTRY_VERIFY_WITH_TIMEOUT(!win->remindersPending(), 10000);
        const QList<Received> received = m_fake->take();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().summary, QStringLiteral("Tomorrow, 17 May"));
        const std::unique_ptr<QSettings> store = UserSetting::openStore();
        QCOMPARE(ReminderSetting::read(*store).shown.size(), 2);

        // The click, with help open over the month view.
        QVERIFY(win->openScreen(DrawerItem::Help));
        QVERIFY(PrivateBus::click(m_fake->lastId()));
        QTRY_VERIFY(qobject_cast<OrvelCalendar*>(win->pages()->currentWidget()));
        auto* root = qobject_cast<OrvelCalendar*>(win->pages()->currentWidget());
        QTRY_COMPARE(root->home()->state().selectedDate(), QDate(2027, 5, 17));
        m_fake->setReplyDelay(0);
    }

    // A settings file that the remembered list would push past the size the program reads (a
    // read-only one is the same case, but not for root): nothing sent at any check, the file
    // left as it was, and one message that says why, naming the file.
    void pausedSaidOnce()
    {
        AppState state(QDateTime(QDate(2027, 5, 1), QTime(10, 0)));
        QByteArray content = "[reminders]\non=true\n[padding]\nbytes=";
        content += QByteArray(UserSetting::kMaxStoreBytes - 100 - content.size(), 'x') + '\n';
        // Another evening than the test above's: this process remembers what it has shown.
        auto win = window(state, content, QDateTime(QDate(2024, 7, 14), QTime(18, 30)));
        for (int minute = 0; minute < 3; ++minute) {
            win->remindNow();
            QTRY_VERIFY(!win->remindersPending());
        }
        QVERIFY(m_fake->take().isEmpty());
        QFile file(UserSetting::storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QTRY_COMPARE(visibleMessages(win.get()), 1);
        const MessageDialog* message = win->findChild<MessageDialog*>();
        QVERIFY2(message->text().startsWith(u"Reminders are paused"_qs) &&
                     message->text().contains(UserSetting::storePath()),
                 qPrintable(message->text()));
    }
};

QTEST_MAIN(TestWindowReminders)
#include "tst_window_reminders.moc"
