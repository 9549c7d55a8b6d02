// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/occasion_json.h"

// Builds the object an occasion adds to the --json outputs. "date" is the Gregorian ISO date
// whichever calendar is shown, and "key" takes no language, so it stays the same across languages
// while "text" follows `code`.
QJsonObject OccasionJson::of(const Occasion& occasion, QStringView code)
{
    return {{QStringLiteral("date"), occasion.date.toString(Qt::ISODate)},
            {QStringLiteral("kind"), occasionKindName(occasion.kind)},
            {QStringLiteral("text"), occasion.textIn(code)},
            {QStringLiteral("key"), occasion.key()}};
}

// Keeps the four fields an occasion has and adds the family entry's own. "kind" is the fixed
// "family", the same string MonthLayout::json appends to a cell's kinds.
QJsonObject OccasionJson::of(const FamilyAnniversary& item, QStringView code)
{
    return {{QStringLiteral("date"), item.anniversary.date.toString(Qt::ISODate)},
            {QStringLiteral("kind"), QStringLiteral("family")},
            {QStringLiteral("text"), item.textIn(code)},
            {QStringLiteral("key"), item.key()},
            {QStringLiteral("id"), item.family.id},
            {QStringLiteral("name"), item.family.name},
            {QStringLiteral("familyKind"), familyKindName(item.family.kind)},
            {QStringLiteral("count"), item.anniversary.count}};
}
