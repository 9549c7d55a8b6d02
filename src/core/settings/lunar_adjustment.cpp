// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lunar_adjustment.h"

#include "calendars/calendar_registry.h"
#include "settings/user_set.h"

#include <QRegularExpression>

std::optional<int> LunarAdjustment::stored(const QSettings& store)
{
    if (store.status() == QSettings::AccessError)
        return std::nullopt;
    const QVariant value = store.value(kKey);
    int days = 0;
    // Only an int or a string counts; any other stored type gives no value.
    switch (value.typeId()) {
    case QMetaType::Int:
        days = value.toInt();
        break;
    case QMetaType::QString: {
        // The INI store keeps a number as its text; "1.5", " 1", "0x1" and "+1" are not ours.
        static const QRegularExpression number(QStringLiteral("\\A-?[0-9]{1,2}\\z"));
        const QString text = value.toString();
        // At most two ASCII digits, so toInt cannot overflow here; a text like "-05" passes this
        // match and is left to the range check below.
        if (!number.match(text).hasMatch())
            return std::nullopt;
        days = text.toInt();
        break;
    }
    default:
        return std::nullopt;
    }
    // Both the int and the text path end in this one range check.
    if (!CalendarRegistry::isAdjustment(days))
        return std::nullopt;
    return days;
}

int LunarAdjustment::read()
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    // No store, or no usable value in it, reads as 0.
    return store ? stored(*store).value_or(0) : 0;
}

bool LunarAdjustment::write(int days, QSettings& store)
{
    Q_ASSERT(CalendarRegistry::isAdjustment(days));
    store.setValue(kKey, days);
    store.sync();
    // Success is judged by reading the value back through stored(), so a write the store drops or
    // cannot sync reports false.
    return store.status() != QSettings::AccessError && stored(store) == days;
}

bool LunarAdjustment::write(int days)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    // False when no store can be opened.
    return store && write(days, *store);
}
