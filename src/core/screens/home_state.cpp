// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/home_state.h"

#include <cctype>

#include "family/family_texts.h"
#include "screens/layout_metrics.h"
#include "screens/my_functions.h"
#include "screens/orvel_scrolling_text.h"
#include "settings/user_set.h"
#include "state/shared_months.h"
#include "state/trace.h"

#include <algorithm>
#include <cctype>

namespace {
CellRecord recordOfSelected(const SelectedDayRef& ref)
{
    return {ref.date, QString::number(ref.day), ref.kind};
}

// The supported date closest to `date` (an invalid date counts as today).
QDate nearestSupported(QDate date)
{
    if (!date.isValid())
        date = QDate::currentDate();
    return std::clamp(date, JalaliDate::firstGregorian(), JalaliDate::lastGregorian());
}

// Where a step back from the month starting on `shownFirst` lands: the previous month's first
// day, or the first supported day when the range begins inside that month (22 March 622), so
// the arrows reach every month that has a supported day.
QDate previousMonthEntry(QDate previousFirst, QDate shownFirst)
{
    const QDate first = JalaliDate::firstGregorian();
    return previousFirst < first && shownFirst > first ? first : previousFirst;
}
} // namespace

MyHomePageState::MyHomePageState(AppState& app, Clock clock, QObject* parent)
    : ScreenState(parent), m_app(app), m_clock(std::move(clock))
{
}

void MyHomePageState::start()
{
    // The start-up date comes from the system clock. A clock set outside the calendars' range
    // would leave no month to build; show the nearest month that exists and say so, rather
    // than failing or moving the date without a word.
    const QDate wanted = m_app.selected.date.value_or(m_app.selectedDay);
    const QDate shown = nearestSupported(wanted);
    if (shown != wanted) {
        qWarning("The date %s lies outside the supported calendar range; showing %s instead.",
                 qPrintable(wanted.toString(Qt::ISODate)), qPrintable(shown.toString(Qt::ISODate)));
        m_outsideRange = wanted;
    }
    m_app.selected.date = shown;
    getMonthDate();
    runHolidaysEvents(selectedDate().year());
    const CellRecord gregSelected = recordOfSelected(m_grids->greg.header.selectedDay);
    m_dateEquivalent = gregSelected;
    m_yearEquivalent = gregSelected;
    m_selectedEvents = todayHolidayEvents(selectedDate());
    // Last: the store's answer re-renders the screen, which needs everything above. A language
    // the store could not take this run wins over what it holds.
    UserSetting::getLanguage(
        [this](const std::function<void()>& action) {
            apply([&] {
                action();
                if (m_app.unstoredLanguage)
                    m_app.lang.name = *m_app.unstoredLanguage;
            });
        },
        m_app.lang);
}

QString MyHomePageState::lang() const
{
    const std::optional<QString>& name = m_app.lang.name;
    return name && LangCode::isKnown(*name) ? *name : LangCode::enUS;
}

bool MyHomePageState::readsRightToLeft() const
{
    return MyAlignment::readsRightToLeft(lang());
}

QList<CalendarId> MyHomePageState::display() const
{
    return m_app.calenderKind.display.value_or(QList<CalendarId>{});
}

const Grid& MyHomePageState::grid(CalendarId calendar) const
{
    return m_grids->grid(calendar);
}

// --- grids -------------------------------------------------------------------------------------

void MyHomePageState::getMonthDate()
{
    // The selected date is bounded wherever it is set, so the grids always exist for it.
    std::optional<MonthGrids> built = OrvelGregShamsiInfo::dateBuilder(m_app.data);
    if (built)
        m_grids = std::move(built);
}

void MyHomePageState::keepGridsCurrent()
{
    const QDate s = selectedDate();
    const Data& d = m_app.data;
    const auto outside = [&](const auto& info) {
        return !info || s < info->first || s > info->last;
    };
    bool stale = !m_grids || outside(d.gregMonth.info) || outside(d.orvelMonth.info) ||
                 outside(d.shamsiMonth.info);
    if (!stale) {
        for (const CalendarMonth& month : std::as_const(m_grids->more))
            stale = stale || s < month.header.first || s > month.header.last;
    }
    if (stale)
        getMonthDate();
}

// --- navigation -------------------------------------------------------------------------------

namespace {
QDate previousShamsiMonth(const ShamsiHeader& h)
{
    const JalaliDate& j = h.jalaliDay;
    // Before Farvardin 1 AP there is no month to go to (and no year 0 to ask a length of).
    if (j.year == JalaliDate::minYear && j.month == 1)
        return QDate();
    const int length = j.month == 1 ? JalaliDate::monthLength(j.year - 1, 12)
                                    : JalaliDate::monthLength(j.year, j.month - 1);
    return h.first.addDays(-length);
}

QDate firstOfNextMonth(QDate d)
{
    return QDate(d.year(), d.month(), 1).addMonths(1);
}
QDate firstOfPreviousMonth(QDate d)
{
    return QDate(d.year(), d.month(), 1).addMonths(-1);
}
} // namespace

