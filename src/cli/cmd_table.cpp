// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal table: one tab-separated line per Gregorian day, for scripts and for checking long
// ranges.
#include "cli.h"

#include "companion/day_table.h"

// Implements the table command. runTable requires --from and --to, checks that they are in order
// and streams one line per day through DayTable::write into the command's output. It uses a
// calendar registry that carries the window's lunar adjustment. It writes no text of its own: the
// header and the day lines come from DayTable, and kTableHelp describes their columns.
const QString kTableHelp = QStringLiteral(
    "Usage: orvelcal table --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "\n"
    "One tab-separated line per Gregorian day, after a header line:\n"
    "gregorian, weekday, orvel_day, orvel_month (13 = the five extra days), yahya, adam,\n"
    "shamsi (Solar Hijri, YYYY-MM-DD), first_of_month (1 on day 1 of an Orvel month 1-12),\n"
    "items (the day's feasts and Mbattal days in English, joined by \" | \"),\n"
    "hijri (the tabular lunar Hijri date, YYYY-MM-DD, moved by the window's adjustment;\n"
    "empty before 0622-07-19).\n"
    "Supported dates: 0622-03-22 to 3799-03-19. The texts are always English.\n");

int runTable(const ParsedArgs& parsed, Context& context)
{
    Cli::expectPositional(parsed, 0);
    // Presence is checked before either value is parsed, so a missing option gets its own message.
    for (const QString& option : {QStringLiteral("--from"), QStringLiteral("--to")}) {
        if (!parsed.values.contains(option))
            throw UsageError{QStringLiteral("missing option %1").arg(option)};
    }
    const QDate from =
        Cli::gregorianDate(QStringLiteral("--from"), parsed.values.value(QStringLiteral("--from")));
    const QDate to =
        Cli::gregorianDate(QStringLiteral("--to"), parsed.values.value(QStringLiteral("--to")));
    // Equal dates are allowed and give a single day line after the header.
    if (from > to)
        throw UsageError{QStringLiteral("--from %1 is after --to %2")
                             .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))};

    Output& out = context.out;
    // The registry carries the window's lunar adjustment, which moves the hijri column as the help
    // describes.
    const CalendarRegistry calendars(context.lunarAdjustment);
    // A failed write stops the table at once; the caller reports it.
    DayTable::write(
        from, to,
        [&out](const char* data, std::size_t size) {
            out.write(data, size);
            return !out.failed();
        },
        calendars);
    return 0;
}
