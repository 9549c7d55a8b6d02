// SPDX-License-Identifier: GPL-3.0-or-later
// The occasions of a day, of a span of days and of a year as plain records (date, kind, text):
// what the command-line companion prints and the iCalendar export writes.
#pragma once

#include "occasions/occasion_kind.h"
#include "text/lang_text.h"

#include <QDate>
#include <QList>
#include <QMap>

struct Occasion
{
    QDate date;
    OccasionKind kind = OccasionKind::Feasts;
    LangText text; // as the catalog stores it, blanks included

    // The English text without its outer blanks: the identity of the event, by which its
    // document is found.
    QString key() const { return text.enUS.trimmed(); }
    // The text in the language as it leaves the window (orvelcal, the iCalendar file): without
    // its outer blanks and in logical order (LogicalOrder::of).
    // Precondition: LangCode::isKnown(code).
    QString textIn(QStringView code) const;
    friend bool operator==(const Occasion&, const Occasion&) = default;
};

namespace Occasions {
// Every date from `first` to `last` that has occasions, each with its occasions in the order the
// month view shows them: the first-of-month mark, then the items of the day entry as stored.
// Each day is converted on its own, so the span may cross any year boundary.
// Precondition: first <= last, both of Gregorian year 1 or later.
QMap<QDate, QList<Occasion>> between(QDate first, QDate last);
QList<Occasion> on(QDate date);

// The occasions of a Gregorian year or, with `solar`, of a Solar Hijri year: exactly those of
// the holy-days lists, ordered by date and on one date as between() orders them.
// Precondition: a year of the forms' range (FormRange).
QList<Occasion> ofYear(int year, bool solar);
} // namespace Occasions
