// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal occasions: the occasion lists of a Gregorian or Solar Hijri year.
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "companion/occasion_json.h"
#include "occasions/occasions.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "text/logical_order.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

// Implements the occasions command. runOccasions reads the YEAR as Gregorian or, with --solar, as
// Solar Hijri, then resolves the language and the kinds to show. The JSON form serializes the
// Occasion records from Occasions::ofYear, sorted and filtered by kind. The text form prints the
// lines that OrvelHolyDaysDisplay prepares for that year, so the two forms come from different
// sources in the same order. kOccasionsHelp holds the usage text.
const QString kOccasionsHelp = QStringLiteral(
    "Usage: orvelcal occasions YEAR [--solar] [--kind feasts|firsts|minor|major]\n"
    "                          [--lang en_US|fa_IR|ar] [--json]\n"
    "\n"
    "The occasions of a Gregorian year (1921-2121) or, with --solar, of a Solar Hijri year\n"
    "(1300-1500), one a line, dated in that calendar, as the religious occasions page lists\n"
    "them. Without --kind all four lists, each after a line \"# feasts\", \"# firsts\" (first\n"
    "days of Orvel months), \"# minor\" or \"# major\" (Mbattal days).\n"
    "\n"
    "  --kind KIND   only that list, without its heading line\n"
    "  --lang CODE   texts and digits in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --json        one JSON document: the occasions by kind and date, each with its\n"
    "                Gregorian date (and with --solar its Shamsi date) as YYYY-MM-DD, kind,\n"
    "                text and English key\n");

int runOccasions(const ParsedArgs& parsed, Context& context)
{
    // Checked before expectPositional so that a missing YEAR gets its own message.
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing YEAR")};
    Cli::expectPositional(parsed, 1);
    const bool solar = parsed.flags.contains(QStringLiteral("--solar"));
    // Cli::formYear parses the year and refuses one outside the range of the chosen calendar. The
    // JSON branch below depends on that range.
    const int year = Cli::formYear(parsed.positional.first(), solar);
    const QString code = Cli::language(parsed, context);
    // kinds is the list of occasion kinds to print, in the order their sections appear: one kind
    // with --kind, else all of them.
    const QList<OccasionKind> kinds = Cli::kinds(parsed, false);

    if (parsed.flags.contains(QStringLiteral("--json"))) {
        QList<Occasion> occasions = Occasions::ofYear(year, solar);
        // By kind, then by date: the order of the text form.
        std::stable_sort(occasions.begin(), occasions.end(),
                         [](const Occasion& a, const Occasion& b) { return a.kind < b.kind; });
        // The filter runs after the sort; occasions of kinds not asked for are skipped, which
        // keeps the survivors in kind-then-date order.
        QJsonArray list;
        for (const Occasion& occasion : std::as_const(occasions)) {
            if (!kinds.contains(occasion.kind))
                continue;
            QJsonObject object = OccasionJson::of(occasion, code);
            // The year was checked against FormRange (1300..1500 AP) where it was parsed, and
            // its days lie inside the break table's range: the conversion has a value.
            if (solar)
                object.insert(QStringLiteral("shamsi"),
                              JalaliDate::fromGregorian(occasion.date)->toString(u'-'));
            list.append(object);
        }
        // "calendar" tells a reader which calendar "year" counts in: "shamsi" with --solar, else
        // "greg".
        const QJsonObject document{
            {QStringLiteral("year"), year},
            {QStringLiteral("calendar"), solar ? QStringLiteral("shamsi") : QStringLiteral("greg")},
            {QStringLiteral("lang"), code},
            {QStringLiteral("occasions"), list}};
        context.out.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return 0;
    }

    // The display lists are indexed by kind, and their lines are already in the chosen language
    // and dated in the chosen calendar.
    const OccasionLists lists = solar
                                    ? OrvelHolyDaysDisplay::createListEventsforYearSol(year, code)
                                    : OrvelHolyDaysDisplay::createListEventsforYearGeo(year, code);
    QString text;
    for (OccasionKind kind : kinds) {
        // The "# kind" heading is written only when more than one list is printed. With --kind a
        // single list comes out bare, as the help says.
        if (kinds.size() > 1)
            text += QStringLiteral("# ") + occasionKindName(kind) + u'\n';
        for (const QString& line : lists[kind])
            text += LogicalOrder::of(line) + u'\n';
    }
    context.out.write(text);
    return 0;
}
