// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/orvel_top_icon_holy_days.h"

#include "calendars/solar_hijri.h"
#include "text/local_number.h"

#include <algorithm>

YearEntries OrvelHolyDaysDisplay::generateAllYearEventSol(int year)
{
    // Passes the Shamsi year straight to SorlEvents::generateEventSol.
    return SorlEvents::generateEventSol(year);
}

OccasionLists OrvelHolyDaysDisplay::createListEventsforYearGeo(int year, QStringView code)
{
    const YearEntries entries = SorlEvents::generateEventGeo(year);
    return generateListEventsforYear(entries.events, entries.firsts, code, false);
}

OccasionLists OrvelHolyDaysDisplay::createListEventsforYearSol(int year, QStringView code)
{
    const YearEntries entries = generateAllYearEventSol(year);
    return generateListEventsforYear(entries.events, entries.firsts, code, true);
}

// Two passes fill the lists: the first-of-month marks into Firsts, then each day entry's items
// into the list of their own kind. Dates are sorted before each pass, so every list is ascending
// whatever order the keys arrive in.
OccasionLists OrvelHolyDaysDisplay::generateListEventsforYear(const DayEntries& events,
                                                              const FirstDayMarks& firsts,
                                                              QStringView code, bool solar)
{
    OccasionLists lists;
    for (const QDate& date : sortDate(firsts.keys())) {
        // A label without a text in `code` still gives a line: the date, a blank and an empty
        // text.
        const LangText& label = firsts.value(date).record;
        lists[OccasionKind::Firsts].append(findDateFormate(date, solar, code) + u' ' +
                                           label.lookup(code).value_or(QString()));
    }
    for (const QDate& date : sortDate(events.keys())) {
        const QString dateText = findDateFormate(date, solar, code);
        for (const DayItem& item : events.value(date)) {
            const LangText& record = recordOf(item);
            const QString text = record.lookup(code).value_or(QString());
            const OccasionKind kind = kindOf(record);
            // Feast lines are trimmed and end with one blank; other kinds keep the catalog's text
            // with its padding. Both put two blanks after the date.
            if (kind == OccasionKind::Feasts)
                lists[kind].append(dateText + QStringLiteral("  ") + text.trimmed() + u' ');
            else
                lists[kind].append(dateText + QStringLiteral("  ") + text);
        }
    }
    return lists;
}

QString OrvelHolyDaysDisplay::findDateFormate(QDate date, bool solar, QStringView code)
{
    // The callers' years are of FormRange (1921..2121, 1300..1500 AP), inside the break
    // table's range (0622-03-22..3799-03-19): the conversion has a value.
    const QString text =
        solar ? JalaliDate::fromGregorian(date)->toString(u'/') : date.toString(u"yyyy/MM/dd");
    return LocalNum::convertEntoFaAr(text, code);
}

QList<QDate> OrvelHolyDaysDisplay::sortDate(QList<QDate> dates)
{
    // Sorts the copy taken by value; the caller's list is left as it was.
    std::sort(dates.begin(), dates.end());
    return dates;
}
