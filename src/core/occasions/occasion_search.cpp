// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/occasion_search.h"

#include "calendars/solar_hijri.h"
#include "text/logical_order.h"

#include <QHash>
#include <algorithm>

QString OccasionMatch::textIn(QStringView code) const
{
    return LogicalOrder::textIn(text, code);
}

QString OccasionSearch::fold(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Combining marks: Latin accents and the Arabic short vowels, shadda and sukun.
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing)
            continue;
        switch (c.unicode()) {
        case 0x200C: // zero-width non-joiner, common inside Farsi words
        case 0x200D:
        case 0x0640: // tatweel
            continue;
        case 0x064A: // Arabic yeh
        case 0x0649: // alef maksura
            out += QChar(0x06CC);
            continue;
        case 0x0643: // Arabic kaf
            out += QChar(0x06A9);
            continue;
        case 0x0629: // teh marbuta
            out += QChar(0x0647);
            continue;
        case 0x0622: // alef with madda, hamza above, hamza below
        case 0x0623:
        case 0x0625:
            out += QChar(0x0627);
            continue;
        default:
            break;
        }
        out += c.isSpace() ? QChar(u' ') : c;
    }
    return out.toCaseFolded().simplified();
}

QList<OccasionMatch> OccasionSearch::find(QStringView query, QDate from, int count)
{
    const QString folded = fold(query);
    QList<OccasionMatch> matches;
    if (folded.isEmpty())
        return matches;
    const QDate end = JalaliDate::lastGregorian();
    if (from > end)
        return matches;

    // The names: every occasion of one Orvel year (365 days) from `from`, in date order; in the
    // range's last year, the year before its end, so that a name is found even when its next
    // date would lie beyond the range.
    QHash<QString, qsizetype> index; // key -> position in matches
    QHash<QString, bool> isMatch;    // key -> whether it matched, for the keys seen
    const auto visit = [&](const Occasion& occasion, bool collect) {
        const QString key = occasion.key();
        auto seen = isMatch.find(key);
        if (seen == isMatch.end()) {
            if (!collect)
                return;
            const bool hit = fold(occasion.text.enUS).contains(folded) ||
                             fold(occasion.text.faIR).contains(folded) ||
                             fold(occasion.text.ar).contains(folded);
            seen = isMatch.insert(key, hit);
            if (hit) {
                index.insert(key, matches.size());
                matches.append({occasion.kind, occasion.text, {}});
            }
        }
        if (!seen.value())
            return;
        QList<QDate>& dates = matches[index.value(key)].dates;
        if (occasion.date >= from && dates.size() < count)
            dates.append(occasion.date);
    };

    // Then on, a year at a time, until every match has its dates: a Mbattal day recurs many
    // times a year, a feast once.
    QDate first = std::min(from, end.addDays(-364));
    bool collect = true;
    while (first <= end) {
        const QDate last = std::min(first.addDays(364), end);
        for (const QList<Occasion>& day : Occasions::between(first, last)) {
            for (const Occasion& occasion : day)
                visit(occasion, collect);
        }
        collect = false;
        const bool complete =
            std::all_of(matches.cbegin(), matches.cend(),
                        [&](const OccasionMatch& m) { return m.dates.size() >= count; });
        if (complete || matches.isEmpty())
            break;
        first = last.addDays(1);
    }
    // Soonest first; on one day, in the month view's order (the order they were met). Near the
    // range's end the names were met before `from`, so this is not already the order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const OccasionMatch& a, const OccasionMatch& b) {
                         if (a.dates.isEmpty() || b.dates.isEmpty())
                             return !a.dates.isEmpty() && b.dates.isEmpty();
                         return a.dates.first() < b.dates.first();
                     });
    return matches;
}
