#include "cli_commands.h"

#include "calendars/calendar_month_date.h"
#include "calendars/day_table.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_events.h"
#include "calendars/orvel_holidays.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"
#include "screens/orvel_top_icon_holy_days.h"
#include "text/lang_text.h"

#include <QHash>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

namespace {

const QString kUsage = QStringLiteral(
    "Usage: orvelcal COMMAND [OPTIONS]\n"
    "\n"
    "The Orvel calendar on the command line.\n"
    "\n"
    "Commands:\n"
    "  table --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "      One tab-separated line per Gregorian day, after a header line:\n"
    "      gregorian, weekday, orvel_day, orvel_month (13 = the five extra days), yahya, adam,\n"
    "      shamsi (Solar Hijri, YYYY-MM-DD), first_of_month (1 on day 1 of an Orvel month 1-12),\n"
    "      items (the day's feasts and Mbattal days in English, joined by \" | \").\n"
    "      Supported dates: %1 to %2.\n"
    "\n"
    "  occasions YEAR [--solar] [--kind feasts|firsts|minor|major] [--lang en_US|fa_IR|ar]\n"
    "      The occasions of a Gregorian year (%3-%4) or, with --solar, of a Solar Hijri year\n"
    "      (%5-%6), one per line. Without --kind all four lists, each after a line\n"
    "      \"# feasts\", \"# firsts\", \"# minor\" or \"# major\". The default language is en_US.\n"
    "\n"
    "  --help\n"
    "      This text.\n"
    "\n"
    "Bad input prints one line on standard error and exits with status 2.\n");

QString usage()
{
    return kUsage.arg(JalaliDate::firstGregorian().toString(Qt::ISODate),
                      JalaliDate::lastGregorian().toString(Qt::ISODate))
        .arg(FormRange::minGregorianYear)
        .arg(FormRange::maxGregorianYear)
        .arg(FormRange::minSolarYear)
        .arg(FormRange::maxSolarYear);
}

struct UsageError
{
    QString message;
};

// Options of the form "--name value" and "--flag"; anything else is a positional argument.
struct ParsedArgs
{
    QHash<QString, QString> values;
    QStringList flags;
    QStringList positional;
};

ParsedArgs parseArgs(const QStringList& args, const QStringList& valueOptions,
                     const QStringList& flagOptions)
{
    ParsedArgs parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (valueOptions.contains(arg)) {
            if (i + 1 >= args.size())
                throw UsageError{QStringLiteral("option %1 needs a value").arg(arg)};
            if (parsed.values.contains(arg))
                throw UsageError{QStringLiteral("option %1 is given twice").arg(arg)};
            parsed.values.insert(arg, args.at(++i));
        } else if (flagOptions.contains(arg)) {
            parsed.flags.append(arg);
        } else if (arg.startsWith(u"--")) {
            throw UsageError{QStringLiteral("unknown option %1").arg(arg)};
        } else {
            parsed.positional.append(arg);
        }
    }
    return parsed;
}

QDate parseDate(const QString& option, const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw UsageError{
            QStringLiteral("%1 %2: expected a date written YYYY-MM-DD").arg(option, text)};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        throw UsageError{QStringLiteral("%1 %2: no such date").arg(option, text)};
    if (!JalaliDate::supports(date))
        throw UsageError{QStringLiteral("%1 %2: outside the supported dates %3 to %4")
                             .arg(option, text,
                                  JalaliDate::firstGregorian().toString(Qt::ISODate),
                                  JalaliDate::lastGregorian().toString(Qt::ISODate))};
    return date;
}

QDate requiredDate(const ParsedArgs& args, const QString& option)
{
    if (!args.values.contains(option))
        throw UsageError{QStringLiteral("missing option %1").arg(option)};
    return parseDate(option, args.values.value(option));
}

int runTable(const QStringList& args, QTextStream& out)
{
    const ParsedArgs parsed = parseArgs(args, {QStringLiteral("--from"), QStringLiteral("--to")}, {});
    if (!parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("unexpected argument %1").arg(parsed.positional.first())};
    const QDate from = requiredDate(parsed, QStringLiteral("--from"));
    const QDate to = requiredDate(parsed, QStringLiteral("--to"));
    if (from > to)
        throw UsageError{QStringLiteral("--from %1 is after --to %2")
                             .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))};

    // The table goes out as bytes; what the stream holds must reach stdout before it.
    const bool written = DayTable::write(from, to, [&out](const char* data, std::size_t size) {
        out.flush();
        return std::fwrite(data, 1, size, stdout) == size;
    });
    if (!written)
        return 1;
    return 0;
}

int runOccasions(const QStringList& args, QTextStream& out)
{
    const ParsedArgs parsed = parseArgs(args, {QStringLiteral("--kind"), QStringLiteral("--lang")},
                                        {QStringLiteral("--solar")});
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing YEAR")};
    if (parsed.positional.size() > 1)
        throw UsageError{QStringLiteral("unexpected argument %1").arg(parsed.positional.at(1))};
    const bool solar = parsed.flags.contains(QStringLiteral("--solar"));

    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    const QString yearText = parsed.positional.first();
    const int minYear = solar ? FormRange::minSolarYear
                              : FormRange::minGregorianYear;
    const int maxYear = solar ? FormRange::maxSolarYear
                              : FormRange::maxGregorianYear;
    const int year = digits.match(yearText).hasMatch() ? yearText.toInt() : -1;
    if (year < minYear || year > maxYear)
        throw UsageError{QStringLiteral("year %1: expected a %2 year from %3 to %4")
                             .arg(yearText, solar ? QStringLiteral("Solar Hijri")
                                                  : QStringLiteral("Gregorian"))
                             .arg(minYear)
                             .arg(maxYear)};

    const QString code = parsed.values.value(QStringLiteral("--lang"), LangCode::enUS);
    if (!LangCode::isKnown(code))
        throw UsageError{
            QStringLiteral("--lang %1: expected en_US, fa_IR or ar").arg(code)};

    std::optional<OccasionKind> onlyKind;
    if (parsed.values.contains(QStringLiteral("--kind"))) {
        const QString kind = parsed.values.value(QStringLiteral("--kind"));
        onlyKind = occasionKindFromName(kind);
        if (!onlyKind)
            throw UsageError{
                QStringLiteral("--kind %1: expected feasts, firsts, minor or major").arg(kind)};
    }

    const OccasionLists lists = solar
                                    ? OrvelHolyDaysDisplay::createListEventsforYearSol(year, code)
                                    : OrvelHolyDaysDisplay::createListEventsforYearGeo(year, code);
    for (OccasionKind k : kAllOccasionKinds) {
        if (onlyKind && *onlyKind != k)
            continue;
        if (!onlyKind)
            out << "# " << occasionKindName(k) << '\n';
        for (const QString& line : lists[k])
            out << line << '\n';
    }
    return 0;
}

} // namespace

int runOrvelcal(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty()) {
        err << "orvelcal: missing command (try orvelcal --help)\n";
        return 2;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    try {
        if (command == u"--help" || command == u"-h" || command == u"help") {
            out << usage();
            return 0;
        }
        if (rest.contains(QStringLiteral("--help"))) {
            out << usage();
            return 0;
        }
        if (command == u"table")
            return runTable(rest, out);
        if (command == u"occasions")
            return runOccasions(rest, out);
        throw UsageError{QStringLiteral("unknown command %1 (try orvelcal --help)").arg(command)};
    } catch (const UsageError& error) {
        err << "orvelcal: " << error.message << '\n';
        return 2;
    }
}
