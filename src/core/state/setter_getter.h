// SPDX-License-Identifier: GPL-3.0-or-later
// The small shared state objects through which the screens, the month builders and the settings
// exchange the language, the calendar order, the selected date and the month being shown.
#pragma once

#include "calendars/calendar_month_date.h"
#include "calendars/calendar_registry.h"
#include "family/family_date.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct LocalLang
{
    std::optional<QString> name; // "en_US", "fa_IR" or "ar"
};

struct DivecSize
{
    std::optional<double> width; // window width in logical pixels at the last home-screen build
};

class Event
{
public:
    // The Gregorian year whose entries and first-day marks the home screen has loaded.
    std::optional<int> year() const { return m_year; }
    void setYear(int year) { m_year = year; }

private:
    std::optional<int> m_year;
};

struct CalenderKind
{
    std::optional<QList<CalendarId>> display; // first display first
};

struct Selected
{
    std::optional<QDate> date;
};

// Header records of the month now shown in each calendar; empty until a grid is built.
struct GregMonthInfo
{
    std::optional<GregHeader> info;
};
struct OrvelMonthInfo
{
    std::optional<OrvelHeader> info;
};
struct ShamsiMonthInfo
{
    std::optional<ShamsiHeader> info;
};

// References to the shared objects; every operation that needs the language, the selected date
// or the month records reaches them through this bundle.
struct Data
{
    LocalLang& lang;
    DivecSize& divec;
    Event& event;
    CalenderKind& calenderKind;
    Selected& selected;
    std::optional<QDate> selectedDay; // the start-up date
    OrvelMonthInfo& orvelMonth;
    GregMonthInfo& gregMonth;
    ShamsiMonthInfo& shamsiMonth;
    // Every calendar the tables can show, with the stored lunar adjustment.
    CalendarRegistry& calendars;
};

// The application-wide state, created once and kept for the whole run. The start-up date is
// fixed at first use and never changes, even when the application stays open past midnight.
class AppState
{
public:
    explicit AppState(QDateTime now = QDateTime::currentDateTime())
        : today(now.date()), selectedDay(today)
    {
    }
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    LocalLang lang;
    DivecSize divec;
    Event event;
    CalenderKind calenderKind;
    Selected selected;
    OrvelMonthInfo orvelMonth;
    GregMonthInfo gregMonth;
    ShamsiMonthInfo shamsiMonth;
    CalendarRegistry calendars;
    Data data{lang,         divec,      event,     calenderKind, selected,
              std::nullopt, orvelMonth, gregMonth, shamsiMonth,  calendars};

    const QDate today;
    const QDate selectedDay;
    // The real date now, for what follows the clock rather than the start-up date (the ticker's
    // "next month"); tests set a fixed one.
    std::function<QDate()> clock = &QDate::currentDate;
    // A language picked this run that the settings store could not take: it holds until the
    // end of the run, over the stored one every new home screen reads.
    std::optional<QString> unstoredLanguage;
    // The family dates as last read from their store (after the window's first frame, and by the
    // family-dates screen after each change): the month tables and the day list work from this
    // copy, never from the file. The revision grows at every read, so what is worked out from the
    // dates knows when to work it out again.
    QList<FamilyDate> familyDates;
    int familyRevision = 0;
    void setFamilyDates(QList<FamilyDate> dates)
    {
        familyDates = std::move(dates);
        ++familyRevision;
    }

    // What every build of the root screen does: empty the month records, show English until
    // the home screen has read the stored language, and go back to the start-up date.
    void resetForRootBuild()
    {
        gregMonth.info.reset();
        orvelMonth.info.reset();
        shamsiMonth.info.reset();
        lang.name = QStringLiteral("en_US");
        selected.date = selectedDay;
        data.selectedDay = selectedDay;
    }
};
