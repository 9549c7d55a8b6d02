// SPDX-License-Identifier: GPL-3.0-or-later
// The four kinds of occasion a year's lists hold, in the order of the holy-days drop-down, with
// the one-word names that orvelcal and its files use for them, and the one rule that tells the
// kind of an item the event calendar places.
#pragma once

#include "text/lang_text.h"

#include <QString>
#include <array>
#include <optional>

enum class OccasionKind
{
    Feasts,
    Firsts,
    Minor,
    Major
};

inline constexpr std::array<OccasionKind, 4> kAllOccasionKinds = {
    OccasionKind::Feasts, OccasionKind::Firsts, OccasionKind::Minor, OccasionKind::Major};

inline QString occasionKindName(OccasionKind kind)
{
    switch (kind) {
    case OccasionKind::Feasts:
        return QStringLiteral("feasts");
    case OccasionKind::Firsts:
        return QStringLiteral("firsts");
    case OccasionKind::Minor:
        return QStringLiteral("minor");
    case OccasionKind::Major:
        return QStringLiteral("major");
    }
    return {};
}

// The kind's heading in our own texts (the dialogs' boxes, the printed year's lists): the
// holy-days drop-down's item without its padding, and in Farsi «مناسبت‌ها» with the
// non-joiner Persian spacing wants (the catalog keeps its own spelling for the window's drop-down).
QString occasionKindLabel(OccasionKind kind, QStringView code);

// The kind of a name as occasionKindName writes it (exact match); no value for any other text.
inline std::optional<OccasionKind> occasionKindFromName(QStringView name)
{
    for (OccasionKind kind : kAllOccasionKinds) {
        if (occasionKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

// The kind of an item the event calendar places on a day (a day-entry item or the first-of-month
// mark), told by the item itself: the catalog's minor and major Mbattal labels and its
// first-of-month label are the only labels the event table places; every other item is a feast.
// Every reader of a kind (the year lists, the month table's and day list's icons, the ticker,
// orvelcal) asks this function, so they cannot disagree.
OccasionKind kindOf(const LangText& record);
inline OccasionKind kindOf(const DayItem& item)
{
    return kindOf(recordOf(item));
}
