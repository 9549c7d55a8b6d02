// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders' own settings in the application's store, beside the calendar order, the
// language and the window: whether reminders are on, the time of day, the kinds, and the
// occasions already announced. One run of the reminder (ReminderSetting::remindNow) is shared by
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

// Sends one notification (summary, body); true when the notification service took it.
using Notify = std::function<bool(const QString& summary, const QString& body)>;

// One run of the reminders at `now` (local time) in the language `code`: when they are on, each
// due occasion (Reminders::due over Reminders::around) is handed to `notify`, and the ids that it
// took are added to what the store remembers as shown. The first refusal ends the run (no
// service: the rest would be refused too) and what was refused stays due for the next run. Ids
// of occasions already past are dropped when the list is written, so it stays a few lines long.
// Runs of several processes at once (the window and `orvelcal remind`) take turns on a lock file
// beside the store, so an occasion is not announced twice. Returns the number sent.
// Precondition: LangCode::isKnown(code).
// With `family` on, the family anniversaries of the store at `familyStore` (the user's when
// empty) follow the occasions, under the same rule.
int remindNow(const QDateTime& now, QSettings& store, QStringView code, const Notify& notify,
              const QString& familyStore = QString());
// The same on the application's store; 0 when it cannot be opened.
int remindNow(const QDateTime& now, QStringView code, const Notify& notify);
} // namespace ReminderSetting
