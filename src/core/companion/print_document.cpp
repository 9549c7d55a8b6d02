// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/print_document.h"

#include "calendars/orvel_date.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "companion/calendar_names.h"
#include "occasions/occasions.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "screens/home_texts.h"
#include "text/locale_names.h"

#include <algorithm>

namespace {
using OccasionMap = QMap<QDate, QList<Occasion>>;

// A language the text lacks gives an empty string, not a failure; the result is trimmed like the
// other printed labels.
QString inLanguage(const LangText& text, QStringView lang)
{
    return text.lookup(lang).value_or(QString()).trimmed();
}

// Keeps the order of the day's occasions, so cellIconOrder gets the texts in the order Occasions
// lists them.
QList<LangText> textsOf(const QList<Occasion>& day)
{
    QList<LangText> texts;
    for (const Occasion& occasion : day)
        texts.append(occasion.text);
    return texts;
}

// One printed table from the grid of `calendar`. Filler cells outside the month keep only their
// date, with empty day text, no icons and feast false, so the printer still gets full weeks of
// cells.
PrintedTable tableOf(CalendarId calendar, const MonthGrids& grids, const OccasionMap& occasions,
                     QStringView lang)
{
    PrintedTable table;
    table.calendar = calendar;
    table.title = HomeTexts::tableTitle(calendar, grids, lang);
    table.weekdays = HomeTexts::weekdayNames(lang);
    table.shorterWeekdays = HomeTexts::weekdayNameForms(lang).mid(1);
    for (const CellRecord& record : grids.grid(calendar)) {
        PrintedCell cell;
        cell.date = record.date;
        if (record.isDayCell()) {
            cell.dayText = CalendarNames::digits(record.dayText, lang);
            const QList<Occasion> day = occasions.value(record.date);
            cell.icons = cellIconOrder(textsOf(day));
            // A day counts as a feast if any one of its occasions is a feast, whatever else it
            // has.
            cell.feast = std::any_of(day.cbegin(), day.cend(), [](const Occasion& o) {
                return o.kind == OccasionKind::Feasts;
            });
        }
        table.cells.append(cell);
    }
    return table;
}

// The first table's month: the Gregorian dates its day cells cover.
PrintYears::Span monthOf(CalendarId calendar, const MonthGrids& grids)
{
    // Gregorian breaks out of the switch and falls through to the return below it. Any other
    // calendar without its own case reads its header from `grids.more`.
    switch (calendar) {
    case CalendarId::Orvel:
        return {grids.orvel.header.first, grids.orvel.header.last};
    case CalendarId::Shamsi:
        return {grids.shamsi.header.first, grids.shamsi.header.last};
    case CalendarId::Greg:
        break;
    default: {
        const CalendarHeader h = grids.more.value(calendar).header;
        return {h.first, h.last};
    }
    }
    return {grids.greg.header.first, grids.greg.header.last};
}

// An occasion's dates: in a year's lists the printed calendar's as the holy-days list writes it
// (year/month/day) for the Gregorian and Shamsi calendars; otherwise, and for the other
// calendars, the day and month.
QStringList datesOf(QDate date, const QList<CalendarId>& calendars, QStringView lang, bool yearList,
                    const CalendarRegistry& registry)
{
    // One entry per calendar, in the order of `calendars`, with an empty string where a calendar
    // does not support the date, so the columns of every line stay aligned. In a year list,
    // `dates.isEmpty()` is true only for the first calendar. For example, {Shamsi, Orvel} gives
    // Shamsi the findDateFormate year/month/day form and Orvel its day and month.
    QStringList dates;
    for (CalendarId calendar : calendars) {
        if (!registry.get(calendar).supports(date))
            dates.append(QString());
        else if (!CalendarRegistry::hasOwnLayout(calendar))
            dates.append(PrintYears::dayName(date, calendar, lang, registry));
        else if (yearList && dates.isEmpty() && calendar != CalendarId::Orvel)
            dates.append(
                OrvelHolyDaysDisplay::findDateFormate(date, calendar == CalendarId::Shamsi, lang));
        else
            dates.append(PrintYears::dayName(date, calendar, lang));
    }
    return dates;
}

// Walks the map from the first day not before `span.first` through `span.last` inclusive, in date
// order. The dates are worked out once per day and shared by all of that day's occasions.
QList<PrintedOccasion> occasionLines(const OccasionMap& occasions, PrintYears::Span span,
                                     const QList<CalendarId>& calendars, QStringView lang,
                                     bool yearList, const CalendarRegistry& registry)
{
    QList<PrintedOccasion> lines;
    for (auto it = occasions.lowerBound(span.first);
         it != occasions.cend() && it.key() <= span.last; ++it) {
        const QStringList dates = datesOf(it.key(), calendars, lang, yearList, registry);
        for (const Occasion& occasion : it.value())
            lines.append({it.key(), occasion.kind, occasion.textIn(lang), dates});
    }
    return lines;
}

// Returns nullopt when MonthGrids::build fails. `calendars` must not be empty: the page's date and
// occasion list come from the first calendar's month, and the other tables add only their grids.
std::optional<PrintedMonth> monthPage(QDate date, const QList<CalendarId>& calendars,
                                      const OccasionMap& occasions, QStringView lang,
                                      const CalendarRegistry& registry)
{
    const std::optional<MonthGrids> grids = MonthGrids::build(date, registry);
    if (!grids)
        return std::nullopt;
    PrintedMonth month;
    for (CalendarId calendar : calendars)
        month.tables.append(tableOf(calendar, *grids, occasions, lang));
    const PrintYears::Span days = monthOf(calendars.first(), *grids);
    month.date = days.first;
    // A month at either end of the supported dates lists the days its table shows.
    const PrintYears::Span shown{qMax(days.first, JalaliDate::firstGregorian()),
                                 qMin(days.last, JalaliDate::lastGregorian())};
    month.occasions = occasionLines(occasions, shown, calendars, lang, false, registry);
    return month;
}

// "2024" when both years match, "2024 – 2025" otherwise, then put into the language's digits.
QString yearsText(int first, int last, QStringView lang)
{
    QString text = QString::number(first);
    if (last != first)
        text += QStringLiteral(" – ") + QString::number(last);
    return CalendarNames::digits(text, lang);
}

// The dereferenced conversions rely on the span lying within the supported dates; ofYear checks
// both ends with MonthGrids::supports before calling this.
QList<PrintedYearLine> coverLines(CalendarId calendar, PrintYears::Span span, QStringView lang,
                                  const CalendarRegistry& registry)
{
    const JalaliDate shamsiFirst = *JalaliDate::fromGregorian(span.first);
    const JalaliDate shamsiLast = *JalaliDate::fromGregorian(span.last);
    const OrvelDateRecord orvelFirst = OrvelDateBuilder::createOrvelDate(span.first);
    const OrvelDateRecord orvelLast = OrvelDateBuilder::createOrvelDate(span.last);
    const PrintedYearLine greg{CalendarNames::calendarName(CalendarId::Greg, lang),
                               yearsText(span.first.year(), span.last.year(), lang),
                               calendar == CalendarId::Greg};
    const PrintedYearLine shamsi{CalendarNames::calendarName(CalendarId::Shamsi, lang),
                                 yearsText(shamsiFirst.year, shamsiLast.year, lang),
                                 calendar == CalendarId::Shamsi};
    const PrintedYearLine yahya{CalendarNames::yahyaLabel(lang),
                                yearsText(orvelFirst.yahyaYear, orvelLast.yahyaYear, lang),
                                calendar == CalendarId::Orvel};
    const PrintedYearLine adam{CalendarNames::adamLabel(lang),
                               yearsText(orvelFirst.adamYear, orvelLast.adamYear, lang),
                               calendar == CalendarId::Orvel};
    // The printed calendar's lines come first and are flagged; Orvel leads with two flagged lines,
    // Yahya then Adam. For example, Shamsi gives shamsi, yahya, adam, greg.
    switch (calendar) {
    case CalendarId::Orvel:
        return {yahya, adam, greg, shamsi};
    case CalendarId::Shamsi:
        return {shamsi, yahya, adam, greg};
    case CalendarId::Greg:
        break;
    default: {
        // Any other registered calendar's year leads, the three others follow.
        const CalendarSystem& system = registry.get(calendar);
        const PrintedYearLine own{
            inLanguage(system.name(), lang),
            yearsText(system.fromDate(span.first)->year, system.fromDate(span.last)->year, lang),
            true};
        return {own, greg, yahya, adam, shamsi};
    }
    }
    return {greg, yahya, adam, shamsi};
}

// The parts shared by month and year documents. The date headings cover every registered calendar,
// indexed by its id, not only the printed ones.
PrintDocument frame(const QList<CalendarId>& calendars, QStringView lang,
                    const CalendarRegistry& registry)
{
    PrintDocument document;
    document.lang = lang.toString();
    document.calendars = calendars;
    document.title = LocaleNames::applicationName(lang);
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    // Copies four legend labels, trimmed.
    for (std::size_t i = 0; i < 4; ++i)
        document.legend[i] = labels.legend[i].trimmed();
    for (const CalendarSystem* calendar : registry.all()) {
        const CalendarId id = calendar->id();
        // Our own name of each of the three first calendars (one form everywhere); the others
        // as the calendar interface names them.
        document.dateHeadings[std::size_t(id)] =
            id == CalendarId::Orvel || id == CalendarId::Greg || id == CalendarId::Shamsi
                ? CalendarNames::calendarName(id, lang)
                : inLanguage(calendar->name(), lang);
    }
    return document;
}
} // namespace

