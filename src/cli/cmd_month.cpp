// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal month: the month around a date in one calendar, as a sheet of weeks.
#include "cli.h"

#include "calendars/calendar_registry.h"
#include "calendars/solar_hijri.h"
#include "companion/month_layout.h"

#include <QJsonDocument>

const QString kMonthHelp = QStringLiteral(
    "Usage: orvelcal month [YYYY-MM | YYYY-MM-DD] [--calendar orvel|greg|shamsi|hijri]\n"
    "                      [--lang en_US|fa_IR|ar] [--json]\n"
    "\n"
    "The month of a calendar around a date, as a sheet: the month's title, the weekday names\n"
    "(Sunday first in English; Saturday first, at the left, in Farsi and Arabic) and its\n"
    "weeks. A mark after a day number tells that the day has occasions:\n"
    "  *  a feast                  !  a major Mbattal day\n"
    "  ~  a minor Mbattal day      +  the first day of an Orvel month\n"
    "(a day with several shows the first of these); a legend follows the sheet, then every\n"
    "occasion of the month by day. A day with family anniversaries (orvelcal dates) and no\n"
    "occasion is marked @; its anniversaries follow its occasions in the list. Today is shown\n"
    "in reverse video when the output is a terminal, unless NO_COLOR is set (to anything but\n"
    "an empty value) or TERM is dumb.\n"
    "\n"
    "  YYYY-MM       the month around day 1 of this Gregorian month (default: today)\n"
    "  YYYY-MM-DD    the month around this Gregorian date, from 0622-03-22 to 3799-03-19\n"
    "  --calendar    orvel (the default), greg (Gregorian), shamsi (Solar Hijri) or hijri\n"
    "                (the tabular lunar Hijri calendar, moved by the window's adjustment; from\n"
    "                0622-07-19); the Orvel month that follows the five extra days is shown\n"
    "                with them, 35 days long\n"
    "  --lang CODE   names and digits in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --json        the same facts as one JSON document (weeks Sunday first)\n");

namespace {
QDate selectedDate(const ParsedArgs& parsed, QDate today)
{
    // Without a positional argument, the month around today is shown.
    if (parsed.positional.isEmpty())
        return today;
    const QString& text = parsed.positional.first();
    // A ten-character text is handed whole to Cli::gregorianDate. Any other text must be YYYY-MM.
    // Both forms are Gregorian whatever --calendar says.
    if (text.size() == 10)
        return Cli::gregorianDate(QString(), text);
    // YYYY-MM stands for the first day of the month.
    const QStringList parts = text.split(u'-');
    // The shape check also parses both numbers. They are read again below only after it passed, so
    // neither dereference meets an empty value.
    const bool written = text.size() == 7 && parts.size() == 2 && parts.at(0).size() == 4 &&
                         parts.at(1).size() == 2 && Cli::number(parts.at(0), 4) &&
                         Cli::number(parts.at(1), 2);
    if (!written)
        throw UsageError{
            QStringLiteral("%1: expected a month written YYYY-MM or a date written YYYY-MM-DD")
                .arg(Cli::quote(text))};
    const QDate first(*Cli::number(parts.at(0), 4), *Cli::number(parts.at(1), 2), 1);
    // "2024-13" passes the shape check but makes an invalid QDate, so it is reported as no such
    // month.
    if (!first.isValid())
        throw UsageError{QStringLiteral("%1: no such month").arg(Cli::quote(text))};
    // The first supported day may fall in the middle of a month, which leaves day 1 of that month
    // unsupported. The message therefore names the following month as the first one YYYY-MM can
    // reach.
    if (!JalaliDate::supports(first))
        throw UsageError{QStringLiteral("%1: outside the supported months %2 to %3")
                             .arg(Cli::quote(text),
                                  JalaliDate::firstGregorian().addMonths(1).toString(u"yyyy-MM"),
                                  JalaliDate::lastGregorian().toString(u"yyyy-MM"))};
    return first;
}
} // namespace

int runMonth(const ParsedArgs& parsed, Context& context)
{
    // At most one positional argument is taken: the month or date.
    Cli::expectPositional(parsed, 1);
    const QString code = Cli::language(parsed, context);
    const CalendarId calendar = Cli::calendar(parsed);
    const QString key = calendarKey(calendar);
    const CalendarRegistry calendars(context.lunarAdjustment);
    // The default date is today, which has not been checked yet. A date given as text was already
    // checked in selectedDate.
    const QDate selected = selectedDate(parsed, context.today);
    if (!JalaliDate::supports(selected))
        throw UsageError{QStringLiteral("today's date %1 is outside the supported dates")
                             .arg(selected.toString(Qt::ISODate))};
    // A calendar can begin later than the general range, as the lunar Hijri calendar does, so its
    // own first day is checked and named in the error.
    const CalendarSystem& system = calendars.get(calendar);
    if (!system.supports(selected))
        throw UsageError{
            QStringLiteral("%1 has no %2 date; it begins on %3")
                .arg(selected.toString(Qt::ISODate), key, system.first().toString(Qt::ISODate))};

    // Family anniversaries are added to the finished sheet, so both the JSON and the text layout
    // show them.
    MonthSheet sheet = MonthSheet::around(selected, calendar, calendars);
    sheet.addFamily(familyDates(context));
    if (parsed.flags.contains(QStringLiteral("--json"))) {
        context.out.write(
            QJsonDocument(MonthLayout::json(sheet, code)).toJson(QJsonDocument::Indented));
    } else {
        // Today is passed for highlighting only when the context enables it. Otherwise no date is
        // marked.
        const std::optional<QDate> highlight =
            context.highlight ? std::optional<QDate>(context.today) : std::nullopt;
        context.out.write(MonthLayout::text(sheet, code, highlight));
    }
    return 0;
}
