// SPDX-License-Identifier: GPL-3.0-or-later
// The day texts of the command-line companion: a date in the three calendars with its
// occasions, as text in each language and as JSON, and the occasions of a span of days.
#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "companion/day_report.h"
#include "text/lang_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the companion's day output. DayFacts::of turns a QDate, optionally with a
// CalendarRegistry that holds a lunar adjustment, into the facts of one day. DayReport then
// renders those facts either as aligned text for a language code or as a JSON object.
// Occasions::on and Occasions::between return the occasions of one day or of a span, and one test
// compares a span with the year builders used by the month view. Each data function feeds rows to
// the test slot of the same name, and QTest runs that slot once per row.
class TestCompanionDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 16 July 2024 is 1 Daula (a month start, the Great feast and a minor Mbattal day) and
    // 26 Tir 1403; 15 March 2024 is the third extra day; 2 January 2025 has nothing.
    void wholeText_data()
    {
        // Each row pairs a date and a language code with the whole expected text, so column
        // padding, native digits and the blank line before the occasions are all checked.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Great feast, English")
            << QDate(2024, 7, 16) << LangCode::enUS
            << QStringLiteral("Orvel Date:      1 Daula   Yahyaiee 2027   Adam 445394\n"
                              "Solar Date:      26 Tir 1403\n"
                              "Gregorian Date:  Tuesday 16 July 2024\n"
                              "Hijri Date:      9 Muharram 1446\n"
                              "\n"
                              "First day of Orvelic Month\n"
                              "Dehva Raba feast (The Great feast) - Second day of Kersa\n"
                              "Minor Mbattal Day\n");
        QTest::newRow("Great feast, Farsi")
            << QDate(2024, 7, 16) << LangCode::faIR
            << QStringLiteral(
                   "تاریخ اورفل:   ۱ دولا   ح یحیی ۲۰۲۷   ح آدم ۴۴۵۳۹۴\n"
                   "تاریخ شمسی:    ۲۶ تیر ۱۴۰۳\n"
                   "تاریخ میلادی:  سه‌شنبه ۱۶ ژوئیهٔ ۲۰۲۴\n"
                   "تاریخ قمری:    ۹ محرم ۱۴۴۶\n"
                   "\n"
                   "اول ماه اورفل\n"
                   "دهوا ربا (عید بزرگ) - روز دوم كراصا\n"
                   "روز أمبطل سبک\n");
        QTest::newRow("Great feast, Arabic")
            << QDate(2024, 7, 16) << LangCode::ar
            << QStringLiteral("التاريخ الاورفل:   ١ دولا   ن یحیی ٢٠٢٧   ن آدم ٤٤٥٣٩٤\n"
                              "التاريخ الشمسية:   ٢٦ تیر ١٤٠٣\n"
                              "التاريخ المیلادی:  الثلاثاء ١٦ تموز ٢٠٢٤\n"
                              "التاريخ الهجري:    ٩ محرم ١٤٤٦\n"
                              "\n"
                              "رأس الشهر\n"
                              "دهوا ربا (عید الکبیر) -  كراصا یوم ثانی\n"
                              "یوم مبطل خفیف\n");
        QTest::newRow("extra day")
            << QDate(2024, 3, 15) << LangCode::enUS
            << QStringLiteral("Orvel Date:      3 Panja   Yahyaiee 2026   Adam 445393\n"
                              "Solar Date:      25 Esfand 1402\n"
                              "Gregorian Date:  Friday 15 March 2024\n"
                              "Hijri Date:      5 Ramadan 1445\n"
                              "\n"
                              "Parwanaiia (Panja) Feast - Day 3\n");
        // A day with no occasion ends right after the Hijri line, with no blank separator line.
        QTest::newRow("no occasion")
            << QDate(2025, 1, 2) << LangCode::enUS
            << QStringLiteral("Orvel Date:      21 Sartana   Yahyaiee 2027   Adam 445394\n"
                              "Solar Date:      13 Dey 1403\n"
                              "Gregorian Date:  Thursday 2 January 2025\n"
                              "Hijri Date:      2 Rajab 1446\n");
    }
    void wholeText()
    {
        QFETCH(QDate, date);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // The whole string is compared, so any change in padding or line order, in any language,
        // fails its row.
        QCOMPARE(DayReport::text(DayFacts::of(date), code), expected);
    }

    void jsonHoldsTheFacts()
    {
        // The Farsi code makes names and the weekday come back localised, while the JSON keys stay
        // in English.
        const QJsonObject json = DayReport::json(DayFacts::of(QDate(2024, 7, 16)), LangCode::faIR);
        // Through the serialised form, as a script reads it.
        QJsonParseError error;
        // Serialising and parsing again checks that the object survives the text form; the parse
        // error is checked next.
        const QJsonObject day =
            QJsonDocument::fromJson(QJsonDocument(json).toJson(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(day.value(u"date").toString(), QStringLiteral("2024-07-16"));
        QCOMPARE(day.value(u"lang").toString(), QStringLiteral("fa_IR"));
        const QJsonObject orvel = day.value(u"orvel").toObject();
        QCOMPARE(orvel.value(u"day").toInt(), 1);
        // Daula is month 5 in the facts, and day and month are plain integers rather than
        // localised text.
        QCOMPARE(orvel.value(u"month").toInt(), 5);
        QCOMPARE(orvel.value(u"monthName").toString(), QStringLiteral("دولا"));
        QCOMPARE(orvel.value(u"yahyaYear").toInt(), 2027);
        QCOMPARE(orvel.value(u"adamYear").toInt(), 445394);
        const QJsonObject shamsi = day.value(u"shamsi").toObject();
        // Shamsi dates use year-month-day with zero padding and Latin digits, even under the Farsi
        // code.
        QCOMPARE(shamsi.value(u"date").toString(), QStringLiteral("1403-04-26"));
        QCOMPARE(shamsi.value(u"monthName").toString(), QStringLiteral("تیر"));
        QCOMPARE(day.value(u"gregorian").toObject().value(u"weekday").toString(),
                 QStringLiteral("سه‌شنبه"));
        const QJsonArray items = day.value(u"items").toArray();
        // The three items follow the order of the occasion lines in the text form: month start,
        // then feast, then the minor day.
        QCOMPARE(items.size(), 3);
        QStringList kinds;
        for (const QJsonValue& item : items)
            kinds.append(item.toObject().value(u"kind").toString());
        QCOMPARE(kinds, (QStringList{QStringLiteral("firsts"), QStringLiteral("feasts"),
                                     QStringLiteral("minor")}));
        QCOMPARE(items.at(1).toObject().value(u"text").toString(),
                 QStringLiteral("دهوا ربا (عید بزرگ) - روز دوم كراصا"));
        // The text is localised, but the key stays the English text, so a script can match an
        // occasion whatever the language.
        QCOMPARE(items.at(1).toObject().value(u"key").toString(),
                 QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa"));
        const QJsonObject hijri = day.value(u"hijri").toObject();
        QCOMPARE(hijri.value(u"date").toString(), QStringLiteral("1446-01-09"));
        QCOMPARE(hijri.value(u"year").toInt(), 1446);
        QCOMPARE(hijri.value(u"month").toInt(), 1);
        QCOMPARE(hijri.value(u"day").toInt(), 9);
        QCOMPARE(hijri.value(u"monthName").toString(), QStringLiteral("محرم"));
        // The lunar text uses Persian digits under fa_IR, while the date field beside it keeps
        // Latin digits.
        QCOMPARE(hijri.value(u"text").toString(), QStringLiteral("۹ محرم ۱۴۴۶"));
        // The lunar era begins on 19 July 622: no lunar date the day before, in either form.
        const DayFacts before = DayFacts::of(QDate(622, 7, 18));
        QVERIFY(!DayReport::json(before, LangCode::enUS).contains(u"hijri"_s));
        QVERIFY(!DayReport::text(before, LangCode::enUS).contains(u"Hijri"_s));
        // The first day of the lunar era reports 0001-01-01, with the year padded to four digits.
        QCOMPARE(DayReport::json(DayFacts::of(QDate(622, 7, 19)), LangCode::enUS)
                     .value(u"hijri"_s)
                     .toObject()
                     .value(u"date"_s)
                     .toString(),
                 u"0001-01-01"_s);
    }

    // The stored adjustment moves the lunar date and nothing else of the day.
    void adjustmentMovesOnlyTheLunarDate_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("lunar");
        // The adjustment is subtracted from the lunar day: unadjusted 16 July 2024 is 1446-01-09,
        // so -2 gives the 11th and +1 gives the 8th.
        QTest::newRow("-2") << -2 << QStringLiteral("1446-01-11");
        QTest::newRow("-1") << -1 << QStringLiteral("1446-01-10");
        QTest::newRow("+1") << 1 << QStringLiteral("1446-01-08");
        QTest::newRow("+2") << 2 << QStringLiteral("1446-01-07");
    }
    void adjustmentMovesOnlyTheLunarDate()
    {
        QFETCH(int, days);
        QFETCH(QString, lunar);
        const QDate date(2024, 7, 16);
        QJsonObject plain = DayReport::json(DayFacts::of(date), LangCode::enUS);
        QJsonObject moved =
            DayReport::json(DayFacts::of(date, CalendarRegistry(days)), LangCode::enUS);
        QCOMPARE(moved.value(u"hijri").toObject().value(u"date").toString(), lunar);
        // Dropping the hijri member from both objects makes the equality check cover every other
        // field, including the Orvel, Shamsi and Gregorian dates and the items.
        plain.remove(u"hijri"_s);
        moved.remove(u"hijri"_s);
        QCOMPARE(moved, plain);
    }

    // A span converts each day on its own; over a whole year it must hold what the year
    // placement of the month view holds (the two are computed independently), and its spans
    // may cross Gregorian years: 1952 starts and ends with a month start and the Ashorieh day.
    void spanAgreesWithTheYearPlacement_data()
    {
        QTest::addColumn<int>("year");
        // 1952 is the year whose span starts and ends with a month start and the Ashorieh day, as
        // the comment above says.
        for (int year : {1952, 2024, 2072, 2100})
            QTest::addRow("%d", year) << year;
    }
    void spanAgreesWithTheYearPlacement()
    {
        QFETCH(int, year);
        // The span runs from 20 December of the previous year to 10 January of the next, so it
        // crosses both Gregorian year boundaries.
        const QMap<QDate, QList<Occasion>> span =
            Occasions::between(QDate(year - 1, 12, 20), QDate(year + 1, 1, 10));
        const DayEntries entries = OrvelEventssBuilder::forWholeYear(year);
        const FirstDayMarks firsts = OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year);
        int checked = 0;
        for (auto it = span.cbegin(); it != span.cend(); ++it) {
            // Only days of the tested year are compared, because the builders place occasions for
            // that year alone.
            if (it.key().year() != year)
                continue;
            QList<LangText> expected;
            // The month-start record comes first, followed by the year entries in builder order;
            // the span must give its texts in this same order.
            if (firsts.contains(it.key()))
                expected.append(firsts.value(it.key()).record);
            for (const DayItem& item : entries.value(it.key()))
                expected.append(recordOf(item));
            QList<LangText> texts;
            for (const Occasion& occasion : it.value())
                texts.append(occasion.text);
            QCOMPARE(texts, expected);
            ++checked;
        }
        // The union of entry days and month-start days is the set of days the builders fill.
        // Matching its size against the count of checked span days means the span neither adds nor
        // drops a day of the year.
        QSet<QDate> days(entries.keyBegin(), entries.keyEnd());
        for (auto it = firsts.keyBegin(); it != firsts.keyEnd(); ++it)
            days.insert(*it);
        QCOMPARE(checked, days.size());
        // The days of the neighbouring years are there too.
        QVERIFY(span.firstKey().year() == year - 1 || span.lastKey().year() == year + 1);
    }

    void kindsOfADay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<OccasionKind>>("kinds");
        // A month start is listed before the other kinds of the same day.
        QTest::newRow("1 Qaina") << QDate(2024, 3, 18)
                                 << QList<OccasionKind>{OccasionKind::Firsts, OccasionKind::Minor};
        QTest::newRow("Sheshian day 1")
            << QDate(2024, 7, 21) << QList<OccasionKind>{OccasionKind::Feasts, OccasionKind::Major};
        // 13 March 2024 is the first extra day: a feast, but not a month start.
        QTest::newRow("first extra day, no month start")
            << QDate(2024, 3, 13) << QList<OccasionKind>{OccasionKind::Feasts};
        QTest::newRow("nothing") << QDate(2024, 3, 19) << QList<OccasionKind>{};
    }
    void kindsOfADay()
    {
        QFETCH(QDate, date);
        QFETCH(QList<OccasionKind>, kinds);
        QList<OccasionKind> got;
        for (const Occasion& occasion : Occasions::on(date)) {
            // Each occasion carries the date it was asked for, so callers can group occasions by
            // day.
            QCOMPARE(occasion.date, date);
            got.append(occasion.kind);
        }
        QCOMPARE(got, kinds);
    }
};

QTEST_GUILESS_MAIN(TestCompanionDay)
#include "tst_companion_day.moc"
