// SPDX-License-Identifier: GPL-3.0-or-later
// Orvel Calendar: reads what the launch asks for, then hands it to the running application or
// becomes it (Resident): the calendar window, or the resident part alone.
#include "launch_request.h"
#include "quit_signals.h"
#include "resident.h"
#include "single_instance.h"
#include "start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

namespace {
// --help and --version only print: they must work without a display (in a terminal over ssh,
// in a package build), so the window system is not asked for unless -platform names one.
void printOnlyWithoutDisplay(int argc, char** argv)
{
    bool printOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            printOnly |= std::strcmp(argv[i], option) == 0;
    }
    if (printOnly)
        qputenv("QT_QPA_PLATFORM", "minimal");
}

} // namespace

int main(int argc, char** argv)
{
    printOnlyWithoutDisplay(argc, argv);
    {
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args.append(QString::fromLocal8Bit(argv[i]));
        if (const std::optional<int> status = SingleInstance::handOverEarly(args))
            return *status;
    }
    // QApplication takes Qt's own options (-platform, -style, -reverse, ...) out of argv first,
    // so they keep working and the parser below sees only ours.
    QApplication app(argc, argv);
    StartUp::nameApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A calendar of the Orvel religious year beside the Shamsi and Gregorian "
                       "calendars.\nAlso takes the options of every Qt program, such as "
                       "-platform NAME; see the manual page orvel-calendar(1)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption background(
        QStringLiteral("background"),
        QStringLiteral("Run without a window, sending the reminders while they or the panel "
                       "indicator are on."));
    const QCommandLineOption shamsi(
        QStringLiteral("shamsi"), QStringLiteral("Open the window on a Shamsi (Solar Hijri) day."),
        QStringLiteral("YYYY-MM-DD"));
    parser.addOption(background);
    parser.addOption(shamsi);
    parser.addPositionalArgument(QStringLiteral("date"),
                                 QStringLiteral("Open the window on this Gregorian day."),
                                 QStringLiteral("[YYYY-MM-DD]"));
    // Prints and exits on --help and --version, and with a message and status 1 on an unknown
    // option.
    parser.process(app);
    const auto request = LaunchRequest::parse(
        parser.positionalArguments(),
        parser.isSet(shamsi) ? std::optional(parser.value(shamsi)) : std::nullopt,
        parser.isSet(background));
    if (const auto* refusal = std::get_if<LaunchRequest::Refusal>(&request)) {
        std::fprintf(stderr, "orvel-calendar: %s\n", qPrintable(refusal->message));
        return refusal->status;
    }
    quitCleanlyOnSignals(app);
    Resident resident;
    return resident.run(std::get<LaunchRequest>(request));
}
