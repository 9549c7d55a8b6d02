// SPDX-License-Identifier: GPL-3.0-or-later
// Orvel Calendar: reads the two remembered settings, then opens the calendar window.
#include "orvel_calendar_window.h"
#include "quit_signals.h"
#include "settings/lunar_adjustment.h"
#include "settings/user_set.h"
#include "start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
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

// The icon drawn for this application (data/icons), at the sizes a window manager picks from. It
// is set once the first frame is shown: decoding the eight pictures (and, on X11, handing them
// to the window manager) cost about a tenth of the start-up, and no window manager needs the
// icon before the window has content.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.orvel.Calendar.png").arg(size),
                     QSize(size, size));
    return icon;
}
} // namespace

int main(int argc, char** argv)
{
    printOnlyWithoutDisplay(argc, argv);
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
    // Prints and exits on --help and --version, and with a message and status 1 on an unknown
    // option; an argument that is no option fails the same way.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "orvel-calendar: unexpected argument '%s' (try --help)\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    quitCleanlyOnSignals(app);

    // The start-up date is fixed here, before the first screen, and kept for the whole run.
    AppState state;
    // Both reads complete before the first screen is built, so it never lacks either value.
    UserSetting::getCalendar(state.calenderKind);
    UserSetting::getDefaultLanguage(state.lang);
    state.calendars.setLunarAdjustment(LunarAdjustment::read());

    OrvelCalendarWindow window(state);
    StartUp::afterFirstFrame(&window, [] {
        orvel_first_frame();
        if (StartUp::quitAfterFirstFrame()) {
            QCoreApplication::quit();
            return;
        }
        QApplication::setWindowIcon(applicationIcon());
    });
    window.show();
    return QApplication::exec();
}
