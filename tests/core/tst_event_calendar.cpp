// SPDX-License-Identifier: GPL-3.0-or-later
// Feasts, Mbattal days and first days of Orvel months placed on Gregorian dates.
#include "calendars/orvel_base.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "text/orvel_equivalent.h"

#include <QTest>

namespace {
// Shorthand for a QDate from year, month and day, which keeps the long expected tables below
// readable.
QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// An entry written the way it reads: each item's English text, trimmed, and "[...]" around an
// item that is a one-record list.
QString describe(const DayEntry& entry)
{
    // Builds one readable string per entry, so a failed QMap comparison shows text rather than
    // variant values.
    QStringList items;
    for (const DayItem& item : entry) {
        const QString text = recordOf(item).enUS.trimmed();
        // A one-record list is bracketed, so a feast with a Mbattal label reads "feast + [Minor
        // Mbattal Day]", the form withMinor and withMajor build below.
        items.append(std::holds_alternative<OneRecordList>(item) ? u'[' + text + u']' : text);
    }
    return items.join(QStringLiteral(" + "));
}

// Turns every date's entry into its described string; an empty map gives an empty map.
QMap<QDate, QString> describeAll(const DayEntries& entries)
{
    QMap<QDate, QString> out;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out.insert(it.key(), describe(it.value()));
    return out;
}
} // namespace

class TestEventCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole of 2024, written out from the religious calendar by hand.
    void year2024()
    {
        const QString minor = QStringLiteral("Minor Mbattal Day");
        const QString major = QStringLiteral("Major Mbattal Day");
        // Expected text of a day that holds a feast followed by a Mbattal label, spelled exactly
        // as describe joins them, with " + " and brackets.
        const auto withMinor = [&](const char* feast) {
            return QString::fromUtf8(feast) + QStringLiteral(" + [") + minor + u']';
        };
        const auto withMajor = [&](const char* feast) {
            return QString::fromUtf8(feast) + QStringLiteral(" + [") + major + u']';
        };
        QMap<QDate, QString> expected;
        // Puts the same text on every day from from to to, both ends included; a later insert on a
        // date already present replaces its text.
        const auto span = [&](QDate from, QDate to, const QString& text) {
            for (QDate x = from; x <= to; x = x.addDays(1))
                expected.insert(x, text);
        };
        expected.insert(d(2024, 1, 5), minor); // 23 Sartana; the month began in December 2023
        span(d(2024, 3, 8), d(2024, 3, 12), major);
        for (int i = 0; i < 5; ++i)
            expected.insert(d(2024, 3, 13 + i),
                            QStringLiteral("Parwanaiia (Panja) Feast - Day %1").arg(i + 1));
        expected.insert(d(2024, 3, 18), minor);
        expected.insert(d(2024, 5, 17),
                        QStringLiteral("Dehva ed Daima feast (Birth of John the Baptist)"));
        expected.insert(d(2024, 5, 18), major);
        span(d(2024, 7, 13), d(2024, 7, 14), minor);
        expected.insert(d(2024, 7, 15),
                        QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa"));
        expected.insert(d(2024, 7, 16),
                        withMinor("Dehva Raba feast (The Great feast) - Second day of Kersa"));
        expected.insert(d(2024, 7, 17), withMinor("Dehva Raba feast - End of Kersa"));
        span(d(2024, 7, 18), d(2024, 7, 20), minor);
        expected.insert(d(2024, 7, 21), withMajor("Dehva Sheshian feast - Day 1"));
        expected.insert(d(2024, 7, 22), withMajor("Dehva Sheshian feast - Day 2"));
        span(d(2024, 7, 23), d(2024, 7, 29), minor);
        expected.insert(d(2024, 8, 6), minor);
        expected.insert(d(2024, 9, 8), minor);
        expected.insert(d(2024, 10, 14), withMinor("The Fel festival"));
        span(d(2024, 10, 15), d(2024, 10, 17), minor);
        expected.insert(d(2024, 10, 31),
                        QStringLiteral("The Dehva Honina feast (The small feast)"));
        expected.insert(d(2024, 12, 13), QStringLiteral("The Ashorieh day (AbulHeris)"));
        expected.insert(d(2024, 12, 21), minor);
        expected.insert(d(2024, 12, 27), minor);
        // Counting the hand-written dates guards the table itself: 1 in January, 11 in March, 2 in
        // May, 17 in July, 1 each in August and September, 5 in October, 3 in December.
        QCOMPARE(expected.size(), 41);

        // The whole-year builder must give exactly these 41 dates and texts, no more and no fewer.
        QCOMPARE(describeAll(OrvelEventssBuilder::forWholeYear(2024)), expected);

        // The March entries come day by day as well, the Panja days from month 13 of the table.
        QMap<QDate, QString> march;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (it.key().month() == 3)
                march.insert(it.key(), it.value());
        }
        // March holds 5 major days (8-12), 5 Panja days (13-17) and the minor day on the 18th.
        QCOMPARE(march.size(), 11);
        // The month builder must agree with the March part of the whole year, Panja days included.
        QCOMPARE(describeAll(OrvelEventssBuilder::forGivenMonth(3, 2024)), march);
    }

    void firstDaysOf2024()
    {
        const QList<QDate> expected = {d(2024, 1, 13),  d(2024, 2, 12),  d(2024, 3, 18),
                                       d(2024, 4, 17),  d(2024, 5, 17),  d(2024, 6, 16),
                                       d(2024, 7, 16),  d(2024, 8, 15),  d(2024, 9, 14),
                                       d(2024, 10, 14), d(2024, 11, 13), d(2024, 12, 13)};
        // One start per Orvel month 1-12 falls in 2024; each is keyed by its Gregorian date.
        const FirstDayMarks marks = OrvelFirstDayOfMonthBuilder::find1stDayofMonth(2024);
        QCOMPARE(marks.keys(), expected);
        // Every start carries the same label record, whatever the month.
        for (const OneRecordList& label : marks)
            QCOMPARE(label, OrvelEqu::orvelFirstMonth());
    }

    void monthStarts_data()
    {
        QTest::addColumn<int>("gregMonth");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("month");
        // Each row names a Gregorian month and year and the expected date and Orvel month number
        // of the start found for it; the 1952 row has the start on the Gregorian month's first
        // day.
        QTest::newRow("March 2024, from day 19 of Shombolta") << 3 << 2024 << d(2024, 3, 18) << 1;
        QTest::newRow("July 2024") << 7 << 2024 << d(2024, 7, 16) << 5;
        QTest::newRow("day 1 itself") << 1 << 1952 << d(1952, 1, 1) << 10;
        QTest::newRow("inside the extra days") << 3 << 2023 << d(2023, 3, 19) << 1;
        QTest::newRow("day 30 of a month") << 12 << 2071 << d(2071, 12, 2) << 10;
    }
    void monthStarts()
    {
        QFETCH(int, gregMonth);
        QFETCH(int, year);
        QFETCH(QDate, date);
        QFETCH(int, month);
        // OrvelMonthStart is compared as a whole, so both the date and the month number must
        // match.
        QCOMPARE(OrvelFirstDayOfMonthBuilder::forMonthInYear(gregMonth, year),
                 (OrvelMonthStart{date, month}));
    }

    void fourteenMonthStartsAroundAYear()
    {
        // Fourteen starts: the twelve inside 2024 plus the one before (14 December 2023, month 10)
        // and the one after (12 January 2025, month 11).
        const QList<OrvelMonthStart> starts = OrvelEventssBuilder::create1StMonthForWholeYear(2024);
        QCOMPARE(starts.size(), 14);
        QCOMPARE(starts.first(), (OrvelMonthStart{d(2023, 12, 14), 10}));
        QCOMPARE(starts.last(), (OrvelMonthStart{d(2025, 1, 12), 11}));
        // The search starts from December: in 2072, whose 1 January and 31 December both begin
        // Aria, that is 1 December (1 Sartana), one start before the year's last one.
        const QList<OrvelMonthStart> after2072 =
            OrvelEventssBuilder::create1StMonthForWholeYear(2073);
        // For 2073 the list opens on 1 December 2072, month 10, and next comes 31 December 2072,
        // month 11.
        QCOMPARE(after2072.first(), (OrvelMonthStart{d(2072, 12, 1), 10}));
        QCOMPARE(after2072.at(1), (OrvelMonthStart{d(2072, 12, 31), 11}));
    }

    // Years whose 1 January and 31 December are the same Orvel day.
    void yearsWithARepeatedDay_data()
    {
        QTest::addColumn<int>("year");
        // firsts is 13 in the rows whose shared end day is a month start, since both ends then
        // carry a mark; entries is 42 where both ends carry an entry, against 41 in 2072, where
        // they carry none.
        QTest::addColumn<int>("firsts");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("onBothEnds");
        QTest::newRow("1952 Ashorieh")
            << 1952 << 13 << 42 << QStringLiteral("The Ashorieh day (AbulHeris)");
        QTest::newRow("1984 minor") << 1984 << 12 << 42 << QStringLiteral("Minor Mbattal Day");
        QTest::newRow("2008 minor") << 2008 << 12 << 42 << QStringLiteral("Minor Mbattal Day");
        QTest::newRow("2040 minor") << 2040 << 12 << 42 << QStringLiteral("Minor Mbattal Day");
        QTest::newRow("2072 1 Aria") << 2072 << 13 << 41 << QString();
    }
    void yearsWithARepeatedDay()
    {
        QFETCH(int, year);
        QFETCH(QString, onBothEnds);
        const DayEntries entries = OrvelEventssBuilder::forWholeYear(year);
        QTEST(int(OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year).size()), "firsts");
        QTEST(int(entries.size()), "entries");
        // describe of an empty entry is an empty string, which matches the null QString of the
        // 2072 row.
        QCOMPARE(describe(entries.value(d(year, 1, 1))), onBothEnds);
        QCOMPARE(describe(entries.value(d(year, 12, 31))), onBothEnds);
    }

    // The Great feast moves one Gregorian day earlier after each 29 February.
    void greatFeastDrift()
    {
        // The feast text is compared untrimmed, and it must be the first item of its day, ahead of
        // any Mbattal label as on 16 July 2024.
        const QString eidBig = OrvelEqu::feastText(u"eidBig")->enUS;
        // 17 July in 2023, then 16 July in 2024 and 2025: the step comes after 29 February 2024,
        // and 2025 has no leap day to move it again.
        for (const QDate& date : {d(2023, 7, 17), d(2024, 7, 16), d(2025, 7, 16)}) {
            const DayEntries entries = OrvelEventssBuilder::forWholeYear(date.year());
            QVERIFY2(!entries.value(date).isEmpty(), qPrintable(date.toString(Qt::ISODate)));
            QCOMPARE(recordOf(entries.value(date).first()).enUS, eidBig);
        }
    }

    // Every year of 1921-2121: placing the table from the month starts gives exactly what
    // converting each day gives, and the first-day marks are exactly the days 1 of months 1-12.
    void everyYearAgreesWithDayByDayConversion()
    {
        for (int year = 1921; year <= 2121; ++year) {
            // QMap::insert with a map overwrites dates already present, so two months giving the
            // same date cannot add an extra key to the union.
            DayEntries byMonth;
            for (int m = 1; m <= 12; ++m)
                byMonth.insert(OrvelEventssBuilder::forGivenMonth(m, year));
            if (OrvelEventssBuilder::forWholeYear(year) != byMonth)
                QFAIL(qPrintable(QStringLiteral("entries of %1").arg(year)));

            QList<QDate> firsts;
            for (QDate x = d(year, 1, 1); x.year() == year; x = x.addDays(1)) {
                const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(x);
                // Month 13 is left out: day 1 of the extra days is not a month start, as in March
                // 2024, where the mark falls on 18 March and not on 13 March.
                if (o.day == 1 && o.month <= 12)
                    firsts.append(x);
            }
            // Comparing the keys as lists checks both the set of dates and their order.
            if (OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year).keys() != firsts)
                QFAIL(qPrintable(QStringLiteral("first days of %1").arg(year)));
        }
    }

    void tableShape()
    {
        const OrvelEventTable table = OrvelBaseDate::orvelEventsDateBase();
        QCOMPARE(table.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        int entries = 0;
        for (const MonthEvents& month : table)
            entries += int(month.size());
        // 41 days in months 1-12 (the Panja days counted on from Shombolta among them) and the
        // same five Panja days again as month 13.
        QCOMPARE(entries, 46);
        // Months 2, 7, 9 and 11 hold no entries of their own in the base table.
        QVERIFY(table[2].isEmpty() && table[7].isEmpty() && table[9].isEmpty() &&
                table[11].isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEventCalendar)
#include "tst_event_calendar.moc"
