// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_id.h"

#include <iterator>

namespace {
struct KeyRow
{
    CalendarId id;
    QStringView key;
};
// The lookups below scan this table, so its row order is the order allCalendarIds returns.
constexpr KeyRow kKeys[] = {{CalendarId::Orvel, u"orvel"},
                            {CalendarId::Greg, u"greg"},
                            {CalendarId::Shamsi, u"shamsi"},
                            {CalendarId::Hijri, u"hijri"}};
// Only the count is checked; keeping one row per enumerator, in enum order, is left to whoever
// edits the table.
static_assert(std::size(kKeys) == kCalendarCount);
} // namespace

QList<CalendarId> allCalendarIds()
{
    QList<CalendarId> ids;
    for (const KeyRow& row : kKeys)
        ids.append(row.id);
    return ids;
}

QString calendarKey(CalendarId id)
{
    for (const KeyRow& row : kKeys) {
        if (row.id == id)
            return row.key.toString();
    }
    // This is reached only for an id with no row in kKeys; the return after it keeps compilers
    // satisfied.
    Q_UNREACHABLE();
    return {};
}

std::optional<CalendarId> calendarFromKey(QStringView key)
{
    for (const KeyRow& row : kKeys) {
        // The comparison is exact and case-sensitive, with no trimming.
        if (row.key == key)
            return row.id;
    }
    return std::nullopt;
}

std::optional<QList<CalendarId>> calendarsFromKeys(const QStringList& keys)
{
    QList<CalendarId> ids;
    // The loop stops at the first unknown key. An empty list gives an empty list with a value, and
    // duplicates are kept in order.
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

// Each letter matches its enumerator's name; mp is the only two-letter one.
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
    case CellKind::h:
        return QStringLiteral("h");
    }
    Q_UNREACHABLE();
    return {};
}