// Loads the occasions once for 45 days on either side, enough for every table. For 2024-07-15 that
// is 2024-05-31 to 2024-08-29.
std::optional<PrintDocument> PrintDocument::ofMonth(QDate date, const QList<CalendarId>& calendars,
                                                    QStringView lang,
                                                    const CalendarRegistry& registry)
{
    if (calendars.isEmpty() || !MonthGrids::supports(date))
        return std::nullopt;
    // Every table's days lie within 45 days of the date (MonthGrids::supports).
    const OccasionMap occasions = Occasions::between(date.addDays(-45), date.addDays(45));
    std::optional<PrintedMonth> page = monthPage(date, calendars, occasions, lang, registry);
    if (!page)
        return std::nullopt;
    PrintDocument document = frame(calendars, lang, registry);
    document.months.append(std::move(*page));
    return document;
}

// The first calendar decides the year's span and month starts, and both ends of the span must be
// supported. The occasions for the whole span, widened by 45 days at each end, are loaded once and
// shared by all twelve pages.
std::optional<PrintDocument> PrintDocument::ofYear(int year, const QList<CalendarId>& calendars,
                                                   QStringView lang,
                                                   const CalendarRegistry& registry)
{
    if (calendars.isEmpty())
        return std::nullopt;
    const CalendarId calendar = calendars.first();
    const std::optional<PrintYears::Span> span = PrintYears::span(calendar, year, registry);
    if (!span || !MonthGrids::supports(span->first) || !MonthGrids::supports(span->last))
        return std::nullopt;

    PrintDocument document = frame(calendars, lang, registry);
    const OccasionMap occasions =
        Occasions::between(span->first.addDays(-45), span->last.addDays(45));
    // Exactly twelve pages. A missing month start or a failed page returns nullopt for the whole
    // year, never a partial document.
    for (int month = 1; month <= 12; ++month) {
        const std::optional<QDate> start = PrintYears::monthStart(calendar, year, month, registry);
        std::optional<PrintedMonth> page =
            start ? monthPage(*start, calendars, occasions, lang, registry) : std::nullopt;
        if (!page)
            return std::nullopt;
        document.months.append(std::move(*page));
    }

    PrintedYear printed;
    printed.cover = coverLines(calendar, *span, lang, registry);
    for (OccasionKind kind : kAllOccasionKinds)
        printed.listTitles[std::size_t(kind)] = occasionKindLabel(kind, lang);
    // The year lists take only the span's own days, not the 45-day margins, and sort each line
    // into the list of its kind, keeping date order.
    for (const PrintedOccasion& line :
         occasionLines(occasions, *span, calendars, lang, true, registry))
        printed.lists[std::size_t(line.kind)].append(line);
    // The running head comes from the cover's first line, so it names the leading calendar.
    // English puts the years before the label; the other languages put the label first.
    const PrintedYearLine& head = printed.cover.first();
    document.running =
        lang == LangCode::enUS ? head.years + u' ' + head.label : head.label + u' ' + head.years;
    document.year = std::move(printed);
    return document;
}

