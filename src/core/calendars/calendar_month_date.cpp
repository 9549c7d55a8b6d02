// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/calendar_month_date.h"

#include "calendars/orvel_date.h"
#include "text/orvel_equivalent.h"

#include <QLocale>

Grid CalendarDateBuilder::beforeLoop(QDate first, int count)
{
    Grid cells;
    for (int i = 0; i < count; ++i) {
        // Counts back from first: with first on a Wednesday, count is 3 and the cells are the
        // Sunday, Monday and Tuesday before it.
        const QDate date = first.addDays(-(count - i));
        cells.insert(date, CellRecord::filler(date));
    }
    return cells;
}

Grid CalendarDateBuilder::monthLoop(QDate first, int count, CellKind kind)
{
    Grid cells;
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addDays(i);
        // Day texts run from "1" to count, starting at first.
        cells.insert(date, {date, QString::number(i + 1), kind});
    }
    return cells;
}

Grid CalendarDateBuilder::monthPanjaLoop(QDate first, int count)
{
    Grid cells;
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addDays(i);
        // At i = 5 the first day of month 1 begins, so the text i - 4 restarts at 1.
        if (i < 5)
            cells.insert(date, {date, QString::number(i + 1), CellKind::mp});
        else
            cells.insert(date, {date, QString::number(i - 4), CellKind::m});
    }
    return cells;
}

Grid CalendarDateBuilder::afterLoop(QDate last, int count)
{
    Grid cells;
    // Starts one day after last: with last on a Thursday, count is 2 and the cells are Friday and
    // Saturday.
    for (int i = 1; i <= count; ++i) {
        const QDate date = last.addDays(i);
        cells.insert(date, CellRecord::filler(date));
    }
    return cells;
}

namespace {
constexpr QStringView kWeekdayNames[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
}

std::optional<int> CalendarDateBuilder::getNumDayOdWeek(QStringView name)
{
    // Only the English abbreviations match, exactly and case-sensitively.
    for (int i = 0; i < 7; ++i) {
        if (kWeekdayNames[i] == name)
            return i;
    }
    return std::nullopt;
}

QString CalendarDateBuilder::weekdayNameEn(QDate date)
{
    return kWeekdayNames[weekdayOf(date)].toString();
}

int CalendarDateBuilder::weekdayOf(QDate date)
{
    // Sunday's 7 % 7 gives 0, and Monday to Saturday keep 1 to 6.
    return date.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
}

Grid CalendarDateBuilder::frame(QDate first, QDate last, const Grid& days)
{
    // Fillers run from the Sunday on or before first to the Saturday on or after last. Every key
    // is a distinct date, so no insert replaces another cell.
    Grid cells = beforeLoop(first, weekdayOf(first));
    cells.insert(days);
    cells.insert(afterLoop(last, 6 - weekdayOf(last)));
    return cells;
}

GregMonth CalendarDateBuilder::greg(QDate s)
{
    // The span is the selected day's month from its 1st to its last day.
    const QDate first(s.year(), s.month(), 1);
    const QDate last(s.year(), s.month(), s.daysInMonth());
    return {frame(first, last, monthLoop(first, last.day(), CellKind::g)),
            GregHeader{first, last, {s, s.day(), CellKind::g}}};
}

OrvelMonth CalendarDateBuilder::orvel(QDate s)
{
    const OrvelDateRecord selected = OrvelDateBuilder::createOrvelDate(s);
    // The extra days have no month of their own: they open a 35-day month with Qaina, whose
    // header is that of Qaina (six days after any extra day lies in Qaina).
    const QDate headerDate = selected.month == 13 ? s.addDays(6) : s;
    // Month, years and names all come from headerDate, so the grid of an extra day carries Qaina's
    // title.
    const OrvelDateBuilder header(headerDate);
    // This uses the same position arithmetic as OrvelCalendarSystem::monthAround, so keep the two
    // in step. For example, month 13, day 2 is position 2, and the 35-day span starts the day
    // before.
    int length = 30;
    int position = selected.day;
    if (selected.month == 13) {
        length = 35;
    } else if (selected.month == 1) {
        length = 35;
        position = selected.day + 5;
    }
    const QDate first = s.addDays(-(position - 1));
    const QDate last = first.addDays(length - 1);
    // Because of the position arithmetic, a 35-day span always starts on the first extra day,
    // which is what monthPanjaLoop numbers from.
    const Grid days = length == 35 ? monthPanjaLoop(first, 35) : monthLoop(first, 30, CellKind::m);
    return {frame(first, last, days), OrvelHeader{first,
                                                  last,
                                                  length,
                                                  header.month,
                                                  header.yahyaYear,
                                                  header.adamYear,
                                                  header.monthFaAr,
                                                  header.monthEn,
                                                  {s, header.day, CellKind::m}}};
}

std::optional<ShamsiMonth> CalendarDateBuilder::shamsi(QDate s)
{
    // There is no month for a date outside the Solar Hijri range.
    const std::optional<JalaliDate> jalali = JalaliDate::fromGregorian(s);
    if (!jalali)
        return std::nullopt;
    const JalaliDate& j = *jalali;
    const int length = j.monthLength();
    // For day 12 of a 31-day month, first is 11 days back and last is 30 days after first.
    const QDate first = s.addDays(-(j.day - 1));
    const QDate last = first.addDays(length - 1);
    return ShamsiMonth{frame(first, last, monthLoop(first, length, CellKind::s)),
                       ShamsiHeader{first,
                                    last,
                                    j,
                                    length,
                                    j.month,
                                    j.year,
                                    j.monthName(),
                                    OrvelEqu::jalaliMonth(j.month),
                                    {s, j.day, CellKind::s}}};
}

CalendarMonth CalendarDateBuilder::of(const CalendarSystem& calendar, QDate s)
{
    const std::optional<CalendarDate> d = calendar.fromDate(s);
    if (!d)
        return {
            frame(s, s, Grid{{s, CellRecord::filler(s)}}),
            CalendarHeader{calendar.id(), s, s, std::nullopt, 0, {}, {s, 0, calendar.cellKind()}}};
    // fromDate gave a value, which the interface allows only inside first()..last(), so
    // monthAround's precondition holds.
    const CalendarSystem::MonthSpan span = calendar.monthAround(s);
    // daysTo counts the gap, so adding 1 counts both ends: a span from the 1st to the 30th gives
    // 30.
    const int length = int(span.first.daysTo(span.last)) + 1;
    Grid days = monthLoop(span.first, length, calendar.cellKind());
    // Days of the month before the calendar's first day have no date in it.
    for (CellRecord& cell : days) {
        if (!calendar.supports(cell.date))
            cell = CellRecord::filler(cell.date);
    }
    return {frame(span.first, span.last, days),
            CalendarHeader{calendar.id(),
                           span.first,
                           span.last,
                           d,
                           length,
                           calendar.monthName(d->year, d->month),
                           {s, d->day, calendar.cellKind()}}};
}
