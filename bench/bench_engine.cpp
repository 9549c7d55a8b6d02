// SPDX-License-Identifier: GPL-3.0-or-later
// Engine figures, each beside a reference measured in the same run: the conversions over every
// day of 1921-2121 against Qt's own calendar code, and what the screens build on the user
// interface thread (the three month grids, a year's entries, a Shamsi year's occasion lists)
// against converting the same days with Qt's Jalali calendar.
//
// Google Benchmark times every benchmark; repetitions run in random order so that a drift in
// the machine's speed reaches ours and the reference alike, and each figure is the median of
// the repetitions' CPU times. The figures with a budget are also counted in instructions under
// callgrind, one pass of each side in a child of its own (bench_engine --count FIGURE
// ours|reference); those counts carry the budgets, the times are printed beside them. The
// detailed report goes to standard error, the rows (see bench_row.h) to standard output.
#include "bench_process.h"
#include "bench_row.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"
#include "occasions/orvel_top_icon_holy_days.h"

#include <QCalendar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <climits>
#include <iostream>
#include <map>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

constexpr int kFirstYear = 1921;
constexpr int kLastYear = 2121;
constexpr int kFirstSolarYear = 1300;
constexpr int kLastSolarYear = 1500;

const std::vector<QDate>& everyDay()
{
    static const std::vector<QDate> days = [] {
        std::vector<QDate> all;
        for (QDate d(kFirstYear, 1, 1); d <= QDate(kLastYear, 12, 31); d = d.addDays(1))
            all.push_back(d);
        return all;
    }();
    return days;
}

const std::vector<JalaliDate>& everyShamsiDay()
{
    static const std::vector<JalaliDate> days = [] {
        std::vector<JalaliDate> all;
        for (QDate d : everyDay())
            all.push_back(*JalaliDate::fromGregorian(d));
        return all;
    }();
    return days;
}

const QCalendar& qtJalali()
{
    static const QCalendar calendar(QCalendar::System::Jalali);
    return calendar;
}

// Qt's Jalali calendar over the days first .. first + count - 1: the reference for the figures
// that build what the screens show of those days.
void qtJalaliDays(QDate first, int count)
{
    const QCalendar& calendar = qtJalali();
    for (int i = 0; i < count; ++i)
        benchmark::DoNotOptimize(calendar.partsFromDate(first.addDays(i)));
}

// The 15th of every month of 1921-2121: the selected dates of the month-grid figures.
const std::vector<QDate>& monthMiddles()
{
    static const std::vector<QDate> dates = [] {
        std::vector<QDate> all;
        for (int y = kFirstYear; y <= kLastYear; ++y)
            for (int m = 1; m <= 12; ++m)
                all.push_back(QDate(y, m, 15));
        return all;
    }();
    return dates;
}

// Three grids of at most six weeks each.
constexpr int kGridCells = 3 * 42;

// A year's entries cover December of the year before to January of the year after.
int yearEntryDays(int year)
{
    return int(QDate(year - 1, 12, 1).daysTo(QDate(year + 1, 1, 31))) + 1;
}

// The budgets, in ratios of instructions, set about a tenth above what one pass costs today:
// 60.1 against 212.6 instructions a day (0.283), 27.0 against 216.1 (0.125), 40.5 against 14.0
// (2.89). They were 0.6, 0.3 and 5 in CPU time, which let a doubling pass unseen.
constexpr double kGregToShamsiBudget = 0.32;
constexpr double kShamsiToGregBudget = 0.14;
constexpr double kOrvelDateBudget = 3.2;

// One pass over the figures' days, shared by the timed benchmarks and the instruction counts.
void gregToShamsiOursPass()
{
    for (QDate d : everyDay())
        benchmark::DoNotOptimize(JalaliDate::fromGregorian(d));
}

void gregToShamsiQtPass()
{
    const QCalendar& calendar = qtJalali();
    for (QDate d : everyDay())
        benchmark::DoNotOptimize(calendar.partsFromDate(d));
}

void shamsiToGregOursPass()
{
    for (const JalaliDate& j : everyShamsiDay())
        benchmark::DoNotOptimize(j.toGregorian());
}

void shamsiToGregQtPass()
{
    const QCalendar& calendar = qtJalali();
    for (const JalaliDate& j : everyShamsiDay())
        benchmark::DoNotOptimize(calendar.dateFromParts(j.year, j.month, j.day));
}

