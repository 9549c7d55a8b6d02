// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal dates: the family's own days (births, deaths, weddings, others) in the store the
// window shares: add, list, edit, remove, export and import.
#include "cli.h"

#include "family/family_json.h"
#include "family/family_store.h"
#include "family/family_texts.h"
#include "text/local_number.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// This text is printed for the dates command. Its exit-status paragraph matches the two exceptions
// used below: UsageError for a bad argument (status 2) and OutputError for a store that cannot be
// read or written (status 1).
const QString kDatesHelp = QStringLiteral(
    "Usage: orvelcal dates add NAME DATE [--shamsi | --orvel] [--keep orvel|shamsi|greg]\n"
    "                          [--kind birth|death|wedding|other]\n"
    "       orvelcal dates list [--json] [--lang en_US|fa_IR|ar]\n"
    "       orvelcal dates edit ID [--name NAME] [--date DATE [--shamsi | --orvel]]\n"
    "                          [--keep orvel|shamsi|greg] [--kind birth|death|wedding|other]\n"
    "       orvelcal dates remove ID\n"
    "       orvelcal dates export [-o FILE]\n"
    "       orvelcal dates import FILE\n"
    "\n"
    "A family's own days, kept by the Orvel, Shamsi or Gregorian calendar. Each year's\n"
    "anniversary falls on the same day and month of the kept calendar; a day that a year lacks\n"
    "falls on the last day of that month (30 Esfand in a common year on 29 Esfand, 29 February\n"
    "on 28 February). date, today and month list the anniversaries among a day's items, ics\n"
    "adds them with --family, and reminders announce them.\n"
    "\n"
    "  NAME          up to 200 characters, in any language\n"
    "  DATE          the original day: YYYY-MM-DD Gregorian; with --shamsi YYYY-MM-DD Shamsi;\n"
    "                with --orvel D-M-YYYY, the month 13 for the five extra days (Panja) and\n"
    "                the year in the Yahya era; digits in any of the three scripts; from\n"
    "                0622-03-22 to 3799-03-19\n"
    "  --keep CAL    the calendar the anniversaries follow (default: orvel)\n"
    "  --kind KIND   birth, death, wedding or other (default: other)\n"
    "  --json        list as one JSON document (all fields, with the next anniversary)\n"
    "  --lang CODE   the kinds and anniversaries of list in English (en_US), Farsi (fa_IR) or\n"
    "                Arabic (ar) (default: the locale's language, see orvelcal --help)\n"
    "  -o FILE       export to FILE instead of standard output\n"
    "  ID            the number list shows; a removed number is never given again\n"
    "\n"
    "export writes every date as JSON with all its fields; import reads such a file and adds\n"
    "the dates not stored yet (the same name, kind, day and calendars); a file with any bad\n"
    "date adds nothing. The dates live in $XDG_DATA_HOME/Orvel/family-dates.sqlite (default\n"
    "~/.local/share/Orvel/); a file there that this program cannot read is left untouched.\n"
    "\n"
    "Exit status: 2 after a bad argument (an empty or too long name, an impossible date, an\n"
    "unknown kind, an ID that does not exist, a file not of this format), 1 when the store\n"
    "cannot be read or written; nothing is changed in either case.\n");

