// SPDX-License-Identifier: GPL-3.0-or-later
// Gregorian to Orvel conversion: published reference dates, an unbroken day-by-day walk over the
// two centuries the application accepts, the extra days around the Gregorian leap day, the full
// date text of the birth-date converter, and day counts across daylight-saving changes.
#include "calendars/orvel_base.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_formate.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace {

// Month names by month number (index 0 unused), written out independently of the catalog.
const QStringList kMonthEn = {QString(),    u"Qaina"_s, u"Arqawa"_s,    u"Hatia"_s, u"Gadia"_s,
                              u"Daula"_s,   u"Nuna"_s,  u"Embra "_s,    u"Taura"_s, u"Ṣelmi"_s,
                              u"Sartana"_s, u"Aria"_s,  u"Shombolta"_s, u"Panja"_s};
const QStringList kMonthFa = {QString(),   u"قینا"_s, u"ارقوا"_s,  u"هطیا"_s, u"گدیا"_s,
                              u"دولا"_s,   u"نونا"_s, u"امبرا"_s,  u"تورا"_s, u"صلمی"_s,
                              u"سرطانا"_s, u"آریا"_s, u"شمبلتا"_s, u"پنجه"_s};

QString describe(QDate date, const OrvelDateBuilder& o)
{
    return u"%1 -> %2/%3 Yahya %4 Adam %5"_s.arg(date.toString(Qt::ISODate))
        .arg(o.day)
        .arg(o.month)
        .arg(o.yahyaYear)
        .arg(o.adamYear);
}

} // namespace

class TestOrvelDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reference dates: day count a, position p in the Orvel year, and the Orvel date. A year of
    // 0 means the reference gives none for that date.
    void referenceDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("monthEn");
        QTest::addColumn<int>("yahyaYear");
        QTest::addColumn<int>("adamYear");
        // clang-format off
        QTest::newRow("1921-01-01") << QDate(1921, 1, 1) << 467 << 264 << 24 << 9 << u"Ṣelmi"_s << 1923 << 445290;
        QTest::newRow("1971-01-29") << QDate(1971, 1, 29) << 507 << 304 << 4 << 11 << u"Aria"_s << 1973 << 445340;
        QTest::newRow("2000-02-29") << QDate(2000, 2, 29) << 545 << 342 << 12 << 12 << u"Shombolta"_s << 2002 << 445369;
        QTest::newRow("2000-03-01") << QDate(2000, 3, 1) << 546 << 343 << 13 << 12 << u"Shombolta"_s << 2002 << 445369;
        QTest::newRow("2020-10-20") << QDate(2020, 10, 20) << 784 << 216 << 6 << 8 << u"Taura"_s << 2023 << 445390;
        QTest::newRow("2023-02-28") << QDate(2023, 2, 28) << 550 << 347 << 17 << 12 << u"Shombolta"_s << 2025 << 445392;
        QTest::newRow("2023-03-01") << QDate(2023, 3, 1) << 551 << 348 << 18 << 12 << u"Shombolta"_s << 2025 << 445392;
        QTest::newRow("2023-03-13") << QDate(2023, 3, 13) << 563 << 360 << 30 << 12 << u"Shombolta"_s << 0 << 0;
        QTest::newRow("2023-03-14") << QDate(2023, 3, 14) << 564 << 361 << 1 << 13 << u"Panja"_s << 0 << 0;
        QTest::newRow("2023-03-18") << QDate(2023, 3, 18) << 568 << 0 << 5 << 13 << u"Panja"_s << 0 << 0;
        QTest::newRow("2023-03-19") << QDate(2023, 3, 19) << 569 << 1 << 1 << 1 << u"Qaina"_s << 2025 << 445392;
        QTest::newRow("2024-01-01") << QDate(2024, 1, 1) << 492 << 289 << 19 << 10 << u"Sartana"_s << 2026 << 445393;
        QTest::newRow("2024-02-28") << QDate(2024, 2, 28) << 550 << 347 << 17 << 12 << u"Shombolta"_s << 0 << 0;
        QTest::newRow("2024-02-29") << QDate(2024, 2, 29) << 551 << 348 << 18 << 12 << u"Shombolta"_s << 0 << 0;
        QTest::newRow("2024-03-01") << QDate(2024, 3, 1) << 552 << 349 << 19 << 12 << u"Shombolta"_s << 0 << 0;
        QTest::newRow("2024-03-12") << QDate(2024, 3, 12) << 563 << 360 << 30 << 12 << u"Shombolta"_s << 0 << 0;
        QTest::newRow("2024-03-13") << QDate(2024, 3, 13) << 564 << 361 << 1 << 13 << u"Panja"_s << 0 << 0;
        QTest::newRow("2024-03-17") << QDate(2024, 3, 17) << 568 << 0 << 5 << 13 << u"Panja"_s << 0 << 0;
        QTest::newRow("2024-03-18") << QDate(2024, 3, 18) << 569 << 1 << 1 << 1 << u"Qaina"_s << 2026 << 445393;
        QTest::newRow("2024-05-16") << QDate(2024, 5, 16) << 628 << 60 << 30 << 2 << u"Arqawa"_s << 2026 << 0;
        QTest::newRow("2024-05-17") << QDate(2024, 5, 17) << 629 << 61 << 1 << 3 << u"Hatia"_s << 2027 << 0;
        QTest::newRow("2024-07-15") << QDate(2024, 7, 15) << 688 << 120 << 30 << 4 << u"Gadia"_s << 0 << 445393;
        QTest::newRow("2024-07-16") << QDate(2024, 7, 16) << 689 << 121 << 1 << 5 << u"Daula"_s << 2027 << 445394;
        QTest::newRow("2024-12-31") << QDate(2024, 12, 31) << 857 << 289 << 19 << 10 << u"Sartana"_s << 2027 << 445394;
        QTest::newRow("2025-01-01") << QDate(2025, 1, 1) << 493 << 290 << 20 << 10 << u"Sartana"_s << 2027 << 445394;
        QTest::newRow("2100-02-28") << QDate(2100, 2, 28) << 569 << 1 << 1 << 1 << u"Qaina"_s << 2102 << 445469;
        QTest::newRow("2100-03-01") << QDate(2100, 3, 1) << 570 << 2 << 2 << 1 << u"Qaina"_s << 0 << 0;
        QTest::newRow("2121-12-31") << QDate(2121, 12, 31) << 880 << 312 << 12 << 11 << u"Aria"_s << 2124 << 445491;
        // Year 1, worked out by hand from the steps of the conversion: the smallest day counts
        // take the a + 162 branch and the first branch of each era year.
        QTest::newRow("0001-01-01") << QDate(1, 1, 1) << 2 << 164 << 14 << 6 << u"Nuna"_s << 2 << 443369;
        QTest::newRow("0001-09-20") << QDate(1, 9, 20) << 264 << 61 << 1 << 3 << u"Hatia"_s << 3 << 443369;
        QTest::newRow("0001-11-19") << QDate(1, 11, 19) << 324 << 121 << 1 << 5 << u"Daula"_s << 3 << 443370;
        // clang-format on
    }

    void referenceDates()
    {
        QFETCH(QDate, date);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, monthEn);
        QFETCH(int, yahyaYear);
        QFETCH(int, adamYear);

        QCOMPARE(OrvelDateBuilder::findDiffFromBaseToSelectedDay(date), count);
        // The position alone must give the same day and month as the whole conversion.
        const OrvelDayMonth fromPosition{day, month};
        QCOMPARE(OrvelDateBuilder::createOrvelDayMonth(position), fromPosition);
        if (position != 0)
            QCOMPARE(OrvelDateBuilder::formateOrvelDay(position), fromPosition);

        const OrvelDateRecord record = OrvelDateBuilder::createOrvelDate(date);
        QCOMPARE(record.day, day);
        QCOMPARE(record.month, month);
        if (yahyaYear != 0)
            QCOMPARE(record.yahyaYear, yahyaYear);
        if (adamYear != 0)
            QCOMPARE(record.adamYear, adamYear);

        const OrvelDateBuilder orvel(date);
        QCOMPARE(orvel.day, day);
        QCOMPARE(orvel.month, month);
        QCOMPARE(orvel.getMonth(), month);
        QCOMPARE(orvel.yahyaYear, record.yahyaYear);
        QCOMPARE(orvel.adamYear, record.adamYear);
        QCOMPARE(orvel.monthEn, monthEn);
        QCOMPARE(orvel.monthFaAr, kMonthFa.at(month));
    }

    // Every day must follow the day before it: no Orvel day skipped or repeated across
    // 29 February or the Gregorian new year, and each era year turning on its own first day
    // only. The first range is the one the date forms accept; the second covers the rest of the
    // formula's domain, where the day count is small enough to take the a + 162 branch and the
    // first branches of the era years (a < 264, a < 324).
    void successiveDaysFollowEachOther_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("turns");
        // Yahya 1923 / Adam 445290 on 1921-01-01 to Yahya 2124 / Adam 445491 on 2121-12-31.
        QTest::newRow("1921-2121") << QDate(1921, 1, 1) << QDate(2121, 12, 31) << 201;
        // From 1 January of year 1 (a = 2: Yahya 2, Adam 443369) to 1921-01-01.
        QTest::newRow("1-1921") << QDate(1, 1, 1) << QDate(1921, 1, 1) << 1921;
    }

    void successiveDaysFollowEachOther()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, turns);
        OrvelDateBuilder previous(first);
        int yahyaTurns = 0;
        int adamTurns = 0;
        for (QDate date = first.addDays(1); date <= last; date = date.addDays(1)) {
            const OrvelDateBuilder current(date);
            const auto where = [&] {
                return describe(date.addDays(-1), previous) + u"  then  "_s +
                       describe(date, current);
            };

            int nextDay = previous.day + 1;
            int nextMonth = previous.month;
            if (previous.month == 13 && previous.day == 5) {
                nextDay = 1;
                nextMonth = 1;
            } else if (previous.month != 13 && previous.day == 30) {
                nextDay = 1;
                nextMonth = previous.month + 1;
            }
            if (current.day != nextDay || current.month != nextMonth)
                QFAIL(qPrintable(u"not the next Orvel day: "_s + where()));

            const bool hatiaBegins = current.month == 3 && current.day == 1;
            const int yahyaStep = current.yahyaYear - previous.yahyaYear;
            if (yahyaStep != (hatiaBegins ? 1 : 0))
                QFAIL(qPrintable(u"Yahya year step %1: "_s.arg(yahyaStep) + where()));
            yahyaTurns += yahyaStep;

            const bool daulaBegins = current.month == 5 && current.day == 1;
            const int adamStep = current.adamYear - previous.adamYear;
            if (adamStep != (daulaBegins ? 1 : 0))
                QFAIL(qPrintable(u"Adam year step %1: "_s.arg(adamStep) + where()));
            adamTurns += adamStep;

            // Between 1 Hatia and 30 Gadia the Yahya year has turned and the Adam year not yet;
            // otherwise the two eras are exactly adamBaseYear apart.
            const int expectedAdam = current.yahyaYear + OrvelBaseDate::adamBaseYear -
                                     ((current.month == 3 || current.month == 4) ? 1 : 0);
            if (current.adamYear != expectedAdam)
                QFAIL(qPrintable(u"eras out of step: "_s + where()));

            if (current.monthEn != kMonthEn.at(current.month) ||
                current.monthFaAr != kMonthFa.at(current.month))
                QFAIL(qPrintable(
                    u"month names %1 / %2: "_s.arg(current.monthEn, current.monthFaAr) + where()));
            previous = current;
        }
        QCOMPARE(yahyaTurns, turns);
        QCOMPARE(adamTurns, turns);
    }

    // The leap day of 2024 moves the five extra days one Gregorian day earlier than in 2023.
    void extraDaysAroundLeapDay_data()
    {
        QTest::addColumn<QDate>("firstExtraDay");
        QTest::newRow("2023") << QDate(2023, 3, 14);
        QTest::newRow("2024") << QDate(2024, 3, 13);
    }

    void extraDaysAroundLeapDay()
    {
        QFETCH(QDate, firstExtraDay);
        const OrvelDateBuilder before(firstExtraDay.addDays(-1));
        QCOMPARE(before.day, 30);
        QCOMPARE(before.month, 12);
        for (int i = 0; i < 5; ++i) {
            const OrvelDateBuilder extra(firstExtraDay.addDays(i));
            QCOMPARE(extra.month, 13);
            QCOMPARE(extra.day, i + 1);
            QCOMPARE(extra.monthEn, u"Panja"_s);
        }
        const OrvelDateBuilder after(firstExtraDay.addDays(5));
        QCOMPARE(after.day, 1);
        QCOMPARE(after.month, 1);
    }

    void sameDayOneGregorianYearApart()
    {
        // 2024 has 366 days, the Orvel year 365: its first and last day are the same Orvel day.
        const OrvelDateRecord first = OrvelDateBuilder::createOrvelDate(QDate(2024, 1, 1));
        const OrvelDateRecord last = OrvelDateBuilder::createOrvelDate(QDate(2024, 12, 31));
        QCOMPARE(OrvelDayMonth({first.day, first.month}), OrvelDayMonth({last.day, last.month}));
        QCOMPARE(last.yahyaYear, first.yahyaYear + 1);
        QCOMPARE(last.adamYear, first.adamYear + 1);
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("farsi");
        for (int month = 1; month <= 13; ++month)
            QTest::addRow("month %d", month) << month << kMonthEn.at(month) << kMonthFa.at(month);
    }

    void monthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, english);
        QFETCH(QString, farsi);
        const std::optional<QStringList> names = OrvelBaseDate::matchOrvelMonthName(month);
        QVERIFY(names.has_value());
        QCOMPARE(*names, QStringList({english, farsi}));
        QCOMPARE(OrvelDateBuilder::monthNameEn(month), english);
        QCOMPARE(OrvelDateBuilder::monthNameFa(month), farsi);
    }

    void monthNameDetails()
    {
        // Stored as the catalog has them: a trailing blank on Embra, a dotted capital S on Selmi.
        QCOMPARE(OrvelDateBuilder::monthNameEn(7), u"Embra "_s);
        const QString selmi = OrvelDateBuilder::monthNameEn(9);
        QCOMPARE(selmi.size(), 5);
        QCOMPARE(selmi.at(0).unicode(), char16_t(0x1E62));
        QCOMPARE(selmi.mid(1), u"elmi"_s);
    }

    void monthNameOutsideOneToThirteen_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("0") << 0;
        QTest::newRow("14") << 14;
        QTest::newRow("-1") << -1;
    }

    void monthNameOutsideOneToThirteen()
    {
        QFETCH(int, month);
        QVERIFY(!OrvelBaseDate::matchOrvelMonthName(month).has_value());
    }

    // A date with a time of day converts like its calendar date, whatever the hour.
    // A date with a time of day converts like its calendar date, whatever the hour, also where
    // that hour falls on another day in UTC (an empty zone is the system's local time).
    void timeOfDayIsIgnored_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::newRow("last extra day 23:30")
            << QDate(2024, 3, 17) << QTime(23, 30) << QString() << 5 << 13;
        QTest::newRow("new year's eve 23:30")
            << QDate(2024, 12, 31) << QTime(23, 30) << QString() << 19 << 10;
        QTest::newRow("leap day 23:59:59.999")
            << QDate(2024, 2, 29) << QTime(23, 59, 59, 999) << QString() << 18 << 12;
        QTest::newRow("1 Daula 00:00:01")
            << QDate(2024, 7, 16) << QTime(0, 0, 1) << QString() << 1 << 5;
        QTest::newRow("30 Shombolta 23:30 New York")
            << QDate(2024, 3, 12) << QTime(23, 30) << u"America/New_York"_s << 30 << 12;
        QTest::newRow("1 Qaina 00:30 Tehran")
            << QDate(2024, 3, 18) << QTime(0, 30) << u"Asia/Tehran"_s << 1 << 1;
    }

    void timeOfDayIsIgnored()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, zone);
        QFETCH(int, day);
        QFETCH(int, month);
        QDateTime dateTime(date, time);
        if (!zone.isEmpty()) {
            const QTimeZone tz(zone.toUtf8());
            QVERIFY2(tz.isValid(), "time zone data (tzdata) is missing");
            dateTime = QDateTime(date, time, tz);
            QVERIFY(dateTime.toUTC().date() != date); // the fixture must cross midnight in UTC
        }
        const OrvelDateBuilder atTime(dateTime);
        const OrvelDateBuilder atMidnight(date);
        QCOMPARE(atTime.day, day);
        QCOMPARE(atTime.month, month);
        QCOMPARE(atTime.yahyaYear, atMidnight.yahyaYear);
        QCOMPARE(atTime.adamYear, atMidnight.adamYear);
        QCOMPARE(atTime.monthEn, atMidnight.monthEn);
    }

    void fullOrvelDay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        const QString daulaFa = u"(ح آدم  445394) (ح یحیی  2027), 1, Daula ( دولا ) "_s;
        QTest::newRow("1 Daula en_US") << QDate(2024, 7, 16) << u"en_US"_s
                                       << u"( 445394 Adam) (2027 Yahyaiee), 1, Daula ( دولا ) "_s;
        QTest::newRow("1 Daula fa_IR") << QDate(2024, 7, 16) << u"fa_IR"_s << daulaFa;
        QTest::newRow("1 Daula ar") << QDate(2024, 7, 16) << u"ar"_s << daulaFa;
        // Embra keeps its trailing blank, so two blanks precede the parenthesis.
        QTest::newRow("1 Embra en_US") << QDate(2024, 9, 14) << u"en_US"_s
                                       << u"( 445394 Adam) (2027 Yahyaiee), 1, Embra  ( امبرا ) "_s;
        QTest::newRow("5 Panja fa_IR") << QDate(2023, 3, 18) << u"fa_IR"_s
                                       << u"(ح آدم  445392) (ح یحیی  2025), 5, Panja ( پنجه ) "_s;
        // Every code but "en_US" gets the Farsi form.
        QTest::newRow("1 Daula, unknown code") << QDate(2024, 7, 16) << u"en"_s << daulaFa;
        QTest::newRow("24 Selmi ar") << QDate(1921, 1, 1) << u"ar"_s
                                     << u"(ح آدم  445290) (ح یحیی  1923), 24, Ṣelmi ( صلمی ) "_s;
    }

    void fullOrvelDay()
    {
        QFETCH(QDate, date);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(OrvelFormatedDateBuilder::fullOrvelDay(date, code), text);
    }

    // The converter splits the full text at its two commas: the eras, the day, the month names.
    void fullOrvelDaySplitsAtTwoCommas()
    {
        const QStringList codes = {u"en_US"_s, u"fa_IR"_s, u"ar"_s};
        for (QDate date(1921, 1, 1); date <= QDate(2121, 12, 31); date = date.addDays(3)) {
            const OrvelDateBuilder orvel(date);
            for (const QString& code : codes) {
                const QString text = OrvelFormatedDateBuilder::fullOrvelDay(date, code);
                const QStringList parts = text.split(u',');
                if (parts.size() != 3 || parts.at(1) != u' ' + QString::number(orvel.day) ||
                    parts.at(2) != u' ' + orvel.monthEn + u" ( "_s + orvel.monthFaAr + u" ) "_s ||
                    !parts.at(0).contains(QString::number(orvel.adamYear)) ||
                    !parts.at(0).contains(QString::number(orvel.yahyaYear)))
                    QFAIL(qPrintable(date.toString(Qt::ISODate) + u' ' + code + u": "_s + text));
            }
        }
    }

    // Whole days between two local midnights, with a 23- or 25-hour day in between.
    void diffBetDaysAcrossDaylightSaving_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("earlier");
        QTest::addColumn<QDate>("later");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("crossesChange"); // the span is not a multiple of 24 hours
        const QString berlin = u"Europe/Berlin"_s;
        QTest::newRow("Berlin 23-hour day")
            << berlin << QDate(2024, 3, 31) << QDate(2024, 4, 1) << 1 << true;
        QTest::newRow("Berlin 25-hour day")
            << berlin << QDate(2024, 10, 27) << QDate(2024, 10, 28) << 1 << true;
        QTest::newRow("Berlin week over spring change")
            << berlin << QDate(2024, 3, 28) << QDate(2024, 4, 4) << 7 << true;
        QTest::newRow("Berlin two weeks over autumn change")
            << berlin << QDate(2024, 10, 20) << QDate(2024, 11, 3) << 14 << true;
        QTest::newRow("Berlin summer to winter")
            << berlin << QDate(2024, 7, 16) << QDate(2024, 12, 31) << 168 << true;
        QTest::newRow("Berlin winter to summer")
            << berlin << QDate(2024, 1, 1) << QDate(2024, 7, 16) << 197 << true;
        QTest::newRow("Berlin leap year")
            << berlin << QDate(2024, 1, 1) << QDate(2025, 1, 1) << 366 << false;
        QTest::newRow("Berlin same day")
            << berlin << QDate(2024, 3, 31) << QDate(2024, 3, 31) << 0 << false;
        // A half-hour daylight-saving shift.
        QTest::newRow("Lord Howe 23.5-hour day")
            << u"Australia/Lord_Howe"_s << QDate(2024, 10, 6) << QDate(2024, 10, 7) << 1 << true;
        QTest::newRow("Lord Howe 24.5-hour day")
            << u"Australia/Lord_Howe"_s << QDate(2024, 4, 7) << QDate(2024, 4, 8) << 1 << true;
    }

    void diffBetDaysAcrossDaylightSaving()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, earlier);
        QFETCH(QDate, later);
        QFETCH(int, days);
        QFETCH(bool, crossesChange);
        const QTimeZone tz(zone.toUtf8());
        QVERIFY2(tz.isValid(), "time zone data (tzdata) is missing");
        const QDateTime from(earlier, QTime(0, 0), tz);
        const QDateTime to(later, QTime(0, 0), tz);
        QCOMPARE(from.secsTo(to) % 86400 != 0, crossesChange);
        QCOMPARE(OrvelDateBuilder::diffBetDays(to, from), days);
    }

    // The count is the elapsed whole hours divided by 24, rounded: times of day other than
    // midnight count by elapsed time, not by calendar dates.
    void diffBetDaysRoundsElapsedHours_data()
    {
        QTest::addColumn<QDateTime>("earlier");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<int>("days");
        const QTimeZone utc = QTimeZone::utc();
        const QDate day(2024, 1, 1);
        QTest::newRow("2 hours over midnight") << QDateTime(day, QTime(23, 0), utc)
                                               << QDateTime(day.addDays(1), QTime(1, 0), utc) << 0;
        QTest::newRow("11 hours") << QDateTime(day, QTime(0, 0), utc)
                                  << QDateTime(day, QTime(11, 0), utc) << 0;
        QTest::newRow("13 hours") << QDateTime(day, QTime(0, 0), utc)
                                  << QDateTime(day, QTime(13, 0), utc) << 1;
        QTest::newRow("35 hours") << QDateTime(day, QTime(6, 0), utc)
                                  << QDateTime(day.addDays(1), QTime(17, 0), utc) << 1;
        QTest::newRow("37 hours") << QDateTime(day, QTime(0, 0), utc)
                                  << QDateTime(day.addDays(1), QTime(13, 0), utc) << 2;
    }

    void diffBetDaysRoundsElapsedHours()
    {
        QFETCH(QDateTime, earlier);
        QFETCH(QDateTime, later);
        QFETCH(int, days);
        QCOMPARE(OrvelDateBuilder::diffBetDays(later, earlier), days);
    }

    // Every day of a year with both changes, counted from 1 January, in the zone's local time.
    void diffBetDaysWholeYear_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::newRow("Europe/Berlin") << u"Europe/Berlin"_s;
        QTest::newRow("America/New_York") << u"America/New_York"_s;
        QTest::newRow("Australia/Lord_Howe") << u"Australia/Lord_Howe"_s;
    }

    void diffBetDaysWholeYear()
    {
        QFETCH(QString, zone);
        const QTimeZone tz(zone.toUtf8());
        QVERIFY2(tz.isValid(), "time zone data (tzdata) is missing");
        const QDate jan1(2024, 1, 1);
        const QDateTime start(jan1, QTime(0, 0), tz);
        for (QDate date = jan1; date <= QDate(2025, 1, 1); date = date.addDays(1)) {
            const int got = OrvelDateBuilder::diffBetDays(QDateTime(date, QTime(0, 0), tz), start);
            if (got != jan1.daysTo(date))
                QFAIL(qPrintable(u"%1: %2 days, expected %3"_s.arg(date.toString(Qt::ISODate))
                                     .arg(got)
                                     .arg(jan1.daysTo(date))));
        }
    }
};

QTEST_APPLESS_MAIN(TestOrvelDate)
#include "tst_orvel_date.moc"
