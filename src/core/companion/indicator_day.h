// SPDX-License-Identifier: GPL-3.0-or-later
// What the panel indicator shows for a day, in one language: the number its icon draws, its
// title and tooltip, and the lines of its menu (the day's and the next day's occasions, the
// next feast). Kept apart from the indicator itself so that what it says can be read without a
// panel.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_registry.h"
#include "family/family_date.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

struct IndicatorDay
{
    // A line of the menu and the day it opens.
    struct Line
    {
        QDate day;
        QString text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    QDate date;
    int orvelDay = 0;  // 1..30, 1..5 in the Panja: the icon's number
    QString dayNumber; // the same in the digits of the language
    QString title;     // the Orvel date with its Yahya year: "15 Daula Yahya 2025"
    QString toolTip;   // the title, the day in the other calendars shown, the occasions
    Line todayHeading; // "Today, 15 July"
    QList<Line> today; // the day's occasions, as the month view orders them
    Line tomorrowHeading;
    QList<Line> tomorrow; // empty too when the next day is beyond the supported dates
    // "Next feast: NAME, DATE", the first feast after the day within an Orvel year; none near the
    // end of the supported dates.
    std::optional<Line> nextFeast;
    // "Next family date: NAME: 41st birthday, DATE", the first anniversary of `family` on the day
    // or within a year after it; none without one.
    std::optional<Line> nextFamily;

    // `shown`: the calendars the window shows, first first; the Orvel date is always the title.
    // Preconditions: LangCode::isKnown(code), JalaliDate::supports(date).
    static IndicatorDay of(QDate date, QStringView code, const QList<CalendarId>& shown,
                           const CalendarRegistry& calendars = CalendarRegistry::standard(),
                           const QList<FamilyDate>& family = {});
    // "3 Taura (24 July)": an Orvel day and month with the Gregorian day and month.
    static QString shortDate(QDate date, QStringView code);
};
