// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal's whole argument vector through runOrvelcal, the entry main() runs. The input is one
// byte that picks the clock (inside the supported dates, at their ends, beyond them) and then
// the arguments, separated by NUL bytes as in argv. Standard output, standard error and the
// file of "-o" go to memory. Checked after every run: the exit status is 0, 1 or 2; a bad
// argument (2) gives exactly one line on standard error and nothing on standard output; a
// success leaves standard error empty; a failed write (1) says so in one line; nothing written
// holds a terminal escape or broken UTF-8; a JSON document parses; an iCalendar file has CRLF
// lines of at most 75 octets and an RFC 5545 DTSTAMP; help is printed only where it was asked
// for, never for "-h" given as an option's value.
#include "cli.h"
#include "fuzz_support.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>
#include <array>

namespace {
const std::array<QDateTime, 8>& clocks()
{
    static const std::array<QDateTime, 8> table = {
        QDateTime(QDate(2024, 7, 16), QTime(10, 0)),
        QDateTime(QDate(622, 3, 22), QTime(0, 0)),   // the first supported day
        QDateTime(QDate(622, 3, 21), QTime(23, 59)), // the day before it
        QDateTime(QDate(3799, 3, 19), QTime(23, 59)),
        QDateTime(QDate(3799, 3, 20), QTime(0, 0)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 0), QTimeZone(-12 * 3600)),
        QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(2121, 12, 31), QTime(23, 59, 59)),
    };
    return table;
}

void checkCalendarFile(const QByteArray& file)
{
    FUZZ_CHECK(file.startsWith("BEGIN:VCALENDAR\r\n") && file.endsWith("END:VCALENDAR\r\n"), "%s",
               file.left(200).constData());
    static const QRegularExpression stamp(QStringLiteral("^DTSTAMP:\\d{8}T\\d{6}Z$"));
    const QList<QByteArray> lines = file.chopped(2).split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray physical = line.endsWith('\r') ? line.chopped(1) : line;
        FUZZ_CHECK(line.endsWith('\r') || &line == &lines.last(), "a bare LF");
        FUZZ_CHECK(physical.size() <= 75, "a line of %d octets", int(physical.size()));
        if (physical.startsWith("DTSTAMP"))
            FUZZ_CHECK(stamp.match(QString::fromLatin1(physical)).hasMatch(), "%s",
                       physical.constData());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static Fuzz::MemoryFile outFile("stdout");
    static Fuzz::MemoryFile errFile("stderr");
    static Fuzz::MemoryFile icsFile("ics");
    const QDateTime now = clocks().at(data[0] % clocks().size());
    QList<QByteArray> arguments;
    if (size > 1)
        arguments =
            QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1).split('\0');
    if (arguments.size() > 24)
        return 0;

    outFile.rewind();
    errFile.rewind();
    icsFile.rewind();
    int status = -1;
    {
        Output out(outFile.fd());
        Output err(errFile.fd());
        Output ics(icsFile.fd());
        Context context{out,
                        now.date(),
                        now,
                        false,
                        QStringLiteral("en_US"),
                        &ics,
                        nullptr,
                        0,
                        QStringLiteral(":memory:")};
        status = runOrvelcal(arguments, context, err);
        ics.flush();
    }
    const QByteArray out = outFile.written();
    const QByteArray err = errFile.written();
    const QByteArray ics = icsFile.written();

    FUZZ_CHECK(status == 0 || status == 1 || status == 2, "status %d", status);
    FUZZ_CHECK(Fuzz::isUtf8(out) && Fuzz::isUtf8(err), "output is not UTF-8");
    FUZZ_CHECK(!out.contains('\x1b') && !err.contains('\x1b'), "a terminal escape: %s",
               err.constData());
    if (status == 0) {
        FUZZ_CHECK(err.isEmpty(), "success with an error: %s", err.constData());
    } else {
        FUZZ_CHECK(err.startsWith("orvelcal: ") && err.endsWith('\n') && err.count('\n') == 1,
                   "not one error line: %s", err.constData());
    }
    if (status == 2)
        FUZZ_CHECK(out.isEmpty(), "a bad argument with output: %s", err.constData());
    // Help only where it was asked for: "-h" or "--help" where an option may stand, never as
    // the value of an option before it ("ics 2024 -o -h" writes a file named -h).
    if (status == 0 && out.startsWith("Usage: orvelcal")) {
        const QString first =
            arguments.isEmpty() ? QString() : Cli::decodeArgument(arguments.first());
        bool asked = first == u"help" || first == u"--help" || first == u"-h";
        // Without a command the options are today's, from the first argument on.
        const CommandSpec* command = Cli::command(first);
        qsizetype i = 1;
        if (!command && first.startsWith(u'-')) {
            command = Cli::command(u"today");
            i = 0;
        }
        for (; command && i < arguments.size() && !asked; ++i) {
            const QString arg = Cli::decodeArgument(arguments.at(i));
            const OptionSpec* option = command->option(arg);
            if (arg == u"-h" || arg == u"--help")
                asked = true;
            else if (option && !option->isFlag() && i + 1 < arguments.size() &&
                     !command->takes(Cli::decodeArgument(arguments.at(i + 1))))
                ++i; // its value
        }
        FUZZ_CHECK(asked, "help that was not asked for");
    }
    if (status == 0 && out.startsWith('{')) {
        QJsonParseError error;
        QJsonDocument::fromJson(out, &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError, "JSON: %s",
                   Fuzz::shown(error.errorString()));
    }
    if (status == 0 && out.startsWith("BEGIN:VCALENDAR"))
        checkCalendarFile(out);
    if (status == 0 && !ics.isEmpty())
        checkCalendarFile(ics);
    return 0;
}
