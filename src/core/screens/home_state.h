// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the home screen (the month view) as a plain class: the month shown in each
// calendar, the selected day and its items, the two equivalent boxes, the year's marks and
// entries, the ticker texts, and every operation a control of the screen runs. The widgets read
// this state and forward input to it; they hold none of their own.
#pragma once

#include "calendars/orvel_month_events.h"
#include "calendars/year_events.h"
#include "family/family_day.h"
#include "screens/screen_state.h"
#include "state/setter_getter.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

class MyHomePageState : public ScreenState
{
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;
    // `clock` gives the ticker its month ("next month" follows the real date, not the shown one).
    explicit MyHomePageState(AppState& app, Clock clock = &QDate::currentDate,
                             QObject* parent = nullptr);

    // The first steps of a new home screen: the stored language (through apply(), so the view
    // re-renders in it), the grids around the selected date, the year's marks and entries, the
    // equivalent boxes on the selected date's Gregorian record and its items.
    void start();

    // --- reading the state -------------------------------------------------------------------
    Data& data() { return m_app.data; }
    const Data& data() const { return m_app.data; }
    // The current language code; English until a stored one is read.
    QString lang() const;
    bool readsRightToLeft() const;
    // The calendars shown, first display first.
    QList<CalendarId> display() const;
    QDate selectedDate() const { return *m_app.selected.date; }
    QDate startupDate() const { return m_app.selectedDay; }
    // The start-up date when it lies outside the supported dates (the clock is set before
    // 0622-03-22 or after 3799-03-19): the screen then shows the nearest supported day and says
    // so. No value otherwise.
    std::optional<QDate> startupOutsideRange() const { return m_outsideRange; }
    const MonthGrids& grids() const { return *m_grids; }
    const Grid& grid(CalendarId calendar) const;
    const YearEvents& loaded() const { return m_loaded; }
    const QList<LangText>& selectedEvents() const { return m_selectedEvents; }
    const CellRecord& dateEquivalent() const { return m_dateEquivalent; }
    const CellRecord& yearEquivalent() const { return m_yearEquivalent; }
    // Ticker texts by language; the ticker shows while the English one is not empty.
    const LangText& listOfEventsForYear() const { return m_listOfEventsForYear; }
    bool tickerVisible() const { return !m_listOfEventsForYear.enUS.isEmpty(); }

    // --- month navigation: the arrows of each table (right goes forward in English) --------
    void onVisibleOrvelRight();
    void onVisibleOrvelLeft();
    void onVisibleShamsiRight();
    void onVisibleShamsiLeft();
    void onVisibleGregRight();
    void onVisibleGregLeft();
    void onVisibleRight(CalendarId calendar);
    void onVisibleLeft(CalendarId calendar);
    // Whether that arrow of `calendar`'s table leads anywhere: at the first and last supported
    // month, the arrow that would leave the range does nothing, and says so.
    bool canMove(CalendarId calendar, bool right) const;
    // Takes candidate A in Farsi and Arabic, B in English. A candidate outside the supported
    // range leaves everything as it is: the arrows stop at the first and last month.
    void _onVisibleMonth(QDate a, QDate b, CellKind kind);
    // The end of a horizontal drag: leftward runs onVisibleGregRight, rightward
    // onVisibleGregLeft, no speed nothing.
    void swipe(double velocityX);
    // The next (forward) or previous month of a calendar, in reading order whatever the
    // language: the arrow that goes that way.
    void pageMonth(CalendarId calendar, bool forward);

    // --- days ---------------------------------------------------------------------------------
    void runHolidaysEvents(int year);
    // A tap on a cell of a table: a day cell becomes the selected date (reloading the year when
    // it lies in another Gregorian year); a filler changes nothing.
    void onDayTap(const CellRecord& record);
    void onDaySelected(const CellRecord& record);
    // The feast documents of a day's feasts and Mbattal days, or no value when it has none (a
    // first-of-month mark alone opens nothing).
    std::optional<QString> onDayLongPressed(QDate date) const;
    QList<LangText> todayHolidayEvents(QDate date) const;
    QList<LangText> _todayHoliday(QDate date) const;
    QList<LangText> _todayEvents(QDate date) const;
    // The family anniversaries on `date` (FamilyDays::on over the application's copy of the
    // store), listed after the day's occasions. A month table asks for every cell: every
    // anniversary from a year before `date` to two years after it is worked out at once
    // (FamilyDays::between) and kept until the tables leave that span or the copy changes.
    QList<FamilyAnniversary> familyOn(QDate date) const;
    // The line the day list and the long press show for `item`: its line in the language with
    // the name set apart as a first-strong isolate (U+2068 .. U+2069), so that a Farsi name in
    // an English line, or a Latin one in a Farsi line, keeps its place before the count.
    static QString familyLine(const FamilyAnniversary& item, QStringView lang);
    // Whether any family date is stored (the legend then explains the family mark).
    bool hasFamilyDates() const { return !m_app.familyDates.isEmpty(); }

    // --- keyboard -------------------------------------------------------------------------
    // Selects the day `days` after the selected one (before, when negative) as a tap on its
    // cell in `calendar`'s table would; nothing outside the supported range.
    void moveSelection(int days, CalendarId calendar);
    // Back to the start-up date, as a tap on its cell in `calendar`'s table.
    void goToStartupDate(CalendarId calendar);
    // Any date (the go-to-date and find dialogs), as a tap on its cell in `calendar`'s table;
    // nothing outside the supported range.
    void goToDate(QDate date, CalendarId calendar);

    // --- title bar --------------------------------------------------------------------------
    // The language switch: sets the language and stores it for the next start.
    void switchLanguage(const QString& code);
    // How the switch stores the language; by default at once. A window may write it a moment
    // later, after the new frame, as long as it is written before the next read.
    using LanguageStore = std::function<void(const QString&)>;
    void setLanguageStore(LanguageStore store) { m_storeLanguage = std::move(store); }
    // What became of storing `code`: a language the store could not take holds for the rest of
    // the run (AppState::unstoredLanguage).
    void languageStored(const QString& code, bool stored);

    // Rebuilds the grids when the selected date has left the month of any of the three.
    void keepGridsCurrent();
    void getMonthDate();

private:
    void selectDate(QDate date, CalendarId calendar);
    // The first days of the months before and after the one `calendar`'s table shows.
    struct Neighbours
    {
        QDate previous;
        QDate next;
    };
    Neighbours neighbourMonths(CalendarId calendar) const;

    AppState& m_app;
    Clock m_clock;
    std::optional<MonthGrids> m_grids;
    YearEvents m_loaded;
    QList<LangText> m_selectedEvents;
    CellRecord m_dateEquivalent;
    CellRecord m_yearEquivalent;
    LangText m_listOfEventsForYear;
    LanguageStore m_storeLanguage;
    std::optional<QDate> m_outsideRange;
    // familyOn's days: every anniversary from m_familyFirst to m_familyLast, as of the revision.
    mutable int m_familyRevision = -1;
    mutable QDate m_familyFirst;
    mutable QDate m_familyLast;
    mutable QHash<QDate, QList<FamilyAnniversary>> m_familyDays;
};
