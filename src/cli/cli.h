// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal's own plumbing, shared by the command files: the run context, standard output with
// write-error detection, the argument parser, and the parsers of the values several commands
// take (dates, years, languages).
#pragma once

#include "calendars/calendar_registry.h"
#include "family/family_date.h"
#include "occasions/occasion_kind.h"
#include "occasions/reminders.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <functional>
#include <optional>

// A bad argument: the message names it (quoted), the command adds the hint. Exit status 2.
struct UsageError
{
    QString message;
};

// Output that could not be written (a file given with -o). Exit status 1.
struct OutputError
{
    QString message;
};

// Bytes for a file descriptor, collected and written in large pieces. The first failed write
// (a full disk, a closed pipe, a closed descriptor) is kept and everything after it dropped, so
// the command can finish and report it.
class Output
{
public:
    explicit Output(int fd) : m_fd(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void write(const char* data, std::size_t size);
    void write(const QByteArray& bytes) { write(bytes.constData(), std::size_t(bytes.size())); }
    void write(const QString& text) { write(text.toUtf8()); }
    // Writes what is collected; false once any write has failed.
    bool flush();
    bool failed() const { return m_error != 0; }
    // The reason of the failed write, as the system words it.
    QString errorText() const;

private:
    bool writeAll(const char* data, std::size_t size);

    int m_fd;
    QByteArray m_pending;
    int m_error = 0;
};

struct Context
{
    Output& out;
    QDate today;    // the local date, read once at start
    QDateTime now;  // the same moment, for time stamps
    bool highlight; // today may be shown in reverse video (Cli::highlights)
    QString lang;   // the language without --lang (Cli::localeLanguage)
    // Where "-o FILE" goes instead of the file system when set: the fuzzer runs the whole
    // program thousands of times a second and must not leave files behind.
    Output* fileSink = nullptr;
    // Sends a day's reminders as one desktop notification for the remind command; true when
    // the notification service took it. Unset (the fuzzer, the tests of the other commands):
    // remind sends nothing and records nothing, as without a notification service.
    std::function<bool(const Reminders::Notice&)> notify = nullptr;
    // The stored whole-day adjustment of the lunar calendar (the window's settings), read once
    // at start by the entry point; 0 where nothing reads the store (the fuzzer).
    int lunarAdjustment = 0;
    // The family dates' store: empty for the user's (FamilyStore::defaultPath), ":memory:" for
    // one that lives and dies with the run (the fuzzer's).
    QString familyStore = QString();
};

// "--name value" and "--name=value" options and "--flag" options, matched as whole arguments
// (or as the part before the first "=" of one that starts with "--"); every other argument
// that starts with "-" is an error, the rest are positional.
struct ParsedArgs
{
    QHash<QString, QString> values;
    QSet<QString> flags;
    QStringList positional;

    bool has(const QString& option) const
    {
        return values.contains(option) || flags.contains(option);
    }
    std::optional<QString> value(const QString& option) const;
};

namespace Cli {
// An argument as the program receives it (bytes) as text. Valid UTF-8 is decoded; each byte
// that is not part of valid UTF-8 becomes the lone code unit U+DC80 + (byte - 0x80), as
// Python's "surrogateescape" does, so a file name in another encoding survives the trip
// unchanged (encodeArgument gives back the bytes) and a message shows the byte as \xFF.
QString decodeArgument(QByteArrayView bytes);
// The bytes decodeArgument was given: the inverse for every text it returns.
QByteArray encodeArgument(QStringView text);

// Writes `bytes` to the file named `path` (bytes as given, see decodeArgument) for "-o FILE";
// throws OutputError with the system's reason when it cannot. Only a regular file is replaced,
// and only once the whole content is written, keeping its mode and owner; a device, a pipe or
// a descriptor of this process (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through
// as the shell opened it, so "-o /dev/stdout >> log" appends to log.
void writeFile(const QByteArray& path, const QByteArray& bytes);
// A command's file output: to the file of "-o FILE" (writeFile, or context.fileSink where a test
// gives one), or to standard output when there is no -o or it is "-".
void writeOutput(const std::optional<QString>& path, const QByteArray& bytes, Context& context);

// An argument as an error message shows it: in single quotes, with control characters,
// invisible format characters, quotes and backslashes escaped (so a message stays one line and
// shows what was typed), a byte that was not UTF-8 as \xFF, and cut to its first 40
// characters with "..." when longer.
QString quote(const QString& argument);

// At most `max` positional arguments; the first extra one is an error.
void expectPositional(const ParsedArgs& parsed, qsizetype max);
// At most one of the given flags.
void expectOneOf(const ParsedArgs& parsed, const QStringList& flags);

// "--lang" if given (exact match of en_US, fa_IR or ar), else the context's language.
QString language(const ParsedArgs& parsed, const Context& context);
// The language of the user's locale as POSIX ranks its variables: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. fa_IR when its language part (before any
// "_", "." or "@") is "fa", ar when it is "ar", en_US otherwise (none set, "C", "POSIX",
// any other language).
QString localeLanguage(const QByteArray& lcAll, const QByteArray& lcMessages,
                       const QByteArray& lang);
// Reverse video only on a terminal, and not when NO_COLOR is set to any non-empty value
// (no-color.org) or TERM is "dumb".
bool highlights(bool outIsTerminal, const QByteArray& noColor, const QByteArray& term);
// YYYY-MM-DD with ASCII digits, a real Gregorian date inside the supported range
// (0622-03-22 to 3799-03-19). `what` names the argument in messages.
QDate gregorianDate(const QString& what, const QString& text);
// A year of the forms' range: Gregorian 1921-2121, or with `solar` Solar Hijri 1300-1500.
int formYear(const QString& text, bool solar);
// The kinds --kind selects: one of them, or all of them without the option (or with "all"
// where `allowAll`).
QList<OccasionKind> kinds(const ParsedArgs& parsed, bool allowAll);

// A whole number written with 1 to `maxDigits` ASCII digits and nothing else.
std::optional<int> number(const QString& text, int maxDigits);
} // namespace Cli

// One option of a command as the command table lists it.
struct OptionSpec
{
    QString name;        // "--lang", "-o"
    QString value;       // what its value is called in help ("CODE", "FILE"); empty: a flag
    QStringList choices; // the whole set of values when it is a fixed one (--lang, --kind)

