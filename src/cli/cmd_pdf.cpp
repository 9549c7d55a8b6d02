// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal pdf: a year or a month as printable pages, drawn by the PDF module that this command
// alone loads (companion/pdf_module.h).
#include "cli.h"

#include "calendars/calendar_id.h"
#include "companion/pdf_module.h"
#include "companion/print_document.h"
#include "occasions/form_ranges.h"

#include <QFile>
#include <climits>
#include <dlfcn.h>
#include <unistd.h>

// Implements the pdf command. runPdf checks the year for the chosen calendar, then the month,
// paper and output path, and builds a PrintDocument for one month or a whole year. Only then does
// it load the PDF module with dlopen and hand it the document to draw, so a usage error is
// reported without the module. loadModule looks for the module beside the program, then under
// ORVELCAL_PDF_MODULE_DIR relative to it. shownCalendars orders the three tables of a page, and
// otherYear checks years of calendars without a form range of their own.
const QString kPdfHelp = QStringLiteral(
    "Usage: orvelcal pdf YEAR [--month M] [--calendar orvel|greg|shamsi|hijri]\n"
    "                    [--lang en_US|fa_IR|ar] [--paper a4|letter] -o FILE\n"
    "\n"
    "A year or one month of it as a PDF file to print and hang on the wall. A month page shows\n"
    "the month's table in the chosen calendar and, below it, the tables of the two other\n"
    "calendars as the month view shows them, with the feasts, first days of Orvel months and\n"
    "Mbattal days marked; then the month's occasions with their dates in the three calendars,\n"
    "and the legend. A year is a cover with the year in the three calendars, its twelve month\n"
    "pages and its occasion lists. Farsi and Arabic pages read from the right.\n"
    "\n"
    "  YEAR          a Gregorian year (1921-2121) or, with --calendar shamsi, a Solar Hijri\n"
    "                year (1300-1500); with --calendar orvel, the Orvel year whose first month\n"
    "                (Qaina) begins in this Gregorian year, from the five extra days shown\n"
    "                before Qaina to the end of Shombolta; with --calendar hijri, a lunar Hijri\n"
    "                year (1339-1546, the years that meet 1921-2121)\n"
    "  --month M     only month M (1-12) of that year\n"
    "  --calendar    orvel (the default), greg, shamsi or hijri: the calendar whose year and\n"
    "                months are printed (a lunar page shows the Orvel and Gregorian tables\n"
    "                below its own)\n"
    "  --lang CODE   English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "  --paper SIZE  a4 (the default) or letter, portrait\n"
    "  -o FILE       write the file there (replacing it whole once written), or - for standard\n"
    "                output\n");

