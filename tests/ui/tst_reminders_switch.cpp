// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders' switch in the drawer, driven as a user drives it: the dialog that turns
// reminders on, the settings and the autostart entry it writes, the switch turning them off and
// removing the entry, refusals that leave everything off, and the drawer still holding every
// entry at a low window.
#include "dialogs/reminder_dialog.h"
#include "family/family_texts.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/reminder_autostart.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
struct Screen
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    Screen(const QString& lang, QSize size = QSize(1100, 900))
        : state(QDateTime(QDate(2024, 6, 10), QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        state.calenderKind.display = QList<CalendarId>{CalendarId::Orvel, CalendarId::Greg};
        state.clock = [] { return QDate(2024, 6, 10); };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }
    MyHomePage* home() const
    {
        return qobject_cast<OrvelCalendar*>(window->pages()->currentWidget())->home();
    }
    DrawerEntry* entry() const { return home()->drawer()->entry(DrawerItem::Reminders); }
    // Opens the drawer and clicks the switch.
    void clickSwitch() const
    {
        home()->drawer()->open();
        QTest::mouseClick(entry(), Qt::LeftButton);
    }
    ReminderDialog* dialog() const { return home()->findChild<ReminderDialog*>(); }
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Typed one key at a time, as a Persian or Arabic keyboard sends it (QTest::keyClicks takes
// Latin-1 only), over what the field held.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

bool isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}
} // namespace

