// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Hijri (Shamsi) calendar: dates checked against the published calendar, the shape of
// every year of the supported range, and a day-by-day round trip through Gregorian dates.
//
// Anchors from 1399 to 1404 AP are the Nowruz dates of the official calendar of Iran (Calendar
// Center, Institute of Geophysics, University of Tehran). 1300 AP and the future years 1436,
// 1437, 1469 and 1470 AP follow from the rule of that calendar (1 Farvardin is the day of the
// March equinox if it falls before noon, Tehran time, UTC+3:30, else the day after), with the
// equinox taken from J. Meeus, Astronomical Algorithms, 2nd ed., ch. 27 (mean equinox plus the
// 24 periodic terms, minus Delta T):
//   1921-03-21 07:21, 1922-03-21 13:18, 2057-03-20 06:38, 2058-03-20 12:35,
//   2090-03-20 06:31, 2091-03-20 12:11 (Tehran time).
// So 1300 starts on 21 March 1921 and is a leap year (1301 starts on 22 March 1922), 1436 is a
// leap year (1437 starts on 21 March 2058) and so is 1469 (1470 starts on 21 March 2091). These
// are exactly the years where a plain 33-year arithmetic rule puts the leap year one year late.
#include "calendars/solar_hijri.h"

#include <QTest>
#include <cstddef>

using namespace Qt::Literals::StringLiterals;

namespace {

QString text(const JalaliDate& j)
{
    return u"%1/%2/%3"_s.arg(j.year).arg(j.month).arg(j.day);
}

QString text(const std::optional<JalaliDate>& j)
{
    return j ? text(*j) : u"no value"_s;
}

// An independent reading of the published rule, sharing neither code nor data with the
// calendar: K. M. Borkowski, "The Persian calendar for 3000 years", Earth, Moon and Planets 74
// (1996) 223-230. Between two break years the leap years follow 33-year cycles counted from the
// first break (years 0, 4, 8, ... 28 of each cycle); the last five years before a break are
// counted from the end of the span rounded to whole cycles instead, which moves the span's
// last leap year to where the next span's pattern wants it. The break years, transcribed from
// the paper's table (valid from -61 to 3177 AP):
constexpr int kPublishedBreaks[] = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                    1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

bool leapByPublishedRule(int year)
{
    int start = kPublishedBreaks[0];
    int end = kPublishedBreaks[1];
    for (std::size_t i = 1; year >= end; ++i) {
        start = kPublishedBreaks[i];
        end = kPublishedBreaks[i + 1];
    }
    const int span = end - start;
    int inCycle = year - start;
    if (span - inCycle < 6)
        inCycle += 33 * ((span + 4) / 33) - span;
    inCycle %= 33;
    return inCycle % 4 == 0 && inCycle < 32;
}

} // namespace

