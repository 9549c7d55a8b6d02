// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_id.h"

QString calendarKey(CalendarId id)
{
    switch (id) {
    case CalendarId::Orvel:
        return QStringLiteral("orvel");
    case CalendarId::Greg:
        return QStringLiteral("greg");
    case CalendarId::Shamsi:
        return QStringLiteral("shamsi");
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<CalendarId> calendarFromKey(QStringView key)
{
    for (CalendarId id : {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) {
        if (calendarKey(id) == key)
            return id;
    }
    return std::nullopt;
}

std::optional<QList<CalendarId>> calendarsFromKeys(const QStringList& keys)
{
    QList<CalendarId> ids;
    for (const QString& key : keys) {
        const std::optional<CalendarId> id = calendarFromKey(key);
        if (!id)
            return std::nullopt;
        ids.append(*id);
    }
    return ids;
}

QStringList calendarKeys(const QList<CalendarId>& ids)
{
    QStringList keys;
    for (CalendarId id : ids)
        keys.append(calendarKey(id));
    return keys;
}

QString kindLetter(CellKind kind)
{
    switch (kind) {
    case CellKind::g:
        return QStringLiteral("g");
    case CellKind::s:
        return QStringLiteral("s");
    case CellKind::m:
        return QStringLiteral("m");
    case CellKind::mp:
        return QStringLiteral("mp");
    }
    Q_UNREACHABLE();
    return {};
}
