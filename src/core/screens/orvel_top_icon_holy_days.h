// The rules of the holy-days screen: a year's occasions as display lines, one list per kind.
#pragma once

#include "screens/orvel_solor_event.h"

#include <QList>
#include <QStringList>
#include <array>

// The lists in the order of the occasion drop-down (its items 1 to 4).
enum OccasionKind { Feasts = 0, Firsts = 1, Minor = 2, Major = 3 };
using OccasionLists = std::array<QStringList, 4>;

class OrvelHolyDaysDisplay
{
public:
    // Supported years of the screen's year field.
    static constexpr int minGregorianYear = 1921;
    static constexpr int maxGregorianYear = 2121;
    static constexpr int minSolarYear = 1300;
    static constexpr int maxSolarYear = 1500;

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
