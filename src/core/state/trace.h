// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of the month view: one line on standard output each time a handler runs, flushed
// at once so that it interleaves correctly with anything else the process prints.
#pragma once

#include <cstdio>

inline void traceLine(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