namespace {
// These are the options that change a stored date. edit needs at least one of them, and runDates
// accepts them, together with --shamsi and --orvel, only for edit.
const QStringList kEditValues = {QStringLiteral("--name"), QStringLiteral("--date"),
                                 QStringLiteral("--keep"), QStringLiteral("--kind")};

// A store path set in the context overrides the default location. The default is used only when
// that path is empty.
QString storePath(const Context& context)
{
    return context.familyStore.isEmpty() ? FamilyStore::defaultPath() : context.familyStore;
}

// Store failures are not the arguments' fault: status 1, as an output that cannot be written.
[[noreturn]] void storeFailed(const QString& message)
{
    throw OutputError{message};
}

// The store is opened in the constructor, so a store that cannot be opened ends the action with
// status 1 before any read or write. The store lives as long as this object, which is the rest of
// the calling action. Callers create it only after their arguments are checked, so a usage error
// never opens the file.
struct OpenStore
{
    FamilyStore store;
    OpenStore(const Context& context, FamilyStore::Mode mode) : store(storePath(context), mode)
    {
        if (!store.isOpen())
            storeFailed(store.error());
    }
};

// The text is turned into ASCII digits first, so a number typed in another script counts the same.
// Cli::number then limits its length to maxDigits.
std::optional<int> digits(const QString& text, int maxDigits)
{
    return Cli::number(LocalNum::typedToAscii(text), maxDigits);
}

// This only names a calendar in error messages. Greg and Hijri both fall through to "Gregorian";
// parseDate never produces Hijri.
QString calendarTitle(CalendarId calendar)
{
    switch (calendar) {
    case CalendarId::Orvel:
        return QStringLiteral("Orvel");
    case CalendarId::Shamsi:
        return QStringLiteral("Shamsi");
    case CalendarId::Greg:
    case CalendarId::Hijri: // not a family calendar
        break;
    }
    return QStringLiteral("Gregorian");
}

// DATE in the calendar its flag names; a day that does not exist, or lies outside the range,
// is refused with the reason.
std::pair<QDate, CalendarId> parseDate(const QString& text, const ParsedArgs& parsed)
{
    // The pair of calendar flags is checked before any digit is read.
    Cli::expectOneOf(parsed, {QStringLiteral("--shamsi"), QStringLiteral("--orvel")});
    const QString ascii = LocalNum::typedToAscii(text);
    const QStringList parts = ascii.split(u'-');
    CalendarId calendar = CalendarId::Greg;
    CalendarDate day;
    // written records whether the text has the expected shape so far. Once it is false, every
    // later digit read is skipped, so a malformed text reaches a single error message.
    bool written = parts.size() == 3;
    if (parsed.flags.contains(QStringLiteral("--orvel"))) {
        calendar = CalendarId::Orvel;
        // An Orvel date is day first and has no fixed widths. "1-5-2027" gives day 1, month 5,
        // year 2027, and "01-05-2027" gives the same.
        const auto d = written ? digits(parts.at(0), 2) : std::nullopt;
        const auto m = written ? digits(parts.at(1), 2) : std::nullopt;
        const auto y = written ? digits(parts.at(2), 4) : std::nullopt;
        written = d && m && y;
        if (!written)
            throw UsageError{QStringLiteral("%1: expected an Orvel date written D-M-YYYY (month "
                                            "13 for the five extra days, the Yahya year)")
                                 .arg(Cli::quote(text))};
        // CalendarDate is filled as year, month, day, whatever order the text used.
        day = {*y, *m, *d};
    } else {
        calendar = parsed.flags.contains(QStringLiteral("--shamsi")) ? CalendarId::Shamsi
                                                                     : CalendarId::Greg;
        // Gregorian and Shamsi dates need the exact widths 4-2-2. "2024-7-16" is refused while
        // "2024-07-16" passes.
        written = written && parts.at(0).size() == 4 && parts.at(1).size() == 2 &&
                  parts.at(2).size() == 2;
        const auto y = written ? digits(parts.at(0), 4) : std::nullopt;
        const auto m = written ? digits(parts.at(1), 2) : std::nullopt;
        const auto d = written ? digits(parts.at(2), 2) : std::nullopt;
        if (!y || !m || !d)
            throw UsageError{QStringLiteral("%1: expected a %2 date written YYYY-MM-DD")
                                 .arg(Cli::quote(text), calendarTitle(calendar))};
        day = {*y, *m, *d};
    }
    // This call checks both that the day exists in its calendar and that it lies within the
    // supported range. An empty result can mean either failure.
    const std::optional<QDate> date = FamilyCalendar::fromCalendar(calendar, day);
    if (!date) {
        // Tell a day that no calendar has from one outside the range.
        const std::optional<QDate> anyway =
            calendar == CalendarId::Greg ? std::optional<QDate>(QDate(day.year, day.month, day.day))
                                         : std::nullopt;
        // Only a Gregorian day can be tested on its own. "2024-02-30" is not a valid QDate and
        // gets the no-such-date message. "0500-01-01" is a valid QDate, so its failure must come
        // from the range. Shamsi and Orvel days always get the combined message.
        if (anyway && anyway->isValid())
            throw UsageError{QStringLiteral("%1: outside the supported dates %2 to %3")
                                 .arg(Cli::quote(text),
                                      FamilyCalendar::firstDate().toString(Qt::ISODate),
                                      FamilyCalendar::lastDate().toString(Qt::ISODate))};
        throw UsageError{QStringLiteral("%1: no such %2 date (or outside %3 to %4)")
                             .arg(Cli::quote(text), calendarTitle(calendar),
                                  FamilyCalendar::firstDate().toString(Qt::ISODate),
                                  FamilyCalendar::lastDate().toString(Qt::ISODate))};
    }
    // The QDate is the Gregorian day. The calendar it was typed in is returned with it, so
    // originalText can show it again in that form.
    return {*date, calendar};
}

CalendarId parseKeep(const QString& text)
{
    // An empty lookup result becomes the usage error that lists the accepted keys.
    const std::optional<CalendarId> keep = familyCalendarFromKey(text);
    if (!keep)
        throw UsageError{
            QStringLiteral("--keep %1: expected orvel, shamsi or greg").arg(Cli::quote(text))};
    return *keep;
}

FamilyKind parseKind(const QString& text)
{
    // An unknown kind name gives an empty result and is refused here.
    const std::optional<FamilyKind> kind = familyKindFromName(text);
    if (!kind)
        throw UsageError{QStringLiteral("--kind %1: expected birth, death, wedding or other")
                             .arg(Cli::quote(text))};
    return *kind;
}

// This runs on the whole record after all its fields are set, so edit catches an emptied name just
// as add does. A whitespace-only name gets the fixed message first. Any other complaint comes as
// text from FamilyDates::check and follows the quoted name.
void checkName(const FamilyDate& date)
{
    if (date.name.trimmed().isEmpty())
        throw UsageError{QStringLiteral("the name is empty")};
    if (const auto problem = FamilyDates::check(date))
        throw UsageError{QStringLiteral("%1: %2").arg(Cli::quote(date.name), *problem)};
}

qint64 parseId(const QString& text)
{
    // An ID has at most nine digits. The lower bound refuses 0.
    const std::optional<int> id = Cli::number(text, 9);
    if (!id || *id < 1)
        throw UsageError{QStringLiteral("%1: expected an ID, a number as dates list shows it")
                             .arg(Cli::quote(text))};
    return *id;
}

// The original day as DATE takes it in its own calendar: "2024-07-16", "1403-04-26",
// "1-5-2027".
QString originalText(const FamilyDate& date)
{
    // The stored Gregorian day is converted back into the calendar it was given in. Orvel prints
    // unpadded D-M-YYYY ("1-5-2027"); the others print zero-padded YYYY-MM-DD ("1403-04-26").
    // These are the forms parseDate reads, so the text can be passed back as DATE with the
    // matching flag.
    const CalendarDate day = FamilyCalendar::toCalendar(date.given, date.date);
    if (date.given == CalendarId::Orvel)
        return QStringLiteral("%1-%2-%3").arg(day.day).arg(day.month).arg(day.year);
    return QStringLiteral("%1-%2-%3")
        .arg(day.year, 4, 10, QChar(u'0'))
        .arg(day.month, 2, 10, QChar(u'0'))
        .arg(day.day, 2, 10, QChar(u'0'));
}

int add(const ParsedArgs& parsed, Context& context)
{
    // The first positional argument is the action itself, so "dates add NAME DATE" has three
    // positional arguments. One or two of them get the specific missing message.
    if (parsed.positional.size() < 3)
        throw UsageError{parsed.positional.size() < 2 ? QStringLiteral("missing NAME and DATE")
                                                      : QStringLiteral("missing DATE")};
    Cli::expectPositional(parsed, 3);
    FamilyDate date;
    date.name = parsed.positional.at(1);
    const auto [day, given] = parseDate(parsed.positional.at(2), parsed);
    date.date = day;
    date.given = given;
    // When the options are absent, anniversaries follow the Orvel calendar and the kind is other.
    date.keep = parseKeep(parsed.value(QStringLiteral("--keep")).value_or(QStringLiteral("orvel")));
    date.kind = parseKind(parsed.value(QStringLiteral("--kind")).value_or(QStringLiteral("other")));
    checkName(date);
    OpenStore open(context, FamilyStore::Mode::ReadWrite);
    // An empty ID means the insert failed, and the store's last error becomes a status 1 failure.
    const std::optional<qint64> id = open.store.add(date);
    if (!id)
        storeFailed(open.store.lastError());
    // Only the new ID is written to standard output, so a script can capture it for a later edit
    // or remove.
    context.out.write(QStringLiteral("%1\n").arg(*id));
    return 0;
}

int edit(const ParsedArgs& parsed, Context& context)
{
    if (parsed.positional.size() < 2)
        throw UsageError{QStringLiteral("missing ID")};
    Cli::expectPositional(parsed, 2);
    const qint64 id = parseId(parsed.positional.at(1));
    // At least one changing option is required. --shamsi or --orvel alone change nothing.
    const bool anything = std::any_of(kEditValues.cbegin(), kEditValues.cend(),
                                      [&](const QString& o) { return parsed.has(o); });
    if (!anything)
        throw UsageError{
            QStringLiteral("nothing to change: give --name, --date, --keep or --kind")};
    // These two flags only tell how to read --date, so without --date they are refused.
    if (!parsed.has(QStringLiteral("--date")) &&
        (parsed.has(QStringLiteral("--shamsi")) || parsed.has(QStringLiteral("--orvel"))))
        throw UsageError{QStringLiteral("--shamsi and --orvel tell how to read --date")};
    // Every value is checked before the store is opened for writing.
    std::optional<std::pair<QDate, CalendarId>> day;
    // parseDate receives the whole parsed set, so --shamsi or --orvel given with --date choose the
    // calendar just as they do for add.
    if (const auto text = parsed.value(QStringLiteral("--date")))
        day = parseDate(*text, parsed);
    std::optional<CalendarId> keep;
    if (const auto text = parsed.value(QStringLiteral("--keep")))
        keep = parseKeep(*text);
    std::optional<FamilyKind> kind;
    if (const auto text = parsed.value(QStringLiteral("--kind")))
        kind = parseKind(*text);

    OpenStore open(context, FamilyStore::Mode::ReadWrite);
    // The stored record is changed in memory. Fields without an option keep their stored values.
    std::optional<FamilyDate> date = open.store.find(id);
    if (!date)
        throw UsageError{QStringLiteral("no family date has the ID %1").arg(id)};
    if (const auto name = parsed.value(QStringLiteral("--name")))
        date->name = *name;
    // The day and the calendar it was typed in change together, so later listings show the new day
    // in the calendar used for --date.
    if (day) {
        date->date = day->first;
        date->given = day->second;
    }
    if (keep)
        date->keep = *keep;
    if (kind)
        date->kind = *kind;
    // The merged record is checked again, so renaming a date to an empty name is refused.
    checkName(*date);
    // A failed update with no error text means the row was gone when it was written, which is
    // treated like an unknown ID. A failure with error text is a store failure (status 1).
    if (!open.store.update(*date)) {
        if (!open.store.lastError().isEmpty())
            storeFailed(open.store.lastError());
        // Removed by another program since it was read.
        throw UsageError{QStringLiteral("no family date has the ID %1").arg(id)};
    }
    return 0;
}

int remove(const ParsedArgs& parsed, Context& context)
{
    if (parsed.positional.size() < 2)
        throw UsageError{QStringLiteral("missing ID")};
    Cli::expectPositional(parsed, 2);
    const qint64 id = parseId(parsed.positional.at(1));
    OpenStore open(context, FamilyStore::Mode::ReadWrite);
    // remove returns false both when the store fails and when the ID is unknown. An error text
    // means a store failure with status 1; no text means a usage error with status 2.
    if (!open.store.remove(id)) {
        if (!open.store.lastError().isEmpty())
            storeFailed(open.store.lastError());
        throw UsageError{QStringLiteral("no family date has the ID %1").arg(id)};
    }
    return 0;
}

int list(const ParsedArgs& parsed, Context& context)
{
    Cli::expectPositional(parsed, 1);
    // The language code decides the words used for kinds and anniversaries in both output forms.
    const QString code = Cli::language(parsed, context);
    OpenStore open(context, FamilyStore::Mode::ReadOnly);
    const QList<FamilyDate> dates = open.store.all();
    // When today lies outside the supported range, no anniversary is computed. JSON objects then
    // have no next key, and text lines show "-".
    const bool supported = FamilyCalendar::supports(context.today);
    if (parsed.flags.contains(QStringLiteral("--json"))) {
        QJsonArray array;
        for (const FamilyDate& date : dates) {
            QJsonObject object = FamilyJson::of(date);
            if (const auto next =
                    supported ? Anniversaries::next(date, context.today) : std::nullopt) {
                object.insert(
                    QStringLiteral("next"),
                    QJsonObject{{QStringLiteral("date"), next->date.toString(Qt::ISODate)},
                                {QStringLiteral("count"), next->count},
                                {QStringLiteral("days"), context.today.daysTo(next->date)},
                                {QStringLiteral("text"),
                                 FamilyTexts::anniversary(next->count, date.kind, code)}});
            }
            array.append(object);
        }
        context.out.write(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return 0;
    }
    // One line a date: ID, kind, the day as given with its calendar, the kept calendar, the
    // next anniversary, the name last (it may hold anything).
    for (const FamilyDate& date : dates) {
        QString next = QStringLiteral("-");
        if (const auto a = supported ? Anniversaries::next(date, context.today) : std::nullopt)
            next = a->date.toString(Qt::ISODate) + u' ' +
                   FamilyTexts::anniversary(a->count, date.kind, code);
        // Fields are separated by tabs: ID, kind, the original day with its calendar key, the kept
        // calendar, and the next anniversary, then the name. The six arguments fill %2 to %7.
        context.out.write(QStringLiteral("%1\t%2\t%3 %4\tkept by %5\t%6\t%7\n")
                              .arg(date.id)
                              .arg(familyKindName(date.kind), originalText(date),
                                   calendarKey(date.given), calendarKey(date.keep), next,
                                   date.name));
    }
    return 0;
}

int exportDates(const ParsedArgs& parsed, Context& context)
{
    Cli::expectPositional(parsed, 1);
    // Without -o the output goes through Cli::writeOutput with no path. An empty -o is refused
    // rather than treated as absent.
    const std::optional<QString> path = parsed.value(QStringLiteral("-o"));
    if (path && path->isEmpty())
        throw UsageError{QStringLiteral("-o '': expected a file name")};
    OpenStore open(context, FamilyStore::Mode::ReadOnly);
    // The whole store is read and serialized at once. import reads this same format back through
    // FamilyJson::read.
    const QByteArray file = FamilyJson::write(open.store.all());
    Cli::writeOutput(path, file, context);
    return 0;
}

int importDates(const ParsedArgs& parsed, Context& context)
{
    if (parsed.positional.size() < 2)
        throw UsageError{QStringLiteral("missing FILE")};
    Cli::expectPositional(parsed, 2);
    const QString& name = parsed.positional.at(1);
    QFile file(QFile::decodeName(Cli::encodeArgument(name)));
    // A file of family dates is small; a huge one is not this format.
    constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError{
            QStringLiteral("%1: cannot read it: %2").arg(Cli::quote(name), file.errorString())};
    // Reading one byte past the limit separates a file of exactly 64 MiB, which is accepted, from
    // a larger one, without reading the rest of a huge file.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        throw UsageError{
            QStringLiteral("%1: not a file of family dates (too large)").arg(Cli::quote(name))};
    // The result is either a problem text or the list of dates. A problem ends the import before
    // the store is opened.
    const auto read = FamilyJson::read(bytes);
    if (const QString* problem = std::get_if<QString>(&read))
        throw UsageError{
            QStringLiteral("%1: %2; nothing imported").arg(Cli::quote(name), *problem)};
    const QList<FamilyDate>& dates = std::get<QList<FamilyDate>>(read);
    OpenStore open(context, FamilyStore::Mode::ReadWrite);
    // import returns how many dates were new. If a file holds 5 dates and 2 of them are already
    // stored, the output is "3 added, 2 already there".
    const std::optional<int> added = open.store.import(dates);
    if (!added)
        storeFailed(open.store.lastError() + QStringLiteral("; nothing imported"));
    context.out.write(
        QStringLiteral("%1 added, %2 already there\n").arg(*added).arg(dates.size() - *added));
    return 0;
}
} // namespace

