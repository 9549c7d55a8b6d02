// SPDX-License-Identifier: GPL-3.0-or-later
// The calendars the month view can show, and the two spellings of them that cross the program's
// edges: the stored display keys ("orvel", "greg", "shamsi", "hijri") and the kind letters of
// the grid cells ("m"/"mp", "g", "s", "h"). Each has its adapter in the calendar registry.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <optional>

enum class CalendarId
{
    Orvel,
    Greg,
    Shamsi,
    Hijri
};
// How many there are: arrays indexed by CalendarId have this size.
inline constexpr std::size_t kCalendarCount = 4;

// The calendar of a day cell: Gregorian, Shamsi, Orvel month 1..12, or one of the five extra
// days (the Panja) that open the 35-day Orvel month.
enum class CellKind
{
    g,
    s,
    m,
    mp,
    h
};

// Every calendar, in the order of the enumeration.
QList<CalendarId> allCalendarIds();
QString calendarKey(CalendarId id);
// Exact match of a stored key; no value for any other text.
std::optional<CalendarId> calendarFromKey(QStringView key);
// The stored keys of a display list; no value when any key is unknown.
std::optional<QList<CalendarId>> calendarsFromKeys(const QStringList& keys);
QStringList calendarKeys(const QList<CalendarId>& ids);

QString kindLetter(CellKind kind);
