// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal's entry point. The arguments are read from argv as they are: no application object
// takes options out of them, and every one reaches the command parser.
#include "cli.h"
#include "desktop_notifier.h"
#include "settings/lunar_adjustment.h"
#include "settings/user_set.h"

#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A closed pipe must be an error the program reports (EPIPE), not a silent death; so must
    // a file that outgrows the size limit (EFBIG), which leaves the old file in place.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));

    Output out(STDOUT_FILENO);
    Output err(STDERR_FILENO);
    const QDateTime now = QDateTime::currentDateTime();
    // The environment gives two defaults: the language (the locale's variables) and whether
    // today may be shown in reverse video (NO_COLOR, TERM).
    Context context{
        out, now.date(), now,
        Cli::highlights(isatty(STDOUT_FILENO) == 1, qgetenv("NO_COLOR"), qgetenv("TERM")),
        Cli::localeLanguage(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")), nullptr,
        // Only remind calls it, so the session bus is opened for that command alone.
        [](const Reminders::Notice& notice) {
            static DesktopNotifier notifier;
            // A click on one (while --watch keeps orvelcal running) opens its day in the
            // application, which the bus starts when it does not run.
            static const bool clicks =
                QObject::connect(&notifier, &DesktopNotifier::dayRequested, &notifier,
                                 &DesktopNotifier::openInApplication);
            Q_UNUSED(clicks);
            return notifier.sendAndWait(
                {notice.day, notice.summary, notice.body, notice.openLabel, notice.appName});
        }};
    // The window's settings file, so that every output shows the lunar days the window shows.
    UserSetting::useApplicationNames();
    context.lunarAdjustment = LunarAdjustment::read();
    return runOrvelcal(args, context, err);
}
