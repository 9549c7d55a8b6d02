// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/month_layout.h"

#include "companion/calendar_names.h"
#include "companion/occasion_json.h"
#include "family/family_texts.h"
#include "text/lang_text.h"
#include "text/logical_order.h"
#include "text/orvel_equivalent.h"

#include <QJsonArray>
#include <algorithm>

namespace {
// A day column: the day number right-aligned in two places, then its mark.
constexpr int kColumnWidth = 3;
constexpr int kSheetWidth = 7 * kColumnWidth + 6;

// Reverse video on, and back to normal (ECMA-48 SGR 7 and 27).
const QString kHighlightOn = QStringLiteral("\x1b[7m");
const QString kHighlightOff = QStringLiteral("\x1b[27m");

QString rightTrimmed(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// Farsi and Arabic sheets in a terminal that applies the Unicode bidirectional algorithm
// (UAX #9) to each line. Unmarked, such a terminal takes a line's direction from its first
// letter where it guesses it: the weekday line turned right to left while the week rows, digits
// only, stayed left to right. It also reverses runs that the window never reverses: one-letter
// weekday names with blanks between them form one right-to-left run, and so do Arabic-Indic
// numbers with blanks between them (rule N1 counts them as right-to-left). So every line of the
// sheet starts with a left-to-right mark, which settles a guessed direction (rule P2), and
// each weekday name and day number is an isolate (LRI ... PDI): from outside an isolate is
// neutral, so the blanks and marks between them take the line's direction. A left-to-right
// line shows the columns in order; a right-to-left one mirrors every line alike, column for
// column. The day's mark stays outside the isolate: inside, GNU FriBidi 1.0 (the library of
// the VTE terminals) turns it right to left before the number. The marks take no room, so a
// terminal that ignores them shows the same columns.
const QString kLeftToRightMark = QStringLiteral("\u200e");
const QString kIsolateStart = QStringLiteral("\u2066"); // LRI
const QString kIsolateEnd = QStringLiteral("\u2069");   // PDI

// The cell with its text (all but the blanks around it) as an isolate.
QString isolated(QString cell)
{
    qsizetype first = 0;
    qsizetype end = cell.size();
    while (first < end && cell.at(first) == u' ')
        ++first;
    while (end > first && cell.at(end - 1) == u' ')
        --end;
    if (first == end)
        return cell;
    cell.insert(end, kIsolateEnd);
    cell.insert(first, kIsolateStart);
    return cell;
}

QString centred(const QString& text, int width)
{
    const qsizetype pad = std::max<qsizetype>(0, (width - text.size()) / 2);
    return QString(pad, u' ') + text;
}

// Rank of a kind for the one mark of a day; higher wins.
int markRank(OccasionKind kind)
{
    switch (kind) {
    case OccasionKind::Feasts:
        return 3;
    case OccasionKind::Major:
        return 2;
    case OccasionKind::Minor:
        return 1;
    case OccasionKind::Firsts:
        return 0;
    }
    return 0;
}
} // namespace

QDate MonthSheet::first() const
{
    return std::visit([](const auto& h) { return h.first; }, header);
}

QDate MonthSheet::last() const
{
    return std::visit([](const auto& h) { return h.last; }, header);
}

MonthSheet MonthSheet::around(QDate selected, CalendarId calendar,
                              const CalendarRegistry& calendars)
{
    MonthSheet sheet;
    sheet.calendar = calendar;
    switch (calendar) {
    case CalendarId::Greg: {
        GregMonth month = CalendarDateBuilder::greg(selected);
        sheet.grid = std::move(month.grid);
        sheet.header = month.header;
        break;
    }
    case CalendarId::Orvel: {
        OrvelMonth month = CalendarDateBuilder::orvel(selected);
        sheet.grid = std::move(month.grid);
        sheet.header = month.header;
        break;
    }
    case CalendarId::Shamsi: {
        ShamsiMonth month = *CalendarDateBuilder::shamsi(selected);
        sheet.grid = std::move(month.grid);
        sheet.header = month.header;
        break;
    }
    default: {
        CalendarMonth month = CalendarDateBuilder::of(calendars.get(calendar), selected);
        sheet.grid = std::move(month.grid);
        sheet.header = month.header;
        break;
    }
    }
    sheet.occasions = Occasions::between(sheet.first(), sheet.last());
    return sheet;
}

void MonthSheet::addFamily(const QList<FamilyDate>& dates)
{
    family = FamilyDays::between(dates, first(), last());
}

QString MonthLayout::title(const MonthSheet& sheet, QStringView code)
{
    using namespace CalendarNames;
    const bool english = code == LangCode::enUS;
    if (const auto* orvel = std::get_if<OrvelHeader>(&sheet.header)) {
        const QString name = english ? orvel->monthEn : orvel->monthFaAr;
        return digits(
            QStringLiteral("%1  %2 / %3")
                .arg(name.trimmed(), QString::number(orvel->yahya), QString::number(orvel->adam)),
            code);
    }
    if (const auto* shamsi = std::get_if<ShamsiHeader>(&sheet.header)) {
        const QString name = english ? shamsi->monthEn : shamsi->monthFaAr;
        return digits(QStringLiteral("%1  %2").arg(name.trimmed(), QString::number(shamsi->year)),
                      code);
    }
    if (const auto* other = std::get_if<CalendarHeader>(&sheet.header)) {
        return digits(
            QStringLiteral("%1  %2").arg(other->monthName.lookup(code).value_or(QString()),
                                         QString::number(other->date->year)),
            code);
    }
    const QDate first = sheet.first();
    return gregorianMonth(first.month(), code) + u' ' + number(first.year(), code);
}

QChar MonthLayout::markOf(OccasionKind kind)
{
    switch (kind) {
    case OccasionKind::Feasts:
        return u'*';
    case OccasionKind::Firsts:
        return u'+';
    case OccasionKind::Minor:
        return u'~';
    case OccasionKind::Major:
        return u'!';
    }
    return u' ';
}

std::optional<OccasionKind> MonthLayout::markedKind(const QList<Occasion>& day)
{
    std::optional<OccasionKind> marked;
    for (const Occasion& occasion : day) {
        if (!marked || markRank(occasion.kind) > markRank(*marked))
            marked = occasion.kind;
    }
    return marked;
}

QString MonthLayout::dayName(const MonthSheet& sheet, QDate date, QStringView code)
{
    using namespace CalendarNames;
    const CellRecord cell = sheet.grid.value(date);
    QString month;
    if (const auto* other = std::get_if<CalendarHeader>(&sheet.header))
        month = other->monthName.lookup(code).value_or(QString());
    else if (sheet.calendar == CalendarId::Greg)
        month = gregorianMonth(date.month(), code);
    else if (sheet.calendar == CalendarId::Shamsi)
        month = shamsiMonth(std::get<ShamsiHeader>(sheet.header).month, code);
    else
        month = orvelMonth(
            cell.kind == CellKind::mp ? 13 : std::get<OrvelHeader>(sheet.header).month, code);
    return digits(cell.dayText, code) + u' ' + month;
}

QString MonthLayout::text(const MonthSheet& sheet, QStringView code, std::optional<QDate> highlight)
{
    const bool english = code == LangCode::enUS;
    const QList<CellRecord> cells = sheet.grid.values();
    const QString lineStart = english ? QString() : kLeftToRightMark;
    const auto isolatedText = [english](const QString& cell) {
        return english ? cell : isolated(cell);
    };
    QStringList lines;
    lines.append(lineStart + centred(title(sheet, code), kSheetWidth));

    QList<qsizetype> order = {0, 1, 2, 3, 4, 5, 6};
    if (!english)
        std::reverse(order.begin(), order.end());

    QStringList heading;
    for (qsizetype i : order)
        heading.append(isolatedText(CalendarNames::weekdayHeading(cells.at(i).date, code)
                                        .rightJustified(2)
                                        .leftJustified(kColumnWidth)));
    lines.append(lineStart + heading.join(u' '));

    QSet<OccasionKind> usedMarks;
    bool familyMarked = false;
    for (qsizetype week = 0; week + 7 <= cells.size(); week += 7) {
        QStringList row;
        for (qsizetype i : order) {
            const CellRecord& cell = cells.at(week + i);
            if (!cell.isDayCell()) {
                row.append(QString(kColumnWidth, u' '));
                continue;
            }
            QString number =
                isolatedText(CalendarNames::digits(cell.dayText, code).rightJustified(2));
            if (highlight == cell.date)
                number = kHighlightOn + number + kHighlightOff;
            QChar mark = u' ';
            if (const auto kind = markedKind(sheet.occasions.value(cell.date))) {
                mark = markOf(*kind);
                usedMarks.insert(*kind);
            } else if (sheet.family.contains(cell.date)) {
                mark = kFamilyMark;
                familyMarked = true;
            }
            row.append(number + mark);
        }
        lines.append(lineStart + row.join(u' '));
    }

    if (!usedMarks.isEmpty() || familyMarked) {
        // The legend names the kinds as the holy-days drop-down does (its items 1 to 4).
        const QStringList names = OrvelEqu::orvelYearEvents(code).value_or(QStringList());
        lines.append(QString());
        for (OccasionKind kind : kAllOccasionKinds) {
            if (usedMarks.contains(kind))
                lines.append(markOf(kind) + u' ' +
                             LogicalOrder::of(names.value(1 + int(kind)).trimmed()));
        }
        if (familyMarked)
            lines.append(kFamilyMark + u' ' + FamilyTexts::legend(code));
    }

    QList<QDate> listed = sheet.occasions.keys() + sheet.family.keys();
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    if (!listed.isEmpty()) {
        lines.append(QString());
        qsizetype width = 0;
        for (QDate date : std::as_const(listed))
            width = std::max(width, dayName(sheet, date, code).size());
        // The day is named on its first line only; its family anniversaries follow its
        // occasions.
        for (QDate date : std::as_const(listed)) {
            QString day = dayName(sheet, date, code);
            QStringList texts;
            for (const Occasion& occasion : sheet.occasions.value(date))
                texts.append(occasion.textIn(code));
            for (const FamilyAnniversary& item : sheet.family.value(date))
                texts.append(item.textIn(code));
            for (const QString& text : std::as_const(texts)) {
                lines.append(day.leftJustified(width + 2) + text);
                day.clear();
            }
        }
    }

    QString text;
    for (const QString& line : std::as_const(lines))
        text += rightTrimmed(line) + u'\n';
    return text;
}

QJsonObject MonthLayout::json(const MonthSheet& sheet, QStringView code)
{
    using namespace CalendarNames;
    QJsonObject month;
    if (const auto* orvel = std::get_if<OrvelHeader>(&sheet.header)) {
        month = {{QStringLiteral("month"), orvel->month},
                 {QStringLiteral("monthName"), orvelMonth(orvel->month, code)},
                 {QStringLiteral("yahyaYear"), orvel->yahya},
                 {QStringLiteral("adamYear"), orvel->adam},
                 {QStringLiteral("days"), orvel->dayInMonth}};
    } else if (const auto* shamsi = std::get_if<ShamsiHeader>(&sheet.header)) {
        month = {{QStringLiteral("month"), shamsi->month},
                 {QStringLiteral("monthName"), shamsiMonth(shamsi->month, code)},
                 {QStringLiteral("year"), shamsi->year},
                 {QStringLiteral("days"), shamsi->dayInMonth}};
    } else if (const auto* other = std::get_if<CalendarHeader>(&sheet.header)) {
        month = {{QStringLiteral("month"), other->date->month},
                 {QStringLiteral("monthName"), other->monthName.lookup(code).value_or(QString())},
                 {QStringLiteral("year"), other->date->year},
                 {QStringLiteral("days"), other->dayInMonth}};
    } else {
        const QDate first = sheet.first();
        month = {{QStringLiteral("month"), first.month()},
                 {QStringLiteral("monthName"), gregorianMonth(first.month(), code)},
                 {QStringLiteral("year"), first.year()},
                 {QStringLiteral("days"), first.daysInMonth()}};
    }

    QJsonArray weekdays;
    QJsonArray weeks;
    QJsonArray week;
    for (const CellRecord& cell : sheet.grid) {
        if (weekdays.size() < 7)
            weekdays.append(weekday(cell.date, code));
        QJsonObject object{{QStringLiteral("date"), cell.date.toString(Qt::ISODate)},
                           {QStringLiteral("inMonth"), cell.isDayCell()}};
        if (cell.isDayCell()) {
            object.insert(QStringLiteral("day"), cell.dayText.toInt());
            object.insert(QStringLiteral("extraDay"), cell.kind == CellKind::mp);
            QJsonArray kinds;
            for (const Occasion& occasion : sheet.occasions.value(cell.date))
                kinds.append(occasionKindName(occasion.kind));
            if (sheet.family.contains(cell.date))
                kinds.append(QStringLiteral("family"));
            object.insert(QStringLiteral("kinds"), kinds);
        }
        week.append(object);
        if (week.size() == 7) {
            weeks.append(week);
            week = QJsonArray();
        }
    }

    QJsonArray occasions;
    QList<QDate> listed = sheet.occasions.keys() + sheet.family.keys();
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    for (QDate date : std::as_const(listed)) {
        QList<QJsonObject> objects;
        for (const Occasion& occasion : sheet.occasions.value(date))
            objects.append(OccasionJson::of(occasion, code));
        for (const FamilyAnniversary& item : sheet.family.value(date))
            objects.append(OccasionJson::of(item, code));
        for (QJsonObject& object : objects) {
            // "day" is a number here as in the weeks; the list's name of the day beside it.
            object.insert(QStringLiteral("day"), sheet.grid.value(date).dayText.toInt());
            object.insert(QStringLiteral("dayText"), dayName(sheet, date, code));
            occasions.append(object);
        }
    }

    return {{QStringLiteral("calendar"), calendarKey(sheet.calendar)},
            {QStringLiteral("lang"), code.toString()},
            {QStringLiteral("title"), title(sheet, code)},
            {QStringLiteral("first"), sheet.first().toString(Qt::ISODate)},
            {QStringLiteral("last"), sheet.last().toString(Qt::ISODate)},
            {QStringLiteral("month"), month},
            {QStringLiteral("weekdays"), weekdays},
            {QStringLiteral("weeks"), weeks},
            {QStringLiteral("occasions"), occasions}};
}
