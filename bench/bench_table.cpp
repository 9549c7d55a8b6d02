// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process figures of `orvelcal table` for 1921-2121 against `cal` printing the same 201
// years (2412 months from January 1921), both writing to /dev/null: wall time, CPU time and
// peak memory as the kernel accounts them for each finished process (wait4).
//
// The two programs run in turn (ours, cal, ours, cal, ...) after one warm-up run each, so that
// a drift in the machine's speed reaches both; the time ratio is the median of the ratios of
// the pairs, the peak memory the largest of all runs.
#include "bench_process.h"
#include "bench_row.h"

#include <algorithm>
#include <cstdlib>

// The budget the wall time had before: about 0.4 in instructions today.
constexpr double kTableBudget = 0.6;

int main(int argc, char** argv)
{
    int pairs = 21;
    if (argc == 3 && std::string(argv[1]) == "--runs")
        pairs = std::atoi(argv[2]);
    if (pairs < 1 || (argc != 1 && argc != 3)) {
        std::fprintf(stderr, "usage: bench_table [--runs N]  (N >= 1 pairs of runs)\n");
        return 2;
    }
    const std::vector<std::string> ours = {ORVELCAL_PATH, "table", "--from",
                                           "1921-01-01",  "--to",  "2121-12-31"};
    const std::vector<std::string> reference = {"cal", "-A", "2411", "1", "1921"};

    char folder[] = "/tmp/orvel-bench-table-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_table: mkdtemp");
        return 1;
    }
    const std::optional<double> oursInstr = instructionsOf(ours, folder);
    const std::optional<double> referenceInstr = instructionsOf(reference, folder);
    const long oursBytes = outputBytes(ours, folder);
    const long referenceBytes = outputBytes(reference, folder);
    rmdir(folder);
    if (!oursInstr || !referenceInstr || oursBytes < 0 || referenceBytes < 0)
        return 1;

    std::vector<Sample> oursRuns;
    std::vector<Sample> referenceRuns;
    for (int i = 0; i <= pairs; ++i) { // run 0 is the warm-up
        const std::optional<Sample> a = runOnce(ours);
        const std::optional<Sample> b = runOnce(reference);
        if (!a || !b)
            return 1;
        if (i == 0)
            continue;
        oursRuns.push_back(*a);
        referenceRuns.push_back(*b);
    }

    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    std::vector<double> oursWall;
    std::vector<double> referenceWall;
    std::vector<double> oursCpu;
    std::vector<double> referenceCpu;
    long oursPeak = 0;
    long referencePeak = 0;
    for (int i = 0; i < pairs; ++i) {
        const Sample& a = oursRuns[std::size_t(i)];
        const Sample& b = referenceRuns[std::size_t(i)];
        wallRatios.push_back(a.wall / b.wall);
        cpuRatios.push_back(b.cpu > 0 ? a.cpu / b.cpu : 0);
        oursWall.push_back(a.wall);
        referenceWall.push_back(b.wall);
        oursCpu.push_back(a.cpu);
        referenceCpu.push_back(b.cpu);
        oursPeak = std::max(oursPeak, a.peakKiB);
        referencePeak = std::max(referencePeak, b.peakKiB);
    }

    // The same 201 years, not the same work: cal prints month sheets (weekday rows, no other
    // calendar), orvelcal a line a day in three calendars with the day's occasions. The output
    // sizes stand beside the figures.
    const std::string cal = "cal -A 2411 1 1921 ";
    std::fprintf(stderr, "output: orvelcal table %ld bytes, cal %ld bytes\n", oursBytes,
                 referenceBytes);
    const double instrRatio = *oursInstr / *referenceInstr;
    printBenchRow("orvelcal table 1921-2121, instr",
                  format("%.1f M instr", *oursInstr / 1e6) +
                      format(" (%.0f KiB out)", double(oursBytes) / 1024),
                  cal + format("%.1f M instr", *referenceInstr / 1e6) +
                      format(" (%.0f KiB out)", double(referenceBytes) / 1024),
                  instrRatio, ratioBudget(kTableBudget), instrRatio <= kTableBudget);
    printBenchRow("orvelcal table 1921-2121, wall time", format("%.3f s", median(oursWall)),
                  cal + format("%.3f s", median(referenceWall)), median(wallRatios), "", {});
    printBenchRow("orvelcal table 1921-2121, CPU time", format("%.3f s", median(oursCpu)),
                  cal + format("%.3f s", median(referenceCpu)), median(cpuRatios), "", {});
    const double oursMiB = double(oursPeak) / 1024;
    const double referenceMiB = double(referencePeak) / 1024;
    printBenchRow("orvelcal table 1921-2121, peak memory", format("%.1f MiB", oursMiB),
                  cal + format("%.1f MiB", referenceMiB), oursMiB / referenceMiB, "<= 12 MiB",
                  oursMiB <= 12.0);
    return 0;
}