MyHomePageState::Neighbours MyHomePageState::neighbourMonths(CalendarId calendar) const
{
    switch (calendar) {
    case CalendarId::Orvel: {
        const OrvelHeader& h = *m_app.orvelMonth.info;
        // The month before month 2 is the 35-day month that opens with the five Panja days.
        return {previousMonthEntry(h.first.addDays(h.month == 2 ? -35 : -30), h.first),
                h.last.addDays(1)};
    }
    case CalendarId::Shamsi: {
        const ShamsiHeader& h = *m_app.shamsiMonth.info;
        return {previousShamsiMonth(h), h.last.addDays(1)};
    }
    case CalendarId::Greg:
        break;
    default: {
        // Any other registered calendar: the month that ends the day before this one starts,
        // and the day after its last.
        const CalendarSystem& system = m_app.calendars.get(calendar);
        const CalendarHeader h = m_grids->more.value(calendar).header;
        const QDate before = h.first.addDays(-1);
        if (!h.date)
            return {QDate(), system.supports(h.last.addDays(1)) ? system.first() : QDate()};
        return {system.supports(before) ? system.monthAround(before).first : QDate(),
                h.last.addDays(1)};
    }
    }
    const QDate s = selectedDate();
    return {previousMonthEntry(firstOfPreviousMonth(s), QDate(s.year(), s.month(), 1)),
            firstOfNextMonth(s)};
}

void MyHomePageState::onVisibleOrvelRight()
{
    onVisibleRight(CalendarId::Orvel);
}

void MyHomePageState::onVisibleOrvelLeft()
{
    onVisibleLeft(CalendarId::Orvel);
}

void MyHomePageState::onVisibleShamsiRight()
{
    onVisibleRight(CalendarId::Shamsi);
}

void MyHomePageState::onVisibleShamsiLeft()
{
    onVisibleLeft(CalendarId::Shamsi);
}

void MyHomePageState::onVisibleGregRight()
{
    onVisibleRight(CalendarId::Greg);
}

void MyHomePageState::onVisibleGregLeft()
{
    onVisibleLeft(CalendarId::Greg);
}

bool MyHomePageState::canMove(CalendarId calendar, bool right) const
{
    // The date the arrow's operation would select: the right arrow takes the previous month in
    // Farsi and Arabic and the next in English, the left arrow the other way (_onVisibleMonth).
    const Neighbours n = neighbourMonths(calendar);
    const QDate target = right != readsRightToLeft() ? n.next : n.previous;
    return target.isValid() && MonthGrids::supports(target);
}

namespace {
// "CALLBACK: _onVisibleShamsiMonthRight": the trace names the calendar by its key, the
// Gregorian table (the first there was) by none.
QByteArray visibleTrace(CalendarId calendar, const char* side)
{
    QByteArray name = calendar == CalendarId::Greg ? QByteArray() : calendarKey(calendar).toUtf8();
    if (!name.isEmpty())
        name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return "CALLBACK: _onVisible" + name + "Month" + side;
}
} // namespace

void MyHomePageState::onVisibleRight(CalendarId calendar)
{
    traceLine(visibleTrace(calendar, "Right").constData());
    const Neighbours n = neighbourMonths(calendar);
    _onVisibleMonth(n.previous, n.next, m_app.calendars.get(calendar).cellKind());
}

void MyHomePageState::onVisibleLeft(CalendarId calendar)
{
    traceLine(visibleTrace(calendar, "Left").constData());
    const Neighbours n = neighbourMonths(calendar);
    _onVisibleMonth(n.next, n.previous, m_app.calendars.get(calendar).cellKind());
}

void MyHomePageState::pageMonth(CalendarId calendar, bool forward)
{
    // The right arrow goes forward in English and back in Farsi and Arabic.
    if (forward != readsRightToLeft())
        onVisibleRight(calendar);
    else
        onVisibleLeft(calendar);
}

void MyHomePageState::_onVisibleMonth(QDate a, QDate b, CellKind kind)
{
    traceLine("CALLBACK: _onVisibleMonth");
    const QDate date = readsRightToLeft() ? a : b;
    if (!MonthGrids::supports(date))
        return;
    m_app.selected.date = date;
    getMonthDate();
    m_dateEquivalent = {date, QString(), kind};
    m_listOfEventsForYear.enUS.clear();
    if (date.year() != m_app.event.year())
        runHolidaysEvents(date.year());
    // The items are taken after the reload, from the marks the tables show. The year before
    // carries only the first Orvel month start of its December, so a month that starts on
    // 31 December (2072, for one), reached backwards from January, would otherwise lose its
    // first-of-month line while its cell shows the mark.
    m_selectedEvents = todayHolidayEvents(date);
}

void MyHomePageState::swipe(double velocityX)
{
    if (velocityX < 0)
        onVisibleGregRight();
    else if (velocityX > 0)
        onVisibleGregLeft();
}

// --- days -----------------------------------------------------------------------------------

