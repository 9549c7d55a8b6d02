// SPDX-License-Identifier: GPL-3.0-or-later
// The day table of the command-line companion: whole lines for a few fixtures, every field of
// every day of 1921-2121 as the calendar's own text functions write it, ranges that start and
// end anywhere, and a sink that refuses a write.
#include "calendars/calendar_month_date.h"
#include "calendars/calendar_registry.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"
#include "companion/day_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kHeader = "gregorian\tweekday\torvel_day\torvel_month\tyahya\tadam\tshamsi\tfirst_"
                           "of_month\titems\thijri\n";

// The lunar date as the calendar interface gives it, YYYY-MM-DD; empty before its first day.
QString lunar(QDate date)
{
    const std::optional<CalendarDate> d =
        CalendarRegistry::standard().get(CalendarId::Hijri).fromDate(date);
    if (!d)
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(d->year, 4, 10, QLatin1Char('0'))
        .arg(d->month, 2, 10, QLatin1Char('0'))
        .arg(d->day, 2, 10, QLatin1Char('0'));
}

QByteArray table(QDate from, QDate to,
                 const CalendarRegistry& calendars = CalendarRegistry::standard())
{
    QByteArray bytes;
    const bool ok = DayTable::write(
        from, to,
        [&bytes](const char* data, std::size_t size) {
            bytes.append(data, qsizetype(size));
            return true;
        },
        calendars);
    if (!ok)
        qFatal("the sink accepted every write, but the table reports a failure");
    return bytes;
}

} // namespace

class TestDayTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("first supported day, years padded")
            << QDate(622, 3, 22) << "0622-03-22\tFri\t29\t1\t623\t443990\t0001-01-01\t0\t\t"_ba;
        QTest::newRow("last supported day")
            << QDate(3799, 3, 19)
            << "3799-03-19\tTue\t7\t3\t3803\t447169\t3177-12-29\t0\t\t3275-02-29"_ba;
        QTest::newRow("first of a month with a feast and a Mbattal label")
            << QDate(2024, 7, 16)
            << "2024-07-16\tTue\t1\t5\t2027\t445394\t1403-04-26\t1\tDehva Raba feast (The Great "
               "feast) - Second day of Kersa | Minor Mbattal Day\t1446-01-09"_ba;
        QTest::newRow("first extra day")
            << QDate(2024, 3, 13)
            << "2024-03-13\tWed\t1\t13\t2026\t445393\t1402-12-23\t0\tParwanaiia (Panja) Feast - "
               "Day 1\t1445-09-03"_ba;
        QTest::newRow("new year's eve")
            << QDate(2023, 12, 31)
            << "2023-12-31\tSun\t18\t10\t2026\t445393\t1402-10-10\t0\t\t1445-06-18"_ba;
    }

    void lines()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, line);
        QCOMPARE(table(date, date), kHeader + line + '\n');
    }

    // Each field against the text function it stands for, over every day the forms accept;
    // the table runs far past one chunk of output, so the chunks must join up too.
    void everyFieldOf1921To2121()
    {
        const QDate from(1921, 1, 1);
        const QDate to(2121, 12, 31);
        const QList<QByteArray> lines = table(from, to).split('\n');
        QCOMPARE(lines.size(), from.daysTo(to) + 1 + 2); // header, days, empty after the last
        QCOMPARE(lines.first() + '\n', kHeader);
        QVERIFY(lines.last().isEmpty());
        YearEvents loaded;
        qsizetype i = 1;
        for (QDate d = from; d <= to; d = d.addDays(1), ++i) {
            if (d.year() != loaded.year)
                loaded = YearEvents::load(d.year());
            const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(d);
            QStringList items;
            for (const DayItem& item : loaded.entries.value(d))
                items.append(recordOf(item).enUS.trimmed());
            const QStringList fields = {d.toString(Qt::ISODate),
                                        CalendarDateBuilder::weekdayNameEn(d),
                                        QString::number(orvel.day),
                                        QString::number(orvel.month),
                                        QString::number(orvel.yahyaYear),
                                        QString::number(orvel.adamYear),
                                        JalaliDate::fromGregorian(d)->toString(u'-'),
                                        loaded.firsts.contains(d) ? u"1"_s : u"0"_s,
                                        items.join(u" | "_s),
                                        lunar(d)};
            const QByteArray expected = fields.join(u'\t').toUtf8();
            if (lines.at(i) != expected)
                QFAIL(qPrintable(u"line %1: "_s.arg(i) + QString::fromUtf8(lines.at(i)) +
                                 u"\nexpected "_s + QString::fromUtf8(expected)));
        }
    }

    // The lunar column is empty before the lunar era and fills from its first day on, also in
    // a table that starts before it; the stored adjustment moves it and nothing else.
    void lunarColumn()
    {
        const QList<QByteArray> lines = table(QDate(622, 7, 17), QDate(622, 7, 21)).split('\n');
        QList<QByteArray> lunarDays;
        for (qsizetype i = 1; i < lines.size() - 1; ++i)
            lunarDays.append(lines.at(i).mid(lines.at(i).lastIndexOf('\t') + 1));
        QCOMPARE(lunarDays, (QList<QByteArray>{"", "", "0001-01-01", "0001-01-02", "0001-01-03"}));

        const QByteArray plain = table(QDate(2024, 7, 1), QDate(2024, 8, 31));
        const QByteArray moved = table(QDate(2024, 7, 1), QDate(2024, 8, 31), CalendarRegistry(-1));
        const QList<QByteArray> a = plain.split('\n');
        const QList<QByteArray> b = moved.split('\n');
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 1; i + 2 < a.size(); ++i) {
            // One day earlier: each line shows the lunar date of the next day of the plain table.
            QCOMPARE(b.at(i).left(b.at(i).lastIndexOf('\t')),
                     a.at(i).left(a.at(i).lastIndexOf('\t')));
            QCOMPARE(b.at(i).mid(b.at(i).lastIndexOf('\t')),
                     a.at(i + 1).mid(a.at(i + 1).lastIndexOf('\t')));
        }
    }

    // A range may start and end on any day, also inside a year or on a day with entries: its
    // lines are those of a longer table.
    void partOfALongerTable_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("over the new year") << QDate(2023, 12, 30) << QDate(2024, 1, 2);
        QTest::newRow("from a day with entries") << QDate(2024, 7, 17) << QDate(2024, 7, 25);
        QTest::newRow("from a first of month") << QDate(2024, 7, 16) << QDate(2024, 8, 20);
        QTest::newRow("last day of a year") << QDate(2024, 12, 31) << QDate(2024, 12, 31);
        QTest::newRow("several years") << QDate(2019, 6, 1) << QDate(2026, 2, 1);
        // The last day of a month in one of the calendars: the next day starts its next month.
        QTest::newRow("from a leap day") << QDate(2024, 2, 29) << QDate(2024, 3, 5);
        QTest::newRow("from day 30 of Shombolta") << QDate(2024, 3, 12) << QDate(2024, 3, 20);
        QTest::newRow("from the last extra day") << QDate(2024, 3, 17) << QDate(2024, 4, 20);
        QTest::newRow("from Shamsi 1403-06-31") << QDate(2024, 9, 21) << QDate(2024, 10, 25);
        QTest::newRow("from Shamsi 1403-12-30, a leap day")
            << QDate(2025, 3, 20) << QDate(2025, 4, 5);
    }

    void partOfALongerTable()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const QDate wideFrom(from.year() - 1, 1, 1);
        const QList<QByteArray> wide = table(wideFrom, QDate(to.year() + 1, 12, 31)).split('\n');
        const QList<QByteArray> part = table(from, to).split('\n');
        QCOMPARE(part.first(), wide.first());
        QCOMPARE(part.mid(1, part.size() - 2),
                 wide.mid(1 + wideFrom.daysTo(from), from.daysTo(to) + 1));
    }

    // The table loads a year's own days only, without the neighbouring months the home screen
    // adds: over every year the table supports, those days must carry exactly what the full
    // load gives them (a neighbouring month's placement must not change a day of the year).
    void ownDaysAsTheYearLoadsThem()
    {
        const auto withinYear = [](const auto& map, int year) {
            std::remove_cvref_t<decltype(map)> days;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (it.key().year() == year)
                    days.insert(it.key(), it.value());
            }
            return days;
        };
        for (int year = 622; year <= 3798; ++year) {
            const YearEvents full = YearEvents::load(year);
            const YearEvents own = YearEvents::loadOwnDays(year);
            if (own.entries != withinYear(full.entries, year) ||
                own.firsts != withinYear(full.firsts, year))
                QFAIL(qPrintable(u"year %1"_s.arg(year)));
        }
    }

    // The sink's refusal ends the table at once and is reported.
    void refusedWrite_data()
    {
        QTest::addColumn<int>("acceptedWrites");
        QTest::newRow("the first write") << 0;
        QTest::newRow("a later write") << 2;
    }

    void refusedWrite()
    {
        QFETCH(int, acceptedWrites);
        int calls = 0;
        const bool ok = DayTable::write(QDate(1921, 1, 1), QDate(2121, 12, 31),
                                        [&](const char*, std::size_t size) {
                                            ++calls;
                                            return size > 0 && calls <= acceptedWrites;
                                        });
        QVERIFY(!ok);
        QCOMPARE(calls, acceptedWrites + 1);
    }
};

QTEST_APPLESS_MAIN(TestDayTable)
#include "tst_day_table.moc"
