// SPDX-License-Identifier: GPL-3.0-or-later
// Family anniversaries in the reminders: the evening before at the chosen time or on the day
// itself when the evening was missed, each once, in the language of the run, and none when the
// family kind is turned off.
#include "family/family_store.h"
#include "settings/family_reminders.h"
#include "settings/reminder_settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
FamilyDate grandmother()
{
    // 1 Daula, Yahya 1986: the 41st remembrance falls on 2024-07-16.
    FamilyDate f;
    f.id = 7;
    f.name = QStringLiteral("Grandmother");
    f.kind = FamilyKind::Death;
    f.date = QDate(2024, 7, 16).addDays(-41 * 365);
    f.given = CalendarId::Orvel;
    f.keep = CalendarId::Orvel;
    return f;
}

QDateTime at(const char* isoLocal)
{
    return QDateTime::fromString(QString::fromLatin1(isoLocal), Qt::ISODate);
}
} // namespace

class TestFamilyReminders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void due_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("expected"); // ids, "today" marked with a trailing "!"
        const QString id = QStringLiteral("20240716-family-7");
        QTest::newRow("a minute early") << at("2024-07-15T17:59") << QStringList() << QStringList();
        QTest::newRow("at the time") << at("2024-07-15T18:00") << QStringList() << QStringList{id};
        QTest::newRow("evening missed")
            << at("2024-07-16T09:00") << QStringList() << QStringList{id + u'!'};
        QTest::newRow("already shown")
            << at("2024-07-16T09:00") << QStringList{id} << QStringList();
        QTest::newRow("the day after") << at("2024-07-17T00:00") << QStringList() << QStringList();
        QTest::newRow("two days before")
            << at("2024-07-14T20:00") << QStringList() << QStringList();
    }
    void due()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, expected);
        QCOMPARE(FamilyCalendar::toCalendar(CalendarId::Orvel, grandmother().date),
                 (CalendarDate{1986, 5, 1}));
        QCOMPARE(Anniversaries::on(grandmother(), QDate(2024, 7, 16)), 41);
        QStringList ids;
        for (const DueFamilyReminder& r : FamilyReminders::due(
                 now, {grandmother()}, QTime(18, 0), QSet<QString>(shown.begin(), shown.end())))
            ids.append(r.id + (r.today ? QStringLiteral("!") : QString()));
        QCOMPARE(ids, expected);
    }

    // The whole run: on by default with reminders, joined to the occasions of the same day in
    // one notification, announced once whatever the language, and silent when turned off.
    void remindNow()
    {
        QTemporaryDir dir;
        const QString familyPath = dir.filePath(QStringLiteral("family.sqlite"));
        {
            FamilyStore family(familyPath, FamilyStore::Mode::ReadWrite);
            FamilyDate date = grandmother();
            date.id = 0;
            QVERIFY(family.add(date));
        }
        const QString settings = dir.filePath(QStringLiteral("settings.conf"));
        {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only the months' first days chosen among the occasions; the family kind stays on.
            file.write("[reminders]\non=true\nkinds=firsts\n");
        }
        QList<Reminders::Notice> sent;
        const ReminderSetting::Notify take = [&sent](const Reminders::Notice& notice) {
            sent.append(notice);
            return true;
        };
        // 2024-07-16 is also the first day of Daula: one notification for the day, the month's
        // first day first.
        {
            QSettings store(settings, QSettings::IniFormat);
            QVERIFY(ReminderSetting::read(store).family);
            const ReminderSetting::RemindOutcome outcome = ReminderSetting::remindNow(
                at("2024-07-15T18:30"), store, u"fa_IR", take, familyPath);
            QCOMPARE(outcome.status, RemindStatus::Sent);
            QCOMPARE(outcome.sent, 1);
        }
        QCOMPARE(sent.size(), 1);
        const Reminders::Notice& notice = sent.first();
        QCOMPARE(notice.day, QDate(2024, 7, 16));
        QCOMPARE(notice.summary, Reminders::dayTitle(QDate(2024, 7, 16), false, u"fa_IR"));
        QCOMPARE(notice.appName, QStringLiteral("تقویم اورفل"));
        const QStringList lines = notice.body.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last(),
                 QStringLiteral("Grandmother: چهل‌ویکمین سالگرد درگذشت"));
        QCOMPARE(notice.ids.size(), 2);
        QVERIFY(notice.ids.last().startsWith(u"20240716-family-"));
        {
            // Remembered in the store, with the occasion's id: the next morning has nothing due.
            QSettings store(settings, QSettings::IniFormat);
            const QSet<QString> shown = ReminderSetting::read(store).shown;
            QCOMPARE(shown, QSet<QString>(notice.ids.begin(), notice.ids.end()));
            QCOMPARE(ReminderSetting::remindNow(at("2024-07-16T08:00"), store, u"en_US", take,
                                                familyPath)
                         .status,
                     RemindStatus::NothingDue);
        }
        QCOMPARE(sent.size(), 1);
        sent.clear();
        // Missed in the evening, the anniversary is still given on its day, after the feast of the
        // same day. (Another settings file: this process never shows again what it has shown.)
        {
            QFile file(dir.filePath(QStringLiteral("other.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[reminders]\non=true\nkinds=feasts\n");
        }
        {
            QSettings store(dir.filePath(QStringLiteral("other.conf")), QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(at("2024-07-16T09:00"), store, u"en_US", take,
                                                familyPath)
                         .sent,
                     1);
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().summary, Reminders::dayTitle(QDate(2024, 7, 16), true, u"en_US"));
        const QList<DueFamilyReminder> due =
            FamilyReminders::due(at("2024-07-16T09:00"), {grandmother()}, QTime(18, 0), {});
        QCOMPARE(due.size(), 1);
        QCOMPARE(sent.first().body.split(u'\n').last(), due.first().item.textIn(u"en_US"));
        QVERIFY(sent.first().ids.last().startsWith(u"20240716-family-"));
        sent.clear();
        // Turned off, a date of the next year is not announced either.
        {
            QSettings store(settings, QSettings::IniFormat);
            QVERIFY(ReminderSetting::setKinds({OccasionKind::Firsts}, store));
            QVERIFY(ReminderSetting::setFamily(false, store));
            QVERIFY(!ReminderSetting::read(store).family);
            QCOMPARE(ReminderSetting::remindNow(at("2025-07-15T18:30"), store, u"en_US", take,
                                                familyPath)
                         .sent,
                     1); // the month's first day alone
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().body.contains(QStringLiteral("Grandmother")));
        QCOMPARE(sent.first().ids.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFamilyReminders)
#include "tst_family_reminders.moc"
