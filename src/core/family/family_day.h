// SPDX-License-Identifier: GPL-3.0-or-later
// The family anniversaries among a day's items: which of the stored family dates have an
// anniversary on a day or in a span, with the line each shows.
#pragma once

#include "family/family_date.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

struct FamilyAnniversary
{
    FamilyDate family;
    Anniversary anniversary;

    // "NAME: 41st birthday" in the language. Precondition: LangCode::isKnown(code).
    QString textIn(QStringView code) const;
    // The same in every language and every year: what a calendar file's UID and a reminder's
    // "already shown" are made of.
    QString key() const;
    friend bool operator==(const FamilyAnniversary&, const FamilyAnniversary&) = default;
};

namespace FamilyDays {
// The anniversaries on `day`, in the order of `dates`.
// Precondition: FamilyCalendar::supports(day).
QList<FamilyAnniversary> on(const QList<FamilyDate>& dates, QDate day);
// Every anniversary from `first` to `last`, by day, each day's in the order of `dates`.
QMap<QDate, QList<FamilyAnniversary>> between(const QList<FamilyDate>& dates, QDate first,
                                              QDate last);
} // namespace FamilyDays
