// Whole-process figures of `orvelcal table` for 1921-2121 against `cal` printing the same 201
// years (2412 months from January 1921), both writing to /dev/null: wall time, CPU time and
// peak memory as the kernel accounts them for each finished process (wait4).
//
// The two programs run in turn (ours, cal, ours, cal, ...) after one warm-up run each, so that
// a drift in the machine's speed reaches both; the time ratio is the median of the ratios of
// the pairs, the peak memory the largest of all runs.
#include "bench_row.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user plus system
    long peakKiB = 0;
};

double seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the command with standard output on /dev/null; no value (and a message) when it cannot
// be started or does not exit with status 0.
std::optional<Sample> runOnce(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_table: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("bench_table: wait4");
            return std::nullopt;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_table: %s did not exit with status 0\n", argv[0]);
        return std::nullopt;
    }
    Sample sample;
    sample.wall = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    sample.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    sample.peakKiB = usage.ru_maxrss; // Linux reports kibibytes
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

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

    const std::string cal = "cal -A 2411 1 1921 ";
    const double wallRatio = median(wallRatios);
    printBenchRow("orvelcal table 1921-2121, wall time", format("%.3f s", median(oursWall)),
                  cal + format("%.3f s", median(referenceWall)), wallRatio, ratioBudget(0.6),
                  wallRatio <= 0.6);
    printBenchRow("orvelcal table 1921-2121, CPU time", format("%.3f s", median(oursCpu)),
                  cal + format("%.3f s", median(referenceCpu)), median(cpuRatios), "", {});
    const double oursMiB = double(oursPeak) / 1024;
    const double referenceMiB = double(referencePeak) / 1024;
    printBenchRow("orvelcal table 1921-2121, peak memory", format("%.1f MiB", oursMiB),
                  cal + format("%.1f MiB", referenceMiB), oursMiB / referenceMiB, "<= 12 MiB",
                  oursMiB <= 12.0);
    return 0;
}
