// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal remind: the reminders due now as desktop notifications, for when the window is closed.
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <memory>

// Implements the remind command. runRemind validates --lang and the ORVEL_NOW test clock, then
// makes one reminder run or, with --watch, repeats a run at the start of each minute until a run
// finds reminders off. Each run (remindOnce) opens the window's settings store afresh and reads
// whether reminders are on and which language to use. ReminderSetting::remindNow then decides what
// is due and calls context.notify for each notice; the callback's result tells it whether that
// notice was taken. Outcomes are printed only with --verbose. kRemindHelp holds the usage text.
const QString kRemindHelp = QStringLiteral(
    "Usage: orvelcal remind [--lang en_US|fa_IR|ar] [--watch] [--verbose]\n"
    "\n"
    "Sends the reminders that are due now as desktop notifications, as the window does while it\n"
    "runs: on the evening before a feast, a major or minor Mbattal day or the first day of an\n"
    "Orvel month (the kinds and the time are those chosen under Reminders in the window's menu,\n"
    "by default all four kinds at 18:00), or on the day itself when the evening was missed. Each\n"
    "occasion is announced once: what was sent is remembered in the window's settings file,\n"
    "and when it cannot be (a read-only file) nothing is sent. The occasions of one day come\n"
    "together in one notification.\n"
    "Nothing is done while reminders are off, as they are until turned on in the window.\n"
    "\n"
    "  --lang CODE   the notifications in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the window's language, else the locale's, see orvelcal --help)\n"
    "  --watch       keep running and look again at the start of every minute, until reminders\n"
    "                are turned off (for scripts: while reminders are on, the application\n"
    "                itself sends them, also with its window closed)\n"
    "  --verbose     print each notification sent, else why none was: nothing due, lock busy\n"
    "                (another run is sending them), not remembered (what is sent could not\n"
    "                be remembered, so nothing is sent) or no service answered\n"
    "\n"
    "Without a session bus or a notification service nothing is sent and nothing is\n"
    "remembered; the exit status is 0 all the same.\n"
    "\n"
    "Environment:\n"
    "  ORVEL_NOW     a testing aid: the local time YYYY-MM-DDTHH:MM to take as now (not with\n"
    "                --watch)\n");

namespace {
// Turns a StoreProblem into the words of the verbose "not remembered" line. None maps to an empty
// text.
QString problemText(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::NotAFile:
        return QStringLiteral("not a regular file");
    case StoreProblem::TooLarge:
        return QStringLiteral("the settings file would grow past what the program reads");
    case StoreProblem::NotWritable:
        return QStringLiteral("cannot be written");
    case StoreProblem::LockRefused:
        return QStringLiteral("the lock cannot be used");
    case StoreProblem::None:
        break;
    }
    return QString();
}

// The language of a run: --lang, else the window's, else the locale's. The window's is read at
// each run, so a watching orvelcal follows a change made in the window.
QString runLanguage(const ParsedArgs& parsed, const Context& context, const QSettings* store)
{
    // An explicit --lang wins, and so does the locale when there is no store. Otherwise the
    // window's stored language is used, or context.lang when the store holds none.
    if (parsed.has(QStringLiteral("--lang")) || !store)
        return Cli::language(parsed, context);
    return UserSetting::storedLanguage(*store).value_or(context.lang);
}

// One run at `now`; false when reminders are off.
bool remindOnce(const QDateTime& now, const ParsedArgs& parsed, Context& context, bool verbose)
{
    // The store is opened anew on each run and closed when the run ends, so a watching process
    // sees settings changed in the window meanwhile.
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    // A store that cannot be opened counts as reminders off. The false result is what ends the
    // --watch loop.
    if (!store || !ReminderSetting::read(*store).on) {
        if (verbose)
            context.out.write(QStringLiteral("reminders are off\n"));
        return false;
    }
    const QString code = runLanguage(parsed, context, store.get());
    const ReminderSetting::RemindOutcome outcome = ReminderSetting::remindNow(
        now, *store, code,
        [&](const Reminders::Notice& notice) {
            // The notifier's answer is returned to remindNow, which uses it to decide what to
            // remember as sent.
            const bool taken = context.notify(notice);
            if (verbose) {
                const QString head =
                    taken ? QStringLiteral("sent: ") : QStringLiteral("not sent: ");
                context.out.write(head + notice.summary + QStringLiteral(": ") +
                                  QString(notice.body).replace(u'\n', QStringLiteral("; ")) +
                                  u'\n');
            }
            return taken;
        },
        context.familyStore);
    if (verbose) {
        // Off can still come back from remindNow after the check above. Ready and Sent print
        // nothing here, because each notice sent was already printed by the callback.
        switch (outcome.status) {
        case RemindStatus::Off:
            context.out.write(QStringLiteral("reminders are off\n"));
            break;
        case RemindStatus::NothingDue:
            context.out.write(QStringLiteral("nothing due\n"));
            break;
        case RemindStatus::LockBusy:
            context.out.write(
                QStringLiteral("lock busy: another run is sending the reminders due\n"));
            break;
        case RemindStatus::NotRemembered:
            context.out.write(QStringLiteral("not remembered: %1 (%2); nothing sent\n")
                                  .arg(outcome.problemPath, problemText(outcome.problem)));
            break;
        case RemindStatus::NotDelivered:
            context.out.write(
                QStringLiteral("no notification service answered: nothing remembered\n"));
            break;
        case RemindStatus::Ready:
        case RemindStatus::Sent:
            break;
        }
    }
    // Flushed so that verbose lines appear at once while --watch waits for the next minute.
    context.out.flush();
    // true even when nothing was due, so --watch keeps looking.
    return true;
}
} // namespace

