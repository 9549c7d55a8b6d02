/*
 * Turns a year's occasions into display lines, one list per kind, for a Gregorian or a Shamsi
 * year. The entries come from SorlEvents. generateListEventsforYear then walks them in date order,
 * writes each date in the chosen calendar with the language's digits, and files each item under
 * Firsts, Major, Minor or Feasts.
 */
#include "screens/orvel_top_icon_holy_days.h"

#include "calendars/solar_hijri.h"
#include "text/local_number.h"

#include <algorithm>

YearEntries OrvelHolyDaysDisplay::generateAllYearEventSol(int year)
{
    return SorlEvents::generateEventSol(year);
}

OccasionLists OrvelHolyDaysDisplay::createListEventsforYearGeo(int year, QStringView code)
{
    const YearEntries entries = SorlEvents::generateEventGeo(year);
    // The false makes the dates read in the Gregorian calendar, as the year was chosen.
    return generateListEventsforYear(entries.events, entries.firsts, code, false);
}

OccasionLists OrvelHolyDaysDisplay::createListEventsforYearSol(int year, QStringView code)
{
    const YearEntries entries = generateAllYearEventSol(year);
    return generateListEventsforYear(entries.events, entries.firsts, code, true);
}

OccasionLists OrvelHolyDaysDisplay::generateListEventsforYear(const DayEntries& events,
                                                              const FirstDayMarks& firsts,
                                                              QStringView code, bool solar)
{
    OccasionLists lists;
    // A first-day mark with no text in the language still gives a line: its date and one space.
    for (const QDate& date : sortDate(firsts.keys())) {
        const LangText& label = firsts.value(date).record;
        lists[OccasionKind::Firsts].append(findDateFormate(date, solar, code) + u' ' +
                                           label.lookup(code).value_or(QString()));
    }
    for (const QDate& date : sortDate(events.keys())) {
        const QString dateText = findDateFormate(date, solar, code);
        // Every item of a date shares that date's text, which is formatted only once.
        for (const DayItem& item : events.value(date)) {
            // The English label tells the kinds apart.
            const LangText& record = recordOf(item);
            const QString text = record.lookup(code).value_or(QString());
            // Major is tested before Minor, so an English label holding both words goes to the
            // Major list. Any other label, with neither word, is a feast. Only feast lines are
            // trimmed and end in a space.
            if (record.enUS.contains(u"Major"))
                lists[OccasionKind::Major].append(dateText + QStringLiteral("  ") + text);
            else if (record.enUS.contains(u"Minor"))
                lists[OccasionKind::Minor].append(dateText + QStringLiteral("  ") + text);
            else
                lists[OccasionKind::Feasts].append(dateText + QStringLiteral("  ") +
                                                   text.trimmed() + u' ');
        }
    }
    return lists;
}

QString OrvelHolyDaysDisplay::findDateFormate(QDate date, bool solar, QStringView code)
{
    // For a Gregorian date of 5 March 2024 this gives "2024/03/05" before the digits are
    // converted.
    const QString text =
        solar ? JalaliDate::fromGregorian(date)->toString(u'/') : date.toString(u"yyyy/MM/dd");
    return LocalNum::convertEntoFaAr(text, code);
}

QList<QDate> OrvelHolyDaysDisplay::sortDate(QList<QDate> dates)
{
    // Sorts a copy into ascending date order; the caller's list is left as it was.
    std::sort(dates.begin(), dates.end());
    return dates;
}
