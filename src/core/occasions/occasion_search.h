// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an occasion by part of its name, in any of the three languages, and its next dates:
// what `orvelcal next` prints and the window's find dialog lists.
#pragma once

#include "occasions/occasions.h"

#include <QDate>
#include <QList>
#include <QString>

struct OccasionMatch
{
    OccasionKind kind = OccasionKind::Feasts;
    LangText text;      // as the catalog stores it
    QList<QDate> dates; // the next dates, from the search's first day on, ascending

    QString key() const { return text.enUS.trimmed(); }
    // The name in `code` as a reader reads it (LogicalOrder::textIn), for lists and dialogs.
    QString textIn(QStringView code) const;
    friend bool operator==(const OccasionMatch&, const OccasionMatch&) = default;
};

namespace OccasionSearch {
// A text as searches compare it: letters case-folded, accents and Arabic vowel marks dropped,
// the Arabic and Persian forms of the same letter made one (ي/ی, ك/ک, ة/ه, أ/إ/آ/ا, ى/ی),
// non-joiners and the tatweel dropped, runs of blanks made one blank, outer blanks removed.
QString fold(QStringView text);

// Every occasion whose text in English, Farsi or Arabic contains `query` (both folded), with its
// next `count` dates from `from` on, soonest first (one without a date last). An occasion
// repeats every Orvel year, so one year of days finds every name; the dates stop at the
// supported range's end (3799-03-19), so a match may have fewer than `count`, near the end even
// none. A query that folds to nothing matches nothing.
// Precondition: count >= 1, `from` of Gregorian year 1 or later.
QList<OccasionMatch> find(QStringView query, QDate from, int count);
} // namespace OccasionSearch
