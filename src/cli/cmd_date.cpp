// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal date: one date, Gregorian or Shamsi, in the three calendars with its occasions.
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "screens/mulwasha_state.h"

// Printed for "orvelcal date --help" and "orvelcal help date".
const QString kDateHelp = QStringLiteral(
    "Usage: orvelcal date YYYY-MM-DD [--lang en_US|fa_IR|ar] [--json]\n"
    "       orvelcal date --shamsi YYYY-MM-DD [--lang en_US|fa_IR|ar] [--json]\n"
    "\n"
    "A date in the three calendars with its occasions, as orvelcal today shows today.\n"
    "\n"
    "  YYYY-MM-DD    a Gregorian date from 0622-03-22 to 3799-03-19\n"
    "  --shamsi      the date is a Shamsi (Solar Hijri) date, year 1300 to 1500, as the date\n"
    "                converter of the Mulwasha page takes it; a day past the end of its month\n"
    "                is an error here (30 Esfand exists only in a leap year)\n"
    "  --lang CODE   names and digits in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --json        the same facts as one JSON document\n");

namespace {
// The converter's field rules (year 1300-1500, month 1-12, day 1-31), and then the month's
// length: the converter would run 31 Esfand on into Farvardin, a script wants to hear of it.
QDate shamsiDate(const QString& text, const QString& code)
{
    // The shape is checked first: three hyphen-separated parts of 4, 2 and 2 characters, each
    // accepted by Cli::number. "1402-1-5" is refused here, before any range check.
    const QStringList parts = text.split(u'-');
    const bool written = parts.size() == 3 && parts.at(0).size() == 4 && parts.at(1).size() == 2 &&
                         parts.at(2).size() == 2 && Cli::number(parts.at(0), 4) &&
                         Cli::number(parts.at(1), 2) && Cli::number(parts.at(2), 2);
    if (!written)
        throw UsageError{
            QStringLiteral("%1: expected a Shamsi date written YYYY-MM-DD").arg(Cli::quote(text))};
    // The converter is built with the label for the language code; forCode's result is
    // dereferenced without a check.
    MyMulwashalPageState converter(*MulwashaLabel::forCode(code));
    // Makes validateYY judge the year as Solar Hijri.
    converter.birthCalendar = SingingYear::sol;
    // The converter returns an error only when the year is refused. Its text, with the hyphen
    // turned into " to ", gives the range in the message.
    if (const auto error = converter.validateYY(parts.at(0)))
        throw UsageError{
            QStringLiteral("%1: expected a Solar Hijri year from %2")
                .arg(Cli::quote(text), QString(*error).replace(u'-', QStringLiteral(" to ")))};
    // The month and day validators run first, and || stops at the first failure. So the day is
    // compared with the month's length only once year, month and day are all set. "1403-07-31"
    // passes validateDD but fails here, since the seventh month has 30 days.
    if (converter.validateMM(parts.at(1)) || converter.validateDD(parts.at(2)) ||
        *converter.day > JalaliDate::monthLength(*converter.year, *converter.month))
        throw UsageError{QStringLiteral("%1: no such Shamsi date").arg(Cli::quote(text))};
    // Converted to a Gregorian QDate so that printDay works from one calendar whatever was typed.
    return JalaliDate{*converter.year, *converter.month, *converter.day}.toGregorian();
}
} // namespace

int runDate(const ParsedArgs& parsed, Context& context)
{
    const QString code = Cli::language(parsed, context);
    const bool shamsi = parsed.flags.contains(QStringLiteral("--shamsi"));
    // No date gets its own message, which an empty list would not give from expectPositional.
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing the date YYYY-MM-DD")};
    Cli::expectPositional(parsed, 1);
    const QString& text = parsed.positional.first();
    // Without --shamsi, Cli::gregorianDate reads the text, with an empty string as its first
    // argument.
    const QDate date = shamsi ? shamsiDate(text, code) : Cli::gregorianDate(QString(), text);
    // printDay writes the report, text or JSON by --json, to the buffered standard output;
    // runOrvelcal flushes it.
    printDay(date, parsed, context);
    return 0;
}
