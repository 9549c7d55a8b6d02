// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the application shared by its entry point and the benchmark's bare window: the
// names it goes by, and a call once a window's first frame is on the screen.
#pragma once

#include <QWidget>
#include <functional>

namespace StartUp {
// The names under which settings are stored, the version and the desktop file name (Wayland's
// app id, the task bar's grouping and icon), once QApplication exists.
void nameApplication();

// Calls `then` once, as soon as the first frame of `window` has been painted and flushed: work
// the first frame does not need (the window icon, for one) waits for it.
void afterFirstFrame(QWidget* window, std::function<void()> then);

// Set ORVEL_QUIT_AFTER_FIRST_FRAME to any non-empty value and the application quits right after
// its first frame: the benchmark measures the real program's start-up so.
bool quitAfterFirstFrame();
} // namespace StartUp

// Called once the first frame is on the screen, before anything that follows it: a fixed name
// for profilers (valgrind --tool=callgrind --dump-before=orvel_first_frame counts the
// instructions of the start-up alone).
extern "C" void orvel_first_frame();

// Called when a running application is asked for its window (a second launch's hand-over, a
// launcher's activation), before the window is made: with --zero-before=orvel_window_requested
// and --dump-before=orvel_first_frame callgrind counts what a hand-over costs the running one.
extern "C" void orvel_window_requested();
