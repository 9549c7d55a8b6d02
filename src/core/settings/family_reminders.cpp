// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/family_reminders.h"

QString FamilyReminders::id(const FamilyAnniversary& item)
{
    // The key is the anniversary's date as eight digits, then "-family-" and the family's id, so
    // the same anniversary on the same day always gives the same key to match against `shown`.
    return item.anniversary.date.toString(u"yyyyMMdd") + QStringLiteral("-family-") +
           QString::number(item.family.id);
}

QList<DueFamilyReminder> FamilyReminders::due(const QDateTime& now, const QList<FamilyDate>& dates,
                                              QTime at, const QSet<QString>& shown)
{
    QList<DueFamilyReminder> result;
    const QDate today = now.date();
    // Today's anniversaries are always candidates and come first; tomorrow's are appended after
    // them, which gives the result its order.
    QList<FamilyAnniversary> candidates = FamilyDays::on(dates, today);
    // Tomorrow's only from the chosen time on, as Reminders::due compares: wall-clock readings.
    const QDate tomorrow = today.addDays(1);
    if (now.time() >= at && FamilyCalendar::supports(tomorrow))
        candidates += FamilyDays::on(dates, tomorrow);
    for (const FamilyAnniversary& item : candidates) {
        const QString key = id(item);
        // An id already in `shown` is skipped; `today` is true only for an item dated today, not
        // tomorrow.
        if (!shown.contains(key))
            result.append({item, key, item.anniversary.date == today});
    }
    return result;
}
