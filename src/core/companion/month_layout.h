// SPDX-License-Identifier: GPL-3.0-or-later
// The month around a date in one calendar as a terminal sheet: a title, the weekday heading and
// the weeks of the month grid, a mark after each day that has occasions, the legend of the
// marks, then the month's occasions by day. Also its JSON form.
#pragma once

#include "calendars/calendar_month_date.h"
#include "calendars/calendar_registry.h"
#include "family/family_day.h"
#include "occasions/occasions.h"

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>
#include <variant>

struct MonthSheet
{
    CalendarId calendar = CalendarId::Greg;
    Grid grid; // Sunday to Saturday, 28 to 42 cells
    std::variant<GregHeader, OrvelHeader, ShamsiHeader, CalendarHeader> header;
    QMap<QDate, QList<Occasion>> occasions; // of the month's days only, not of the fillers
    // The family anniversaries of the month's days; empty unless given (addFamily).
    QMap<QDate, QList<FamilyAnniversary>> family;

    QDate first() const;
    QDate last() const;

    // The month of `calendar` around `selected`, as the month view builds it.
    // Precondition: calendars.get(calendar).supports(selected).
    static MonthSheet around(QDate selected, CalendarId calendar,
                             const CalendarRegistry& calendars = CalendarRegistry::standard());
    // Fills `family` with the anniversaries of `dates` on the month's days.
    void addFamily(const QList<FamilyDate>& dates);
};

// Precondition for every function: LangCode::isKnown(code).
class MonthLayout
{
public:
    // The title of the month table: "July 2024", "Tir  1403", "Daula  2027 / 445394", in the
    // language with its digits.
    static QString title(const MonthSheet& sheet, QStringView code);

    // The mark written after the day number of a day with occasions. One character per day:
    // a feast outranks a major Mbattal day, which outranks a minor one, which outranks a month
    // start (the list under the sheet names them all). A day with family anniversaries and no
    // occasion is marked kFamilyMark.
    static QChar markOf(OccasionKind kind);
    static constexpr QChar kFamilyMark = u'@';
    static std::optional<OccasionKind> markedKind(const QList<Occasion>& day);

    // The sheet. Weeks run from Sunday at the left in English and from Saturday at the left in
    // Farsi and Arabic, as the month table lays them out. The day numbers of `highlight` (if it
    // is one of the month's days) are shown in reverse video; pass it only when the output is a
    // terminal. In Farsi and Arabic the title, weekday and week lines start with a left-to-right
    // mark (U+200E) and the text of each of their cells is a left-to-right isolate (U+2066 ...
    // U+2069), so that a terminal that lays out bidirectional text keeps the columns in either
    // line direction; the marks take no room. Every line ends with a line break and none with a
    // blank.
    static QString text(const MonthSheet& sheet, QStringView code,
                        std::optional<QDate> highlight = std::nullopt);

    // The day of a date in the sheet's calendar as the list under the sheet names it: day
    // number and month name ("16 July", "3 Panja", "26 Tir").
    static QString dayName(const MonthSheet& sheet, QDate date, QStringView code);

    // The same facts for scripts: the calendar, title, first and last day, the weeks Sunday
    // first (each cell with its Gregorian date and, for the month's days, the day number and
    // the kinds of its occasions, "family" last when it has family anniversaries), and the
    // occasions (each as OccasionJson writes it, with the day number in the sheet's calendar as
    // "day" and the list's name of the day as "dayText"), each day's family anniversaries after
    // its occasions.
    static QJsonObject json(const MonthSheet& sheet, QStringView code);
};
