// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal next: an occasion's next dates, found by part of its name.
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "companion/day_report.h"
#include "occasions/occasion_search.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

// Implements the next command. runNext checks the NAME, --count and --from, then asks
// OccasionSearch::find for every occasion whose name contains NAME, each with its dates from the
// start day on. It writes the result either as one indented JSON document or as text, one block
// per occasion. Every usage problem is thrown as a UsageError before anything is written, so a
// rejected call leaves standard output empty. kNextHelp holds the command's usage text.
const QString kNextHelp = QStringLiteral(
    "Usage: orvelcal next NAME [--count N] [--from YYYY-MM-DD] [--lang en_US|fa_IR|ar] [--json]\n"
    "\n"
    "The next dates of every occasion whose name contains NAME, in English, Farsi or Arabic\n"
    "(letter case, accents and Arabic vowel marks ignored; the Arabic and Persian forms of a\n"
    "letter are the same). Each occasion is printed with its name in the language, then one line\n"
    "per date: the Orvel, Shamsi and Gregorian dates. The occasion that comes first is first.\n"
    "\n"
    "  --count N     that many dates of each occasion, 1 to 100 (default 3)\n"
    "  --from DATE   the first day to look at, a Gregorian date (default today)\n"
    "  --lang CODE   names and digits in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --json        one JSON document: the occasions with their kind, text, English key and\n"
    "                dates, each date as orvelcal date --json writes a day (without its items)\n"
    "\n"
    "A NAME that no occasion contains is an error (exit status 2).\n");

int runNext(const ParsedArgs& parsed, Context& context)
{
    // This is checked before expectPositional so that a call with no NAME at all gets this
    // message, not a message about the count of positional words.
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing the NAME to look for")};
    Cli::expectPositional(parsed, 1);
    const QString code = Cli::language(parsed, context);
    const QString& name = parsed.positional.first();
    int count = 3;
    if (const std::optional<QString> text = parsed.value(QStringLiteral("--count"))) {
        // The two results are combined so that each bad count gets the message that fits it. "-4"
        // sets negative (the part after the minus is a number), so it gets the "must be positive"
        // message. "0" makes n zero and gets the same message. "250" passes Cli::number but is
        // over 100, and "abc" gives no n; both get the range message.
        const bool negative = text->startsWith(u'-') && Cli::number(text->mid(1), 9);
        const std::optional<int> n = Cli::number(*text, 3);
        if (negative || n == 0)
            throw UsageError{QStringLiteral("--count %1: the count must be positive (1 to 100)")
                                 .arg(Cli::quote(*text))};
        if (!n || *n > 100)
            throw UsageError{QStringLiteral("--count %1: expected a number from 1 to 100")
                                 .arg(Cli::quote(*text))};
        count = *n;
    }
    // Without --from the search starts at context.today, the date the program took once at
    // startup.
    const std::optional<QString> fromText = parsed.value(QStringLiteral("--from"));
    const QDate from =
        fromText ? Cli::gregorianDate(QStringLiteral("--from"), *fromText) : context.today;

    // The name is folded the way the search folds occasion names. A NAME that folds to nothing is
    // refused here as a usage error instead of being searched for.
    if (OccasionSearch::fold(name).isEmpty())
        throw UsageError{
            QStringLiteral("%1: expected part of an occasion's name").arg(Cli::quote(name))};
    // Each match holds its occasion and its dates from `from` on. Near the end of the supported
    // dates a match's list can be short or empty, which the check below and the text loop handle.
    const QList<OccasionMatch> matches = OccasionSearch::find(name, from, count);
    if (matches.isEmpty())
        throw UsageError{QStringLiteral("no occasion's name contains %1").arg(Cli::quote(name))};
    // Near the end of the supported dates the names match but their dates have run out.
    if (std::all_of(matches.cbegin(), matches.cend(),
                    [](const OccasionMatch& match) { return match.dates.isEmpty(); }))
        throw UsageError{
            // The last supported day is reported as a Gregorian ISO date, the form --from is given
            // in.
            QStringLiteral("no dates remain of an occasion whose name contains %1: "
                           "the supported dates end on %2")
                .arg(Cli::quote(name), JalaliDate::lastGregorian().toString(Qt::ISODate))};

    // The JSON form builds its own registry with the window's lunar adjustment, so the lunar dates
    // in each day object agree with the window.
    if (parsed.flags.contains(QStringLiteral("--json"))) {
        const CalendarRegistry calendars(context.lunarAdjustment);
        QJsonArray list;
        for (const OccasionMatch& match : matches) {
            QJsonArray dates;
            for (const QDate date : match.dates) {
                QJsonObject day = DayReport::json(DayFacts::of(date, calendars), code);
                // Each day object is the one orvelcal date --json writes, less its "items" list,
                // as the help promises.
                day.remove(QStringLiteral("items"));
                dates.append(day);
            }
            // "text" is the occasion's name in the chosen language and "key" is its English key,
            // so scripts can match occasions whatever the language.
            list.append(QJsonObject{{QStringLiteral("kind"), occasionKindName(match.kind)},
                                    {QStringLiteral("text"), match.textIn(code)},
                                    {QStringLiteral("key"), match.key()},
                                    {QStringLiteral("dates"), dates}});
        }
        // The document repeats the query, the start day and the language, so the output can be
        // read without the command line.
        const QJsonObject document{{QStringLiteral("query"), name},
                                   {QStringLiteral("from"), from.toString(Qt::ISODate)},
                                   {QStringLiteral("lang"), code},
                                   {QStringLiteral("occasions"), list}};
        context.out.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return 0;
    }

    QString text;
    for (const OccasionMatch& match : matches) {
        // A blank line goes between occasion blocks but not before the first one.
        if (!text.isEmpty())
            text += u'\n';
        text += match.textIn(code) + u'\n';
        // A match without dates is still listed, with this note. That happens only beside a match
        // that has dates, because the all-empty case was thrown above.
        if (match.dates.isEmpty())
            text += QStringLiteral("  no dates remain before the end of the supported dates, %1\n")
                        .arg(JalaliDate::lastGregorian().toString(Qt::ISODate));
        for (const QDate date : match.dates) {
            // Only the Orvel, Shamsi and Gregorian texts are printed from these facts, so no
            // registry is passed here.
            const DayFacts facts = DayFacts::of(date);
            // Each date line is indented two spaces and has its three dates separated by " | ", in
            // the language's digits.
            text += QStringLiteral("  %1 | %2 | %3\n")
                        .arg(DayReport::orvelText(facts, code), DayReport::shamsiText(facts, code),
                             DayReport::gregorianText(facts, code));
        }
    }
    context.out.write(text);
    return 0;
}