namespace {
// The directory of the running program, as the system names it.
QByteArray programDirectory()
{
    // readlink writes no terminating zero, so the name is built from the returned length.
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const QByteArray program(path, length);
    // For "/usr/bin/orvelcal" this keeps "/usr/bin", without the final slash.
    return program.left(program.lastIndexOf('/'));
}

// The module beside the program (the build tree) or in the library directory it is installed
// to; the first that loads.
WritePdfFunction loadModule()
{
    const QByteArray directory = programDirectory();
    // The copy beside the program (the build tree) is tried before the installed library
    // directory.
    const QList<QByteArray> candidates = {
        directory + '/' + kPdfModuleFile,
        directory + '/' + ORVELCAL_PDF_MODULE_DIR + '/' + kPdfModuleFile,
    };
    // This message stays the reason unless a candidate exists and fails to load. In that case
    // dlerror's text for the last such failure replaces it.
    QString reason = QStringLiteral("not found beside orvelcal or in %1")
                         .arg(QFile::decodeName(directory + '/' + ORVELCAL_PDF_MODULE_DIR));
    for (const QByteArray& path : candidates) {
        // A candidate that does not exist is skipped without touching the reason, so "not found"
        // is reported only when neither file exists.
        if (::access(path.constData(), F_OK) != 0)
            continue;
        // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here with
        // dlerror's message rather than later while drawing. RTLD_LOCAL keeps the module's symbols
        // out of the global scope.
        void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reason = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        // The module is left loaded, which keeps the returned function pointer valid for the rest
        // of the process.
        if (void* symbol = ::dlsym(module, kWritePdfSymbol))
            return reinterpret_cast<WritePdfFunction>(symbol);
        reason = QString::fromLocal8Bit(::dlerror());
    }
    throw OutputError{QStringLiteral("cannot load the PDF module %1: %2")
                          .arg(QLatin1StringView(kPdfModuleFile), reason)};
}

// The chosen calendar first, then the two others in the month view's order.
QList<CalendarId> shownCalendars(CalendarId chosen)
{
    // A page holds three tables: a further calendar's own, then Orvel and Gregorian.
    QList<CalendarId> calendars{chosen};
    // Traced: Shamsi gives Shamsi, Orvel, Greg, and Orvel gives Orvel, Greg, Shamsi. Hijri gives
    // Hijri, Orvel, Greg, because the size check stops at three before Shamsi is added.
    for (CalendarId other : {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) {
        if (other != chosen && calendars.size() < 3)
            calendars.append(other);
    }
    return calendars;
}

// The year of a calendar without a form range of its own: one whose days meet the Gregorian
// years of the forms.
int otherYear(const QString& text, const CalendarSystem& calendar)
{
    // The bounds are the calendar's years on the first and last days of the forms' Gregorian
    // range, so any year accepted here has days inside that range.
    const int minYear = calendar.fromDate(QDate(FormRange::minGregorianYear, 1, 1))->year;
    const int maxYear = calendar.fromDate(QDate(FormRange::maxGregorianYear, 12, 31))->year;
    const std::optional<int> year = Cli::number(text, 4);
    if (!year || *year < minYear || *year > maxYear)
        throw UsageError{QStringLiteral("year %1: expected a %2 year from %3 to %4")
                             .arg(Cli::quote(text), calendar.key())
                             .arg(minYear)
                             .arg(maxYear)};
    return *year;
}
} // namespace

int runPdf(const ParsedArgs& parsed, Context& context)
{
    if (parsed.positional.isEmpty())
        throw UsageError{QStringLiteral("missing YEAR")};
    Cli::expectPositional(parsed, 1);
    const CalendarRegistry registry(context.lunarAdjustment);
    const CalendarId calendar = Cli::calendar(parsed);
    // A calendar with its own layout takes a form year: Solar Hijri for Shamsi, Gregorian
    // otherwise. Any other calendar is checked by otherYear against the years that meet the forms'
    // range.
    const int year = CalendarRegistry::hasOwnLayout(calendar)
                         ? Cli::formYear(parsed.positional.first(), calendar == CalendarId::Shamsi)
                         : otherYear(parsed.positional.first(), registry.get(calendar));
    std::optional<int> month;
    if (const std::optional<QString> text = parsed.value(QStringLiteral("--month"))) {
        month = Cli::number(*text, 2);
        if (!month || *month < 1 || *month > 12)
            throw UsageError{
                QStringLiteral("--month %1: expected a month from 1 to 12").arg(Cli::quote(*text))};
    }
    const QString code = Cli::language(parsed, context);
    // The default is the name of A4, so the default and a given --paper both go through the same
    // name-to-Paper check.
    const QString paperText =
        parsed.value(QStringLiteral("--paper")).value_or(paperName(Paper::A4));
    const std::optional<Paper> paper = paperFromName(paperText);
    if (!paper)
        throw UsageError{
            QStringLiteral("--paper %1: expected a4 or letter").arg(Cli::quote(paperText))};
    const std::optional<QString> path = parsed.value(QStringLiteral("-o"));
    if (!path)
        throw UsageError{QStringLiteral("missing -o FILE (- for standard output)")};
    // An empty -o value is refused here; "-" for standard output is handled by Cli::writeOutput.
    if (path->isEmpty())
        throw UsageError{QStringLiteral("-o '': expected a file name")};

    const QList<CalendarId> calendars = shownCalendars(calendar);
    std::optional<PrintDocument> document;
    if (month) {
        // monthStart can find no start for this month; document then stays empty and the error
        // below reports it.
        if (const std::optional<QDate> start =
                PrintYears::monthStart(calendar, year, *month, registry))
            document = PrintDocument::ofMonth(*start, calendars, code, registry);
    } else {
        document = PrintDocument::ofYear(year, calendars, code, registry);
    }
    // Every year of the forms' range has all its months inside the supported dates.
    if (!document)
        throw UsageError{QStringLiteral("year %1: outside the supported dates")
                             .arg(Cli::quote(parsed.positional.first()))};

    // The module is loaded only once the document exists, so argument and range errors never
    // depend on it.
    const WritePdfFunction writePdf = loadModule();
    QByteArray file;
    QString error;
    // On failure the module fills `error` with its reason, which becomes part of the OutputError
    // message.
    if (!writePdf(*document, *paper, &file, &error))
        throw OutputError{QStringLiteral("cannot make the PDF: %1").arg(error)};
    Cli::writeOutput(path, file, context);
    return 0;
}
