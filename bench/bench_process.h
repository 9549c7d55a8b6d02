// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process figures of a command, as the kernel accounts them for the finished process:
// wall time from the monotonic clock, CPU time and peak memory from wait4. Shared by the
// harnesses that time orvelcal beside another program.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct Sample
{
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user plus system
    long peakKiB = 0;
};

// Runs the command with standard output on `out`; its exit status, or -1 when it could not
// be started.
inline int runTo(const std::vector<std::string>& command, const char* out)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The instructions the whole command executes, counted by callgrind (Debian package valgrind),
// which do not depend on the machine's load as times do; its output file goes in `folder`.
// `options` go to callgrind (--collect-atstart=no for a command that counts only what it
// brackets with its client requests).
inline std::optional<double> instructionsOf(const std::vector<std::string>& command,
                                            const std::string& folder,
                                            const std::vector<std::string>& options = {})
{
    const std::string out = folder + "/callgrind.out";
    std::vector<std::string> words = {"valgrind", "--tool=callgrind", "--quiet",
                                      "--callgrind-out-file=" + out};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), command.begin(), command.end());
    if (runTo(words, "/dev/null") != 0) {
        std::fprintf(stderr, "bench: %s under callgrind failed\n", command.front().c_str());
        return std::nullopt;
    }
    std::ifstream file(out);
    std::string line;
    std::optional<double> total;
    while (std::getline(file, line)) {
        if (line.compare(0, 8, "totals: ") == 0 || line.compare(0, 9, "summary: ") == 0)
            total = std::strtod(line.c_str() + line.find(' ') + 1, nullptr);
    }
    std::remove(out.c_str());
    return total;
}

// The bytes the command writes to its standard output.
inline long outputBytes(const std::vector<std::string>& command, const std::string& folder)
{
    const std::string out = folder + "/output";
    if (runTo(command, out.c_str()) != 0)
        return -1;
    struct stat info
    {
    };
    const long bytes = stat(out.c_str(), &info) == 0 ? long(info.st_size) : -1;
    std::remove(out.c_str());
    return bytes;
}

inline double seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the command with standard output on /dev/null; no value (and a message) when it cannot
// be started or does not exit with status 0.
inline std::optional<Sample> runOnce(const std::vector<std::string>& command)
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
        std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("bench: wait4");
            return std::nullopt;
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: %s did not exit with status 0\n", argv[0]);
        return std::nullopt;
    }
    Sample sample;
    sample.wall = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    sample.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    sample.peakKiB = usage.ru_maxrss; // Linux reports kibibytes
    return sample;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
