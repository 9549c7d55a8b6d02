// SPDX-License-Identifier: GPL-3.0-or-later
// The family dates as a JSON file: what `orvelcal dates export` writes and `dates import`
// reads, so that a family's days move between computers and survive a new installation.
#pragma once

#include "family/family_date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <variant>

namespace FamilyJson {
// The format's name and version, in the file's "format" and "version" keys.
inline const QString kFormat = QStringLiteral("orvel-family-dates");
inline constexpr int kVersion = 1;

// One date with all its fields: "id", "name", "kind", "date" (the Gregorian day, YYYY-MM-DD),
// "given" and "keep" (calendar keys), and "original": the day as given, {"calendar", "year",
// "month", "day"} (Orvel years in the Yahya era, month 13 the five extra days).
QJsonObject of(const FamilyDate& date);

// {"format": kFormat, "version": kVersion, "dates": [of(date), ...]}, indented, UTF-8.
QByteArray write(const QList<FamilyDate>& dates);

// The dates of a file write() produced (ids are not kept: the store gives its own), or the
// reason it is not one: not JSON, another format or a newer version, a date without its
// fields, with an unknown kind or calendar, an impossible day, or a name the store refuses.
// A file with any bad date gives no dates at all.
std::variant<QList<FamilyDate>, QString> read(const QByteArray& bytes);
} // namespace FamilyJson
