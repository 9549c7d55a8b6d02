// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the holy-days screen: a year's occasions as display lines, one list per kind.
#pragma once

#include "occasions/form_ranges.h"
#include "occasions/occasion_kind.h"
#include "occasions/orvel_solor_event.h"

#include <QList>
#include <QStringList>
#include <array>

// One list of display lines per kind, in the order of the occasion drop-down (its items 1 to 4).
struct OccasionLists
{
    std::array<QStringList, 4> lists;

    QStringList& operator[](OccasionKind kind) { return lists[std::size_t(kind)]; }
    const QStringList& operator[](OccasionKind kind) const { return lists[std::size_t(kind)]; }
    friend bool operator==(const OccasionLists&, const OccasionLists&) = default;
};

class OrvelHolyDaysDisplay
{
public:
    static YearEntries generateAllYearEventSol(int year);
    static OccasionLists createListEventsforYearGeo(int year, QStringView code);
    static OccasionLists createListEventsforYearSol(int year, QStringView code);
    // Lines of each kind in ascending date order; a feast on a Mbattal day gives a line in the
    // feast list and one in the Mbattal list.
    static OccasionLists generateListEventsforYear(const DayEntries& events,
                                                   const FirstDayMarks& firsts, QStringView code,
                                                   bool solar);
    // "yyyy/MM/dd" in the Gregorian or Shamsi calendar, with the language's digits.
    static QString findDateFormate(QDate date, bool solar, QStringView code);
    static QList<QDate> sortDate(QList<QDate> dates);
};
