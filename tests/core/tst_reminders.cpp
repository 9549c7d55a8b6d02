// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder rule on the year's real occasions: the moment a reminder comes, what it says in
// each language, and that each occasion is announced once, across midnight, the five extra days,
// the ends of the Orvel and the Gregorian year, and a change of language.
#include "occasions/reminders.h"
#include "text/lang_text.h"

#include <QTest>

namespace {
const QList<OccasionKind> kAll(kAllOccasionKinds.cbegin(), kAllOccasionKinds.cend());

QDateTime at(const char* isoLocal)
{
    return QDateTime::fromString(QString::fromLatin1(isoLocal), Qt::ISODate);
}

// The ids of the occasions around `day` whose English text contains `part`.
QStringList idsOn(QDate day, const QString& part)
{
    QStringList ids;
    for (const Occasion& o : Occasions::on(day)) {
        if (o.key().contains(part))
            ids.append(Reminders::id(o));
    }
    return ids;
}
} // namespace

class TestReminders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void due_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<OccasionKind>>("kinds");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        const QList<OccasionKind> feasts{OccasionKind::Feasts};
        const QTime six(18, 0);
        const QString kenshi = QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa");

        // Kenshi-u-Zehli on 2024-07-15; Dehva Raba, a month's first day and a minor Mbattal day
        // on 2024-07-16.
        QTest::newRow("a minute early") << at("2024-07-14T17:59:59") << feasts << six
                                        << QStringList() << LangCode::enUS << QStringList();
        QTest::newRow("at the time")
            << at("2024-07-14T18:00") << feasts << six << QStringList() << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: ") + kenshi};
        QTest::newRow("Farsi") << at("2024-07-14T21:00") << feasts << six << QStringList()
                               << LangCode::faIR
                               << QStringList{QStringLiteral("فردا: کنشو زهلی - شروع كراصا")};
        QTest::newRow("already shown")
            << at("2024-07-14T21:00") << feasts << six << idsOn(QDate(2024, 7, 15), kenshi)
            << LangCode::enUS << QStringList();
        // Shown in English, asked again after switching to Farsi: the same occasion.
        QTest::newRow("language changed after it was shown")
            << at("2024-07-14T22:00") << feasts << six << idsOn(QDate(2024, 7, 15), kenshi)
            << LangCode::faIR << QStringList();
        QTest::newRow("missed evening, after midnight")
            << at("2024-07-15T00:01") << feasts << six << QStringList() << LangCode::enUS
            << QStringList{QStringLiteral("Today: ") + kenshi};
        QTest::newRow("missed evening, Arabic, late on the day")
            << at("2024-07-15T12:00") << feasts << QTime(20, 0) << QStringList() << LangCode::ar
            << QStringList{QStringLiteral("اليوم: کنشو زهلی - بداية كراصا")};
        // The next day: Kenshi has passed, Dehva Raba's evening has come; kinds filter.
        QTest::newRow("the day after, before the time")
            << at("2024-07-15T17:00") << feasts << six << idsOn(QDate(2024, 7, 15), kenshi)
            << LangCode::enUS << QStringList();
        QTest::newRow("three kinds on one day, in the month view's order")
            << at("2024-07-15T18:00") << kAll << six << idsOn(QDate(2024, 7, 15), kenshi)
            << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: First day of Orvelic Month"),
                           QStringLiteral("Tomorrow: Dehva Raba feast (The Great feast) - Second "
                                          "day of Kersa"),
                           QStringLiteral("Tomorrow: Minor Mbattal Day")};
        QTest::newRow("minor Mbattal only")
            << at("2024-07-15T18:00") << QList<OccasionKind>{OccasionKind::Minor} << six
            << QStringList() << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: Minor Mbattal Day")};
        QTest::newRow("midnight reminder time")
            << at("2024-07-14T00:00") << feasts << QTime(0, 0) << QStringList() << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: ") + kenshi};
        // The five extra days (2025-03-13..17), then the Orvel new year on 2025-03-18.
        QTest::newRow("extra days: each day its own")
            << at("2025-03-14T18:30") << feasts << six
            << (idsOn(QDate(2025, 3, 13), QStringLiteral("Day 1")) +
                idsOn(QDate(2025, 3, 14), QStringLiteral("Day 2")))
            << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: Parwanaiia (Panja) Feast - Day 3")};
        QTest::newRow("extra days: today's missed, tomorrow's due")
            << at("2025-03-14T18:30") << feasts << six
            << idsOn(QDate(2025, 3, 13), QStringLiteral("Day 1")) << LangCode::enUS
            << QStringList{QStringLiteral("Today: Parwanaiia (Panja) Feast - Day 2"),
                           QStringLiteral("Tomorrow: Parwanaiia (Panja) Feast - Day 3")};
        QTest::newRow("Orvel year's end")
            << at("2025-03-17T19:00") << kAll << six
            << idsOn(QDate(2025, 3, 17), QStringLiteral("Day 5")) << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: First day of Orvelic Month"),
                           QStringLiteral("Tomorrow: Minor Mbattal Day")};
        // 1949-01-01 is the first day of an Orvel month and the Ashorieh day.
        QTest::newRow("Gregorian year's end")
            << at("1948-12-31T18:00") << kAll << six << QStringList() << LangCode::enUS
            << QStringList{QStringLiteral("Tomorrow: First day of Orvelic Month"),
                           QStringLiteral("Tomorrow: The Ashorieh day (AbulHeris)")};
        QTest::newRow("Gregorian year's end, firsts already shown")
            << at("1949-01-01T08:00") << kAll << six
            << idsOn(QDate(1949, 1, 1), QStringLiteral("First day")) << LangCode::enUS
            << QStringList{QStringLiteral("Today: The Ashorieh day (AbulHeris)")};
        QTest::newRow("no kinds chosen") << at("1948-12-31T18:00") << QList<OccasionKind>() << six
                                         << QStringList() << LangCode::enUS << QStringList();
    }
    void due()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<OccasionKind>, kinds);
        QFETCH(QTime, time);
        QFETCH(QStringList, shown);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        const QList<DueReminder> due =
            Reminders::due(now, Reminders::around(now.date()), kinds, time,
                           QSet<QString>(shown.cbegin(), shown.cend()));
        QStringList texts;
        for (const DueReminder& r : due) {
            texts.append(Reminders::announcement(r.occasion, r.today, code));
            QCOMPARE(r.id, Reminders::id(r.occasion));
            QVERIFY(!shown.contains(r.id));
        }
        QCOMPARE(texts, expected);
    }

    // A whole evening and day polled every minute, remembering what was shown: each occasion
    // exactly once, at the first poll at or after its time.
    void eachOccasionOnce()
    {
        QSet<QString> shown;
        QMap<QString, QDateTime> when;
        const QList<OccasionKind> kinds(kAllOccasionKinds.cbegin(), kAllOccasionKinds.cend());
        for (QDateTime now = at("2025-03-12T00:00"); now < at("2025-03-19T00:00");
             now = now.addSecs(60)) {
            for (const DueReminder& r :
                 Reminders::due(now, Reminders::around(now.date()), kinds, QTime(18, 0), shown)) {
                QVERIFY2(!when.contains(r.id), qPrintable(r.id));
                when.insert(r.id, now);
                shown.insert(r.id);
            }
        }
        // The major Mbattal day of 2025-03-12 at the first poll, on its own day; the five extra
        // days and the new year's first day and minor Mbattal day at 18:00 the day before.
        QCOMPARE(when.size(), 1 + 5 + 2);
        for (auto it = when.cbegin(); it != when.cend(); ++it) {
            const QDate day = QDate::fromString(it.key().left(8), u"yyyyMMdd");
            QCOMPARE(it.value(), day == QDate(2025, 3, 12)
                                     ? at("2025-03-12T00:00")
                                     : QDateTime(day.addDays(-1), QTime(18, 0)));
        }
    }

    // One notification a day: the day as the summary in the language and its digits, each
    // occasion on a line in the month view's order; today's late ones before tomorrow's.
    void notices_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected"); // "summary | body" per notification
        QTest::newRow("three on one evening")
            << at("2024-07-15T18:00") << LangCode::enUS
            << QStringList{u"Today, 15 July | Kenshi-u-Zehli feast - Beginning of Kersa"_qs,
                           u"Tomorrow, 16 July | First day of Orvelic Month\nDehva Raba feast "
                           "(The Great feast) - Second day of Kersa\nMinor Mbattal Day"_qs};
        QTest::newRow("Farsi")
            << at("2024-07-15T18:00") << LangCode::faIR
            << QStringList{u"امروز، ۱۵ ژوئیه | کنشو زهلی - شروع كراصا"_qs,
                           u"فردا، ۱۶ ژوئیه | اول ماه اورفل\nدهوا ربا (عید بزرگ) - روز دوم "
                           "كراصا\nروز أمبطل سبک"_qs};
        QTest::newRow("Arabic, across the year's end")
            << at("1948-12-31T18:00") << LangCode::ar
            << QStringList{u"غدًا، ١ كانون الثاني | رأس الشهر\nعاشوریه (ابوالهریس)"_qs};
    }
    void notices()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        const QList<DueReminder> due =
            Reminders::due(now, Reminders::around(now.date()), kAll, QTime(18, 0), {});
        QStringList texts;
        QStringList ids;
        for (const Reminders::Notice& notice : Reminders::notices(due, code)) {
            texts.append(notice.summary + u" | "_qs + notice.body);
            QCOMPARE(notice.ids.size(), notice.body.count(u'\n') + 1);
            ids += notice.ids;
        }
        QCOMPARE(texts, expected);
        // Every due reminder in exactly one notification.
        QCOMPARE(ids.size(), due.size());
        for (const DueReminder& r : due)
            QVERIFY(ids.contains(r.id));
    }

    void icalTrigger_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("18:00") << QTime(18, 0) << QStringLiteral("-PT6H");
        QTest::newRow("18:30") << QTime(18, 30) << QStringLiteral("-PT5H30M");
        QTest::newRow("23:59") << QTime(23, 59) << QStringLiteral("-PT1M");
        QTest::newRow("00:00") << QTime(0, 0) << QStringLiteral("-P1D");
        QTest::newRow("00:01") << QTime(0, 1) << QStringLiteral("-PT23H59M");
    }
    void icalTrigger()
    {
        QFETCH(QTime, time);
        QFETCH(QString, trigger);
        QCOMPARE(Reminders::icalTrigger(time), trigger);
    }

    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time"); // invalid: refused
        QTest::newRow("ASCII") << QStringLiteral("18:00") << QTime(18, 0);
        QTest::newRow("one-digit hour") << QStringLiteral("7:05") << QTime(7, 5);
        QTest::newRow("Persian digits") << QStringLiteral("۱۸:۳۰") << QTime(18, 30);
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("٠٠:٠٠") << QTime(0, 0);
        QTest::newRow("24:00") << QStringLiteral("24:00") << QTime();
        QTest::newRow("minute 60") << QStringLiteral("12:60") << QTime();
        QTest::newRow("one-digit minute") << QStringLiteral("12:5") << QTime();
        QTest::newRow("seconds") << QStringLiteral("12:00:00") << QTime();
        QTest::newRow("empty") << QString() << QTime();
        QTest::newRow("sign") << QStringLiteral("-1:00") << QTime();
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(Reminders::parseTime(text).value_or(QTime()), time);
    }
};

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