    bool isFlag() const { return value.isEmpty(); }
};

// A command: its name, its line in orvelcal --help, its options, its own help and its run
// function. The table of them (Cli::commands) is the one list of what orvelcal accepts: the
// parser takes exactly these options, the overall help is made from it, and the tests hold the
// manual page, the bash completion and the install check against it.
struct CommandSpec
{
    QString name;
    QString summary;
    QList<OptionSpec> options;
    const QString* help;
    // Runs on the parsed arguments; returns the exit status, or throws UsageError before
    // anything is written.
    int (*run)(const ParsedArgs&, Context&);

    const OptionSpec* option(QStringView name) const;
    bool takes(QStringView name) const { return option(name) != nullptr; }
};

namespace Cli {
// Every command, in the order orvelcal --help lists them.
const QList<CommandSpec>& commands();
const CommandSpec* command(QStringView name);
// The arguments of `command` parsed by its options; an option that takes a value takes the next
// argument whatever it is ("-o -h" names a file "-h"), unless that is one of the command's own
// options (then the value is missing).
ParsedArgs parse(const QStringList& args, const CommandSpec& command);
// Whether --help or -h stands where an option may stand (not as an option's value).
bool asksHelp(const QStringList& args, const CommandSpec& command);
// The calendar of --calendar (default orvel), one of the option's choices.
CalendarId calendar(const ParsedArgs& parsed);
} // namespace Cli

// The commands, one source file each.
int runToday(const ParsedArgs& parsed, Context& context);
int runDate(const ParsedArgs& parsed, Context& context);
int runMonth(const ParsedArgs& parsed, Context& context);
int runOccasions(const ParsedArgs& parsed, Context& context);
int runTable(const ParsedArgs& parsed, Context& context);
int runIcs(const ParsedArgs& parsed, Context& context);
int runMulwasha(const ParsedArgs& parsed, Context& context);
int runNext(const ParsedArgs& parsed, Context& context);
int runRemind(const ParsedArgs& parsed, Context& context);
int runPdf(const ParsedArgs& parsed, Context& context);
int runDates(const ParsedArgs& parsed, Context& context);

extern const QString kTodayHelp;
extern const QString kDateHelp;
extern const QString kMonthHelp;
extern const QString kOccasionsHelp;
extern const QString kTableHelp;
extern const QString kIcsHelp;
extern const QString kMulwashaHelp;
extern const QString kNextHelp;
extern const QString kRemindHelp;
extern const QString kPdfHelp;
extern const QString kDatesHelp;

// The family dates of the store, read only, for the commands that show a day's items; none
// (after a warning on standard error naming the file) when the store cannot be read.
QList<FamilyDate> familyDates(const Context& context);

// The day form that today and date share: text or, with --json, one JSON document.
void printDay(QDate date, const ParsedArgs& parsed, Context& context);

// Runs orvelcal on its arguments (without the program name). Returns the exit status: 0 on
// success, 2 after a one-line error on `err` about a bad argument (nothing on standard output),
// 1 after a one-line error when the output could not be written.
int runOrvelcal(const QStringList& args, Context& context, Output& err);
// The same on the arguments as the program receives them (argv[1..]), each decoded with
// Cli::decodeArgument: the entry of main() and of the argument fuzzer.
int runOrvelcal(const QList<QByteArray>& arguments, Context& context, Output& err);