class TestSolarHijri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anchors_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<int>("weekday");
        QTest::newRow("1 Farvardin 1300") << 1300 << 1 << 1 << QDate(1921, 3, 21) << 1;
        QTest::newRow("1 Farvardin 1301") << 1301 << 1 << 1 << QDate(1922, 3, 22) << 3;
        QTest::newRow("30 Esfand 1399") << 1399 << 12 << 30 << QDate(2021, 3, 20) << 6;
        QTest::newRow("1 Farvardin 1400") << 1400 << 1 << 1 << QDate(2021, 3, 21) << 7;
        QTest::newRow("29 Esfand 1400") << 1400 << 12 << 29 << QDate(2022, 3, 20) << 7;
        QTest::newRow("1 Farvardin 1402") << 1402 << 1 << 1 << QDate(2023, 3, 21) << 2;
        QTest::newRow("29 Esfand 1402") << 1402 << 12 << 29 << QDate(2024, 3, 19) << 2;
        QTest::newRow("1 Farvardin 1403") << 1403 << 1 << 1 << QDate(2024, 3, 20) << 3;
        QTest::newRow("26 Tir 1403") << 1403 << 4 << 26 << QDate(2024, 7, 16) << 2;
        QTest::newRow("31 Shahrivar 1403") << 1403 << 6 << 31 << QDate(2024, 9, 21) << 6;
        QTest::newRow("1 Mehr 1403") << 1403 << 7 << 1 << QDate(2024, 9, 22) << 7;
        QTest::newRow("1 Dey 1403") << 1403 << 10 << 1 << QDate(2024, 12, 21) << 6;
        QTest::newRow("30 Esfand 1403") << 1403 << 12 << 30 << QDate(2025, 3, 20) << 4;
        QTest::newRow("1 Farvardin 1404") << 1404 << 1 << 1 << QDate(2025, 3, 21) << 5;
        QTest::newRow("1 Farvardin 1436") << 1436 << 1 << 1 << QDate(2057, 3, 20) << 2;
        QTest::newRow("30 Esfand 1436") << 1436 << 12 << 30 << QDate(2058, 3, 20) << 3;
        QTest::newRow("1 Farvardin 1437") << 1437 << 1 << 1 << QDate(2058, 3, 21) << 4;
        QTest::newRow("30 Esfand 1469") << 1469 << 12 << 30 << QDate(2091, 3, 20) << 2;
        QTest::newRow("1 Farvardin 1470") << 1470 << 1 << 1 << QDate(2091, 3, 21) << 3;
    }

    void anchors()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, gregorian);
        QFETCH(int, weekday);
        const JalaliDate jalali{year, month, day};
        QVERIFY(JalaliDate::isValid(year, month, day));
        QCOMPARE(jalali.toGregorian(), gregorian);
        const std::optional<JalaliDate> back = JalaliDate::fromGregorian(gregorian);
        QVERIFY2(back == jalali, qPrintable(text(back)));
        QCOMPARE(jalali.weekday(), weekday);
        QCOMPARE(gregorian.dayOfWeek(), weekday);
    }

    void leapYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        QTest::newRow("1300") << 1300 << true;
        QTest::newRow("1395") << 1395 << true;
        QTest::newRow("1398") << 1398 << false;
        QTest::newRow("1399") << 1399 << true;
        QTest::newRow("1400") << 1400 << false;
        QTest::newRow("1402") << 1402 << false;
        QTest::newRow("1403") << 1403 << true;
        QTest::newRow("1404") << 1404 << false;
        QTest::newRow("1436") << 1436 << true;
        QTest::newRow("1437") << 1437 << false;
        QTest::newRow("1469") << 1469 << true;
        QTest::newRow("1470") << 1470 << false;
    }

    void leapYears()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(JalaliDate::isLeapYear(year), leap);
        QCOMPARE((JalaliDate{year, 1, 1}).isLeapYear(), leap);
        QCOMPARE(JalaliDate::yearLength(year), leap ? 366 : 365);
        QCOMPARE(JalaliDate::monthLength(year, 12), leap ? 30 : 29);
        QCOMPARE(JalaliDate::isValid(year, 12, 30), leap);
        const QDate newYear = JalaliDate{year, 1, 1}.toGregorian();
        const QDate nextNewYear = JalaliDate{year + 1, 1, 1}.toGregorian();
        QCOMPARE(newYear.daysTo(nextNewYear), leap ? 366 : 365);
    }

    void validity_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("valid");
        QTest::newRow("31 Shahrivar") << 1403 << 6 << 31 << true;
        QTest::newRow("31 Mehr") << 1403 << 7 << 31 << false;
        QTest::newRow("30 Bahman") << 1403 << 11 << 30 << true;
        QTest::newRow("30 Esfand of a leap year") << 1399 << 12 << 30 << true;
        QTest::newRow("30 Esfand of a common year") << 1400 << 12 << 30 << false;
        QTest::newRow("day 0") << 1403 << 1 << 0 << false;
        QTest::newRow("day 32") << 1403 << 1 << 32 << false;
        QTest::newRow("month 0") << 1403 << 0 << 1 << false;
        QTest::newRow("month 13") << 1403 << 13 << 1 << false;
        QTest::newRow("year 0") << 0 << 1 << 1 << false;
        QTest::newRow("first year") << JalaliDate::minYear << 1 << 1 << true;
        QTest::newRow("last year") << JalaliDate::maxYear << 12 << 29 << true;
        QTest::newRow("after the last year") << JalaliDate::maxYear + 1 << 1 << 1 << false;
    }

    void validity()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, valid);
        QCOMPARE(JalaliDate::isValid(year, month, day), valid);
    }

    // Every year of the range: months add up to the year, each year starts where the one
    // before ended, leap years come every four or five years, and 1 Farvardin stays at the
    // March equinox.
    void everyYearChains()
    {
        int previousLeap = 0;
        for (int year = JalaliDate::minYear; year <= JalaliDate::maxYear; ++year) {
            const auto where = [year] { return u"year %1"_s.arg(year); };
            int days = 0;
            for (int month = 1; month <= 12; ++month)
                days += JalaliDate::monthLength(year, month);
            const int length = JalaliDate::yearLength(year);
            if (days != length || (length != 365 && length != 366) ||
                (length == 366) != JalaliDate::isLeapYear(year))
                QFAIL(qPrintable(where() + u": months %1, year %2"_s.arg(days).arg(length)));

            const QDate newYear = JalaliDate{year, 1, 1}.toGregorian();
            if (newYear.month() != 3 || newYear.day() < 19 || newYear.day() > 22)
                QFAIL(qPrintable(where() + u" begins on "_s + newYear.toString(Qt::ISODate)));
            if (year < JalaliDate::maxYear &&
                newYear.daysTo(JalaliDate{year + 1, 1, 1}.toGregorian()) != length)
                QFAIL(qPrintable(where() + u": next year does not start after it"_s));

            if (JalaliDate::isLeapYear(year)) {
                if (previousLeap != 0 && year - previousLeap != 4 && year - previousLeap != 5)
                    QFAIL(qPrintable(where() +
                                     u": leap %1 years after the last"_s.arg(year - previousLeap)));
                previousLeap = year;
            }
        }
    }

    // Each year's start over the whole range, chained from 1 Farvardin 1403 (20 March 2024,
    // the official calendar) by the published rule above: a break year moved by a few years
    // keeps every year's shape and every round trip, and only a start like this sees it.
    void everyYearStartByThePublishedRule()
    {
        QDate start(2024, 3, 20);
        for (int year = 1403; year > JalaliDate::minYear; --year)
            start = start.addDays(-(leapByPublishedRule(year - 1) ? 366 : 365));
        QCOMPARE(start, QDate(622, 3, 22)); // 1 Farvardin 1 AP, the epoch of the calendar
        int leapYears = 0;
        for (int year = JalaliDate::minYear; year <= JalaliDate::maxYear; ++year) {
            const bool leap = leapByPublishedRule(year);
            leapYears += leap;
            if ((JalaliDate{year, 1, 1}).toGregorian() != start ||
                JalaliDate::isLeapYear(year) != leap)
                QFAIL(qPrintable(
                    u"year %1: begins on %2 (%3), expected %4 (%5)"_s.arg(year)
                        .arg((JalaliDate{year, 1, 1}).toGregorian().toString(Qt::ISODate))
                        .arg(JalaliDate::isLeapYear(year) ? u"leap"_s : u"common"_s)
                        .arg(start.toString(Qt::ISODate))
                        .arg(leap ? u"leap"_s : u"common"_s)));
            start = start.addDays(leap ? 366 : 365);
        }
        QCOMPARE(start, QDate(3799, 3, 20)); // the day after the last supported day
        QCOMPARE(leapYears, 769);            // 1,160,374 days: 3177 years of 365 and the leap days
    }

    // Every day of the supported range converts to the day after the previous one and back.
    void roundTripWholeRange()
    {
        const QDate first = JalaliDate::firstGregorian();
        const QDate last = JalaliDate::lastGregorian();
        QVERIFY(first.isValid() && last.isValid() && first < last);
        JalaliDate expected{JalaliDate::minYear, 1, 1};
        qint64 days = 0;
        for (QDate date = first; date <= last; date = date.addDays(1), ++days) {
            const std::optional<JalaliDate> jalali = JalaliDate::fromGregorian(date);
            if (!jalali || *jalali != expected || jalali->toGregorian() != date)
                QFAIL(qPrintable(date.toString(Qt::ISODate) + u" -> "_s + text(jalali) +
                                 u", expected "_s + text(expected)));
            if (expected.day < JalaliDate::monthLength(expected.year, expected.month))
                ++expected.day;
            else if (expected.month < 12)
                expected = {expected.year, expected.month + 1, 1};
            else
                expected = {expected.year + 1, 1, 1};
        }
        // The walk ended on the last day of the last year.
        QCOMPARE(expected, (JalaliDate{JalaliDate::maxYear + 1, 1, 1}));
        QVERIFY(days > 1'000'000);
    }

    void outsideTheRange()
    {
        const QDate first = JalaliDate::firstGregorian();
        const QDate last = JalaliDate::lastGregorian();
        QCOMPARE(first, QDate(622, 3, 22));
        QCOMPARE(last, QDate(3799, 3, 19));
        QVERIFY(JalaliDate::supports(first));
        QVERIFY(JalaliDate::supports(last));
        QVERIFY(!JalaliDate::supports(first.addDays(-1)));
        QVERIFY(!JalaliDate::supports(last.addDays(1)));
        QVERIFY(!JalaliDate::fromGregorian(first.addDays(-1)).has_value());
        QVERIFY(!JalaliDate::fromGregorian(last.addDays(1)).has_value());
        QVERIFY(!JalaliDate::fromGregorian(QDate(1, 1, 1)).has_value());
        QVERIFY(!JalaliDate::fromGregorian(QDate(9999, 12, 31)).has_value());
        QVERIFY(!JalaliDate::fromGregorian(QDate()).has_value());

        const JalaliDate lastDay = *JalaliDate::fromGregorian(last);
        QCOMPARE(lastDay.year, JalaliDate::maxYear);
        QCOMPARE(lastDay.month, 12);
        QCOMPARE(lastDay.day, JalaliDate::monthLength(JalaliDate::maxYear, 12));
        QVERIFY(!lastDay.addDays(1).has_value());
        QVERIFY(!(JalaliDate{1, 1, 1}).addDays(-1).has_value());
    }

    void addDays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("toYear");
        QTest::addColumn<int>("toMonth");
        QTest::addColumn<int>("toDay");
        QTest::newRow("out of a leap year") << 1403 << 12 << 30 << 1 << 1404 << 1 << 1;
        QTest::newRow("out of a common year") << 1402 << 12 << 29 << 1 << 1403 << 1 << 1;
        QTest::newRow("back into a common year") << 1403 << 1 << 1 << -1 << 1402 << 12 << 29;
        QTest::newRow("back into a leap year") << 1400 << 1 << 1 << -1 << 1399 << 12 << 30;
        QTest::newRow("a leap year ahead") << 1403 << 1 << 1 << 366 << 1404 << 1 << 1;
        QTest::newRow("a common year back") << 1404 << 1 << 1 << -365 << 1403 << 1 << 2;
        QTest::newRow("31-day to 30-day months") << 1403 << 6 << 31 << 1 << 1403 << 7 << 1;
        QTest::newRow("over Nowruz 1437") << 1436 << 12 << 28 << 4 << 1437 << 1 << 2;
        QTest::newRow("zero") << 1403 << 4 << 26 << 0 << 1403 << 4 << 26;
    }

    void addDays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, n);
        QFETCH(int, toYear);
        QFETCH(int, toMonth);
        QFETCH(int, toDay);
        const std::optional<JalaliDate> got = JalaliDate{year, month, day}.addDays(n);
        QVERIFY2(got == (JalaliDate{toYear, toMonth, toDay}), qPrintable(text(got)));
    }

    void persianMonthNames_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        const QStringList names = {u"فروردین"_s, u"اردیبهشت"_s, u"خرداد"_s, u"تیر"_s,
                                   u"مرداد"_s,   u"شهریور"_s,   u"مهر"_s,   u"آبان"_s,
                                   u"آذر"_s,     u"دی"_s,       u"بهمن"_s,  u"اسفند"_s};
        for (int month = 1; month <= 12; ++month)
            QTest::addRow("%d", month) << month << names.at(month - 1);
    }

    void persianMonthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(JalaliDate::persianMonthName(month), name);
        QCOMPARE((JalaliDate{1403, month, 1}).monthName(), name);
        // Persian letters, not their Arabic look-alikes (yeh U+064A, kaf U+0643).
        const QString got = JalaliDate::persianMonthName(month);
        QVERIFY(!got.contains(QChar(0x064A)) && !got.contains(QChar(0x0643)));
    }
};

QTEST_APPLESS_MAIN(TestSolarHijri)
#include "tst_solar_hijri.moc"
