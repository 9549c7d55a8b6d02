// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal today: today's date in the three calendars and today's occasions.
#include "cli.h"

// Implements the today command, which is also what orvelcal does without a command. runToday
// accepts no positional words and hands context.today, the date taken once at startup, to the
// shared printDay, which uses the parsed options. kTodayHelp holds the usage text.
const QString kTodayHelp = QStringLiteral(
    "Usage: orvelcal [today] [--lang en_US|fa_IR|ar] [--json]\n"
    "\n"
    "Today's date in the three calendars: the Orvel day and month with the Yahya and Adam\n"
    "years, the Shamsi (Solar Hijri) date and the Gregorian date with its weekday; then\n"
    "today's occasions (feasts, the first day of an Orvel month, Mbattal days), one a line,\n"
    "and the anniversaries of the family dates (orvelcal dates) after them.\n"
    "This is what orvelcal does without a command.\n"
    "\n"
    "  --lang CODE   names and digits in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --json        the same facts as one JSON document: keys in English, names in the\n"
    "                language, numbers as numbers, dates as YYYY-MM-DD\n");

int runToday(const ParsedArgs& parsed, Context& context)
{
    // Any positional word after today is refused here, before printDay reads the options.
    Cli::expectPositional(parsed, 0);
    printDay(context.today, parsed, context);
    return 0;
}
