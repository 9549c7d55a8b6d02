// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the month view, composed from the catalog, the header records and the locale
// date formatter: table titles, weekday names, the two equivalent boxes and the screen's labels.
#pragma once

#include "calendars/orvel_month_events.h"
#include "screens/layout_metrics.h"
#include "text/lang_text.h"

#include <QStringList>
#include <array>

// The labels of the home screen in one language, looked up once so that no view unwraps a
// catalog lookup itself. Precondition of forLanguage: a known language code.
struct HomeLabels
{
    QString title;
    QString ok;
    QStringList menu;                  // the drawer's five items
    std::array<QString, 4> legend;     // religious occasion, minor, first of month, major
    std::array<QString, 4> yearLabels; // Adam, Yahya, Gregorian, Shamsi
    QString languageTip;               // tooltips of the icon-only buttons
    QString refreshTip;
    QString menuTip;
    QString previousTip;
    QString nextTip;
    // The window's notices, written for the desktop window like the tooltips: a clock outside
    // the supported dates (see HomeTexts::clockOutside) and a choice the settings file cannot
    // take, shown once.
    QString clockOutside;
    QString notRemembered;
    // What an arrow says when it leads nowhere: the first or the last supported month is shown.
    QString noEarlierTip;
    QString noLaterTip;

    static HomeLabels forLanguage(QStringView lang);
};

namespace HomeTexts {
// The title of a month table, in the language's digits.
QString tableTitle(CalendarId calendar, const MonthGrids& grids, QStringView lang);
// The seven weekday names from Sunday: full names in Farsi, abbreviated otherwise.
QStringList weekdayNames(QStringView lang);
// The forms a weekday row may take, from the preferred (weekdayNames) to the shortest the
// locale has; each holds seven names from Sunday, and no two are alike.
QList<QStringList> weekdayNameForms(QStringView lang);
// The year-equivalent box of a record: the years of the two calendars other than its own.
QString yearEquivalent(const CellRecord& record, const MonthGrids& grids, QStringView lang);
// The date-equivalent box: the record's date in the two other calendars.
QString getDateEqu(const CellRecord& record, const MonthGrids& grids, QStringView lang);
// The notice of a clock outside the supported dates: the clock's date, the range and the day
// shown instead (the nearest end), in the language's digits.
QString clockOutside(QDate clock, QStringView lang);
// Parts of one name for screen readers joined as a list of the language: ", " in English, the
// Arabic comma and a blank in Farsi and Arabic.
QString spokenList(const QStringList& parts, QStringView lang);
// A cell's name for screen readers: weekday, the date in the table's calendar, its items.
QString cellAccessibleName(const CellRecord& record, CalendarId calendar, const MonthGrids& grids,
                           const QList<LangText>& items, QStringView lang);
} // namespace HomeTexts