// Any paper other than Letter is named "a4".
QString paperName(Paper paper)
{
    return paper == Paper::Letter ? QStringLiteral("letter") : QStringLiteral("a4");
}

// Inverts paperName by trying both papers. The match is exact and case-sensitive, and an unknown
// name gives nullopt.
std::optional<Paper> paperFromName(QStringView name)
{
    for (Paper paper : {Paper::A4, Paper::Letter}) {
        if (paperName(paper) == name)
            return paper;
    }
    return std::nullopt;
}

// The day number and month name both come from `calendar`, and the Gregorian case keeps
// `date.day()` as set below. The conversions are dereferenced, so the date must be supported;
// datesOf checks this before calling. Another calendar without a translation of its month gives an
// empty month name.
QString PrintYears::dayName(QDate date, CalendarId calendar, QStringView lang,
                            const CalendarRegistry& calendars)
{
    int day = date.day();
    QString month;
    switch (calendar) {
    case CalendarId::Greg:
        month = CalendarNames::gregorianMonth(date.month(), lang);
        break;
    case CalendarId::Shamsi: {
        const JalaliDate j = *JalaliDate::fromGregorian(date);
        day = j.day;
        month = CalendarNames::shamsiMonth(j.month, lang);
        break;
    }
    case CalendarId::Orvel: {
        const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(date);
        day = o.day;
        month = CalendarNames::orvelMonth(o.month, lang);
        break;
    }
    default: {
        const CalendarSystem& system = calendars.get(calendar);
        const CalendarDate d = *system.fromDate(date);
        day = d.day;
        month = system.monthName(d.year, d.month).lookup(lang).value_or(QString());
        break;
    }
    }
    return CalendarNames::number(day, lang) + u' ' + month;
}
