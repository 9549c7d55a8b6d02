// SPDX-License-Identifier: GPL-3.0-or-later
// A year's PDF from orvelcal beside the same year's iCalendar file (orvelcal ics), both written
// to a file: wall time, CPU time and peak memory of each finished process. The PDF starts Qt's
// offscreen platform, finds its fonts and draws fifteen pages; the iCalendar file is the same
// year's occasions as text, the cheapest whole-year output of the same program.
//
// The two run in turn after one warm-up run each; the time ratio is the median of the pairs'.
#include "bench_process.h"
#include "bench_row.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    int pairs = 11;
    if (argc == 3 && std::string(argv[1]) == "--runs")
        pairs = std::atoi(argv[2]);
    if (pairs < 1 || (argc != 1 && argc != 3)) {
        std::fprintf(stderr, "usage: bench_pdf [--runs N]  (N >= 1 pairs of runs)\n");
        return 2;
    }
    char folder[] = "/tmp/orvel-bench-pdf-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_pdf: mkdtemp");
        return 1;
    }
    const std::string pdf = std::string(folder) + "/year.pdf";
    const std::string ics = std::string(folder) + "/year.ics";
    // The Farsi year: the most shaping, the most pages.
    const std::vector<std::string> ours = {ORVELCAL_PATH, "pdf", "2024", "--lang",
                                           "fa_IR",       "-o",  pdf};
    const std::vector<std::string> reference = {ORVELCAL_PATH, "ics", "2024", "--lang",
                                                "fa_IR",       "-o",  ics};

    std::vector<double> wallRatios;
    std::vector<double> oursWall;
    std::vector<double> referenceWall;
    std::vector<double> oursCpu;
    std::vector<double> referenceCpu;
    long oursPeak = 0;
    long referencePeak = 0;
    for (int i = 0; i <= pairs; ++i) { // run 0 is the warm-up
        const std::optional<Sample> a = runOnce(ours);
        const std::optional<Sample> b = runOnce(reference);
        if (!a || !b)
            return 1;
        if (i == 0)
            continue;
        wallRatios.push_back(a->wall / b->wall);
        oursWall.push_back(a->wall);
        referenceWall.push_back(b->wall);
        oursCpu.push_back(a->cpu);
        referenceCpu.push_back(b->cpu);
        oursPeak = std::max(oursPeak, a->peakKiB);
        referencePeak = std::max(referencePeak, b->peakKiB);
    }
    const std::optional<double> oursInstr = instructionsOf(ours, folder);
    const std::optional<double> referenceInstr = instructionsOf(reference, folder);
    std::remove(pdf.c_str());
    std::remove(ics.c_str());
    rmdir(folder);
    if (!oursInstr || !referenceInstr)
        return 1;

    const std::string ref = "orvelcal ics ";
    // "Well under a second", held as a ratio to the iCalendar file of the same year: counted in
    // instructions, which do not swing with the machine's load, and set just above what the
    // PDF costs today (50 to 53 times in instructions; in time, where both pay for starting a
    // process that callgrind does not see, 4 to 9 times, the figure the former budget of 15 and
    // a wish for 8 were taken from), so that a regression of a tenth shows.
    constexpr double kBudget = 55;
    const double instrRatio = *oursInstr / *referenceInstr;
    printBenchRow("orvelcal pdf, a year in Farsi, instr", format("%.1f M instr", *oursInstr / 1e6),
                  ref + format("%.1f M instr", *referenceInstr / 1e6), instrRatio,
                  ratioBudget(kBudget), instrRatio <= kBudget);
    printBenchRow("orvelcal pdf, a year in Farsi, wall time", format("%.3f s", median(oursWall)),
                  ref + format("%.3f s", median(referenceWall)), median(wallRatios), "", {});
    const double cpu = median(oursCpu);
    printBenchRow("orvelcal pdf, a year in Farsi, CPU time", format("%.3f s", cpu),
                  ref + format("%.3f s", median(referenceCpu)),
                  median(referenceCpu) > 0 ? cpu / median(referenceCpu) : 0, "", {});
    printBenchRow("orvelcal pdf, a year in Farsi, peak memory",
                  format("%.1f MiB", double(oursPeak) / 1024),
                  ref + format("%.1f MiB", double(referencePeak) / 1024),
                  double(oursPeak) / double(referencePeak), "", {});
    return 0;
}