class TestRemindersSwitch : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings m_settings;

    // Nothing stored about reminders and no entry: each test starts with reminders off.
    void resetReminders()
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore();
        QVERIFY(store);
        store->remove(QStringLiteral("reminders"));
        store->sync();
        QFile::remove(ReminderAutostart::path());
        QDir(QFileInfo(ReminderAutostart::path()).absolutePath()).removeRecursively();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_settings.install(QStringLiteral("Orvel Reminders Test"))); }
    void init() { resetReminders(); }

    // On through the dialog (a time in the language's digits, two kinds), off through the switch,
    // in the three languages.
    void turnOnThenOff_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("time");
        QTest::newRow("English") << LangCode::enUS << QStringLiteral("Reminders")
                                 << QStringLiteral("19:30");
        QTest::newRow("Farsi") << LangCode::faIR << QStringLiteral("یادآوری‌ها")
                               << QStringLiteral("۱۹:۳۰");
        QTest::newRow("Arabic") << LangCode::ar << QStringLiteral("التذكيرات")
                                << QStringLiteral("١٩:٣٠");
    }
    void turnOnThenOff()
    {
        QFETCH(QString, lang);
        QFETCH(QString, label);
        QFETCH(QString, time);
        Screen s(lang);
        QCOMPARE(s.entry()->accessibleName(), label);
        QVERIFY(s.entry()->isCheckable());
        QVERIFY(!s.entry()->isChecked());

        s.clickSwitch();
        ReminderDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QVERIFY(!s.entry()->isChecked()); // not on before the dialog says so
        QCOMPARE(dialog->windowTitle(), label);
        typeInto(dialog->timeField(), time);
        dialog->kindBoxes().at(int(OccasionKind::Firsts))->setChecked(false);
        dialog->kindBoxes().at(int(OccasionKind::Minor))->setChecked(false);
        // Family anniversaries: on by default, in the window's language, chosen like the rest.
        QVERIFY(dialog->familyBox()->isChecked());
        QCOMPARE(dialog->familyBox()->text(), FamilyTexts::title(lang));
        dialog->familyBox()->setChecked(false);
        QTest::mouseClick(dialog->turnOnButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.dialog());
        QVERIFY(s.entry()->isChecked());

        const ReminderChoice choice = ReminderSetting::read();
        QVERIFY(choice.on);
        QCOMPARE(choice.at, QTime(19, 30));
        QCOMPARE(choice.kinds, (QList<OccasionKind>{OccasionKind::Feasts, OccasionKind::Major}));
        QVERIFY(!choice.family);
        const QString entryPath = ReminderAutostart::path();
        QVERIFY(entryPath.startsWith(m_settings.path() + QStringLiteral("/autostart/")));
        const QByteArray entry = contentOf(entryPath);
        QVERIFY2(entry.contains("\nExec=orvel-calendar --background\n"), entry.constData());
        // Skipped by the session once the program is gone.
        QVERIFY2(entry.contains("\nTryExec=orvel-calendar\n"), entry.constData());
        const QString validate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validate.isEmpty()) {
            QProcess check;
            check.start(validate, {entryPath});
            QVERIFY(check.waitForFinished());
            QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
        }

        // A new window shows the switch on; its click turns reminders off and removes the entry.
        Screen again(lang);
        QVERIFY(again.entry()->isChecked());
        again.clickSwitch();
        QVERIFY(!again.dialog());
        QVERIFY(!again.entry()->isChecked());
        QVERIFY(!ReminderSetting::read().on);
        QVERIFY(!QFileInfo::exists(entryPath));
        // The time and kinds stay for the next time they are turned on.
        QCOMPARE(ReminderSetting::read().at, QTime(19, 30));
    }

    // A time or kinds that cannot be used, a cancel, and an entry that cannot be written leave
    // reminders off with no entry; the dialog says why and stays open.
    void refusalsLeaveRemindersOff_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("noKinds");
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<QString>("message"); // part of the message, English
        QTest::newRow("hour 24") << QStringLiteral("24:00") << false << false
                                 << QStringLiteral("HH:MM");
        QTest::newRow("not a time")
            << QStringLiteral("6pm") << false << false << QStringLiteral("HH:MM");
        QTest::newRow("no kind") << QStringLiteral("18:00") << true << false
                                 << QStringLiteral("at least one kind");
        QTest::newRow("autostart folder is a file")
            << QStringLiteral("18:00") << false << true << QStringLiteral("Reminders stay off");
    }
    void refusalsLeaveRemindersOff()
    {
        QFETCH(QString, time);
        QFETCH(bool, noKinds);
        QFETCH(bool, folderIsAFile);
        QFETCH(QString, message);
        const QString folder = QFileInfo(ReminderAutostart::path()).absolutePath();
        if (folderIsAFile) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Screen s(LangCode::enUS);
        s.clickSwitch();
        ReminderDialog* dialog = s.dialog();
        QVERIFY(dialog);
        typeInto(dialog->timeField(), time);
        if (noKinds) {
            for (QCheckBox* box : dialog->kindBoxes())
                box->setChecked(false);
        }
        QTest::mouseClick(dialog->turnOnButton(), Qt::LeftButton);
        QVERIFY(s.dialog());
        QVERIFY(dialog->messageLabel()->isVisibleTo(dialog));
        QVERIFY2(dialog->messageLabel()->text().contains(message),
                 qPrintable(dialog->messageLabel()->text()));
        QVERIFY(!ReminderSetting::read().on);
        QVERIFY(!QFileInfo(ReminderAutostart::path()).isFile());
        QVERIFY(!s.entry()->isChecked());

        dialog->reject();
        QTRY_VERIFY(!s.dialog());
        QVERIFY(!ReminderSetting::read().on);
        QVERIFY(!s.entry()->isChecked());
        if (folderIsAFile)
            QVERIFY(QFile::remove(folder));
    }

    // A link in the entry's place is replaced by the entry and removed when reminders go off; the
    // file it pointed to is never written or removed.
    void linkInPlaceIsNotFollowed()
    {
        const QString outside = m_settings.path() + QStringLiteral("/outside.desktop");
        {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep");
        }
        QVERIFY(QDir().mkpath(QFileInfo(ReminderAutostart::path()).absolutePath()));
        QVERIFY(QFile::link(outside, ReminderAutostart::path()));

        Screen s(LangCode::enUS);
        s.clickSwitch();
        QVERIFY(s.dialog());
        QTest::mouseClick(s.dialog()->turnOnButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.dialog());
        QVERIFY(!isLink(ReminderAutostart::path()));
        QVERIFY(contentOf(ReminderAutostart::path()).startsWith("[Desktop Entry]"));
        QCOMPARE(contentOf(outside), QByteArray("keep"));

        QVERIFY(QFile::remove(ReminderAutostart::path()));
        QVERIFY(QFile::link(outside, ReminderAutostart::path()));
        s.clickSwitch();
        QVERIFY(!ReminderSetting::read().on);
        QVERIFY(!QFileInfo::exists(ReminderAutostart::path()) &&
                !isLink(ReminderAutostart::path()));
        QCOMPARE(contentOf(outside), QByteArray("keep"));
    }

    // With the switch, every drawer entry is still whole on the panel, in a narrow and a wide
    // window, tall and low.
    void drawerHoldsEveryEntry_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        for (const QString& lang : {LangCode::enUS, LangCode::faIR, LangCode::ar}) {
            for (const QSize size :
                 {QSize(360, 700), QSize(360, 360), QSize(1100, 700), QSize(1100, 360)})
                QTest::addRow("%s %dx%d", qPrintable(lang), size.width(), size.height())
                    << lang << size;
        }
    }
    void drawerHoldsEveryEntry()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        Screen s(lang, size);
        DrawerPanel* drawer = s.home()->drawer();
        drawer->open();
        QTRY_VERIFY(drawer->isOpen());
        const QRect panel = drawer->rect();
        const QList<DrawerEntry*> entries = drawer->items();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QRect r = entries.at(i)->geometry();
            QVERIFY2(panel.contains(r), qPrintable(QStringLiteral("entry %1 at %2,%3 %4x%5 of %6")
                                                       .arg(i)
                                                       .arg(r.x())
                                                       .arg(r.y())
                                                       .arg(r.width())
                                                       .arg(r.height())
                                                       .arg(panel.height())));
            if (i > 0)
                QVERIFY(r.top() >= entries.at(i - 1)->geometry().bottom());
        }
    }
};

QTEST_MAIN(TestRemindersSwitch)
#include "tst_reminders_switch.moc"