int runDates(const ParsedArgs& parsed, Context& context)
{
    // The first positional argument names the action. Its option list is checked before the action
    // runs, so no action sees an option meant for another.
    if (parsed.positional.isEmpty())
        throw UsageError{
            QStringLiteral("missing the action: add, list, edit, remove, export or import")};
    const QString& action = parsed.positional.first();
    // Each action takes only its own options.
    QStringList allowed;
    // remove and import keep an empty allowed list, so any option given to them is refused.
    int (*run)(const ParsedArgs&, Context&) = nullptr;
    if (action == u"add") {
        allowed = {QStringLiteral("--keep"), QStringLiteral("--kind"), QStringLiteral("--shamsi"),
                   QStringLiteral("--orvel")};
        run = add;
    } else if (action == u"edit") {
        allowed = kEditValues + QStringList{QStringLiteral("--shamsi"), QStringLiteral("--orvel")};
        run = edit;
    } else if (action == u"remove") {
        run = remove;
    } else if (action == u"list") {
        allowed = {QStringLiteral("--json"), QStringLiteral("--lang")};
        run = list;
    } else if (action == u"export") {
        allowed = {QStringLiteral("-o")};
        run = exportDates;
    } else if (action == u"import") {
        run = importDates;
    } else {
        throw UsageError{QStringLiteral("unknown action %1: expected add, list, edit, remove, "
                                        "export or import")
                             .arg(Cli::quote(action))};
    }
    // Option names from values and flags are sorted, so when several foreign options are given,
    // the one reported is the alphabetically first on every run.
    QStringList given = parsed.values.keys() + parsed.flags.values();
    given.sort();
    for (const QString& option : std::as_const(given)) {
        if (!allowed.contains(option))
            throw UsageError{QStringLiteral("%1: not an option of dates %2").arg(option, action)};
    }
    return run(parsed, context);
}
