// SPDX-License-Identifier: GPL-3.0-or-later
// Month grids around a selected date in the Orvel, Gregorian and Shamsi calendars.
#include "calendars/orvel_date.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "state/shared_months.h"

#include <QTest>

namespace {
// A shorthand so that rows read as year, month, day. Impossible values give an invalid QDate.
QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// The cells of a grid as text, one per date: "" for a filler, else "<day><kind>".
QStringList cellTexts(const Grid& grid)
{
    QStringList texts;
    for (const CellRecord& cell : grid)
        texts.append(cell.isDayCell() ? cell.dayText + kindLetter(*cell.kind) : QString());
    return texts;
}

// Gives count copies of one text, for example three empty filler cells.
QStringList run(const QString& text, int count)
{
    return QStringList(count, text);
}

// Gives from..to with the kind appended, for example numbered(1, 5, "mp") gives "1mp" to "5mp".
// The result is empty when from is greater than to.
QStringList numbered(int from, int to, const QString& kind)
{
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts.append(QString::number(i) + kind);
    return texts;
}
} // namespace

class TestMonthGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orvelMonth_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("dayInMonth");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("selectedDayNumber");
        QTest::addColumn<QStringList>("cells");

        // 2024-03-13 is a Wednesday, so three fillers (Sunday to Tuesday) come first. Then come
        // five extra days and 30 Qaina days. 2024-04-16 is a Tuesday, so four fillers close the
        // last week: 3 + 35 + 4 = 42 cells, six weeks.
        const QStringList with35 = run(QString(), 3) + numbered(1, 5, QStringLiteral("mp")) +
                                   numbered(1, 30, QStringLiteral("m")) + run(QString(), 4);
        // An extra day selects the 35-day month and names the Qaina day six days later.
        QTest::newRow("extra day 3")
            << d(2024, 3, 15) << d(2024, 3, 13) << d(2024, 4, 16) << 35 << 1 << 4 << with35;
        // Qaina's first day is 2024-03-18, after the five extra days of 13 to 17, so the 20th is
        // day 3.
        QTest::newRow("Qaina 3") << d(2024, 3, 20) << d(2024, 3, 13) << d(2024, 4, 16) << 35 << 1
                                 << 3 << with35;
        QTest::newRow("first extra day")
            << d(2024, 3, 13) << d(2024, 3, 13) << d(2024, 4, 16) << 35 << 1 << 2 << with35;
        // dayInMonth counts the extra days as well, so this month spans 35 days while its last day
        // is number 30.
        QTest::newRow("last day of Qaina")
            << d(2024, 4, 16) << d(2024, 3, 13) << d(2024, 4, 16) << 35 << 1 << 30 << with35;
        // 2024-07-16 is a Tuesday and 2024-08-14 a Wednesday. That gives 2 + 30 + 3 = 35 cells,
        // and the 20th is day 5.
        QTest::newRow("Daula") << d(2024, 7, 20) << d(2024, 7, 16) << d(2024, 8, 14) << 30 << 5 << 5
                               << run(QString(), 2) + numbered(1, 30, QStringLiteral("m")) +
                                      run(QString(), 3);
        QTest::newRow("Aria ending on a Tuesday")
            << d(2026, 2, 10) << d(2026, 1, 12) << d(2026, 2, 10) << 30 << 11 << 30
            << run(QString(), 1) + numbered(1, 30, QStringLiteral("m")) + run(QString(), 4);
        // The month before the extra days runs from 2024-02-12, a Monday, through 2024-03-12,
        // across the leap day: 18 February days plus 12 March days make 30.
        QTest::newRow("Shombolta")
            << d(2024, 3, 12) << d(2024, 2, 12) << d(2024, 3, 12) << 30 << 12 << 30
            << run(QString(), 1) + numbered(1, 30, QStringLiteral("m")) + run(QString(), 4);
    }
    void orvelMonth()
    {
        QFETCH(QDate, selected);
        const OrvelMonth month = CalendarDateBuilder::orvel(selected);
        const Grid& grid = month.grid;
        const OrvelHeader& header = month.header;
        QTEST(header.first, "first");
        QTEST(header.last, "last");
        QTEST(header.dayInMonth, "dayInMonth");
        QTEST(header.month, "month");
        QTEST(header.selectedDay.day, "selectedDayNumber");
        QCOMPARE(header.selectedDay.date, selected);
        // The selected day's kind is m even when the selected date is one of the extra days,
        // because the header names the Qaina day.
        QCOMPARE(header.selectedDay.kind, CellKind::m);
        QTEST(cellTexts(grid), "cells");
    }

    void headersOfTheThreeCalendars()
    {
        AppState state;
        state.selected.date = d(2024, 3, 15);
        // The headers below are read back from the state's month records, not from the returned
        // grids, so this call must come before them.
        const MonthGrids grids = OrvelGregShamsiInfo::dateBuilder(state.data).value();

        const GregHeader& greg = *state.gregMonth.info;
        QCOMPARE(greg.first, d(2024, 3, 1));
        QCOMPARE(greg.last, d(2024, 3, 31));
        QCOMPARE(greg.selectedDay, (SelectedDayRef{d(2024, 3, 15), 15, CellKind::g}));

        const OrvelHeader& orvel = *state.orvelMonth.info;
        // The header of the 35-day month is that of Qaina; the era years turn later in the year
        // (Yahya at Hatia, Adam at Daula).
        QCOMPARE(orvel.yahya, 2026);
        QCOMPARE(orvel.adam, 445393);
        QCOMPARE(orvel.monthEn, QStringLiteral("Qaina"));
        QCOMPARE(orvel.monthFaAr, QStringLiteral("قینا"));

        const ShamsiHeader& shamsi = *state.shamsiMonth.info;
        // Esfand 1402 runs from 2024-02-20 through 2024-03-19, which is 10 + 19 = 29 days.
        // 2024-03-15 is therefore its day 10 + 15 = 25.
        QCOMPARE(shamsi.first, d(2024, 2, 20));
        QCOMPARE(shamsi.last, d(2024, 3, 19));
        QCOMPARE(shamsi.jalaliDay, (JalaliDate{1402, 12, 25}));
        QCOMPARE(shamsi.dayInMonth, 29);
        QCOMPARE(shamsi.month, 12);
        QCOMPARE(shamsi.year, 1402);
        QCOMPARE(shamsi.monthEn, QStringLiteral("Esfand"));
        QCOMPARE(shamsi.monthFaAr, QStringLiteral("اسفند"));
        QCOMPARE(shamsi.selectedDay, (SelectedDayRef{d(2024, 3, 15), 25, CellKind::s}));

        // The range spans the three months, not their grid cells. It runs from the earliest first
        // date (Shamsi, 02-20) to the latest last date (Orvel, 04-16).
        QCOMPARE(OrvelGregShamsiInfo::getFirstMin(state.data), d(2024, 2, 20));
        QCOMPARE(OrvelGregShamsiInfo::getLastMax(state.data), d(2024, 4, 16));

        // A root build empties the records; the range is then unknown, not a stale one.
        state.resetForRootBuild();
        QVERIFY(!OrvelGregShamsiInfo::getFirstMin(state.data));
    }

    void gregorianGridSizes_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Feb 2026 runs exactly Sunday to Saturday, so it has 28 cells. 2022-10-01 is a Saturday
        // and the 31st a Monday, giving 6 + 31 + 5 = 42. 2024-02-01 is a Thursday and the 29th
        // also a Thursday, giving 4 + 29 + 2 = 35.
        QTest::newRow("Feb 2026 Sunday to Saturday") << d(2026, 2, 10) << 0 << 0;
        QTest::newRow("Oct 2022 from a Saturday, 31 days") << d(2022, 10, 31) << 6 << 5;
        QTest::newRow("Feb 2024 leap") << d(2024, 2, 29) << 4 << 2;
    }
    void gregorianGridSizes()
    {
        QFETCH(QDate, selected);
        QFETCH(int, before);
        QFETCH(int, after);
        const QStringList cells = cellTexts(CalendarDateBuilder::greg(selected).grid);
        const QStringList expected = run(QString(), before) +
                                     numbered(1, selected.daysInMonth(), QStringLiteral("g")) +
                                     run(QString(), after);
        QCOMPARE(cells, expected);
    }

    void weekdayNames()
    {
        const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        // The three-letter names map to 0 for Sunday through 6 for Saturday. The match is
        // case-sensitive and rejects full names.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(CalendarDateBuilder::getNumDayOdWeek(QString::fromLatin1(names[i])), i);
        QCOMPARE(CalendarDateBuilder::getNumDayOdWeek(u"sun"), std::nullopt);
        QCOMPARE(CalendarDateBuilder::getNumDayOdWeek(u"Sunday"), std::nullopt);
        // This numbering differs from QDate::dayOfWeek, which gives 7 for Sunday. 2026-02-01 is a
        // Sunday and gives 0.
        QCOMPARE(CalendarDateBuilder::weekdayOf(d(2026, 2, 1)), 0);
        QCOMPARE(CalendarDateBuilder::weekdayOf(d(2026, 2, 28)), 6);
    }

    // Every selected date of 1921-2121: each grid is whole weeks without gaps, holds the
    // selected date as a day cell, and every day cell carries that date's day in its calendar.
    void everyDateOfTheRange()
    {
        int checked = 0;
        for (QDate s = d(1921, 1, 1); s <= d(2121, 12, 31); s = s.addDays(1)) {
            const std::optional<MonthGrids> built = MonthGrids::build(s);
            if (!built)
                QFAIL(qPrintable(s.toString(Qt::ISODate)));
            const Grid grids[] = {built->orvel.grid, built->greg.grid, built->shamsi.grid};
            const QDate firsts[] = {built->orvel.header.first, built->greg.header.first,
                                    built->shamsi.header.first};
            const QDate lasts[] = {built->orvel.header.last, built->greg.header.last,
                                   built->shamsi.header.last};
            for (int g = 0; g < 3; ++g) {
                const Grid& grid = grids[g];
                const auto fail = [&](const char* what) {
                    return QStringLiteral("%1 in grid %2 of %3")
                        .arg(QLatin1String(what))
                        .arg(g)
                        .arg(s.toString(Qt::ISODate));
                };
                // A grid is whole weeks only: four, five or six of them.
                if (!(grid.size() == 28 || grid.size() == 35 || grid.size() == 42))
                    QFAIL(qPrintable(fail("size")));
                // QDate::dayOfWeek gives 7 for Sunday and 6 for Saturday, so every grid must start
                // on a Sunday and end on a Saturday.
                if (grid.firstKey().dayOfWeek() != 7 || grid.lastKey().dayOfWeek() != 6)
                    QFAIL(qPrintable(fail("week frame")));
                // The keys are distinct dates, so a span of exactly size − 1 days between the
                // first and last key means no date in between is missing.
                if (grid.firstKey().daysTo(grid.lastKey()) != grid.size() - 1)
                    QFAIL(qPrintable(fail("gap")));
                const auto sel = grid.constFind(s);
                if (sel == grid.cend() || !sel->isDayCell())
                    QFAIL(qPrintable(fail("selected date")));
                if (s < firsts[g] || s > lasts[g])
                    QFAIL(qPrintable(fail("header range")));
                for (const CellRecord& cell : grid) {
                    const bool inMonth = cell.date >= firsts[g] && cell.date <= lasts[g];
                    // Day cells must be exactly the dates from the header's first to its last.
                    // Every cell outside that span must be a filler.
                    if (cell.isDayCell() != inMonth)
                        QFAIL(qPrintable(fail("filler placement")));
                    if (!inMonth)
                        continue;
                    int expected = 0;
                    CellKind kind = CellKind::g;
                    // The expected day is taken from each calendar's own converter. Orvel month 13
                    // holds the extra days, whose kind is mp.
                    if (g == 0) {
                        const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(cell.date);
                        expected = o.day;
                        kind = o.month == 13 ? CellKind::mp : CellKind::m;
                    } else if (g == 1) {
                        expected = cell.date.day();
                    } else {
                        expected = JalaliDate::fromGregorian(cell.date)->day;
                        kind = CellKind::s;
                    }
                    if (cell.dayText != QString::number(expected) || *cell.kind != kind)
                        QFAIL(
                            qPrintable(fail("day cell") + u' ' + cell.date.toString(Qt::ISODate)));
                }
            }
            ++checked;
        }
        // The years 1921 to 2121 make 201 years. The leap years 1924 to 2120 number 50, and 2100
        // is not one, leaving 49: 201 × 365 + 49 = 73414.
        QCOMPARE(checked, 73414); // 201 years with 49 leap days
    }

    // The grids exist for every supported date, as orvelcal's, up to the first and the last
    // day (they stopped 45 days short of each end); the shared state is left as it was for a
    // date outside the range, instead of a grid built from no value.
    void gridsStopAtTheEdgesOfTheRange_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<bool>("built");
        const QDate first = JalaliDate::firstGregorian();
        const QDate last = JalaliDate::lastGregorian();
        QTest::newRow("the day before the range") << first.addDays(-1) << false;
        QTest::newRow("first supported day") << first << true;
        QTest::newRow("44 days in") << first.addDays(44) << true;
        QTest::newRow("last supported day") << last << true;
        QTest::newRow("after the range") << last.addDays(1) << false;
        // An invalid date builds nothing, just like a date outside the range.
        QTest::newRow("invalid date") << QDate() << false;
    }
    void gridsStopAtTheEdgesOfTheRange()
    {
        QFETCH(QDate, selected);
        QFETCH(bool, built);
        QCOMPARE(MonthGrids::build(selected).has_value(), built);
        AppState state;
        state.selected.date = selected;
        // The state-driven builder must agree with MonthGrids::build. The Shamsi record is set
        // only when a grid was built.
        QCOMPARE(OrvelGregShamsiInfo::dateBuilder(state.data).has_value(), built);
        QCOMPARE(state.shamsiMonth.info.has_value(), built);
        // The Shamsi builder alone also refuses the day after the last supported date.
        QCOMPARE(CalendarDateBuilder::shamsi(JalaliDate::lastGregorian().addDays(1)).has_value(),
                 false);
    }

    // At the ends the months reach past the range: those days are fillers, so no table shows
    // a day it has no Shamsi date for, and the selected day is a day cell of all three.
    void daysBeyondTheEndsAreFillers_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("beyond"); // a day of the Gregorian month outside the range
        // The beyond column is a day of the selected date's Gregorian month that falls outside the
        // supported range.
        QTest::newRow("first day") << JalaliDate::firstGregorian() << QDate(622, 3, 21);
        QTest::newRow("first month, later day") << QDate(622, 3, 31) << QDate(622, 3, 1);
        QTest::newRow("last day") << JalaliDate::lastGregorian() << QDate(3799, 3, 20);
    }
    void daysBeyondTheEndsAreFillers()
    {
        QFETCH(QDate, selected);
        QFETCH(QDate, beyond);
        const std::optional<MonthGrids> built = MonthGrids::build(selected);
        QVERIFY(built);
        // That date is still a key of the Gregorian grid, but only as a filler.
        QVERIFY(built->greg.grid.contains(beyond));
        QVERIFY(!built->greg.grid.value(beyond).isDayCell());
        for (const CalendarId c : {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) {
            const Grid& grid = built->grid(c);
            QVERIFY(grid.value(selected).isDayCell());
            qsizetype days = 0;
            for (const CellRecord& cell : grid) {
                // A day cell is never a date that JalaliDate does not support, in any of the three
                // calendars. Each grid must still keep at least one day cell.
                QVERIFY2(!cell.isDayCell() || JalaliDate::supports(cell.date),
                         qPrintable(cell.date.toString(Qt::ISODate)));
                days += cell.isDayCell();
            }
            QVERIFY(days > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_month_grid.moc"
