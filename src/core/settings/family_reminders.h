// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders of family anniversaries: the same moment and once-only rule as the occasions'
// (Reminders::due), for the dates of the family store.
#pragma once

#include "family/family_day.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>

struct DueFamilyReminder
{
    FamilyAnniversary item;
    QString id;         // "yyyyMMdd-family-ID": dated first, as every reminder id
    bool today = false; // the evening was missed: the anniversary is today
    friend bool operator==(const DueFamilyReminder&, const DueFamilyReminder&) = default;
};

namespace FamilyReminders {
QString id(const FamilyAnniversary& item);
// The anniversaries of `dates` to announce at `now`: from `at` on the evening before until the
// day ends, unless their id is in `shown`. Today's first, then tomorrow's.
// Precondition: FamilyCalendar::supports(now.date()).
QList<DueFamilyReminder> due(const QDateTime& now, const QList<FamilyDate>& dates, QTime at,
                             const QSet<QString>& shown);
} // namespace FamilyReminders
