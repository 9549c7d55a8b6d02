// Engine costs that the screens pay on the user-interface thread: converting a date, building
// the three month grids when the month changes, placing a year's events, and a year's lists.
#include "calendars/orvel_date.h"
#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "screens/orvel_top_icon_holy_days.h"

#include <benchmark/benchmark.h>

namespace {

void orvelDateConversion(benchmark::State& st)
{
    QDate date(1921, 1, 1);
    for (auto _ : st) {
        benchmark::DoNotOptimize(OrvelDateBuilder::createOrvelDate(date));
        date = date.addDays(1);
        if (date.year() > 2121)
            date = QDate(1921, 1, 1);
    }
}
BENCHMARK(orvelDateConversion);

void shamsiConversion(benchmark::State& st)
{
    QDate date(1921, 1, 1);
    for (auto _ : st) {
        benchmark::DoNotOptimize(JalaliDate::fromGregorian(date));
        date = date.addDays(1);
        if (date.year() > 2121)
            date = QDate(1921, 1, 1);
    }
}
BENCHMARK(shamsiConversion);

// The three grids without the trace line, as the month table rebuilds them.
void threeMonthGrids(benchmark::State& st)
{
    QDate date(2024, 3, 15);
    for (auto _ : st) {
        benchmark::DoNotOptimize(MonthGrids::build(date));
        date = date.addDays(29);
        if (date.year() > 2121)
            date = QDate(1921, 1, 1);
    }
}
BENCHMARK(threeMonthGrids);

// What the home screen loads for a new year: the year and its two neighbouring months.
void yearEntriesOfTheHomeScreen(benchmark::State& st)
{
    int year = 1921;
    for (auto _ : st) {
        DayEntries entries = OrvelEventssBuilder::forWholeYear(year);
        entries.insert(OrvelEventssBuilder::forGivenMonth(12, year - 1));
        entries.insert(OrvelEventssBuilder::forGivenMonth(1, year + 1));
        benchmark::DoNotOptimize(entries);
        benchmark::DoNotOptimize(OrvelFirstDayOfMonthBuilder::find1stDayofMonth(year));
        year = year == 2121 ? 1921 : year + 1;
    }
}
BENCHMARK(yearEntriesOfTheHomeScreen);

void solarYearOccasionLists(benchmark::State& st)
{
    int year = 1300;
    for (auto _ : st) {
        benchmark::DoNotOptimize(OrvelHolyDaysDisplay::createListEventsforYearSol(year, u"fa_IR"));
        year = year == 1500 ? 1300 : year + 1;
    }
}
BENCHMARK(solarYearOccasionLists);

} // namespace

BENCHMARK_MAIN();
