// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch_request.h"

#include "screens/go_to_date.h"
#include "text/lang_text.h"

std::variant<QDate, QString> LaunchRequest::parseDay(const QString& text, bool shamsi)
{
    // Only the form is checked here (three fields between dashes); the numbers, whether the day
    // exists and whether it is in range are the dialog's rule.
    const QStringList fields = text.split(u'-');
    const QString expected = QStringLiteral("'%1' is no date: expected YYYY-MM-DD").arg(text);
    // A year must be four characters: "24-07-16" is refused here with the expected form, while
    // "2024-7-16" goes on to GoToDate::parse.
    if (fields.size() != 3 || fields[0].size() != 4)
        return expected;
    // The fields go to GoToDate::parse as day, month, year, with English messages.
    auto parsed = GoToDate::parse(shamsi ? CalendarId::Shamsi : CalendarId::Greg, fields[2],
                                  fields[1], fields[0], LangCode::enUS);
    // The dialog's message is prefixed with the text as given.
    if (const QString* message = std::get_if<QString>(&parsed))
        return QStringLiteral("%1: %2").arg(text, *message);
    return std::get<QDate>(parsed);
}

std::variant<LaunchRequest, LaunchRequest::Refusal>
LaunchRequest::parse(const QStringList& positional, const std::optional<QString>& shamsi,
                     bool background)
{
    LaunchRequest request;
    request.background = background;
    // A positional date and --shamsi together count as two and are refused with status 1, as are
    // two positional dates.
    if (positional.size() + (shamsi ? 1 : 0) > 1)
        return Refusal{QStringLiteral("give one date at most (YYYY-MM-DD, or --shamsi "
                                      "YYYY-MM-DD)"),
                       1};
    // Neither given: the request has no day, and --background alone passes.
    if (positional.isEmpty() && !shamsi)
        return request;
    // Checked after the count, so too many dates with --background get the count's message.
    if (background)
        return Refusal{QStringLiteral("--background opens no window: it takes no date"), 1};
    const std::variant<QDate, QString> day =
        parseDay(shamsi ? *shamsi : positional.constFirst(), shamsi.has_value());
    if (const QString* message = std::get_if<QString>(&day))
        return Refusal{*message, 2};
    request.day = std::get<QDate>(day);
    return request;
}
