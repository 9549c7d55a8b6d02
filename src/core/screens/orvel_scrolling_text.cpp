// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/orvel_scrolling_text.h"

#include "occasions/occasion_kind.h"
#include "text/orvel_equivalent.h"

#include <algorithm>

// Returns the dates sorted ascending; the caller's list is left untouched.
QList<QDate> ScrollingTextBuilder::sortDate(QList<QDate> dates)
{
    std::sort(dates.begin(), dates.end());
    return dates;
}

LangText ScrollingTextBuilder::generateEventsforScroll(const DayEntries& events, int targetMonth)
{
    // The ten blanks follow every piece, the last one too, so each language line ends in ten
    // blanks.
    const QString separator(10, u' ');
    LangText texts;
    const auto add = [&](const LangText& item) {
        texts.enUS += item.enUS.trimmed() + separator;
        texts.faIR += item.faIR.trimmed() + separator;
        texts.ar += item.ar.trimmed() + separator;
    };
    // Each flag starts true and is cleared by std::exchange on the first item of its group. Only
    // that item, or the group's name, is added. The flags are never reset, so a group appears once
    // in the whole text.
    const ScrollingText names = OrvelEqu::scrollingText();
    // Groups that would fill the line with near-copies are named once a month.
    bool major = true;
    bool minor = true;
    bool panja = true;
    bool dehvaRaba = true;
    for (const QDate& date : sortDate(events.keys())) {
        // Only the month is compared, so entries of the same month in different years all count.
        if (date.month() != targetMonth)
            continue;
        for (const DayItem& dayItem : events.value(date)) {
            const LangText& item = recordOf(dayItem);
            const QString& en = item.enUS;
            const OccasionKind kind = kindOf(item);
            // Major and Minor items add their own text, not a group name. They are tested first,
            // so a Major or Minor item whose English text says "Panja" counts as Major or Minor.
            if (kind == OccasionKind::Major) {
                if (std::exchange(major, false))
                    add(item);
            } else if (kind == OccasionKind::Minor) {
                if (std::exchange(minor, false))
                    add(item);
            } else if (en.contains(u"Panja")) {
                if (std::exchange(panja, false))
                    add(names.panja);
            } else if (en.contains(u"Kenshi") || en.contains(u"Raba") || en.contains(u"Kersa")) {
                if (std::exchange(dehvaRaba, false))
                    add(names.dehvaRaba);
            } else {
                add(item);
            }
        }
    }
    // add writes all three languages together, so an empty English line means nothing was added.
    // The lead is added only when something was.
    if (!texts.enUS.isEmpty()) {
        texts.enUS.prepend(names.next.enUS.trimmed() + separator);
        texts.faIR.prepend(names.next.faIR.trimmed() + separator);
        texts.ar.prepend(names.next.ar.trimmed() + separator);
    }
    return texts;
}
