// orvelcal: the calendar engine on the command line, for scripts and for checking long ranges.
#pragma once

#include <QStringList>
#include <QTextStream>

// Runs one command with its arguments (without the program name). Returns the exit status:
// 0 on success, 2 on bad input, after one line on `err` naming the problem and nothing on `out`.
int runOrvelcal(const QStringList& args, QTextStream& out, QTextStream& err);
