// SPDX-License-Identifier: GPL-3.0-or-later
// The command table, the overall help made from it, and the one place where errors become
// messages and exit statuses.
#include "cli.h"

#include "orvel_version.h"

#include <algorithm>

namespace {
// Options several commands share, spelt once.
const OptionSpec kLang{QStringLiteral("--lang"),
                       QStringLiteral("CODE"),
                       {QStringLiteral("en_US"), QStringLiteral("fa_IR"), QStringLiteral("ar")}};
// An empty value name, as flag() below also gives, makes a flag; runDate and printDay test such
// names in parsed.flags.
const OptionSpec kJson{QStringLiteral("--json"), {}, {}};
const OptionSpec kSolar{QStringLiteral("--solar"), {}, {}};
const OptionSpec kOutput{QStringLiteral("-o"), QStringLiteral("FILE"), {}};
// The --kind values of occasions; the ics row adds "all" to these.
const QStringList kKinds{QStringLiteral("feasts"), QStringLiteral("firsts"),
                         QStringLiteral("minor"), QStringLiteral("major")};
// The calendars month and pdf draw (their stored keys), the first the default.
const OptionSpec kCalendar{QStringLiteral("--calendar"),
                           QStringLiteral("CALENDAR"),
                           {QStringLiteral("orvel"), QStringLiteral("greg"),
                            QStringLiteral("shamsi"), QStringLiteral("hijri")}};

// For an option only one row takes; options several rows share are the constants above.
OptionSpec flag(const char16_t* name)
{
    return OptionSpec{QString::fromUtf16(name), {}, {}};
}
// Choices default to empty; the ics row passes kKinds with "all" appended, so the two --kind
// options differ only in that word.
OptionSpec valued(const char16_t* name, const char16_t* value, const QStringList& choices = {})
{
    return OptionSpec{QString::fromUtf16(name), QString::fromUtf16(value), choices};
}

// usage() appends one line per command and a generated paragraph after this, then kOutro.
const QString kIntro = QStringLiteral(
    "Usage: orvelcal [COMMAND] [OPTIONS]\n"
    "\n"
    "The Orvel calendar on the command line: dates in the Orvel, Shamsi (Solar Hijri) and\n"
    "Gregorian calendars, feasts, first days of Orvel months and Mbattal days.\n"
    "\n"
    "Commands:\n");

const QString kOutro = QStringLiteral(
    "A long option's value may also follow an equals sign, as in --lang=fa_IR.\n"
    "\"orvelcal COMMAND --help\" describes a command.\n"
    "\n"
    "Environment:\n"
    "  LC_ALL, LC_MESSAGES, LANG   without --lang, the first of them that is not empty gives\n"
    "                              the language: Farsi (fa_IR) for fa, fa_IR.UTF-8 and the\n"
    "                              like, Arabic (ar) for ar, ar_EG.UTF-8..., else English\n"
    "  NO_COLOR, TERM              with NO_COLOR set to anything but an empty value, or with\n"
    "                              TERM=dumb, month does not show today in reverse video\n"
    "\n"
    "Exit status: 0 on success, 2 after a bad argument (one line on standard error, nothing on\n"
    "standard output), 1 when the output (or the family dates' store) could not be written.\n"
    "\n"
    "orvelcal --version prints the version: this is orvelcal " ORVEL_VERSION ".\n");

// Written only when --version is the single argument.
const QString kVersion = QStringLiteral("orvelcal " ORVEL_VERSION "\n");

// "a, b and c"
QString listed(const QStringList& words)
{
    // An empty list gives an empty string and a single word gives that word, with no " and ".
    if (words.size() < 2)
        return words.join(QString());
    // {"a", "b", "c"}: the first two joined as "a, b", then " and c" is appended.
    return words.first(words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           words.last();
}

// A paragraph broken into lines of at most 92 characters, as the rest of the help is.
QString wrapped(const QString& paragraph)
{
    QString text;
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
        // A break comes only before a word and only when the line already holds something. With 90
        // characters in the line and a 2-character word, 90 + 1 + 2 = 93 > 92 starts a new line. A
        // single word longer than 92 stays whole on its own line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > 92) {
            text += line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is always appended, so the text ends in a newline; an empty paragraph gives
    // "\n".
    return text + line + u'\n';
}

// The overall help: the commands with their lines, and which of them take --lang and --json.
QString usage()
{
    QString text = kIntro;
    QStringList withJson;
    QStringList withoutLang;
    // Built from the table each time, so a new row or option shows up here with no further edit.
    for (const CommandSpec& command : Cli::commands()) {
        // Names are padded to 12 columns; all names in the table are shorter, so the summaries
        // line up in one column.
        text += QStringLiteral("  %1%2\n").arg(command.name.leftJustified(12), command.summary);
        // With the current table this collects today, date, month, occasions, next and dates.
        if (command.takes(kJson.name))
            withJson.append(command.name);
        // With the current table only table lacks --lang, so the sentence reads "Every command but
        // table takes --lang en_US|fa_IR|ar."
        if (!command.takes(kLang.name))
            withoutLang.append(command.name);
    }
    text += u'\n';
    text += wrapped(QStringLiteral("Every command but %1 takes --lang %2. --json, the same facts "
                                   "as one JSON document, is taken by %3.")
                        .arg(listed(withoutLang), kLang.choices.join(u'|'), listed(withJson)));
    return text + kOutro;
}

// The word "help" is matched separately by runOrvelcal, only as the first argument.
bool isHelp(const QString& arg)
{
    return arg == u"--help" || arg == u"-h";
}

// Errors go out prefixed "orvelcal: " and are flushed at once. The status is returned so a caller
// can write "return fail(...)": 2 for a bad argument, 1 for a write that failed.
int fail(Output& err, const QString& line, int status)
{
    err.write(QStringLiteral("orvelcal: ") + line + u'\n');
    err.flush();
    return status;
}
} // namespace

// Exact name match; the first match wins. The pointer is into this spec's options, so it lives as
// long as the spec does; for the static table, that is to the program's end.
const OptionSpec* CommandSpec::option(QStringView optionName) const
{
    for (const OptionSpec& candidate : options) {
        if (candidate.name == optionName)
            return &candidate;
    }
    return nullptr;
}

// Row order is the order of the overall help listing. Each help text is held by pointer.
const QList<CommandSpec>& Cli::commands()
{
    // One row a command. A new option is one entry in its row (the parser takes it from here);
    // a new value of --calendar is one word in kCalendar above.
    static const QList<CommandSpec> table = {
        {QStringLiteral("today"),
         QStringLiteral("today's date in the three calendars and today's occasions (the default)"),
         {kLang, kJson},
         &kTodayHelp,
         runToday},
        {QStringLiteral("date"),
         QStringLiteral("the same for any date: date YYYY-MM-DD, or date --shamsi YYYY-MM-DD"),
         {flag(u"--shamsi"), kLang, kJson},
         &kDateHelp,
         runDate},
        {QStringLiteral("month"),
         QStringLiteral("a month as a sheet: month [YYYY-MM] [--calendar CALENDAR]"),
         {kCalendar, kLang, kJson},
         &kMonthHelp,
         runMonth},
        {QStringLiteral("occasions"),
         QStringLiteral("the occasions of a year: occasions YEAR [--solar] [--kind KIND]"),
         {kSolar, valued(u"--kind", u"KIND", kKinds), kLang, kJson},
         &kOccasionsHelp,
         runOccasions},
        {QStringLiteral("table"),
         QStringLiteral("one tab-separated line per day: table --from YYYY-MM-DD --to YYYY-MM-DD"),
         {valued(u"--from", u"YYYY-MM-DD"), valued(u"--to", u"YYYY-MM-DD")},
         &kTableHelp,
         runTable},
        {QStringLiteral("ics"),
         QStringLiteral("a year's occasions as an iCalendar file: ics YEAR [--solar] [-o FILE]"),
         {kSolar, valued(u"--kind", u"KIND", kKinds + QStringList{QStringLiteral("all")}), kLang,
          valued(u"--remind", u"HH:MM"), flag(u"--family"), kOutput},
         &kIcsHelp,
         runIcs},
        {QStringLiteral("mulwasha"),
         QStringLiteral("a child's Talea and Mulwasha (birth name) by the rule of the Mulwasha "
                        "page"),
         {valued(u"--gender", u"GENDER", {QStringLiteral("female"), QStringLiteral("male")}),
          valued(u"--mother", u"NAME|N"), valued(u"--month", u"NAME|N"),
          valued(u"--time", u"HH:00"), flag(u"--at"), flag(u"--after"), kLang},
         &kMulwashaHelp,
         runMulwasha},
        {QStringLiteral("next"),
         QStringLiteral("an occasion's next dates, by part of its name: next NAME [--count N]"),
         {valued(u"--count", u"N"), valued(u"--from", u"YYYY-MM-DD"), kLang, kJson},
         &kNextHelp,
         runNext},
        {QStringLiteral("pdf"),
         QStringLiteral("a year or a month as a printable wall calendar: pdf YEAR [--month M] -o "
                        "FILE"),
         {valued(u"--month", u"M"), kCalendar, kLang,
          valued(u"--paper", u"SIZE", {QStringLiteral("a4"), QStringLiteral("letter")}), kOutput},
         &kPdfHelp,
         runPdf},
        {QStringLiteral("remind"),
         QStringLiteral("the reminders due now as desktop notifications, when they are turned on"),
         {kLang, flag(u"--watch"), flag(u"--verbose")},
         &kRemindHelp,
         runRemind},
        {QStringLiteral("dates"),
         QStringLiteral("family dates (births, deaths, weddings): dates add NAME DATE, list, "
                        "edit, remove, export, import"),
         {flag(u"--shamsi"), flag(u"--orvel"),
          valued(u"--keep", u"CALENDAR",
                 {QStringLiteral("orvel"), QStringLiteral("shamsi"), QStringLiteral("greg")}),
          valued(u"--kind", u"KIND",
                 {QStringLiteral("birth"), QStringLiteral("death"), QStringLiteral("wedding"),
                  QStringLiteral("other")}),
          valued(u"--name", u"NAME"), valued(u"--date", u"DATE"), kLang, kJson, kOutput},
         &kDatesHelp,
         runDates},
    };
    // A function-local static, built once on the first call and returned by reference, so pointers
    // into it stay valid.
    return table;
}

// Exact match only: no prefixes or abbreviations. Unknown names give nullptr, which runOrvelcal
// reports with status 2.
const CommandSpec* Cli::command(QStringView name)
{
    const QList<CommandSpec>& table = commands();
    const auto it = std::find_if(table.cbegin(), table.cend(),
                                 [name](const CommandSpec& c) { return c.name == name; });
    return it == table.cend() ? nullptr : &*it;
}

CalendarId Cli::calendar(const ParsedArgs& parsed)
{
    // With no --calendar the first choice, orvel, is used.
    const QString key = parsed.value(kCalendar.name).value_or(kCalendar.choices.first());
    const std::optional<CalendarId> id = calendarFromKey(key);
    // Both checks must pass: a key that calendarFromKey accepts but kCalendar does not list is
    // refused too. The message lists the choices as "orvel, greg, shamsi or hijri": listed() joins
    // them with " and ", which the replace turns into " or ".
    if (!id || !kCalendar.choices.contains(key))
        throw UsageError{
            QStringLiteral("--calendar %1: expected %2")
                .arg(quote(key), listed(kCalendar.choices)
                                     .replace(QStringLiteral(" and "), QStringLiteral(" or ")))};
    return *id;
}

// command stays null when the arguments are answered here (version, help), so only the final flush
// runs for them.
int runOrvelcal(const QStringList& args, Context& context, Output& err)
{
    const CommandSpec* command = nullptr;
    // rest ends up holding what follows the command name; it is the whole list when the command is
    // the implied today.
    QStringList rest = args;
    if (args.size() == 1 && args.first() == u"--version") {
        // Only alone, as other programs take it: after a command it is an unknown option.
        context.out.write(kVersion);
    } else if (args.isEmpty() || (args.first().startsWith(u'-') && !isHelp(args.first()))) {
        // No command: today, with whatever options were given.
        command = Cli::command(u"today");
    } else if (isHelp(args.first()) || args.first() == u"help") {
        // "help" or "--help" alone prints the overall usage; "help date" prints date's own text.
        if (args.size() == 1) {
            context.out.write(usage());
        } else if (const CommandSpec* topic = Cli::command(args.at(1)); !topic) {
            // An unknown topic is a bad argument: status 2, and nothing has been written to
            // standard output yet.
            return fail(err,
                        QStringLiteral("help: unknown command %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.at(1))),
                        2);
        } else if (args.size() > 2) {
            // Only one topic is taken; a third argument is refused rather than ignored.
            return fail(err,
                        QStringLiteral("help: unexpected argument %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.at(2))),
                        2);
        } else {
            context.out.write(*topic->help);
        }
        // command is still null here, so the block below is skipped and only the flush follows.
        rest.clear();
    } else {
        command = Cli::command(args.first());
        if (!command)
            return fail(err,
                        QStringLiteral("unknown command %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.first())),
                        2);
        // Drops the command name so the parser sees only options and positionals.
        rest.removeFirst();
    }

    if (command) {
        // A help request found by asksHelp prints the command's text instead of parsing, so a bad
        // option beside it is not reported.
        if (Cli::asksHelp(rest, *command)) {
            context.out.write(*command->help);
        } else {
            try {
                // Cli::parse can throw UsageError as well as the command, and both are reported
                // alike below. A non-zero status is returned at once, before the flush below.
                const int status = command->run(Cli::parse(rest, *command), context);
                if (status != 0)
                    return status;
            } catch (const UsageError& error) {
                // For example, "date: missing the date YYYY-MM-DD (see orvelcal date --help)" with
                // status 2.
                return fail(err,
                            QStringLiteral("%1: %2 (see orvelcal %1 --help)")
                                .arg(command->name, error.message),
                            2);
            } catch (const OutputError& error) {
                // A failed file or store write gives status 1, with no pointer to the help.
                return fail(err, QStringLiteral("%1: %2").arg(command->name, error.message), 1);
            }
        }
    }
    // Output is buffered until here, so a write error on standard output, even after a command
    // that succeeded, turns the status into 1.
    if (!context.out.flush())
        return fail(
            err, QStringLiteral("cannot write to standard output: %1").arg(context.out.errorText()),
            1);
    return 0;
}

// Byte arguments are turned into strings one by one through Cli::decodeArgument, keeping their
// order, then handled as above.
int runOrvelcal(const QList<QByteArray>& arguments, Context& context, Output& err)
{
    QStringList args;
    args.reserve(arguments.size());
    for (const QByteArray& argument : arguments)
        args.append(Cli::decodeArgument(argument));
    return runOrvelcal(args, context, err);
}
