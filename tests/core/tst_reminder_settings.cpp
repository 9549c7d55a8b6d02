// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders' settings in the store beside the other settings, and one reminder run over a
// store: what is announced, what is remembered, and what a refusal leaves due.
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Sent = QList<QPair<QString, QString>>; // (summary, body) in the order sent

// The evening before 17 May 2027 (1 Hatia 2030: the first day of an Orvel month and
// Dehva ed Daima), after the default time.
const QDateTime kEve(QDate(2027, 5, 16), QTime(18, 30));
const QString kFirstEn = QStringLiteral("Tomorrow: First day of Orvelic Month");
const QString kFeastEn =
    QStringLiteral("Tomorrow: Dehva ed Daima feast (Birth of John the Baptist)");

// What the application writes for the other settings; reminders must leave it as it is.
const QByteArray kOtherSettings =
    "[General]\ngreg=shamsi, orvel\nlanguage=fa_IR\nwindow=@ByteArray(\\x1\\xd9\\xd0\\xcb)\n";
} // namespace

class TestReminderSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_count = 0;

    QString storeWith(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("store%1.conf").arg(++m_count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the store fixture");
        file.write(content);
        return path;
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void offByDefault()
    {
        const QSettings empty(storeWith({}), QSettings::IniFormat);
        const ReminderChoice choice = ReminderSetting::read(empty);
        QVERIFY(!choice.on);
        QCOMPARE(choice.at, QTime(18, 0));
        QCOMPARE(choice.kinds.size(), 4);
        QVERIFY(choice.shown.isEmpty());
    }

    // Each value read on its own: a damaged one reads as its default and the others still count.
    // Reading never rewrites the file.
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QStringList>("kinds");
        const QStringList all{QStringLiteral("feasts"), QStringLiteral("firsts"),
                              QStringLiteral("minor"), QStringLiteral("major")};
        QTest::newRow("as written")
            << QByteArray("[reminders]\non=true\ntime=06:05\nkinds=major, feasts\n") << true
            << QTime(6, 5) << QStringList{QStringLiteral("major"), QStringLiteral("feasts")};
        QTest::newRow("one kind, off")
            << QByteArray("[reminders]\non=false\nkinds=minor\n") << false << QTime(18, 0)
            << QStringList{QStringLiteral("minor")};
        QTest::newRow("hour out of range, the rest kept")
            << QByteArray("[reminders]\non=true\ntime=24:00\nkinds=firsts\n") << true
            << QTime(18, 0) << QStringList{QStringLiteral("firsts")};
        QTest::newRow("time without its leading zero")
            << QByteArray("[reminders]\non=true\ntime=6:05\n") << true << QTime(18, 0) << all;
        QTest::newRow("time in Persian digits")
            << QByteArray("[reminders]\ntime=\xdb\xb0\xdb\xb6:\xdb\xb0\xdb\xb5\n") << false
            << QTime(18, 0) << all;
        QTest::newRow("on as another word")
            << QByteArray("[reminders]\non=yes\ntime=20:00\n") << false << QTime(20, 0) << all;
        QTest::newRow("on of another type")
            << QByteArray("[reminders]\non=@Rect(1 2 3 4)\ntime=@Size(3 4)\n") << false
            << QTime(18, 0) << all;
        QTest::newRow("an unknown kind spoils the list")
            << QByteArray("[reminders]\non=true\nkinds=feasts, fasts\n") << true << QTime(18, 0)
            << all;
        QTest::newRow("no kind") << QByteArray("[reminders]\non=true\nkinds=@Invalid()\n") << true
                                 << QTime(18, 0) << all;
        QTest::newRow("a key outside the group")
            << QByteArray("[General]\nreminders=true\non=true\n") << false << QTime(18, 0) << all;
        QTest::newRow("garbage after a valid line")
            << QByteArray(
                   "[reminders]\non=true\nkinds=@Variant(\\0\\x7f)\n\x01\x02[[[\n=\"unterminated\n")
            << true << QTime(18, 0) << all;
    }
    void storedValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, on);
        QFETCH(QTime, at);
        QFETCH(QStringList, kinds);
        const QString path = storeWith(content);
        {
            const QSettings store(path, QSettings::IniFormat);
            const ReminderChoice choice = ReminderSetting::read(store);
            QCOMPARE(choice.on, on);
            QCOMPARE(choice.at, at);
            QStringList names;
            for (const OccasionKind kind : choice.kinds)
                names.append(occasionKindName(kind));
            QCOMPARE(names, kinds);
        }
        QCOMPARE(contentOf(path), content);
    }

    // What is written reads back from a new store object, and the calendar order, the language
    // and the window's geometry stay exactly as they were.
    void writesReadBackAndKeepTheOtherSettings()
    {
        const QString path = storeWith(kOtherSettings);
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(ReminderSetting::setOn(true, store));
            QVERIFY(ReminderSetting::setTime(QTime(7, 45), store));
            QVERIFY(ReminderSetting::setKinds(
                {OccasionKind::Major, OccasionKind::Feasts, OccasionKind::Major}, store));
            QVERIFY(ReminderSetting::setShown({QStringLiteral("20270517-feasts-A, b")}, store));
            // Nothing to remind of is no choice: the stored kinds stay.
            QVERIFY(!ReminderSetting::setKinds({}, store));
            QVERIFY(!ReminderSetting::setTime(QTime(), store));
        }
        const QSettings store(path, QSettings::IniFormat);
        const ReminderChoice choice = ReminderSetting::read(store);
        QVERIFY(choice.on);
        QCOMPARE(choice.at, QTime(7, 45));
        QCOMPARE(choice.kinds, (QList<OccasionKind>{OccasionKind::Feasts, OccasionKind::Major}));
        QCOMPARE(choice.shown, QSet<QString>{QStringLiteral("20270517-feasts-A, b")});

        const QSettings original(storeWith(kOtherSettings), QSettings::IniFormat);
        for (const QString& key : {UserSetting::_kCalendarChoose, UserSetting::_kLanguageCode,
                                   UserSetting::_kWindowGeometry})
            QCOMPARE(store.value(key), original.value(key));
    }

    // A run announces each due occasion once, in the language asked for; a second run, and a run
    // in another language, announce nothing. Ids of occasions already past are dropped.
    void announcesOnceAcrossRunsAndLanguages()
    {
        const QString path =
            storeWith("[reminders]\non=true\nshown=20200101-feasts-Old, 20990101-feasts-Later\n");
        Sent sent;
        const ReminderSetting::Notify take = [&sent](const QString& summary, const QString& body) {
            sent.append({summary, body});
            return true;
        };
        {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve, store, u"fa_IR", take), 2);
        }
        const QString title = QStringLiteral("تقویم اورفل");
        QCOMPARE(sent, (Sent{{title, QStringLiteral("فردا: اول ماه اورفل")},
                             {title, QStringLiteral("فردا: دهوا اد دیما (میلاد حضرت یحیی)")}}));

        sent.clear();
        for (const QString& code : {QStringLiteral("fa_IR"), QStringLiteral("en_US")}) {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(3600), store, code, take), 0);
        }
        QVERIFY(sent.isEmpty());

        const QSettings store(path, QSettings::IniFormat);
        const QSet<QString> shown = ReminderSetting::read(store).shown;
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown.contains(QStringLiteral("20990101-feasts-Later")));
        QVERIFY(!shown.contains(QStringLiteral("20200101-feasts-Old")));
    }

    // The kinds and the time chosen are those the run uses: only the feast, and not before the
    // chosen time.
    void runFollowsTheChoice()
    {
        const QString path = storeWith("[reminders]\non=true\ntime=19:00\nkinds=feasts\n");
        Sent sent;
        const ReminderSetting::Notify take = [&sent](const QString& summary, const QString& body) {
            sent.append({summary, body});
            return true;
        };
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US", take), 0);
        QCOMPARE(ReminderSetting::remindNow(kEve.addSecs(30 * 60), store, u"en_US", take), 1);
        QCOMPARE(sent, (Sent{{QStringLiteral("Orvel Calendar"), kFeastEn}}));
    }

    // Reminders off: the notifier is never called and the file is left as it was.
    void offSendsNothing()
    {
        const QByteArray content = kOtherSettings + "[reminders]\non=false\n";
        const QString path = storeWith(content);
        int calls = 0;
        {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                                [&calls](const QString&, const QString&) {
                                                    ++calls;
                                                    return true;
                                                }),
                     0);
        }
        QCOMPARE(calls, 0);
        QCOMPARE(contentOf(path), content);
    }

    // No service: the first refusal ends the run and nothing is remembered, so the next run with
    // a service announces both.
    void refusedStaysDue()
    {
        const QString path = storeWith("[reminders]\non=true\n");
        int asked = 0;
        {
            QSettings store(path, QSettings::IniFormat);
            QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                                [&asked](const QString&, const QString&) {
                                                    ++asked;
                                                    return false;
                                                }),
                     0);
        }
        QCOMPARE(asked, 1);
        QVERIFY(!contentOf(path).contains("shown"));

        QStringList bodies;
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(ReminderSetting::remindNow(kEve, store, u"en_US",
                                            [&bodies](const QString&, const QString& body) {
                                                bodies.append(body);
                                                return true;
                                            }),
                 2);
        QCOMPARE(bodies, (QStringList{kFirstEn, kFeastEn}));
    }
};

QTEST_GUILESS_MAIN(TestReminderSettings)
#include "tst_reminder_settings.moc"
