// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders' own settings in the application's store, beside the calendar order, the
// language and the window: whether reminders are on, the time of day, the kinds, and the
// occasions already announced. One run of the reminders (ReminderRun) is shared by
// the window's timer and `orvelcal remind`, so the two never disagree on what is due.
#pragma once

#include "occasions/occasion_kind.h"
#include "occasions/reminders.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

struct ReminderChoice
{
    bool on = false; // off until the user turns them on
    QTime at = kDefaultRemindTime;
    QList<OccasionKind> kinds{kAllOccasionKinds.begin(), kAllOccasionKinds.end()};
    QSet<QString> shown; // Reminders::id of each occasion already announced
    bool family = true;  // the family dates' anniversaries, a kind of its own
    friend bool operator==(const ReminderChoice&, const ReminderChoice&) = default;
};

namespace ReminderSetting {
// The keys, in a group of their own: writing one never touches "greg", "language" or "window".
inline const QString kOn = QStringLiteral("reminders/on");
inline const QString kTime = QStringLiteral("reminders/time");
inline const QString kKinds = QStringLiteral("reminders/kinds");
inline const QString kShown = QStringLiteral("reminders/shown");
// Whether family anniversaries are announced: a key of its own, so that a kinds list written
// by an older version stays valid and one written here stays readable to it.
inline const QString kFamily = QStringLiteral("reminders/family");

// What the store holds, each value on its own: a value that is missing, of another type or out of
// its range ("25:00", an unknown kind, no kind at all) reads as its default, and the others are
// still read. Reading never writes.
ReminderChoice read(const QSettings& store);
// The same from the application's store (UserSetting::openStore); the defaults when it cannot
// be opened.
ReminderChoice read();

// Store one value under its key; true when the store has written it. The kinds are written in
// the order of kAllOccasionKinds, each once; an empty list is refused (it would announce nothing
// while saying reminders are on).
bool setOn(bool on, QSettings& store);
bool setTime(QTime at, QSettings& store);
bool setKinds(const QList<OccasionKind>& kinds, QSettings& store);
bool setShown(const QSet<QString>& shown, QSettings& store);
bool setFamily(bool family, QSettings& store);
bool setOn(bool on);
bool setTime(QTime at);
bool setKinds(const QList<OccasionKind>& kinds);
bool setFamily(bool family);
} // namespace ReminderSetting

// Why a run sends nothing, or what it did.
enum class RemindStatus
{
    Off,           // reminders are off (or the store cannot be read)
    NothingDue,    // nothing to announce now: nothing was locked or written
    Ready,         // notices() are to be sent (a run that has not yet been given its replies)
    Sent,          // every notice was shown and remembered
    NotDelivered,  // the notification service refused or did not answer: nothing remembered
    LockBusy,      // another run (the window, orvelcal remind) is announcing: this one sends none
    NotRemembered, // what would be sent could not be remembered: nothing is sent (problem())
};

// Why what was sent cannot be remembered, for the message that says reminders are paused.
enum class StoreProblem
{
    None,
    NotAFile,    // the settings path is a folder, a pipe, a device
    TooLarge,    // larger than the program reads, or would grow past it
    NotWritable, // a read-only file or folder
    LockRefused, // the lock file is not a regular file, or cannot be made
};
namespace ReminderSetting {
// What is wrong with writing the settings file at `path`, as far as can be told without writing.
StoreProblem storeProblem(const QString& path);
} // namespace ReminderSetting

// One run of the reminders at `now` (local time) in the language `code`, in steps, so that a
// sender that never waits (the window) and one that does (orvelcal remind) share it. Made, it
// has decided: when reminders are on and something is due (Reminders::due over
// Reminders::around, and with the `family` switch on the anniversaries of the family store at
// `familyStore` (FamilyStore::defaultPath() when empty), minus what the store remembers, what this
// process has already shown and `pending`), it has taken the lock, read the store again and checked
// that what is shown can be remembered; then status() is Ready and notices() are what to send, one
// per day. Nothing is locked or written when nothing is due. The lock is held until the run is
// destroyed. Precondition: LangCode::isKnown(code); `store` outlives the run.
class ReminderRun
{
public:
    ReminderRun(const QDateTime& now, QSettings& store, QStringView code,
                const QSet<QString>& pending = {}, const QString& familyStore = QString());
    ~ReminderRun();
    ReminderRun(const ReminderRun&) = delete;
    ReminderRun& operator=(const ReminderRun&) = delete;

    RemindStatus status() const { return m_status; }
    StoreProblem problem() const { return m_problem; }
    // The path the problem concerns (the settings file or the lock).
    QString problemPath() const { return m_problemPath; }
    const QList<Reminders::Notice>& notices() const { return m_notices; }

    // `notice` was shown (its reply came, however late): its ids are remembered at once, and
    // ids of days long past are dropped. False when the store could not be written; this process
    // still never shows it again.
    bool shown(const Reminders::Notice& notice);
    // `notice` was refused or not answered: nothing is remembered, and it is due at the next run.
    void refused(const Reminders::Notice& notice);
    // The status once every notice has its answer.
    RemindStatus finish();

private:
    QSettings& m_store;
    QDate m_today;
    RemindStatus m_status = RemindStatus::Off;
    StoreProblem m_problem = StoreProblem::None;
    QString m_problemPath;
    QList<Reminders::Notice> m_notices;
    std::unique_ptr<class ReminderLock> m_lock;
    int m_shown = 0;
    int m_refused = 0;
};

namespace ReminderSetting {
// How many days a remembered id is kept after its day: a clock set forward and back again within
// this long announces nothing twice. And the most ids kept, so that the list stays a few
// kilobytes whatever the clock does.
inline constexpr int kShownKeptDays = 40;
inline constexpr int kShownKeptIds = 200;

// Sends one notice; true when the notification service took it.
using Notify = std::function<bool(const Reminders::Notice& notice)>;

struct RemindOutcome
{
    RemindStatus status = RemindStatus::Off;
    int sent = 0; // notices shown
    StoreProblem problem = StoreProblem::None;
    QString problemPath;
};
// A whole run with a sender that waits for each answer: each notice is handed to `notify` in
// turn; the first refusal ends the run (no service: the rest would be refused too), and what was
// refused stays due. `familyStore` as for ReminderRun. Precondition: LangCode::isKnown(code).
RemindOutcome remindNow(const QDateTime& now, QSettings& store, QStringView code,
                        const Notify& notify, const QString& familyStore = QString());
} // namespace ReminderSetting