int runRemind(const ParsedArgs& parsed, Context& context)
{
    Cli::expectPositional(parsed, 0);
    // The result is discarded: the call is made only so that a bad --lang throws before the store
    // is touched.
    Cli::language(parsed, context); // a bad --lang is an error before anything is read
    const bool watch = parsed.flags.contains(QStringLiteral("--watch"));
    const bool verbose = parsed.flags.contains(QStringLiteral("--verbose"));

    std::optional<QDateTime> fixedNow;
    // The test clock is checked in order: a valid local time, then a supported day, then not
    // combined with --watch. Each failure is a usage error that quotes the value as given.
    if (const QByteArray text = qgetenv("ORVEL_NOW"); !text.isEmpty()) {
        const QString shown = Cli::quote(Cli::decodeArgument(text));
        // Qt::ISODate reads a local time without an offset, so "2024-03-20T18:00" is taken as
        // 18:00 on this machine's clock.
        const QDateTime now = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        if (!now.isValid())
            throw UsageError{
                QStringLiteral("ORVEL_NOW %1: expected a local time YYYY-MM-DDTHH:MM").arg(shown)};
        // Every minute of every supported day, the last one's too.
        if (!JalaliDate::supports(now.date()))
            throw UsageError{QStringLiteral("ORVEL_NOW %1: outside the supported dates %2 to %3")
                                 .arg(shown, JalaliDate::firstGregorian().toString(Qt::ISODate),
                                      JalaliDate::lastGregorian().toString(Qt::ISODate))};
        if (watch)
            throw UsageError{QStringLiteral("--watch runs on the real clock, not with ORVEL_NOW")};
        fixedNow = now;
    }
    // No notifier (the fuzzer): as without a notification service, and the store is not read.
    if (!context.notify) {
        if (verbose)
            context.out.write(QStringLiteral("no notification service: nothing sent\n"));
        return 0;
    }
    // Selects the application's names so that UserSetting::openStore finds the window's settings
    // file.
    UserSetting::useApplicationNames();
    if (!watch) {
        // The result is ignored: a single run exits with 0 whether reminders are on or off.
        remindOnce(fixedNow.value_or(context.now), parsed, context, verbose);
        return 0;
    }
    // Each pass takes the real clock anew, so a slow run does not shift later checks.
    while (remindOnce(QDateTime::currentDateTime(), parsed, context, verbose)) {
        // Until the start of the next minute, when a reminder set for HH:MM comes due.
        const QTime time = QTime::currentTime();
        // Traced at 12:00:42.300: (60 - 42) * 1000 - 300 = 17700 ms, which wakes at 12:01:00.000.
        // Because seconds run 0 to 59 and milliseconds 0 to 999, the wait is always at least 1 ms.
        const int ms = (60 - time.second()) * 1000 - time.msec();
        // Waiting in an event loop lets a click on a notification sent meanwhile arrive (once a
        // notification was sent there is an application object to run one).
        if (QCoreApplication::instance()) {
            QEventLoop wait;
            // The timer is tied to the loop object, so it cannot fire after the loop is gone.
            QTimer::singleShot(ms, &wait, &QEventLoop::quit);
            wait.exec();
        } else {
            // Without an application object there are no events to deliver, so a plain sleep does
            // the waiting.
            QThread::msleep(quint64(ms));
        }
    }
    return 0;
}
