// SPDX-License-Identifier: GPL-3.0-or-later
// One day in the three calendars with its occasions: the facts, and the text and JSON forms the
// command-line companion prints for today or for a given date.
#pragma once

#include "calendars/calendar_registry.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "family/family_day.h"
#include "occasions/occasions.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

struct DayFacts
{
    QDate date;
    OrvelDateRecord orvel;
    JalaliDate shamsi;
    QList<Occasion> items; // first-of-month mark first, then the day entry as stored

    // The day in each registered calendar beyond the three above that has a date for it.
    struct InCalendar
    {
        QString key;
        LangText name;
        CalendarDate date;
        LangText monthName;
    };
    QList<InCalendar> more;
    QList<FamilyAnniversary> family = {}; // listed after the occasions; empty unless given

    // Precondition: JalaliDate::supports(date).
    static DayFacts of(QDate date,
                       const CalendarRegistry& calendars = CalendarRegistry::standard());
};

// Precondition for every function: LangCode::isKnown(code).
class DayReport
{
public:
    // Three labelled lines (Orvel, Shamsi, Gregorian with its weekday), one for each further
    // calendar with a date for the day (by its name), then, after an empty
    // line, one line per occasion and then one per family anniversary. Numbers in the digits of the
    // language; every line ends with a line break.
    static QString text(const DayFacts& facts, QStringView code);

    // The value parts of the three lines.
    static QString orvelText(const DayFacts& facts, QStringView code);
    static QString shamsiText(const DayFacts& facts, QStringView code);
    static QString gregorianText(const DayFacts& facts, QStringView code);
    // "14 Muharram 1446" for a day of another calendar.
    static QString otherText(const DayFacts::InCalendar& day, QStringView code);

    // The same facts for scripts: keys in English, names in the language, numbers as JSON
    // numbers, dates as YYYY-MM-DD.
    static QJsonObject json(const DayFacts& facts, QStringView code);
};