void orvelOursPass()
{
    for (QDate d : everyDay())
        benchmark::DoNotOptimize(OrvelDateBuilder::createOrvelDate(d));
}

// The least any conversion of a day to a 365-day year must do.
void orvelBareCountPass()
{
    for (QDate d : everyDay())
        benchmark::DoNotOptimize(d.toJulianDay() % 365);
}

template <void (*pass)()> void timed(benchmark::State& st)
{
    for (auto _ : st)
        pass();
}

void monthGridsOurs(benchmark::State& st)
{
    std::size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(MonthGrids::build(monthMiddles()[i]));
        i = (i + 1) % monthMiddles().size();
    }
}

void monthGridsQt(benchmark::State& st)
{
    std::size_t i = 0;
    for (auto _ : st) {
        qtJalaliDays(monthMiddles()[i].addDays(-kGridCells / 2), kGridCells);
        i = (i + 1) % monthMiddles().size();
    }
}

void yearEntriesOurs(benchmark::State& st)
{
    int year = kFirstYear;
    for (auto _ : st) {
        benchmark::DoNotOptimize(YearEvents::load(year));
        year = year == kLastYear ? kFirstYear : year + 1;
    }
}

void yearEntriesQt(benchmark::State& st)
{
    int year = kFirstYear;
    for (auto _ : st) {
        qtJalaliDays(QDate(year - 1, 12, 1), yearEntryDays(year));
        year = year == kLastYear ? kFirstYear : year + 1;
    }
}

void occasionListsOurs(benchmark::State& st)
{
    int year = kFirstSolarYear;
    for (auto _ : st) {
        benchmark::DoNotOptimize(OrvelHolyDaysDisplay::createListEventsforYearSol(year, u"fa_IR"));
        year = year == kLastSolarYear ? kFirstSolarYear : year + 1;
    }
}

void occasionListsQt(benchmark::State& st)
{
    int year = kFirstSolarYear;
    for (auto _ : st) {
        qtJalaliDays(JalaliDate{year, 1, 1}.toGregorian(), JalaliDate::yearLength(year));
        year = year == kLastSolarYear ? kFirstSolarYear : year + 1;
    }
}

// One row of the table: two benchmarks and how to read them.
struct Figure
{
    const char* name;
    const char* unit; // what one item is, for the per-item time
    double items;     // items per benchmark iteration
    benchmark::internal::Function* ours;
    benchmark::internal::Function* reference;
    const char* referenceName;
    // A figure with a budget is also counted in instructions: one pass of each, under callgrind.
    // The budget is the largest ratio of those counts; the times are printed beside it.
    void (*oursPass)() = nullptr;
    void (*referencePass)() = nullptr;
    std::optional<double> maxRatio = std::nullopt;
};

std::vector<Figure> figures()
{
    const double days = double(everyDay().size());
    return {
        {"Gregorian to Shamsi", "day", days, timed<gregToShamsiOursPass>, timed<gregToShamsiQtPass>,
         "QCalendar Jalali partsFromDate", gregToShamsiOursPass, gregToShamsiQtPass,
         kGregToShamsiBudget},
        {"Shamsi to Gregorian", "day", days, timed<shamsiToGregOursPass>, timed<shamsiToGregQtPass>,
         "QCalendar Jalali dateFromParts", shamsiToGregOursPass, shamsiToGregQtPass,
         kShamsiToGregBudget},
        {"Orvel date of a day", "day", days, timed<orvelOursPass>, timed<orvelBareCountPass>,
         "bare day count modulo 365", orvelOursPass, orvelBareCountPass, kOrvelDateBudget},
        {"three month grids", "month", 1, monthGridsOurs, monthGridsQt,
         "QCalendar Jalali partsFromDate x 126 cells"},
        {"a year's entries (home screen)", "year", 1, yearEntriesOurs, yearEntriesQt,
         "QCalendar Jalali partsFromDate x the same days"},
        {"a Shamsi year's occasion lists", "year", 1, occasionListsOurs, occasionListsQt,
         "QCalendar Jalali partsFromDate x the year's days"},
    };
}

std::string timeText(double nanoseconds, const char* unit)
{
    char text[64];
    if (nanoseconds < 1000)
        std::snprintf(text, sizeof text, "%.3g ns/%s", nanoseconds, unit);
    else if (nanoseconds < 1e6)
        std::snprintf(text, sizeof text, "%.3g us/%s", nanoseconds / 1e3, unit);
    else
        std::snprintf(text, sizeof text, "%.3g ms/%s", nanoseconds / 1e6, unit);
    return text;
}