void MyHomePageState::runHolidaysEvents(int year)
{
    // Only a year of the supported range has marks to load (its neighbouring December and
    // January included); any other leaves the loaded year as it is.
    if (year < JalaliDate::firstGregorian().year() || year > JalaliDate::lastGregorian().year())
        return;
    m_app.event.setYear(year);
    m_loaded = YearEvents::load(year);
    // The header records follow the selected date again (the grids are kept current at the
    // next table build).
    getMonthDate();
    m_listOfEventsForYear = ScrollingTextBuilder::generateEventsforScroll(
        m_loaded.entries, ScrollingTextBuilder::targetMonth(m_clock()));
}

void MyHomePageState::onDayTap(const CellRecord& record)
{
    traceLine("CALLBACK: _onDayTap");
    if (!record.isDayCell() || !MonthGrids::supports(record.date))
        return;
    if (record.date.year() != selectedDate().year())
        runHolidaysEvents(record.date.year());
    m_app.selected.date = record.date;
    keepGridsCurrent();
    onDaySelected(record);
}

void MyHomePageState::onDaySelected(const CellRecord& record)
{
    m_yearEquivalent = record;
    m_dateEquivalent = record;
    m_selectedEvents = todayHolidayEvents(record.date);
}

QList<LangText> MyHomePageState::_todayHoliday(QDate date) const
{
    QList<LangText> texts;
    if (const auto it = m_loaded.firsts.constFind(date); it != m_loaded.firsts.cend())
        texts.append(it->record);
    return texts;
}

QList<LangText> MyHomePageState::_todayEvents(QDate date) const
{
    QList<LangText> texts;
    if (const auto it = m_loaded.entries.constFind(date); it != m_loaded.entries.cend()) {
        for (const DayItem& item : *it)
            texts.append(recordOf(item));
    }
    return texts;
}

QList<LangText> MyHomePageState::todayHolidayEvents(QDate date) const
{
    return _todayHoliday(date) + _todayEvents(date);
}

std::optional<QString> MyHomePageState::onDayLongPressed(QDate date) const
{
    traceLine("CALLBACK: _onDayLogPressed");
    const QList<LangText> texts = _todayEvents(date);
    const QList<FamilyAnniversary> family = familyOn(date);
    if (texts.isEmpty() && family.isEmpty())
        return std::nullopt;
    QString doc;
    if (!texts.isEmpty()) {
        DayEntry items;
        for (const LangText& text : texts)
            items.append(text);
        doc = Functions::eventsDoc(items, lang());
    }
    // The family lines after the occasions' documents (each ends in its separator line), one
    // a line.
    QStringList lines;
    for (const FamilyAnniversary& item : family)
        lines.append(familyLine(item, lang()));
    doc += lines.join(u'\n');
    return doc;
}

QString MyHomePageState::familyLine(const FamilyAnniversary& item, QStringView lang)
{
    const QString name = QChar(0x2068) + item.family.name + QChar(0x2069);
    return FamilyTexts::line(name, item.anniversary.count, item.family.kind, lang);
}

QList<FamilyAnniversary> MyHomePageState::familyOn(QDate date) const
{
    if (m_app.familyDates.isEmpty() || !FamilyCalendar::supports(date))
        return {};
    if (m_familyRevision != m_app.familyRevision || date < m_familyFirst || date > m_familyLast) {
        // A year back and two ahead: paging through the months works it out again once every
        // two years, not at every change.
        m_familyFirst = qMax(FamilyCalendar::firstDate(), date.addDays(-400));
        m_familyLast = qMin(FamilyCalendar::lastDate(), date.addDays(800));
        m_familyDays.clear();
        const QMap<QDate, QList<FamilyAnniversary>> days =
            FamilyDays::between(m_app.familyDates, m_familyFirst, m_familyLast);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            m_familyDays.insert(it.key(), it.value());
        m_familyRevision = m_app.familyRevision;
    }
    return m_familyDays.value(date);
}

// --- keyboard ---------------------------------------------------------------------------------

void MyHomePageState::selectDate(QDate date, CalendarId calendar)
{
    if (!MonthGrids::supports(date))
        return;
    // The record the date's cell carries in that calendar's table, as a tap would pass it.
    const std::optional<MonthGrids> around = MonthGrids::build(date, m_app.calendars);
    onDayTap(around->grid(calendar).value(date));
}

void MyHomePageState::moveSelection(int days, CalendarId calendar)
{
    selectDate(selectedDate().addDays(days), calendar);
}

void MyHomePageState::goToStartupDate(CalendarId calendar)
{
    // A start-up date outside the range (a clock set far off) stands for the nearest end.
    selectDate(nearestSupported(startupDate()), calendar);
}

void MyHomePageState::goToDate(QDate date, CalendarId calendar)
{
    selectDate(date, calendar);
}

// --- title bar --------------------------------------------------------------------------------

void MyHomePageState::switchLanguage(const QString& code)
{
    if (!LangCode::isKnown(code))
        return;
    m_app.lang.name = code;
    // Stored for the next start; a store that cannot be written keeps the choice for this run.
    if (m_storeLanguage)
        m_storeLanguage(code);
    else
        languageStored(code, UserSetting::setLanguage(code));
}

void MyHomePageState::languageStored(const QString& code, bool stored)
{
    if (stored)
        m_app.unstoredLanguage.reset();
    else
        m_app.unstoredLanguage = code;
}
