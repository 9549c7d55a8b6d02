// SPDX-License-Identifier: GPL-3.0-or-later
// A clean quit on the signals that end a desktop session's programs, so that what is written on
// quitting (the language chosen a moment before) is not lost.
#pragma once

#include <QCoreApplication>

// From now on SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in the terminal that started the
// application) and SIGHUP (that terminal closed) close the windows and make `app` leave its
// event loop as quitting from the window does: the window's size and place are kept,
// aboutToQuit is emitted and the settings are written. A second signal
// of the same kind ends the process at once, for a program that no longer answers.
void quitCleanlyOnSignals(QCoreApplication& app);
