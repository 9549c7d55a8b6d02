// SPDX-License-Identifier: GPL-3.0-or-later
// The command table, the overall help, and the one place where errors become messages and exit
// statuses.
#include "cli.h"

#include "orvel_version.h"

#include <array>

namespace {
struct Command
{
    QString name;
    const QString* help;
    int (*run)(const QStringList&, Context&);
};

const std::array<Command, 10>& commands()
{
    static const std::array<Command, 10> table = {{
        {QStringLiteral("today"), &kTodayHelp, runToday},
        {QStringLiteral("date"), &kDateHelp, runDate},
        {QStringLiteral("month"), &kMonthHelp, runMonth},
        {QStringLiteral("occasions"), &kOccasionsHelp, runOccasions},
        {QStringLiteral("table"), &kTableHelp, runTable},
        {QStringLiteral("ics"), &kIcsHelp, runIcs},
        {QStringLiteral("mulwasha"), &kMulwashaHelp, runMulwasha},
        {QStringLiteral("next"), &kNextHelp, runNext},
        {QStringLiteral("pdf"), &kPdfHelp, runPdf},
        {QStringLiteral("remind"), &kRemindHelp, runRemind},
    }};
    return table;
}

const Command* find(const QString& name)
{
    for (const Command& command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

const QString kUsage = QStringLiteral(
    "Usage: orvelcal [COMMAND] [OPTIONS]\n"
    "\n"
    "The Orvel calendar on the command line: dates in the Orvel, Shamsi (Solar Hijri) and\n"
    "Gregorian calendars, feasts, first days of Orvel months and Mbattal days.\n"
    "\n"
    "Commands:\n"
    "  today       today's date in the three calendars and today's occasions (the default)\n"
    "  date        the same for any date: date YYYY-MM-DD, or date --shamsi YYYY-MM-DD\n"
    "  month       a month as a sheet: month [YYYY-MM] [--calendar orvel|greg|shamsi|hijri]\n"
    "  occasions   the occasions of a year: occasions YEAR [--solar] [--kind KIND]\n"
    "  table       one tab-separated line per day: table --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "  ics         a year's occasions as an iCalendar file: ics YEAR [--solar] [-o FILE]\n"
    "  mulwasha    a child's Talea and Mulwasha (birth name) by the rule of the Mulwasha page\n"
    "  next        an occasion's next dates, by part of its name: next NAME [--count N]\n"
    "  pdf         a year or a month as a printable wall calendar: pdf YEAR [--month M] -o FILE\n"
    "  remind      the reminders due now as desktop notifications, when they are turned on\n"
    "\n"
    "Most commands take --lang en_US|fa_IR|ar; today, date, month and occasions take --json.\n"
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
    "standard output), 1 when the output could not be written.\n"
    "\n"
    "orvelcal --version prints the version: this is orvelcal " ORVEL_VERSION ".\n");

const QString kVersion = QStringLiteral("orvelcal " ORVEL_VERSION "\n");

bool isHelp(const QString& arg)
{
    return arg == u"--help" || arg == u"-h";
}

int fail(Output& err, const QString& line, int status)
{
    err.write(QStringLiteral("orvelcal: ") + line + u'\n');
    err.flush();
    return status;
}
} // namespace

int runOrvelcal(const QStringList& args, Context& context, Output& err)
{
    const Command* command = nullptr;
    QStringList rest = args;
    if (args.size() == 1 && args.first() == u"--version") {
        // Only alone, as other programs take it: after a command it is an unknown option.
        context.out.write(kVersion);
    } else if (args.isEmpty() || (args.first().startsWith(u'-') && !isHelp(args.first()))) {
        // No command: today, with whatever options were given.
        command = find(QStringLiteral("today"));
    } else if (isHelp(args.first()) || args.first() == u"help") {
        if (args.size() == 1) {
            context.out.write(kUsage);
        } else if (const Command* topic = find(args.at(1)); !topic) {
            return fail(err,
                        QStringLiteral("help: unknown command %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.at(1))),
                        2);
        } else if (args.size() > 2) {
            return fail(err,
                        QStringLiteral("help: unexpected argument %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.at(2))),
                        2);
        } else {
            context.out.write(*topic->help);
        }
        rest.clear();
    } else {
        command = find(args.first());
        if (!command)
            return fail(err,
                        QStringLiteral("unknown command %1 (try orvelcal --help)")
                            .arg(Cli::quote(args.first())),
                        2);
        rest.removeFirst();
    }

    if (command) {
        if (std::any_of(rest.cbegin(), rest.cend(), isHelp)) {
            context.out.write(*command->help);
        } else {
            try {
                const int status = command->run(rest, context);
                if (status != 0)
                    return status;
            } catch (const UsageError& error) {
                return fail(err,
                            QStringLiteral("%1: %2 (see orvelcal %1 --help)")
                                .arg(command->name, error.message),
                            2);
            } catch (const OutputError& error) {
                return fail(err, QStringLiteral("%1: %2").arg(command->name, error.message), 1);
            }
        }
    }
    if (!context.out.flush())
        return fail(
            err, QStringLiteral("cannot write to standard output: %1").arg(context.out.errorText()),
            1);
    return 0;
}

int runOrvelcal(const QList<QByteArray>& arguments, Context& context, Output& err)
{
    QStringList args;
    args.reserve(arguments.size());
    for (const QByteArray& argument : arguments)
        args.append(Cli::decodeArgument(argument));
    return runOrvelcal(args, context, err);
}
