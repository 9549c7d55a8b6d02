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
using Sent = QList<std::pair<QString, QString>>;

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

    // The whole run: on by default with reminders, announced once whatever the language, and
    // silent when turned off.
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
        Sent sent;
        const ReminderSetting::Notify take = [&sent](const QString& summary, const QString& body) {
            sent.append({summary, body});
            return true;
        };
        // 2024-07-16 is also the first day of Daula: the month's first day comes first.
        {
            QSettings store(settings, QSettings::IniFormat);
            QVERIFY(ReminderSetting::read(store).family);
            QCOMPARE(ReminderSetting::remindNow(at("2024-07-15T18:30"), store, u"fa_IR", take,
                                                familyPath),
                     2);
        }
        QCOMPARE(
            sent.last(),
            (std::pair{
                QStringLiteral("تقویم اورفل"),
                QStringLiteral(
                    "فردا: Grandmother: چهل‌ویکمین سالگرد درگذشت")}));
        sent.clear();
        {
            QSettings store(settings, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(at("2024-07-16T08:00"), store, u"en_US", take,
                                                familyPath),
                     0);
        }
        // Turned off, a date of the next year is not announced either.
        {
            QSettings store(settings, QSettings::IniFormat);
            QVERIFY(ReminderSetting::setFamily(false, store));
            QVERIFY(!ReminderSetting::read(store).family);
            QCOMPARE(ReminderSetting::remindNow(at("2025-07-15T18:30"), store, u"en_US", take,
                                                familyPath),
                     1); // the month's first day alone
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().second.contains(QStringLiteral("Grandmother")));
    }
};

QTEST_GUILESS_MAIN(TestFamilyReminders)
#include "tst_family_reminders.moc"
