// SPDX-License-Identifier: GPL-3.0-or-later
// One occasion as a JSON object: the form the command-line companion's --json outputs share.
#pragma once

#include "family/family_day.h"
#include "occasions/occasions.h"

#include <QJsonObject>

namespace OccasionJson {
// {"date": "YYYY-MM-DD" (Gregorian), "kind": "feasts" | "firsts" | "minor" | "major",
//  "text": Occasion::textIn (trimmed, in logical order), "key": the English text, trimmed}.
// Precondition: LangCode::isKnown(code).
QJsonObject of(const Occasion& occasion, QStringView code);
// A family anniversary among the occasions: {"date", "kind": "family", "text": "NAME: 41st
// birthday" in the language, "key": FamilyAnniversary::key, "id", "name" (as typed),
// "familyKind": birth | death | wedding | other, "count"}.
QJsonObject of(const FamilyAnniversary& item, QStringView code);
} // namespace OccasionJson
