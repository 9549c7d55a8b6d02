// SPDX-License-Identifier: GPL-3.0-or-later
// A printed month or year as texts and marks, before any paper or font: the month tables of the
// shown calendars as the month view builds them, each month's occasions by date, and for a year
// a cover with the year in the three calendars and the year's occasion lists. The page layout
// (ui/paint/print_layout) draws it; the application and orvelcal both build it here.
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_registry.h"
#include "occasions/occasion_kind.h"
#include "screens/layout_metrics.h"
#include "screens/year_span.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The paper sizes a printed calendar is laid out for (portrait), by the names orvelcal takes.
enum class Paper
{
    A4,
    Letter
};
QString paperName(Paper paper);
std::optional<Paper> paperFromName(QStringView name);

// One date cell of a printed month table.
struct PrintedCell
{
    QDate date;
    QString dayText;            // in the language's digits; empty for a filler cell
    QList<EventIconKind> icons; // left to right, as the month table orders them
    bool feast = false;         // a feast (religious occasion) falls on the day
};

// One month table: the month of one calendar around the page's date.
struct PrintedTable
{
    CalendarId calendar = CalendarId::Greg;
    QString title;        // the table's title row, in the language's digits
    QStringList weekdays; // the seven weekday names, Sunday first
    // The same names in each shorter form the language has (HomeTexts::weekdayNameForms, after
    // `weekdays`): a small table takes the first that leaves room between its columns.
    QList<QStringList> shorterWeekdays;
    QList<PrintedCell> cells; // Sunday to Saturday, 28, 35 or 42 cells
};

// One line of an occasion list.
struct PrintedOccasion
{
    QDate date;
    OccasionKind kind = OccasionKind::Feasts;
    QString text;      // in the language, without its outer blanks, in logical order
    QStringList dates; // the day in each shown calendar, in their order
};

// A month page: the tables of the shown calendars around the page's date (the first one's
// month is the page's month) and the occasions of that month's days.
struct PrintedMonth
{
    QDate date; // the first day of the first table's month
    QList<PrintedTable> tables;
    QList<PrintedOccasion> occasions;
};

// A line of the cover: a calendar or era and the year (or the two years) the printed year
// spans in it.
struct PrintedYearLine
{
    QString label;        // "Gregorian", "Shamsi", "Yahyaiee", "Adam" as the year headers name them
    QString years;        // "2024" or "2026 – 2027", in the language's digits, earlier year first
    bool primary = false; // the calendar whose year is printed
};

struct PrintedYear
{
    QList<PrintedYearLine> cover; // the printed calendar's lines first
    // The year's occasions by kind (feasts, firsts, minor, major), each by date, with the
    // titles of the holy-days screen's occasion list.
    std::array<QString, 4> listTitles;
    std::array<QList<PrintedOccasion>, 4> lists;
};

struct PrintDocument
{
    QString lang;
    QList<CalendarId> calendars;   // shown, in order; the first is the printed calendar
    QString title;                 // the application's title
    QString running;               // the running head of a year's pages ("2024 Gregorian")
    std::array<QString, 4> legend; // religious occasion, minor, first of month, major
    std::array<QString, kCalendarCount> dateHeadings; // each calendar's dates' heading, by id
    std::optional<PrintedYear> year;                  // a year: cover first and lists last
    QList<PrintedMonth> months;

    // The month page of `date`: the tables of `calendars` around it, as the month view shows
    // them when `date` is selected. No value when a table would leave the supported dates
    // (MonthGrids::supports). Precondition: calendars holds 1 to 3 different calendars and
    // LangCode::isKnown(lang).
    static std::optional<PrintDocument>
    ofMonth(QDate date, const QList<CalendarId>& calendars, QStringView lang,
            const CalendarRegistry& registry = CalendarRegistry::standard());
    // The year `year` of the first of `calendars` (see PrintYears): a cover, its twelve month
    // pages and its occasion lists. No value when a month of it cannot be built.
    static std::optional<PrintDocument>
    ofYear(int year, const QList<CalendarId>& calendars, QStringView lang,
           const CalendarRegistry& registry = CalendarRegistry::standard());
};

// The years of the three calendars as a printed year takes them (the spans in year_span.h).
namespace PrintYears {
// The day of `date` in a calendar as the month lists name it: "16 July", "26 Tir", "1 Daula",
// "3 Panja", in the language's digits.
// Precondition: JalaliDate::supports(date).
QString dayName(QDate date, CalendarId calendar, QStringView lang,
                const CalendarRegistry& calendars = CalendarRegistry::standard());
} // namespace PrintYears
