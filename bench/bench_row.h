// SPDX-License-Identifier: GPL-3.0-or-later
// The line a benchmark harness prints for each row of the table that bench/run shows; the
// format is described in bench/README.md. Fields must not contain tabs or line breaks.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// within: whether the figure keeps its budget; no value for a figure without one.
inline void printBenchRow(const std::string& figure, const std::string& ours,
                          const std::string& reference, double ratio, const std::string& budget,
                          std::optional<bool> within)
{
    std::printf("bench-row\t%s\t%s\t%s\t%.3g\t%s\t%s\n", figure.c_str(), ours.c_str(),
                reference.c_str(), ratio, budget.empty() ? "-" : budget.c_str(),
                within ? (*within ? "yes" : "NO") : "-");
    std::fflush(stdout);
}

// "0.6" for a budget that is a ratio, as the table writes it.
inline std::string ratioBudget(double maxRatio)
{
    char text[32];
    std::snprintf(text, sizeof text, "<= %g", maxRatio);
    return text;
}
