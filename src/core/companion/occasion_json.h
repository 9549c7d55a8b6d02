// SPDX-License-Identifier: GPL-3.0-or-later
// One occasion as a JSON object: the form the command-line companion's --json outputs share.
#pragma once

#include "occasions/occasions.h"

#include <QJsonObject>

namespace OccasionJson {
// {"date": "YYYY-MM-DD" (Gregorian), "kind": "feasts" | "firsts" | "minor" | "major",
//  "text": Occasion::textIn (trimmed, in logical order), "key": the English text, trimmed}.
// Precondition: LangCode::isKnown(code).
QJsonObject of(const Occasion& occasion, QStringView code);
} // namespace OccasionJson
