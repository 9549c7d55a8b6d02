// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders of coming occasions: when one is due, the text that announces it, and the alarm
// offset a calendar file gives for it. One rule, shared by the window's notifications, the
// `orvelcal remind` run outside the window and the alarms of exported calendar files, so that
// they all remind at the same moment.
#pragma once

#include "occasions/occasion_kind.h"
#include "occasions/occasions.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <optional>

// A reminder falls on the evening before its occasion, at the time of day the user chose.
inline const QTime kDefaultRemindTime{18, 0};

struct DueReminder
{
    Occasion occasion;
    QString id;         // Reminders::id(occasion): what "already shown" remembers
    bool today = false; // the reminder is late: the occasion is on the day of `now` itself
    friend bool operator==(const DueReminder&, const DueReminder&) = default;
};

namespace Reminders {
// The identity of an occasion's reminder: its date, kind and English text, the same in every
// language, so that switching the language never shows a reminder again.
QString id(const Occasion& occasion);

// The occasions of `occasions` to announce at `now` (local time): those of a kind in `kinds`
// whose reminder moment (the day before at `at`) has come and whose day has not yet ended, and
// whose id is not in `shown`. A reminder missed in the evening (the computer was off) is thus
// still given on the occasion's own day, and never after it. In the order of `occasions`.
QList<DueReminder> due(const QDateTime& now, const QList<Occasion>& occasions,
                       const QList<OccasionKind>& kinds, QTime at, const QSet<QString>& shown);

// The occasions due() may need at `now`: those of today and tomorrow, across any year's end.
QList<Occasion> around(QDate today);

// One notification: the reminders of one day together, so that an evening with three occasions
// brings one pop-up rather than three in the same minute.
struct Notice
{
    QDate day;
    bool today = false;
    QString summary;   // "Tomorrow, 15 July" (or "Today, 15 July") in the language
    QString body;      // each occasion on a line, in `due`'s order
    QStringList ids;   // what is remembered once the notification is shown
    QString openLabel; // the label of its click, which opens the day
    QString appName;   // the application's name in the language (title())
    friend bool operator==(const Notice&, const Notice&) = default;
};
// A reminder that is not the catalog's (a family anniversary): its id (dated first, as every
// reminder id), its day and its line, already in the language.
struct OwnReminder
{
    QString id;
    QDate day;
    bool today = false;
    QString text;
    friend bool operator==(const OwnReminder&, const OwnReminder&) = default;
};
// `due` and `own` grouped by day, the days in ascending order (today's late reminders before
// tomorrow's); on a day, the occasions first, then `own`. Precondition: LangCode::isKnown(code).
QList<Notice> notices(const QList<DueReminder>& due, QStringView code,
                      const QList<OwnReminder>& own = {});
// "Tomorrow, 15 July" or "Today, 15 July": the Gregorian day and month in the language, with its
// digits. Precondition: LangCode::isKnown(code).
QString dayTitle(QDate day, bool today, QStringView code);

// "Tomorrow: NAME" (or, when `today`, "Today: NAME") in the language of `code`, NAME being the
// occasion's text without its outer blanks. Precondition: LangCode::isKnown(code).
QString announcement(const Occasion& occasion, bool today, QStringView code);
// The same for a text of the user's own (a family anniversary's line), taken as it is.
QString announcement(const QString& text, bool today, QStringView code);
// The title of a reminder notification: the application's name in the language.
QString title(QStringView code);

// An all-day event's alarm at `at` on the day before, as an iCalendar TRIGGER relative to the
// event's start (RFC 5545, 3.8.6.3): 18:00 is "-PT6H", 18:30 "-PT5H30M", 00:00 "-P1D".
QString icalTrigger(QTime at);

// "HH:MM" with ASCII, Persian or Arabic-Indic digits, 00:00 to 23:59; no value otherwise.
std::optional<QTime> parseTime(QStringView text);
} // namespace Reminders
