// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance as a plain class: the twelve month tables of one year of the first shown
// calendar (the Orvel year as a printed year takes it: from the five extra days before Qaina to
// the end of Shombolta), each day marked from the same occasions as the year's lists, today, the
// selected day, and the steps from year to year. The view paints this state and forwards input.
#pragma once

#include "calendars/orvel_month_events.h"
#include "screens/layout_metrics.h"
#include "screens/screen_state.h"
#include "screens/year_span.h"
#include "text/lang_text.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>
#include <optional>

// One cell of a month: a day of the month, or a filler that keeps the weeks whole.
struct GlanceCell
{
    QDate date;
    QString dayText;            // in the language's digits; empty for a filler
    bool feast = false;         // a feast falls on the day: the month table's green mark
    QList<EventIconKind> icons; // first of month, minor and major Mbattal, each kind once

    bool isDay() const { return !dayText.isEmpty(); }
    bool marked() const { return feast || !icons.isEmpty(); }
};

struct GlanceMonth
{
    QString title;           // the month's name in the language, without the year
    QList<GlanceCell> cells; // Sunday to Saturday, whole weeks
};

// The screen's own texts (the catalog has none for it), by language.
struct YearGlanceTexts
{
    QString title;        // "Year at a glance"
    QString previousYear; // the title arrows' names
    QString nextYear;
    QString today;    // what a screen reader adds to today's name
    QString selected; // and to the selected day's

    // Precondition: a known language code.
    static YearGlanceTexts forLanguage(QStringView lang);
};

class YearGlanceState : public ScreenState
{
    Q_OBJECT
public:
    // The year of `calendar` that holds `selected`. Preconditions: MonthGrids::supports(selected)
    // and a known language code.
    YearGlanceState(CalendarId calendar, const QString& lang, QDate today, QDate selected,
                    QObject* parent = nullptr);

    CalendarId calendar() const { return m_calendar; }
    const QString& lang() const { return m_lang; }
    bool readsRightToLeft() const;
    int year() const { return m_year; }
    PrintYears::Span span() const { return m_span; }
    // The year as the title shows it: "2024 Gregorian", "1403 Shamsi", the Orvel year in both
    // eras; in the language's digits.
    QString yearTitle() const { return m_yearTitle; }
    // The seven weekday names from Sunday in the shortest form the language has (no two alike).
    const QStringList& weekdays() const { return m_weekdays; }
    const QList<GlanceMonth>& months() const { return m_months; }
    QDate today() const { return m_today; }
    QDate selected() const { return m_selected; }
    // The day's occasions as the month view lists them (empty outside the year).
    QList<LangText> itemsOn(QDate date) const { return m_items.value(date); }
    // A day's name for screen readers: weekday, date in the shown calendar, its occasions, and
    // whether it is today or selected.
    QString cellName(QDate date) const;

    // Whether the year `delta` years away can be shown (the supported dates end somewhere).
    bool canStep(int delta) const;
    // Shows that year, the selection on the same day of the same month (the month's last day
    // when that month is shorter); nothing when it cannot be shown.
    void stepYear(int delta);
    // Selects a day of the shown year; a date outside it changes nothing.
    void select(QDate date);
    // Selects the day `days` after the selected one (before, when negative), turning to the
    // next or previous year when it lies there; nothing beyond the supported dates.
    void moveSelection(int days);
    // Today, turning to its year.
    void selectToday();

private:
    // Builds the twelve months of `year`; false (and nothing changed) when it cannot be shown.
    bool load(int year);
    std::optional<PrintYears::Span> showable(int year) const;

    CalendarId m_calendar;
    QString m_lang;
    QDate m_today;
    QDate m_selected;
    int m_year = 0;
    PrintYears::Span m_span;
    QString m_yearTitle;
    QStringList m_weekdays;
    QList<GlanceMonth> m_months;
    QList<MonthGrids> m_grids; // each month's, for the screen-reader names
    QMap<QDate, QList<LangText>> m_items;
};