// Keeps the CPU time per iteration of every repetition and shows the usual report.
class Collector : public benchmark::ConsoleReporter
{
public:
    Collector() : benchmark::ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> medianOf(const std::string& name) const
    {
        const auto found = m_times.find(name);
        if (found == m_times.end() || found->second.empty())
            return std::nullopt;
        return median(found->second);
    }

private:
    std::map<std::string, std::vector<double>> m_times; // nanoseconds per iteration
};

// The child under callgrind (collection off at its start): one pass of figure `name`, ours or
// the reference, after an uncounted one that builds what is made once (Qt's calendar, the
// tables of days).
int countChild(const std::string& name, const std::string& side)
{
    everyShamsiDay();
    for (const Figure& f : figures()) {
        if (name != f.name || !f.oursPass)
            continue;
        void (*pass)() = side == "ours" ? f.oursPass : f.referencePass;
        pass();
        CALLGRIND_TOGGLE_COLLECT;
        pass();
        CALLGRIND_TOGGLE_COLLECT;
        return 0;
    }
    std::cerr << "bench_engine: no counted figure " << name << "\n";
    return 2;
}

// The instructions of one pass of each side of `f`, or no value when callgrind failed.
std::optional<std::pair<double, double>> countPasses(const Figure& f)
{
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return std::nullopt;
    char folder[] = "/tmp/bench_engine.XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const auto count = [&](const char* side) {
        return instructionsOf({self, "--count", f.name, side}, folder, {"--collect-atstart=no"});
    };
    const std::optional<double> ours = count("ours");
    const std::optional<double> reference = count("reference");
    rmdir(folder);
    if (!ours || !reference || *reference <= 0)
        return std::nullopt;
    return std::pair(*ours, *reference);
}

std::string instructionsText(double instructions, const char* unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f instr/%s", instructions, unit);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--count")
        return countChild(argv[2], argv[3]);

    // Defaults first, so that flags given on the command line override them.
    std::vector<std::string> words = {argv[0], "--benchmark_repetitions=7",
                                      "--benchmark_enable_random_interleaving=true",
                                      "--benchmark_min_time=0.2"};
    for (int i = 1; i < argc; ++i)
        words.emplace_back(argv[i]);
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    // The tables are built before any timing starts.
    everyShamsiDay();
    monthMiddles();

    const std::vector<Figure> all = figures();
    for (const Figure& f : all) {
        benchmark::RegisterBenchmark((std::string(f.name) + " / ours").c_str(), f.ours)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark((std::string(f.name) + " / reference").c_str(), f.reference)
            ->Unit(benchmark::kNanosecond);
    }
    Collector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int missing = 0;
    for (const Figure& f : all) {
        const auto ours = collector.medianOf(std::string(f.name) + " / ours");
        const auto reference = collector.medianOf(std::string(f.name) + " / reference");
        if (!ours || !reference || *reference <= 0) {
            std::cerr << "bench_engine: no figure for " << f.name << " (filtered out or failed)\n";
            ++missing;
            continue;
        }
        // Times decide nothing: on a shared machine they swing with the load.
        printBenchRow(std::string(f.name) + (f.maxRatio ? ", time" : ""),
                      timeText(*ours / f.items, f.unit),
                      std::string(f.referenceName) + " " + timeText(*reference / f.items, f.unit),
                      *ours / *reference, std::string(), std::nullopt);
    }
    for (const Figure& f : all) {
        if (!f.oursPass || !f.maxRatio)
            continue;
        const auto counts = countPasses(f);
        if (!counts) {
            std::cerr << "bench_engine: no instruction count for " << f.name
                      << " (valgrind comes with the Debian package valgrind)\n";
            ++missing;
            continue;
        }
        const auto [ours, reference] = *counts;
        const double ratio = ours / reference;
        std::cerr << f.name << ": " << ours << " instructions a pass, reference " << reference
                  << "\n";
        printBenchRow(std::string(f.name) + ", instr", instructionsText(ours / f.items, f.unit),
                      std::string(f.referenceName) + " " +
                          instructionsText(reference / f.items, f.unit),
                      ratio, ratioBudget(*f.maxRatio), ratio <= *f.maxRatio);
    }
    return missing == 0 ? 0 : 1;
}
