// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/family_day.h"

#include "family/family_texts.h"

QString FamilyAnniversary::textIn(QStringView code) const
{
    return FamilyTexts::line(family.name, anniversary.count, family.kind, code);
}

QString FamilyAnniversary::key() const
{
    // An id of 7 and a day of 2025-03-01 give "family-7-2025-03-01". The key holds no name or
    // count text, so it does not depend on `code`.
    return QStringLiteral("family-%1-%2")
        .arg(family.id)
        .arg(anniversary.date.toString(Qt::ISODate));
}

QList<FamilyAnniversary> FamilyDays::on(const QList<FamilyDate>& dates, QDate day)
{
    QList<FamilyAnniversary> result;
    for (const FamilyDate& date : dates) {
        // Anniversaries::on gives no value for a day that is no anniversary, including the
        // original day itself. So only real anniversaries are added, each with the count it found.
        if (const auto count = Anniversaries::on(date, day))
            result.append({date, {day, *count}});
    }
    return result;
}

QMap<QDate, QList<FamilyAnniversary>> FamilyDays::between(const QList<FamilyDate>& dates,
                                                          QDate first, QDate last)
{
    QMap<QDate, QList<FamilyAnniversary>> result;
    for (const FamilyDate& date : dates) {
        // The dates form the outer loop, so within one day's list entries keep the order of
        // `dates`. A day gets a map entry only when some anniversary falls on it.
        for (const Anniversary& a : Anniversaries::between(date, first, last))
            result[a.date].append({date, a});
    }
    return result;
}
