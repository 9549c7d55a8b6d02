// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal ics: a year's occasions as an iCalendar file.
#include "cli.h"

#include "companion/ical_writer.h"
#include "occasions/reminders.h"

const QString kIcsHelp = QStringLiteral(
    "Usage: orvelcal ics YEAR [--solar] [--kind feasts|firsts|minor|major|all]\n"
    "                    [--lang en_US|fa_IR|ar] [--remind HH:MM] [--family] [-o FILE]\n"
    "\n"
    "The occasions of a Gregorian year (1921-2121) or, with --solar, of a Solar Hijri year\n"
    "(1300-1500) as an iCalendar file (RFC 5545) to import into a calendar program: one\n"
    "all-day event per occurrence (the dates move against the Gregorian calendar, so nothing\n"
    "repeats), with the text in the language, the kind as its category, and the feast's\n"
    "document as its description. Each event has a fixed identifier made of its date and\n"
    "occasion, so importing a file again updates the events instead of doubling them.\n"
    "\n"
    "  --kind KIND   only feasts, firsts (first days of Orvel months), minor or major\n"
    "                (Mbattal days); all four by default\n"
    "  --lang CODE   English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --remind HH:MM  give each event an alarm at that time on the day before, announcing the\n"
    "                occasion in the language (calendar programs show it as a reminder)\n"
    "  --family      add the year's family anniversaries (orvelcal dates), each with an\n"
    "                identifier made of the date's ID and the day, the same in every language\n"
    "                and in the file of either calendar's year\n"
    "  -o FILE       write the file there instead of standard output: a file is replaced\n"
    "                whole once written, keeping its permissions and owner; a device, a pipe\n"
    "                or /dev/stdout is written through as it is\n");

int runIcs(const ParsedArgs& parsed, Context& context)
{
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing YEAR")};
    Cli::expectPositional(parsed, 1);
    // --solar changes how YEAR is read: formYear takes it as a Solar Hijri year instead of a
    // Gregorian one.
    const bool solar = parsed.flags.contains(QStringLiteral("--solar"));
    const int year = Cli::formYear(parsed.positional.first(), solar);
    const QString code = Cli::language(parsed, context);
    const QList<OccasionKind> kinds = Cli::kinds(parsed, true);
    const std::optional<QString> path = parsed.value(QStringLiteral("-o"));
    // An empty -o is refused here instead of reaching writeOutput. Without -o the file goes to
    // standard output.
    if (path && path->isEmpty())
        throw UsageError{QStringLiteral("-o '': expected a file name")};

    std::optional<QTime> remindAt;
    if (const std::optional<QString> remind = parsed.value(QStringLiteral("--remind"))) {
        // parseTime gives no value for a malformed or out-of-range time, and only then is the
        // usage error thrown. Without --remind, remindAt stays empty and no event gets an alarm.
        remindAt = Reminders::parseTime(*remind);
        if (!remindAt) {
            throw UsageError{QStringLiteral("--remind %1: expected a time of day written HH:MM "
                                            "(00:00 to 23:59)")
                                 .arg(Cli::quote(*remind))};
        }
    }

    // The year's occasions are built first. With --family, anniversaries are appended to the same
    // calendar using the same year, calendar choice, language and reminder time, so both kinds of
    // event share those settings.
    IcalCalendar calendar = YearCalendarExport::build(year, solar, kinds, code, remindAt);
    if (parsed.flags.contains(QStringLiteral("--family")))
        YearCalendarExport::addFamily(calendar, familyDates(context), year, solar, code, remindAt);
    // context.now is passed to the writer with the events.
    const QByteArray file = IcalWriter::write(calendar, context.now);
    Cli::writeOutput(path, file, context);
    return 0;
}
