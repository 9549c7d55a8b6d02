// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal as a script sees it: whole outputs, exit statuses, error lines, JSON read back, the
// iCalendar file read by an independent parser, and failed writes.
#include "companion/day_report.h"
#include "companion/ical_writer.h"
#include "orvel_version.h"
#include "text/lang_text.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// Registers OccasionKind with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(OccasionKind)

using namespace Qt::Literals::StringLiterals;

namespace {
// Holds what one child process left behind: its exit status, its standard output as bytes and its
// standard error as text.
struct Result
{
    // -1 is used for a process that crashed, so a crash never matches the statuses 0, 1 and 2 that
    // the tests expect.
    int status = -1;
    // Kept as bytes because several tests compare raw output such as CRLF line ends and non-UTF-8
    // file names. text() decodes it when a string is wanted.
    QByteArray out;
    QString err;

    QString text() const { return QString::fromUtf8(out); }
};

// The environment of every child: the variables orvelcal reads cleared, whatever the machine
// running the tests has, a settings folder of its own (empty: the window's stored lunar
// adjustment of the machine running the tests would move the lunar dates), then `settings`
// ("NAME=value") set.
QProcessEnvironment environment(const QStringList& settings)
{
    // A static folder is made on the first call, shared by every child of this test process and
    // removed when the process exits.
    static const QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables are removed so that a child's language and highlighting depend only on its
    // arguments and on the rows that set them again through `settings`.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "NO_COLOR", "TERM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // No family dates: the user's own would show among a day's items.
    static const QTemporaryDir noFamilyDates;
    env.insert(QStringLiteral("XDG_DATA_HOME"), noFamilyDates.path());
    // The settings are applied last, so a row can override XDG_CONFIG_HOME or give a variable an
    // empty value, as "NO_COLOR=" does.
    for (const QString& setting : settings) {
        // The split happens at the first '=', so "A=b=c" sets A to "b=c".
        const qsizetype equals = setting.indexOf(u'=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return env;
}

Result run(const QString& program, const QStringList& args, const QString& stdoutFile = {},
           const QStringList& settings = {}, const QString& directory = {})
{
    QProcess process;
    process.setProcessEnvironment(environment(settings));
    // When a file is given, the child's standard output goes there, and Result::out stays empty.
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.start(program, args);
    // The generous limit covers the two-century table. qFatal stops the whole run instead of
    // leaving a hung child.
    if (!process.waitForFinished(120000))
        qFatal("%s did not finish", qPrintable(program));
    // The output is read only after the child has finished, so it is complete.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

Result orvelcal(const QStringList& args, const QString& stdoutFile = {},
                const QStringList& settings = {})
{
    return run(QStringLiteral(ORVELCAL_PATH), args, stdoutFile, settings);
}

// A bash script run in `directory`, with orvelcal as $0.
Result shell(const QString& script, const QString& directory = {})
{
    // The word after the script becomes $0 inside bash, which is why the scripts run "$0" quoted:
    // a build path with spaces still works.
    return run(QStringLiteral("/bin/bash"),
               {QStringLiteral("-c"), script, QStringLiteral(ORVELCAL_PATH)}, {}, {}, directory);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker text never equals real content, so a comparison against an unreadable file fails
    // and shows it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList args(const char* line)
{
    // The split is on single spaces, so arguments that contain spaces, line breaks or nothing at
    // all are written as explicit QStringList rows.
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

QJsonObject json(const Result& r)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    // A parse error is only a warning. The empty object returned then makes the caller's checks of
    // fields fail without crashing.
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// A file without its DTSTAMP lines: two runs differ only there.
QByteArray withoutStamps(QByteArray file)
{
    // Splitting on '\n' leaves each '\r' on its line, so a CRLF file joins back unchanged apart
    // from the dropped lines.
    QList<QByteArray> lines = file.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP:"); });
    return lines.join('\n');
}

// Every "(" is closed, and closed after it opens.
bool bracketsPaired(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        // Each "(" raises the depth by one. A ")" at depth zero fails at once, so ")(" fails even
        // though its counts match.
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            return false;
    }
    // A bracket left open fails here: "((" ends at depth 2.
    return depth == 0;
}
} // namespace

// Runs the built orvelcal as a child process and checks only what it prints, where it writes and
// the status it exits with.
class TestOrvelcal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole outputs of the commands that print for people.
    void wholeOutput_data()
    {
        // arguments is the command line; expected is the whole standard output, byte for byte
        // after decoding.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date, English")
            << args("date 2024-07-16")
            << QStringLiteral("Orvel Date:      1 Daula   Yahyaiee 2027   Adam 445394\n"
                              "Solar Date:      26 Tir 1403\n"
                              "Gregorian Date:  Tuesday 16 July 2024\n"
                              "Hijri Date:      9 Muharram 1446\n"
                              "\n"
                              "First day of Orvelic Month\n"
                              "Dehva Raba feast (The Great feast) - Second day of Kersa\n"
                              "Minor Mbattal Day\n");
        // The same day as the first row, given by its Shamsi date. It must produce the same facts
        // in Farsi, with Persian digits.
        QTest::newRow("Shamsi date, Farsi")
            << args("date --shamsi 1403-04-26 --lang fa_IR")
            << QStringLiteral(
                   "تاریخ اورفل:   ۱ دولا   ح یحیی ۲۰۲۷   ح آدم ۴۴۵۳۹۴\n"
                   "تاریخ شمسی:    ۲۶ تیر ۱۴۰۳\n"
                   "تاریخ میلادی:  سه‌شنبه ۱۶ ژوئیهٔ ۲۰۲۴\n"
                   "تاریخ قمری:    ۹ محرم ۱۴۴۶\n"
                   "\n"
                   "اول ماه اورفل\n"
                   "دهوا ربا (عید بزرگ) - روز دوم كراصا\n"
                   "روز أمبطل سبک\n");
        // 30 Esfand exists in 1403, a leap year: 20 March 2025, a Thursday.
        QTest::newRow("last day of a leap year, Arabic")
            << args("date --lang ar --shamsi 1403-12-30")
            << QStringLiteral("التاريخ الاورفل:   ٣ قینا   ن یحیی ٢٠٢٧   ن آدم ٤٤٥٣٩٤\n"
                              "التاريخ الشمسية:   ٣٠ اسفند ١٤٠٣\n"
                              "التاريخ المیلادی:  الخميس ٢٠ آذار ٢٠٢٥\n"
                              "التاريخ الهجري:    ٢٠ رمضان ١٤٤٦\n");
        // Daula 2027 runs from Tuesday 16 July to 14 August 2024; no terminal, no highlight.
        QTest::newRow("month, Orvel, English")
            << args("month 2024-07-20")
            << QStringLiteral("   Daula  2027 / 445394\n"
                              "Su  Mo  Tu  We  Th  Fr  Sa\n"
                              "         1*  2*  3~  4~  5~\n"
                              " 6*  7*  8~  9~ 10~ 11~ 12~\n"
                              "13~ 14~ 15  16  17  18  19\n"
                              "20  21  22~ 23  24  25  26\n"
                              "27  28  29  30\n"
                              "\n"
                              "* Religious Holy Days\n"
                              "~ Minor Mbattal Day\n"
                              "\n"
                              "1 Daula   First day of Orvelic Month\n"
                              "          Dehva Raba feast (The Great feast) - Second day of Kersa\n"
                              "          Minor Mbattal Day\n"
                              "2 Daula   Dehva Raba feast - End of Kersa\n"
                              "          Minor Mbattal Day\n"
                              "3 Daula   Minor Mbattal Day\n"
                              "4 Daula   Minor Mbattal Day\n"
                              "5 Daula   Minor Mbattal Day\n"
                              "6 Daula   Dehva Sheshian feast - Day 1\n"
                              "          Major Mbattal Day\n"
                              "7 Daula   Dehva Sheshian feast - Day 2\n"
                              "          Major Mbattal Day\n"
                              "8 Daula   Minor Mbattal Day\n"
                              "9 Daula   Minor Mbattal Day\n"
                              "10 Daula  Minor Mbattal Day\n"
                              "11 Daula  Minor Mbattal Day\n"
                              "12 Daula  Minor Mbattal Day\n"
                              "13 Daula  Minor Mbattal Day\n"
                              "14 Daula  Minor Mbattal Day\n"
                              "22 Daula  Minor Mbattal Day\n");
        // Farvardin 1404 (21 March to 20 April 2025) in Farsi: Saturday at the left, no
        // occasion but the month start of Arqawa on 17 April (28 Farvardin). The lines of the
        // sheet start with a left-to-right mark (U+200E) and each weekday name and day number
        // is a left-to-right isolate (U+2066 ... U+2069): a bidirectional terminal keeps the
        // columns, a plain one shows what it showed without them.
        QTest::newRow("month, Shamsi, Farsi")
            << args("month 2025-04 --calendar shamsi --lang fa_IR")
            << QStringLiteral(
                   "\u200e       فروردین  ۱۴۰۴\n"
                   "\u200e \u2066ش\u2069   \u2066ج\u2069   \u2066پ\u2069   \u2066چ\u2069   "
                   "\u2066س\u2069   \u2066د\u2069   \u2066ی\u2069\n"
                   "\u200e \u2066۲\u2069   \u2066۱\u2069\n"
                   "\u200e \u2066۹\u2069   \u2066۸\u2069   \u2066۷\u2069   \u2066۶\u2069   "
                   "\u2066۵\u2069   \u2066۴\u2069   \u2066۳\u2069\n"
                   "\u200e\u2066۱۶\u2069  \u2066۱۵\u2069  \u2066۱۴\u2069  \u2066۱۳\u2069  "
                   "\u2066۱۲\u2069  \u2066۱۱\u2069  \u2066۱۰\u2069\n"
                   "\u200e\u2066۲۳\u2069  \u2066۲۲\u2069  \u2066۲۱\u2069  \u2066۲۰\u2069  "
                   "\u2066۱۹\u2069  \u2066۱۸\u2069  \u2066۱۷\u2069\n"
                   "\u200e\u2066۳۰\u2069  \u2066۲۹\u2069  \u2066۲۸\u2069+ \u2066۲۷\u2069  "
                   "\u2066۲۶\u2069  \u2066۲۵\u2069  \u2066۲۴\u2069\n"
                   "\u200e                        \u2066۳۱\u2069\n"
                   "\n"
                   "+ اول ماه اورفل\n"
                   "\n"
                   "۲۸ فروردین  اول ماه اورفل\n");
        // The worked examples of the Mulwasha rule.
        QTest::newRow("mulwasha, male, by position")
            << args("mulwasha --gender male --mother 2 --month 2 --time 6:00 --after")
            << QStringLiteral("Talea: bull\n\nAdam Zahrone  _Bar_  Sharat\n");
        // The mother and month names are matched regardless of letter case.
        QTest::newRow("mulwasha, female, names in any case, Farsi")
            << args("mulwasha --gender female --mother sharat --month ARIA --time 08:00 --after "
                    "--lang fa_IR")
            << QStringLiteral("طالع : خوشه گندم\n\nمدلل   پث  شارت\n");
        // The arguments are written out because the month value contains spaces. Two possible
        // names produce a choice list instead of one line.
        QTest::newRow("mulwasha, two names, Arabic")
            << QStringList{QStringLiteral("mulwasha"),    QStringLiteral("--gender"),
                           QStringLiteral("female"),      QStringLiteral("--mother"),
                           QStringLiteral("Narges"),      QStringLiteral("--month"),
                           QStringLiteral("panja day 3"), QStringLiteral("--time"),
                           QStringLiteral("18:00"),       QStringLiteral("--at"),
                           QStringLiteral("--lang"),      QStringLiteral("ar")}
            << QStringLiteral("طالع : سمك\n\nاختر واحدة:\nملیحه   پث  نرگس\nنرگس   پث  نرگس\n");
        // Ashorieh, which the catalog stores for the window's left-to-right paragraphs, written
        // as a reader reads it.
        QTest::newRow("date, Ashorieh, Farsi")
            << args("date 2024-12-13 --lang fa_IR")
            << QStringLiteral("تاریخ اورفل:   ۱ سرطانا   ح یحیی ۲۰۲۷   ح آدم ۴۴۵۳۹۴\n"
                              "تاریخ شمسی:    ۲۳ آذر ۱۴۰۳\n"
                              "تاریخ میلادی:  جمعه ۱۳ دسامبر ۲۰۲۴\n"
                              "تاریخ قمری:    ۱۱ جمادی‌الثانی ۱۴۴۶\n"
                              "\n"
                              "اول ماه اورفل\n"
                              "عاشوریه (ابوالهریس)\n");
        // The year's feasts in Arabic: the three that the catalog stores in display order come
        // out in logical order; the list keeps the holy-days screen's padding.
        QTest::newRow("occasions, feasts, Arabic")
            << args("occasions 2024 --kind feasts --lang ar")
            << QStringLiteral("٢٠٢٤/٠٣/١٣  بروانایا (البنجه) یوم اول \n"
                              "٢٠٢٤/٠٣/١٤  بروانایا (البنجه) یوم ثانی \n"
                              "٢٠٢٤/٠٣/١٥  بروانایا (البنجه) یوم ثالث \n"
                              "٢٠٢٤/٠٣/١٦  بروانایا (البنجه) یوم الرابع \n"
                              "٢٠٢٤/٠٣/١٧  بروانایا (البنجه) یوم الخامس \n"
                              "٢٠٢٤/٠٥/١٧  دهوا اد دیما (میلاد نبی یحیی) \n"
                              "٢٠٢٤/٠٧/١٥  کنشو زهلی - بداية كراصا \n"
                              "٢٠٢٤/٠٧/١٦  دهوا ربا (عید الکبیر) -  كراصا یوم ثانی \n"
                              "٢٠٢٤/٠٧/١٧  دهوا ربا - یوم الطلعه \n"
                              "٢٠٢٤/٠٧/٢١  عید شیشیان - یوم اول \n"
                              "٢٠٢٤/٠٧/٢٢  عید شیشیان - یوم ثانی \n"
                              "٢٠٢٤/١٠/١٤  احتفال فل \n"
                              "٢٠٢٤/١٠/٣١  دهوا حنینا (العید الصغیر) \n"
                              "٢٠٢٤/١٢/١٣  عاشوریه (ابوالهریس) \n");
        // The month name is given in lower case, without its dot.
        QTest::newRow("mulwasha, month without its dot")
            << args("mulwasha --gender male --mother Mahnash --month selmi --time 24:00 --at")
            << QStringLiteral("Talea: Fish\n\nBahram  _Bar_  Mahnash\n");
        // Every line ends with a space, padding that the expected text keeps.
        QTest::newRow("occasions of one kind")
            << args("occasions 2024 --kind major")
            << QStringLiteral("2024/03/08   Major Mbattal Day \n"
                              "2024/03/09   Major Mbattal Day \n"
                              "2024/03/10   Major Mbattal Day \n"
                              "2024/03/11   Major Mbattal Day \n"
                              "2024/03/12   Major Mbattal Day \n"
                              "2024/05/18   Major Mbattal Day \n"
                              "2024/07/21   Major Mbattal Day \n"
                              "2024/07/22   Major Mbattal Day \n");
        // next: matched in any language, the soonest first, dates from the day itself on.
        QTest::newRow("next, English")
            << args("next KENSHI --from 2024-07-15 --count 2")
            << QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa\n"
                              "  30 Gadia   Yahyaiee 2027   Adam 445393 | 25 Tir 1403 | Monday 15 "
                              "July 2024\n"
                              "  30 Gadia   Yahyaiee 2028   Adam 445394 | 24 Tir 1404 | Tuesday 15 "
                              "July 2025\n");
        // The name is typed in Arabic letters and must still match the catalog's spelling of it.
        QTest::newRow("next, Arabic name typed with Arabic letters")
            << QStringList{QStringLiteral("next"),    QStringLiteral("يوم الطلعة"),
                           QStringLiteral("--from"),  QStringLiteral("2024-07-18"),
                           QStringLiteral("--count"), QStringLiteral("1"),
                           QStringLiteral("--lang"),  QStringLiteral("ar")}
            << QStringLiteral("دهوا ربا - یوم الطلعه\n"
                              "  ٢ دولا   ن یحیی ٢٠٢٨   ن آدم ٤٤٥٣٩٥ | ٢٦ تیر ١٤٠٤ | الخميس ١٧ "
                              "تموز ٢٠٢٥\n");
    }
    void wholeOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Result r = orvelcal(arguments);
        // The error text is checked first, so a failing run shows its message before the status
        // mismatch.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.text(), expected);
    }

    // Without a command, or with options only, orvelcal shows today, as date would.
    void todayIsTheDefault()
    {
        // Each line is run as given and again as "date <today>" with the same options. Both runs
        // must give the same status and standard output.
        for (const QStringList& line :
             {QStringList(), args("today"), args("--lang ar"), args("today --json")}) {
            // Today is read before both runs and checked again after them, so a run that crosses
            // midnight is skipped instead of failing.
            const QDate today = QDate::currentDate();
            const Result r = orvelcal(line);
            QStringList asDate = line;
            // "today" is dropped wherever it appears, so "today --json" becomes "date <today>
            // --json" and "--lang ar" becomes "date <today> --lang ar".
            asDate.removeAll(QStringLiteral("today"));
            asDate.prepend(today.toString(Qt::ISODate));
            asDate.prepend(QStringLiteral("date"));
            const Result d = orvelcal(asDate);
            if (QDate::currentDate() != today)
                QSKIP("the date changed during the test; run it again");
            QCOMPARE(r.status, 0);
            QCOMPARE(r.out, d.out);
        }
    }

    // Today is highlighted (reverse video) on a terminal only: not in a pipe or a file, and not
    // when the user asked for no colour (NO_COLOR, no-color.org: any value but an empty one) or
    // the terminal cannot show it (TERM=dumb).
    void todayHighlightedOnATerminalOnly_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("terminal") << QStringList{QStringLiteral("TERM=xterm-256color")} << true;
        QTest::newRow("NO_COLOR") << QStringList{QStringLiteral("TERM=xterm-256color"),
                                                 QStringLiteral("NO_COLOR=1")}
                                  << false;
        QTest::newRow("NO_COLOR empty")
            << QStringList{QStringLiteral("TERM=xterm-256color"), QStringLiteral("NO_COLOR=")}
            << true;
        QTest::newRow("TERM=dumb") << QStringList{QStringLiteral("TERM=dumb")} << false;
    }
    void todayHighlightedOnATerminalOnly()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, highlighted);
        // The day is padded to two columns like a sheet cell, so the 5th becomes " 5".
        const QString today = QString::number(QDate::currentDate().day()).rightJustified(2);
        // QProcess connects standard output to a pipe, so this run never has a terminal and must
        // print no escape, whatever the settings.
        const Result piped = orvelcal(args("month --calendar greg"), {}, settings);
        QCOMPARE(piped.status, 0);
        QVERIFY(!piped.out.contains('\x1b'));
        // The skip comes after the pipe check, so a machine without script(1) still checks that
        // part.
        if (!QFile::exists(QStringLiteral("/usr/bin/script")))
            QSKIP("no /usr/bin/script to give orvelcal a terminal");
        // script(1) runs the command on a new pseudo-terminal and copies what it shows.
        const Result terminal =
            run(QStringLiteral("/usr/bin/script"),
                {QStringLiteral("-qec"),
                 QStringLiteral(ORVELCAL_PATH) + QStringLiteral(" month --calendar greg"),
                 QStringLiteral("/dev/null")},
                {}, settings);
        QCOMPARE(terminal.status, 0);
        const QString shown = terminal.text();
        // Exactly one reverse-video start is allowed, and none when highlighting is off. Only
        // today's cell may be marked.
        QCOMPARE(shown.count(QStringLiteral("\x1b[7m")), highlighted ? 1 : 0);
        if (highlighted)
            QVERIFY2(shown.contains(QStringLiteral("\x1b[7m") + today + QStringLiteral("\x1b[27m")),
                     qPrintable(shown));
        QString plain = shown;
        // The pseudo-terminal turns each "\n" into "\r\n". Once the two sequences and the carriage
        // returns are removed, what the terminal showed must equal the piped output.
        plain.remove(QStringLiteral("\x1b[7m")).remove(QStringLiteral("\x1b[27m")).remove(u'\r');
        QCOMPARE(plain, piped.text());
    }

    // Two ways of asking for the same thing give the same status, output and message: an
    // option's value after "=", and the language of the locale (LC_ALL, then LC_MESSAGES, then
    // LANG, the first that is not empty) when there is no --lang. The reference runs without
    // any of those variables.
    void sameOutput_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("reference");
        // Each row pairs the environment settings and the command line under test with a reference
        // line, which runs with no settings.
        const auto row = [](const char* name, QStringList settings, const char* line,
                            const char* reference) {
            QTest::newRow(name) << settings << args(line) << args(reference);
        };
        // --option=value for every option that takes a value.
        row("--lang=", {}, "date 2024-07-16 --lang=fa_IR", "date 2024-07-16 --lang fa_IR");
        // Options without a command mean today, so this form must match an explicit "today".
        row("without a command", {}, "--lang=ar --json", "today --lang ar --json");
        row("--calendar=", {}, "month 2024-03 --calendar=shamsi --lang=ar",
            "month 2024-03 --calendar shamsi --lang ar");
        row("--from= --to=", {}, "table --from=2024-03-10 --to=2024-03-20",
            "table --from 2024-03-10 --to 2024-03-20");
        row("--kind=", {}, "occasions 1403 --solar --kind=minor --json",
            "occasions 1403 --solar --kind minor --json");
        row("ics", {}, "ics 2024 --kind=feasts --lang=fa_IR",
            "ics 2024 --kind feasts --lang fa_IR");
        row("mulwasha", {},
            "mulwasha --gender=female --mother=sharat --month=ARIA --time=08:00 --after",
            "mulwasha --gender female --mother sharat --month ARIA --time 08:00 --after");
        // The language of the locale.
        row("LANG fa_IR.UTF-8", {QStringLiteral("LANG=fa_IR.UTF-8")}, "date 2024-12-13",
            "date 2024-12-13 --lang fa_IR");
        row("LANG fa", {QStringLiteral("LANG=fa")}, "month 2024-12 --json",
            "month 2024-12 --json --lang fa_IR");
        row("LANG ar_EG.UTF-8", {QStringLiteral("LANG=ar_EG.UTF-8")},
            "occasions 2024 --kind feasts", "occasions 2024 --kind feasts --lang ar");
        row("LANG ar, ics", {QStringLiteral("LANG=ar")}, "ics 2024 --kind major",
            "ics 2024 --kind major --lang ar");
        row("LC_ALL, mulwasha", {QStringLiteral("LC_ALL=fa_IR.UTF-8")},
            "mulwasha --gender male --mother 2 --month 2 --time 6:00 --after",
            "mulwasha --gender male --mother 2 --month 2 --time 6:00 --after --lang fa_IR");
        row("LC_MESSAGES before LANG",
            {QStringLiteral("LC_MESSAGES=ar_SA.UTF-8"), QStringLiteral("LANG=fa_IR.UTF-8")},
            "date 2024-07-16", "date 2024-07-16 --lang ar");
        row("LC_ALL before both",
            {QStringLiteral("LC_ALL=en_GB.UTF-8"), QStringLiteral("LC_MESSAGES=ar_SA.UTF-8"),
             QStringLiteral("LANG=fa_IR.UTF-8")},
            "date 2024-07-16", "date 2024-07-16");
        row("empty LC_ALL counts as unset",
            {QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="), QStringLiteral("LANG=ar")},
            "date 2024-07-16", "date 2024-07-16 --lang ar");
        // The C locale names no supported language, so the output stays English like the
        // reference.
        row("C locale", {QStringLiteral("LANG=C.UTF-8")}, "date 2024-07-16", "date 2024-07-16");
        row("another language", {QStringLiteral("LANG=de_DE.UTF-8")}, "date 2024-07-16",
            "date 2024-07-16");
        // Mapudungun's code starts with "ar" but is not Arabic.
        row("arn is not ar", {QStringLiteral("LANG=arn_CL.UTF-8")}, "date 2024-07-16",
            "date 2024-07-16");
        row("--lang wins", {QStringLiteral("LANG=fa_IR.UTF-8")}, "date 2024-07-16 --lang en_US",
            "date 2024-07-16");
        // table writes English keys whatever the locale asks for.
        row("table stays English", {QStringLiteral("LC_ALL=ar")},
            "table --from 2024-07-16 --to 2024-07-17", "table --from 2024-07-16 --to 2024-07-17");
        // An impossible date makes both runs fail, so the comparison covers the status and the
        // message of an error.
        row("messages stay English", {QStringLiteral("LANG=fa_IR.UTF-8")}, "date 2024-13-01",
            "date 2024-13-01");
    }
    void sameOutput()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, reference);
        const QDate today = QDate::currentDate();
        const Result r = orvelcal(arguments, {}, settings);
        const Result expected = orvelcal(reference);
        // The same midnight guard is needed here because some rows run without a date.
        if (QDate::currentDate() != today)
            QSKIP("the date changed during the test; run it again");
        QCOMPARE(r.status, expected.status);
        // Comparing standard error as well means a message does not depend on the option's form or
        // on the locale.
        QCOMPARE(r.err, expected.err);
        // This guards against both runs printing nothing with status 0, which would make the
        // comparison pass without testing anything.
        QVERIFY(!expected.out.isEmpty() || expected.status != 0);
        // The ics rows differ only in their DTSTAMP lines, so those lines are removed from both.
        QCOMPARE(withoutStamps(r.out), withoutStamps(expected.out));
    }

    // The days around the extra days of 2024 and the Shamsi new year 1403, checked by hand.
    void tableAroundTheExtraDays()
    {
        // The table is tab-separated with a header line. Its "items" column is empty on days
        // without an occasion.
        const Result r = orvelcal(args("table --from 2024-03-10 --to 2024-03-20"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.text(),
                 QStringLiteral(
                     "gregorian\tweekday\torvel_day\torvel_month\tyahya\tadam\tshamsi\tfirst_of_"
                     "month\titems\thijri\n"
                     "2024-03-10\tSun\t28\t12\t2026\t445393\t1402-12-20\t0\tMajor Mbattal "
                     "Day\t1445-08-29\n"
                     "2024-03-11\tMon\t29\t12\t2026\t445393\t1402-12-21\t0\tMajor Mbattal "
                     "Day\t1445-09-01\n"
                     "2024-03-12\tTue\t30\t12\t2026\t445393\t1402-12-22\t0\tMajor Mbattal "
                     "Day\t1445-09-02\n"
                     "2024-03-13\tWed\t1\t13\t2026\t445393\t1402-12-23\t0\tParwanaiia (Panja) "
                     "Feast - Day 1\t1445-09-03\n"
                     "2024-03-14\tThu\t2\t13\t2026\t445393\t1402-12-24\t0\tParwanaiia (Panja) "
                     "Feast - Day 2\t1445-09-04\n"
                     "2024-03-15\tFri\t3\t13\t2026\t445393\t1402-12-25\t0\tParwanaiia (Panja) "
                     "Feast - Day 3\t1445-09-05\n"
                     "2024-03-16\tSat\t4\t13\t2026\t445393\t1402-12-26\t0\tParwanaiia (Panja) "
                     "Feast - Day 4\t1445-09-06\n"
                     "2024-03-17\tSun\t5\t13\t2026\t445393\t1402-12-27\t0\tParwanaiia (Panja) "
                     "Feast - Day 5\t1445-09-07\n"
                     "2024-03-18\tMon\t1\t1\t2026\t445393\t1402-12-28\t1\tMinor Mbattal "
                     "Day\t1445-09-08\n"
                     "2024-03-19\tTue\t2\t1\t2026\t445393\t1402-12-29\t0\t\t1445-09-09\n"
                     "2024-03-20\tWed\t3\t1\t2026\t445393\t1403-01-01\t0\t\t1445-09-10\n"));
    }

    void tableJoinsTheItemsOfADay()
    {
        const Result r = orvelcal(args("table --from 2024-07-16 --to 2024-07-16"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.text().split(u'\n').at(1),
                 QStringLiteral("2024-07-16\tTue\t1\t5\t2027\t445394\t1403-04-26\t1\t"
                                "Dehva Raba feast (The Great feast) - Second day of Kersa | "
                                "Minor Mbattal Day\t1446-01-09"));
    }

    // The lunar month of 16 July 2024 (9 Muharram 1446 by the tabular rule: 1 Muharram is
    // Monday 8 July), and the same outputs with the window's stored adjustment of 1 day, which
    // moves the lunar dates and nothing else.
    void lunarCalendarAndItsAdjustment_data()
    {
        // A QSettings-style INI file written into the child's own configuration folder.
        QTest::addColumn<QByteArray>("store"); // the settings file; empty for none
        QTest::addColumn<int>("shift");
        QTest::newRow("no adjustment") << QByteArray() << 0;
        QTest::newRow("one day later") << QByteArray("[General]\nhijri_adjust=1\n") << 1;
        QTest::newRow("two days earlier") << QByteArray("[General]\nhijri_adjust=-2\n") << -2;
        // An out-of-range value such as 7 must leave the lunar dates where they would be with no
        // file.
        QTest::newRow("damaged value") << QByteArray("[General]\nhijri_adjust=7\n") << 0;
    }
    void lunarCalendarAndItsAdjustment()
    {
        QFETCH(QByteArray, store);
        QFETCH(int, shift);
        // A fresh folder for each row. Passing it through `settings` overrides the shared empty
        // one, because settings are applied last.
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(u"Orvel"_s));
        if (!store.isEmpty()) {
            QFile file(config.filePath(u"Orvel/Orvel Calendar.conf"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(store);
        }
        const QStringList env{u"XDG_CONFIG_HOME="_s + config.path()};
        // A shift of 1 moves 1 Muharram to 9 July, and the month then ends 29 days later on 7
        // August.
        const QDate firstOfMuharram = QDate(2024, 7, 8).addDays(shift);

        const Result month = orvelcal(args("month 2024-07-20 --calendar hijri --json"), {}, env);
        QCOMPARE(month.status, 0);
        const QJsonObject sheet = QJsonDocument::fromJson(month.out).object();
        QCOMPARE(sheet.value(u"calendar"_s).toString(), u"hijri"_s);
        QCOMPARE(sheet.value(u"title"_s).toString(), u"Muharram  1446"_s);
        QCOMPARE(sheet.value(u"first"_s).toString(), firstOfMuharram.toString(Qt::ISODate));
        QCOMPARE(sheet.value(u"last"_s).toString(),
                 firstOfMuharram.addDays(29).toString(Qt::ISODate));
        QCOMPARE(sheet.value(u"month"_s).toObject().value(u"days"_s).toInt(), 30);

        const Result day = orvelcal(args("date 2024-07-16 --json"), {}, env);
        const QJsonObject json = QJsonDocument::fromJson(day.out).object();
        // A month that starts later makes the same day's number smaller: a shift of 1 gives 8, and
        // -2 gives 11.
        QCOMPARE(json.value(u"hijri"_s).toObject().value(u"day"_s).toInt(), 9 - shift);
        QCOMPARE(json.value(u"shamsi"_s).toObject().value(u"date"_s).toString(), u"1403-04-26"_s);

        const Result table = orvelcal(args("table --from 2024-07-16 --to 2024-07-16"), {}, env);
        // The last column is the lunar date with a two-digit day: a shift of 1 gives "1446-01-08",
        // and -2 gives "1446-01-11".
        QVERIFY2(table.text().split(u'\n').at(1).endsWith(
                     u"\t1446-01-%1"_s.arg(9 - shift, 2, 10, QLatin1Char('0'))),
                 qPrintable(table.text()));

        // The Orvel sheet is the same whatever the adjustment.
        QCOMPARE(orvelcal(args("month 2024-07-20"), {}, env).out,
                 orvelcal(args("month 2024-07-20")).out);
    }

    void lunarSheetInFarsi()
    {
        const Result r = orvelcal(args("month 2024-07-20 --calendar hijri --lang fa_IR"));
        QCOMPARE(r.status, 0);
        const QStringList lines = r.text().split(u'\n');
        // The title holds the month name and the year in Persian digits.
        QVERIFY2(lines.at(0).contains(u"محرم  ۱۴۴۶"_s), qPrintable(lines.at(0)));
        // Saturday first at the left: 1 Muharram (Monday 8 July) is the third cell.
        QVERIFY2(lines.at(2).contains(u"\u2066\u06F1"_s), qPrintable(lines.at(2)));
    }

    // Before 19 July 622 there is no lunar month to show.
    void lunarSheetBeforeItsEra()
    {
        const Result r = orvelcal(args("month 0622-04-01 --calendar hijri"));
        // A date outside the calendar is refused with status 2 and nothing on standard output. The
        // message names the first date that is shown.
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(u"0622-07-19"_s), qPrintable(r.err));
        // The boundary itself is accepted.
        QCOMPARE(orvelcal(args("month 0622-07-19 --calendar hijri")).status, 0);
    }

    // The whole range of the calendar screens: one line per day, and a few anchors far apart.
    void tableOverTwoCenturies()
    {
        const Result r = orvelcal(args("table --from 1921-01-01 --to 2121-12-31"));
        QCOMPARE(r.status, 0);
        // SkipEmptyParts drops the empty piece after the final line break.
        const QStringList lines = r.text().split(u'\n', Qt::SkipEmptyParts);
        // This is one header line plus 201 years of days: 201 × 365 + 49 leap days = 73414 (1924
        // to 2120 every fourth year, without 2100).
        QCOMPARE(lines.size(), 1 + 73414);
        QCOMPARE(
            lines.at(1),
            QStringLiteral("1921-01-01\tSat\t24\t9\t1923\t445290\t1299-10-11\t0\t\t1339-04-20"));
        QVERIFY(lines.contains(
            QStringLiteral("2058-03-21\tThu\t12\t1\t2060\t445427\t1437-01-01\t0\t\t1480-09-26")));
        QCOMPARE(
            lines.last(),
            QStringLiteral("2121-12-31\tWed\t12\t11\t2124\t445491\t1500-10-10\t0\t\t1546-06-21"));
    }

    void occasionsOfASolarYearInFarsi()
    {
        const Result r = orvelcal(args("occasions 1403 --solar --lang fa_IR"));
        QCOMPARE(r.status, 0);
        const QStringList lines = r.text().split(u'\n', Qt::SkipEmptyParts);
        // 4 headers + 14 feasts + 12 month firsts + 24 minor + 8 major = 62 lines.
        QCOMPARE(lines.size(), 4 + 14 + 12 + 24 + 8);
        QCOMPARE(lines.first(), QStringLiteral("# feasts"));
        // "# feasts" is at 0 and its 14 lines take 1 to 14, so the firsts header is at 15.
        // Likewise 15 + 1 + 12 = 28 for minor and 28 + 1 + 24 = 53 for major.
        QCOMPARE(lines.indexOf(QStringLiteral("# firsts")), 15);
        QCOMPARE(lines.indexOf(QStringLiteral("# minor")), 28);
        QCOMPARE(lines.indexOf(QStringLiteral("# major")), 53);
        // Index 14 is the last feast, the fifth extra day, with the trailing space of the list
        // kept.
        QCOMPARE(lines.at(14), QStringLiteral("۱۴۰۳/۱۲/۲۷  پروانایا (پنجه) روز پنجم "));
    }

    // Every command that writes the names of occasions writes the catalog's display-order
    // Farsi and Arabic texts in logical order, in text and in JSON.
    void logicalOrderLeavesTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("catalog");
        // This is the form a reader sees, which the output must contain.
        const QString ashorieh = QStringLiteral("عاشوریه (ابوالهریس)");
        // This is the form the catalog stores, which the output must not contain.
        const QString ashoriehCatalog = QStringLiteral("(عاشوریه (ابوالهریس");
        QTest::newRow("date, Arabic, JSON")
            << args("date 2024-12-13 --lang ar --json") << ashorieh << ashoriehCatalog;
        QTest::newRow("month, Farsi")
            << args("month 2024-12 --lang fa_IR --calendar greg") << ashorieh << ashoriehCatalog;
        QTest::newRow("month, Arabic, JSON")
            << args("month 2024-12 --lang ar --calendar greg --json") << ashorieh
            << ashoriehCatalog;
        QTest::newRow("occasions, Farsi, JSON")
            << args("occasions 2024 --lang fa_IR --json") << QStringLiteral("دهوا حنینا (عید کوچک)")
            << QStringLiteral("(عید کوچک ) دهوا حنینا");
        QTest::newRow("occasions, Farsi")
            << args("occasions 1403 --solar --kind feasts --lang fa_IR")
            << QStringLiteral("دهوا اد دیما (میلاد حضرت یحیی)")
            << QStringLiteral("(دهوا اد دیما (میلاد حضرت یحیی");
        QTest::newRow("mulwasha, Farsi")
            << args("mulwasha --gender female --mother 13 --month 9 --time 18:00 --at --lang fa_IR")
            << QStringLiteral("یکی را انتخاب کن:") << QStringLiteral(":یکی را انتخاب کن");
    }
    void logicalOrderLeavesTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        QFETCH(QString, catalog);
        const Result r = orvelcal(arguments);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.text().contains(written), qPrintable(r.text()));
        // If the catalog's order came through, the brackets would stand the wrong way, so the
        // stored form must be absent.
        QVERIFY(!r.text().contains(catalog));
    }

    // The JSON documents read back with Qt's reader.
    void jsonOfADay()
    {
        const Result r = orvelcal(args("date 2024-03-15 --json --lang ar"));
        QCOMPARE(r.status, 0);
        const QJsonObject day = json(r);
        QCOMPARE(day.value(u"date").toString(), QStringLiteral("2024-03-15"));
        QCOMPARE(day.value(u"lang").toString(), QStringLiteral("ar"));
        // 15 March 2024 is the third of the five extra days, which form month 13.
        QCOMPARE(day.value(u"orvel").toObject().value(u"month").toInt(), 13);
        QCOMPARE(day.value(u"orvel").toObject().value(u"day").toInt(), 3);
        QCOMPARE(day.value(u"shamsi").toObject().value(u"date").toString(),
                 QStringLiteral("1402-12-25"));
        QCOMPARE(day.value(u"gregorian").toObject().value(u"weekday").toString(),
                 QStringLiteral("الجمعة"));
        const QJsonArray items = day.value(u"items").toArray();
        // Exactly one item: the feast, with no Mbattal day beside it.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value(u"kind").toString(), QStringLiteral("feasts"));
        QCOMPARE(items.at(0).toObject().value(u"text").toString(),
                 QStringLiteral("بروانایا (البنجه) یوم ثالث"));
    }

    void jsonOfAMonth()
    {
        const Result r = orvelcal(args("month 2024-12 --calendar greg --json"));
        QCOMPARE(r.status, 0);
        const QJsonObject month = json(r);
        QCOMPARE(month.value(u"calendar").toString(), QStringLiteral("greg"));
        QCOMPARE(month.value(u"first").toString(), QStringLiteral("2024-12-01"));
        QCOMPARE(month.value(u"last").toString(), QStringLiteral("2024-12-31"));
        QCOMPARE(month.value(u"title").toString(), QStringLiteral("December 2024"));
        const QJsonArray weeks = month.value(u"weeks").toArray();
        QCOMPARE(weeks.size(), 5); // Sunday 1 December to Saturday 4 January
        QCOMPARE(weeks.last().toArray().last().toObject().value(u"date").toString(),
                 QStringLiteral("2025-01-04"));
        // 13 December: Ashorieh and the month start of Sartana; 21 and 27: minor Mbattal days.
        QStringList days;
        // Occasions come in date order, and on 13 December the month start comes before the feast.
        for (const QJsonValue& occasion : month.value(u"occasions").toArray())
            days.append(occasion.toObject().value(u"date").toString() + u' ' +
                        occasion.toObject().value(u"kind").toString());
        QCOMPARE(
            days,
            (QStringList{QStringLiteral("2024-12-13 firsts"), QStringLiteral("2024-12-13 feasts"),
                         QStringLiteral("2024-12-21 minor"), QStringLiteral("2024-12-27 minor")}));
    }

    // In month --json the day of an occasion is a number, as in the weeks (the day in the
    // sheet's calendar, 1-5 for the extra days), and "dayText" names it as the list under the
    // sheet does.
    void jsonDayOfAnOccasion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("dayText");
        QTest::newRow("Gregorian")
            << args("month 2024-12 --calendar greg --json") << QStringLiteral("2024-12-13") << 13
            << QStringLiteral("13 December");
        QTest::newRow("Orvel extra day, Arabic")
            << args("month 2024-03-15 --json --lang ar") << QStringLiteral("2024-03-15") << 3
            << QStringLiteral("٣ پنجه");
        QTest::newRow("Shamsi, Farsi")
            << args("month 2025-04 --calendar shamsi --json --lang fa_IR")
            << QStringLiteral("2025-04-17") << 28 << QStringLiteral("۲۸ فروردین");
    }
    void jsonDayOfAnOccasion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, date);
        QFETCH(int, day);
        QFETCH(QString, dayText);
        const Result r = orvelcal(arguments);
        QCOMPARE(r.status, 0);
        const QJsonObject month = json(r);
        const QJsonArray occasions = month.value(u"occasions").toArray();
        QVERIFY(!occasions.isEmpty());
        bool found = false;
        for (const QJsonValue& value : occasions) {
            const QJsonObject occasion = value.toObject();
            // Every occasion, not only the one looked for, must have a numeric day and a string
            // dayText.
            QVERIFY(occasion.value(u"day").isDouble());
            QVERIFY(occasion.value(u"dayText").isString());
            if (occasion.value(u"date").toString() != date)
                continue;
            found = true;
            QCOMPARE(occasion.value(u"day").toInt(), day);
            QCOMPARE(occasion.value(u"dayText").toString(), dayText);
        }
        // This fails if no occasion falls on the row's date.
        QVERIFY(found);
        // The same number as the day's cell in the weeks.
        for (const QJsonValue& week : month.value(u"weeks").toArray()) {
            for (const QJsonValue& cell : week.toArray()) {
                if (cell.toObject().value(u"date").toString() == date)
                    QCOMPARE(cell.toObject().value(u"day").toInt(), day);
            }
        }
    }

    void jsonOfOccasions()
    {
        const Result r = orvelcal(args("occasions 1403 --solar --json --lang fa_IR"));
        QCOMPARE(r.status, 0);
        const QJsonObject document = json(r);
        QCOMPARE(document.value(u"year").toInt(), 1403);
        QCOMPARE(document.value(u"calendar").toString(), QStringLiteral("shamsi"));
        const QJsonArray occasions = document.value(u"occasions").toArray();
        // 14 + 12 + 24 + 8 = 58, the same counts as the text listing without its four headers.
        QCOMPARE(occasions.size(), 14 + 12 + 24 + 8);
        // By kind, then by date, as the text lists.
        QCOMPARE(occasions.first().toObject().value(u"kind").toString(), QStringLiteral("feasts"));
        QCOMPARE(occasions.last().toObject().value(u"kind").toString(), QStringLiteral("major"));
        // The list is sorted by kind and then by date, so index 13 is the last of the 14 feasts.
        const QJsonObject last = occasions.at(13).toObject();
        QCOMPARE(last.value(u"date").toString(), QStringLiteral("2025-03-17"));
        QCOMPARE(last.value(u"shamsi").toString(), QStringLiteral("1403-12-27"));
        QCOMPARE(last.value(u"text").toString(), QStringLiteral("پروانایا (پنجه) روز پنجم"));
        // "key" keeps the English catalog text whatever --lang is, while "text" is translated.
        QCOMPARE(last.value(u"key").toString(), QStringLiteral("Parwanaiia (Panja) Feast - Day 5"));
        const Result one = orvelcal(args("occasions 2024 --json --kind firsts"));
        // A Gregorian year has 12 Orvel month starts.
        QCOMPARE(json(one).value(u"occasions").toArray().size(), 12);
    }

    // next --json: the matches with their dates as date --json writes a day, without items.
    void jsonOfNext()
    {
        const Result r =
            orvelcal(args("next dehva --from 2024-07-17 --count 2 --json --lang fa_IR"));
        QCOMPARE(r.status, 0);
        const QJsonObject document = json(r);
        QCOMPARE(document.value(u"from").toString(), QStringLiteral("2024-07-17"));
        // The language is echoed as the code that --lang takes.
        QCOMPARE(document.value(u"lang").toString(), LangCode::faIR);
        const QJsonArray list = document.value(u"occasions").toArray();
        QStringList keys;
        for (const QJsonValue& v : list)
            keys.append(v.toObject().value(u"key").toString());
        // The end of Kersa falls on the first day itself, so it comes first.
        QCOMPARE(keys.first(), QStringLiteral("Dehva Raba feast - End of Kersa"));
        QVERIFY(keys.contains(
            QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa")));
        // --count 2 gives two dates for each matching occasion.
        const QJsonArray dates = list.first().toObject().value(u"dates").toArray();
        QCOMPARE(dates.size(), 2);
        const QJsonObject day = dates.at(1).toObject();
        QCOMPARE(day.value(u"date").toString(), QStringLiteral("2025-07-17"));
        QCOMPARE(day.value(u"shamsi").toObject().value(u"date").toString(),
                 QStringLiteral("1404-04-26"));
        QCOMPARE(day.value(u"orvel").toObject().value(u"yahyaYear").toInt(), 2028);
        QVERIFY(!day.contains(u"items"));
        const Result asDate = orvelcal(args("date 2025-07-17 --json --lang fa_IR"));
        QJsonObject expected = json(asDate);
        expected.remove(QStringLiteral("items"));
        // Apart from the items, each date of next must equal date --json for that day in the same
        // language.
        QCOMPARE(day, expected);
    }

    // The file read by Debian's python3-icalendar (Debian's own interpreter: another python3
    // earlier on the PATH may lack the package): the calendar properties, one event per
    // occurrence on the right date with the texts of the language intact after unfolding and
    // unescaping, short lines, CRLF only.
    void icsReadByAnIndependentParser_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        // The expected number of events of each kind, indexed by int(OccasionKind). It is also
        // used to choose the kinds asked of the engine.
        QTest::addColumn<QList<int>>("counts");
        // --remind and the alarm's expected offset from the event's start, in seconds.
        QTest::addColumn<QString>("remind");
        QTest::addColumn<int>("triggerSeconds");
        // 14 feasts, 12 month firsts, 24 minor and 8 major days, as in a whole year.
        const QList<int> usual{14, 12, 24, 8};
        // An empty kind adds no --kind option; the Arabic row asks for "all" explicitly and
        // expects the same counts.
        QTest::newRow("2024 en") << 2024 << false << LangCode::enUS << QString() << usual
                                 << QString() << 0;
        QTest::newRow("2024 fa") << 2024 << false << LangCode::faIR << QString() << usual
                                 << QString() << 0;
        QTest::newRow("2024 ar") << 2024 << false << LangCode::ar << QStringLiteral("all") << usual
                                 << QString() << 0;
        QTest::newRow("1403 fa") << 1403 << true << LangCode::faIR << QString() << usual
                                 << QString() << 0;
        QTest::newRow("1403 ar minor") << 1403 << true << LangCode::ar << QStringLiteral("minor")
                                       << QList<int>{0, 0, 24, 0} << QString() << 0;
        // A single kind in another year, where the feasts number 15.
        QTest::newRow("1952 en feasts")
            << 1952 << false << LangCode::enUS << QStringLiteral("feasts")
            << QList<int>{15, 0, 0, 0} << QString() << 0;
        // Alarms: the evening before by default, late at night, at midnight (a whole day ahead),
        // typed with Persian digits.
        QTest::newRow("2024 en remind 18:00") << 2024 << false << LangCode::enUS << QString()
                                              << usual << QStringLiteral("18:00") << -6 * 3600;
        // 23:45 the evening before is 15 minutes ahead of midnight.
        QTest::newRow("2024 fa remind 23:45")
            << 2024 << false << LangCode::faIR << QStringLiteral("feasts")
            << QList<int>{14, 0, 0, 0} << QStringLiteral("23:45") << -15 * 60;
        QTest::newRow("1403 ar remind 00:00") << 1403 << true << LangCode::ar << QString() << usual
                                              << QStringLiteral("00:00") << -24 * 3600;
        // 07:30 the day before is 16 h 30 min ahead of midnight.
        QTest::newRow("2024 fa remind Persian 07:30")
            << 2024 << false << LangCode::faIR << QStringLiteral("major") << QList<int>{0, 0, 0, 8}
            << QStringLiteral("۰۷:۳۰") << -(16 * 3600 + 30 * 60);
    }
    void icsReadByAnIndependentParser()
    {
        QFETCH(int, year);
        QFETCH(bool, solar);
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QList<int>, counts);
        QFETCH(QString, remind);
        QFETCH(int, triggerSeconds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("year.ics"));
        // The file goes to a path inside the temporary folder, so the run's standard output must
        // stay empty.
        QStringList line{QStringLiteral("ics"),    QString::number(year),
                         QStringLiteral("--lang"), code,
                         QStringLiteral("-o"),     path};
        if (solar)
            line.append(QStringLiteral("--solar"));
        if (!kind.isEmpty())
            line << QStringLiteral("--kind") << kind;
        if (!remind.isEmpty())
            line << QStringLiteral("--remind") << remind;
        const Result r = orvelcal(line);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray()); // the file went to -o

        // By the source folder's absolute path: QFINDTESTDATA goes by __FILE__, which a compiler
        // cache may have made relative to another folder.
        const QString script = QStringLiteral(ORVEL_CLI_TEST_DIR "/ics_check.py");
        QVERIFY(!script.isEmpty());
        // The helper script reads the file and prints its findings as JSON, which json() then
        // parses.
        const Result parsed = run(QStringLiteral("/usr/bin/python3"), {script, path});
        // A non-zero status usually means the parser library is missing. The message says so and
        // adds the script's standard error.
        QVERIFY2(parsed.status == 0,
                 qPrintable(QStringLiteral("python3-icalendar could not read the file "
                                           "(is it installed? tools/install-deps.sh): ") +
                            parsed.err));
        const QJsonObject file = json(parsed);
        QCOMPARE(file.value(u"version").toString(), QStringLiteral("2.0"));
        QCOMPARE(file.value(u"prodid").toString(), IcalWriter::prodId);
        QCOMPARE(file.value(u"calscale").toString(), QStringLiteral("GREGORIAN"));
        // No METHOD: PUBLISH would need an ORGANIZER, and a file to import is no message.
        QCOMPARE(file.value(u"method").toString(), QString());
        QCOMPARE(file.value(u"errors").toArray(), QJsonArray());
        QVERIFY(file.value(u"crlfOnly").toBool());
        // 75 octets is the iCalendar limit on a content line before folding.
        QVERIFY(file.value(u"maxOctets").toInt() <= 75);

        // What the file should hold, from the engine.
        QList<OccasionKind> kinds;
        // Only the kinds with a non-zero expected count are passed to the engine, so the reference
        // calendar holds the same selection as the exported file.
        for (OccasionKind k : kAllOccasionKinds) {
            if (counts.at(int(k)) > 0)
                kinds.append(k);
        }
        const IcalCalendar expected = YearCalendarExport::build(year, solar, kinds, code);
        QCOMPARE(file.value(u"name").toString(), expected.name);
        QCOMPARE(file.value(u"description").toString(), expected.description);
        const QJsonArray events = file.value(u"events").toArray();
        // The events are compared pairwise by index, so the file must keep the engine's order as
        // well as its count.
        QCOMPARE(events.size(), expected.events.size());
        QList<int> perKind{0, 0, 0, 0};
        QSet<QString> uids;
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QJsonObject event = events.at(i).toObject();
            const IcalEvent& want = expected.events.at(i);
            QCOMPARE(event.value(u"uid").toString(), want.uid);
            uids.insert(want.uid);
            QCOMPARE(event.value(u"start").toString(), want.date.toString(Qt::ISODate));
            // An all-day event ends at the start of the next day, since iCalendar's DTEND is
            // exclusive.
            QCOMPARE(event.value(u"end").toString(), want.date.addDays(1).toString(Qt::ISODate));
            QVERIFY(event.value(u"startIsDate").toBool());
            QVERIFY(event.value(u"stampUtc").toBool());
            QCOMPARE(event.value(u"summary").toString(), want.summary);
            // As a right-to-left calendar program reads them: brackets open before they close.
            for (const QString& text :
                 {event.value(u"summary").toString(), event.value(u"description").toString(),
                  event.value(u"categories").toArray().at(0).toString()})
                QVERIFY2(bracketsPaired(text), qPrintable(text));
            QCOMPARE(event.value(u"categories").toArray(), QJsonArray{want.category});
            // A JSON null turns into an empty string here, so this line compares the text. The
            // next line separates a missing description from an empty one.
            QCOMPARE(event.value(u"description").toVariant().toString(),
                     want.description.value_or(QString()));
            QCOMPARE(event.value(u"description").isNull(), !want.description.has_value());
            QCOMPARE(event.value(u"transp").toString(), QStringLiteral("TRANSPARENT"));
            // Each occurrence is its own event, so no event may carry a recurrence rule.
            QCOMPARE(event.value(u"rrule").toBool(), false);
            QCOMPARE(event.value(u"errors").toArray(), QJsonArray());
            const QJsonArray alarms = event.value(u"alarms").toArray();
            if (remind.isEmpty()) {
                QCOMPARE(alarms.size(), 0);
            } else {
                QCOMPARE(alarms.size(), 1);
                const QJsonObject alarm = alarms.first().toObject();
                QCOMPARE(alarm.value(u"action").toString(), QStringLiteral("DISPLAY"));
                QCOMPARE(alarm.value(u"related").toString(), QStringLiteral("START"));
                QCOMPARE(alarm.value(u"triggerSeconds").toDouble(), double(triggerSeconds));
                QCOMPARE(alarm.value(u"errors").toArray(), QJsonArray());
                // "Tomorrow: NAME" in the file's language, NAME being the event's summary.
                const QString text = alarm.value(u"description").toString();
                // The summary is simplified because the alarm text ends with its words, with
                // whitespace runs and ends collapsed.
                QVERIFY2(text.endsWith(want.summary.simplified()), qPrintable(text));
                // Any code other than en_US and fa_IR is expected to be Arabic.
                const QString tomorrow = code == LangCode::enUS   ? QStringLiteral("Tomorrow: ")
                                         : code == LangCode::faIR ? QStringLiteral("فردا: ")
                                                                  : QStringLiteral("غدًا: ");
                QVERIFY2(text.startsWith(tomorrow), qPrintable(text));
            }
            for (OccasionKind k : kAllOccasionKinds) {
                // An event counts towards a kind when "-name-" for that kind appears inside its
                // UID.
                if (want.uid.contains(u'-' + occasionKindName(k) + u'-'))
                    ++perKind[int(k)];
            }
            // Every event date must lie inside the year asked for: a Shamsi year when --solar is
            // given, and a Gregorian year otherwise.
            if (solar) {
                // Every date inside the Shamsi year.
                QCOMPARE(JalaliDate::fromGregorian(want.date)->year, year);
            } else {
                QCOMPARE(want.date.year(), year);
            }
        }
        QCOMPARE(perKind, counts);
        // If any UID repeated, the set would be smaller than the event list.
        QCOMPARE(uids.size(), events.size());
    }

    // Standard output, -o - and -o FILE give the same file; a second export replaces the file.
    void icsDestinations()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("feasts.ics"));
        const Result toStdout = orvelcal(args("ics 2024 --kind feasts"));
        const Result dash = orvelcal(args("ics 2024 --kind feasts -o -"));
        // The first export writes all kinds of 2023, a larger file. The second must replace it
        // whole, or the comparison below would find its leftovers.
        QCOMPARE(
            orvelcal({QStringLiteral("ics"), QStringLiteral("2023"), QStringLiteral("-o"), path})
                .status,
            0);
        QCOMPARE(orvelcal({QStringLiteral("ics"), QStringLiteral("2024"), QStringLiteral("--kind"),
                           QStringLiteral("feasts"), QStringLiteral("-o"), path})
                     .status,
                 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(toStdout.out.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(withoutStamps(dash.out), withoutStamps(toStdout.out));
        QCOMPARE(withoutStamps(file.readAll()), withoutStamps(toStdout.out));
        // Only the exported file is in the folder, with nothing left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("feasts.ics")});
        // --remind adds the alarms and nothing else: without them the file is the same.
        const Result reminded = orvelcal(args("ics 2024 --kind feasts --remind 18:00"));
        QCOMPARE(reminded.status, 0);
        QByteArray stripped = withoutStamps(reminded.out);
        qsizetype at;
        // Each alarm block is removed from BEGIN through the end of its "END:VALARM\r\n", which is
        // 12 bytes long. With BEGIN at 100 and END at 300, that removes 212 bytes.
        while ((at = stripped.indexOf("BEGIN:VALARM\r\n")) >= 0)
            stripped.remove(at, stripped.indexOf("END:VALARM\r\n", at) + 12 - at);
        QCOMPARE(stripped, withoutStamps(toStdout.out));
        // One alarm per event.
        QCOMPARE(reminded.out.count("BEGIN:VALARM"), toStdout.out.count("BEGIN:VEVENT"));
    }

    // "-o" onto a descriptor of the process writes through it as the shell opened it, so a
    // calendar sent to /dev/stdout of a log opened with ">>" is appended. /dev/stdout led to the
    // log's path and the log was replaced as a file: its earlier lines were gone, with exit 0.
    void icsWritesThroughDescriptors_data()
    {
        // A row's script gets orvelcal as $0 and runs in a folder where "log" already holds one
        // line.
        QTest::addColumn<QString>("script"); // run where "log" holds one line
        QTest::addColumn<bool>("appended");
        const auto row = [](const char* name, const char* script, bool appended) {
            QTest::newRow(name) << QString::fromUtf8(script) << appended;
        };
        row("/dev/stdout, appending", "\"$0\" ics 2024 --kind feasts -o /dev/stdout >>log", true);
        row("/dev/fd/1, appending", "\"$0\" ics 2024 --kind feasts -o /dev/fd/1 >>log", true);
        row("/proc/self/fd/1, appending", "\"$0\" ics 2024 --kind feasts -o /proc/self/fd/1 >>log",
            true);
        // Descriptor 3 is opened for appending, so a descriptor other than standard output must be
        // written through too.
        row("another descriptor", "\"$0\" ics 2024 --kind feasts -o /dev/fd/3 3>>log", true);
        // After the run, test -L checks that out.ics is still a link and was not replaced by a
        // file.
        row("a link to /dev/stdout",
            "ln -s /dev/stdout out.ics && \"$0\" ics 2024 --kind feasts -o out.ics >>log && "
            "test -L out.ics",
            true);
        // The shell's ">" empties the log before orvelcal starts, so only the calendar is
        // expected.
        row("/dev/stdout, truncating", "\"$0\" ics 2024 --kind feasts -o /dev/stdout >log", false);
        // cat appends from the pipe in the background. wait lets it finish before the log is read.
        row("a named pipe",
            "mkfifo pipe && { cat pipe >>log & } && \"$0\" ics 2024 --kind feasts -o pipe && wait",
            true);
    }
    void icsWritesThroughDescriptors()
    {
        QFETCH(QString, script);
        QFETCH(bool, appended);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("log"));
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier line\n");
        }
        const Result r = shell(script, dir.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The calendar is produced separately as the reference, and the stamps are removed on both
        // sides.
        const QByteArray calendar = orvelcal(args("ics 2024 --kind feasts")).out;
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR"));
        const QByteArray expected =
            (appended ? QByteArray("an earlier line\n") : QByteArray()) + withoutStamps(calendar);
        QCOMPARE(withoutStamps(readAll(log)), expected);
    }

    // Only a regular file is replaced, whole, and it keeps its mode and owner (as root a 444
    // file became 644 and root's). A link to a file stays a link; the file it names is replaced.
    // Each mode in every run, as root too: a private 0600 file must not gain read bits.
    void icsReplacesAFileKeepingModeAndOwner_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::newRow("private 0600") << 0600u;
        QTest::newRow("group-readable 0640") << 0640u;
        // Root may write a read-only file, as the shell's ">" lets it; others are refused.
        QTest::newRow("read-only 0444") << 0444u;
    }
    void icsReplacesAFileKeepingModeAndOwner()
    {
        QFETCH(uint, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("year.ics"));
        // The POSIX calls below need the path in the file system's encoding.
        const QByteArray native = QFile::encodeName(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\n");
        }
        const bool root = ::geteuid() == 0;
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        // Ownership moves to nobody, so a replacement made as root must keep that owner rather
        // than taking root's.
        if (root)
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0); // nobody
        struct stat before;
        QCOMPARE(::stat(native.constData(), &before), 0);

        // Without the owner's write bit, a user other than root is refused with status 1, and the
        // file keeps its old content.
        if (!root && !(mode & 0200)) {
            const Result r = orvelcal(
                {QStringLiteral("ics"), QStringLiteral("2024"), QStringLiteral("-o"), path});
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains(QStringLiteral("Permission denied")), qPrintable(r.err));
            QCOMPARE(readAll(path), QByteArray("old\n"));
            return;
        }
        const QString link = dir.filePath(QStringLiteral("link.ics"));
        QVERIFY(QFile::link(path, link));
        // The export is run once by the path and once by the link. Both must update the same file
        // in place of its content.
        for (const QString& target : {path, link}) {
            const Result r = orvelcal(
                {QStringLiteral("ics"), QStringLiteral("2024"), QStringLiteral("-o"), target});
            QCOMPARE(r.err, QString());
            QCOMPARE(r.status, 0);
            struct stat after;
            // stat follows the path, not the link, so it checks the file that was written.
            QCOMPARE(::stat(native.constData(), &after), 0);
            QCOMPARE(uint(after.st_mode & 07777), mode);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            QVERIFY(readAll(path).startsWith("BEGIN:VCALENDAR"));
            QVERIFY(QFileInfo(link).isSymLink());
        }
        // Nothing else is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }

    // A file name is bytes: one that is not UTF-8 is used as given. It was written to a file
    // named with U+FFFD instead, with exit 0.
    void icsFileNameIsBytes()
    {
        QTemporaryDir dir;
        const Result r =
            shell(QStringLiteral("\"$0\" ics 2024 --kind feasts -o $'\\xff'cal.ics"), dir.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The only file in the folder has the name as given (QDir cannot show such a name).
        const QByteArray name = QFile::encodeName(dir.path()) + "/\xff"
                                                                "cal.ics";
        QCOMPARE(::access(name.constData(), F_OK), 0);
        // ls -A also counts hidden entries, so the folder holds that one file and nothing else.
        QCOMPARE(shell(QStringLiteral("ls -A | wc -l"), dir.path()).out.trimmed(), "1");
        // The folder is now empty, so the next export names a subfolder that does not exist, and
        // must fail with status 1.
        QCOMPARE(::unlink(name.constData()), 0);
        // A message shows the byte as the byte it is, on one line.
        const Result missing =
            shell(QStringLiteral("\"$0\" ics 2024 -o $'\\xff'/x.ics"), dir.path());
        QCOMPARE(missing.status, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("'\\xFF/x.ics'")), qPrintable(missing.err));
    }

    // A write that fails part way (a full disk; here a file-size limit) leaves the old file
    // whole, and no half-written file beside it.
    void failedReplacementKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("year.ics"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\n");
        }
        // The calendar of a year is some 60 kB; the limit is 8 kB.
        const Result r =
            shell(QStringLiteral("ulimit -f 8; \"$0\" ics 2024 -o year.ics"), dir.path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("cannot write 'year.ics': File too large")),
                 qPrintable(r.err));
        QCOMPARE(readAll(path), QByteArray("old\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Each bad argument: status 2, one line on standard error naming it with a hint, nothing on
    // standard output.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList arguments, const char* message) {
            QTest::newRow(name) << arguments << QString::fromUtf8(message);
        };
        // Each row's message is a fragment that must appear in the single error line.
        row("unknown command", args("export"),
            "orvelcal: unknown command 'export' (try orvelcal --help)");
        row("unknown help topic", args("help export"), "orvelcal: help: unknown command 'export'");
        row("impossible date", args("table --from 2023-02-29 --to 2023-03-01"),
            "orvelcal: table: --from '2023-02-29': no such date (see orvelcal table --help)");
        row("badly written date", args("table --from 2023-3-1 --to 2023-03-01"),
            "--from '2023-3-1': expected a date written YYYY-MM-DD");
        row("from after to", args("table --from 2024-03-02 --to 2024-03-01"),
            "--from 2024-03-02 is after --to 2024-03-01");
        row("missing option", args("table --from 2024-03-02"), "missing option --to");
        row("option without value", args("table --from 2024-03-02 --to"),
            "option --to needs a value");
        row("option as value", args("table --from --to 2024-03-02"), "option --from needs a value");
        row("option twice", args("occasions 2024 --lang ar --lang fa_IR"),
            "option --lang is given twice");
        row("unknown option", args("table --from 2024-03-02 --to 2024-03-03 --csv"),
            "unknown option '--csv'");
        // --option=value: the value may be empty or odd, the option must exist and take one.
        row("unknown option with a value",
            args("table --from=2024-03-02 --to=2024-03-03 --csv=tab"),
            "unknown option '--csv=tab'");
        row("flag with a value", args("month --json=yes"), "option --json takes no value");
        row("given twice, two forms", args("occasions 2024 --lang=ar --lang fa_IR"),
            "option --lang is given twice");
        row("empty value after =", args("occasions 2024 --lang="),
            "--lang '': expected en_US, fa_IR or ar");
        row("value that looks like an option", args("table --from=--to --to 2024-03-03"),
            "--from '--to': expected a date written YYYY-MM-DD");
        row("short option with =", args("ics 2024 -o=feasts.ics"),
            "unknown option '-o=feasts.ics'");
        row("line break after =",
            QStringList{QStringLiteral("date"), QStringLiteral("2024-01-01"),
                        QStringLiteral("--lang=fa\nIR")},
            "--lang 'fa\\nIR': expected en_US, fa_IR or ar");
        // Because --version comes with other arguments, it is read as an option of today, which
        // does not know it.
        row("--version with other arguments", args("--version --json"),
            "orvelcal: today: unknown option '--version'");
        row("before the supported range", args("date 0600-01-01"),
            "'0600-01-01': outside the supported dates 0622-03-22 to 3799-03-19");
        row("after the supported range", args("table --from 2024-01-01 --to 9999-12-31"),
            "--to '9999-12-31': outside the supported dates");
        row("Gregorian year too early", args("occasions 1920"),
            "year '1920': expected a Gregorian year from 1921 to 2121");
        row("Solar year too late", args("ics 1501 --solar"),
            "year '1501': expected a Solar Hijri year from 1300 to 1500");
        row("year not a number", args("occasions 20x4"), "year '20x4'");
        // Persian digits are refused for a year, though --remind accepts them for a time.
        row("year in Persian digits", args("occasions ۲۰۲۴"), "year '۲۰۲۴'");
        row("missing year", args("ics --solar"), "orvelcal: ics: missing YEAR");
        row("unknown language", args("occasions 2024 --lang fa"),
            "--lang 'fa': expected en_US, fa_IR or ar");
        row("unknown kind", args("occasions 2024 --kind all"),
            "--kind 'all': expected feasts, firsts, minor or major");
        row("unknown kind for ics", args("ics 2024 --kind feast"),
            "--kind 'feast': expected feasts, firsts, minor, major or all");
        row("extra argument", args("date 2024-01-01 2024-01-02"),
            "unexpected argument '2024-01-02'");
        row("date missing", args("date --json"), "missing the date YYYY-MM-DD");
        row("no such Shamsi date", args("date --shamsi 1402-12-30"),
            "'1402-12-30': no such Shamsi date");
        row("Shamsi month 13", args("date --shamsi 1402-13-01"),
            "'1402-13-01': no such Shamsi date");
        row("Shamsi year of the converter", args("date --shamsi 1299-12-29"),
            "'1299-12-29': expected a Solar Hijri year from 1300 to 1500");
        row("no such month", args("month 2024-13"), "'2024-13': no such month");
        row("badly written month", args("month 2024-1"),
            "'2024-1': expected a month written YYYY-MM or a date written YYYY-MM-DD");
        row("unknown calendar", args("month --calendar jalali"),
            "--calendar 'jalali': expected orvel, greg, shamsi or hijri");
        row("gender", args("mulwasha --gender boy --mother 1 --month 1 --time 6:00 --at"),
            "--gender 'boy': expected female or male");
        row("mother", args("mulwasha --gender male --mother Eve --month 1 --time 6:00 --at"),
            "--mother 'Eve': expected a name of the list or a number from 1 to 13");
        row("month 18", args("mulwasha --gender male --mother 1 --month 18 --time 6:00 --at"),
            "--month '18': expected a name of the list or a number from 1 to 17");
        row("odd hour", args("mulwasha --gender male --mother 1 --month 1 --time 7:00 --at"),
            "--time '7:00': expected an even hour written HH:00, from 2:00 to 24:00");
        row("hour with minutes",
            args("mulwasha --gender male --mother 1 --month 1 --time 6:30 --at"), "--time '6:30'");
        row("at and after",
            args("mulwasha --gender male --mother 1 --month 1 --time 6:00 --at --after"),
            "--at and --after exclude each other");
        row("neither at nor after", args("mulwasha --gender male --mother 1 --month 1 --time 6:00"),
            "missing --at or --after");
        row("empty file name",
            QStringList{QStringLiteral("ics"), QStringLiteral("2024"), QStringLiteral("-o"),
                        QString()},
            "-o '': expected a file name");

        // The four classes of fault a hostile reading found. A line break inside an argument
        // is escaped, not echoed: the message stays one line.
        row("line break inside",
            QStringList{QStringLiteral("date"), QStringLiteral("2024-01\n-01")},
            "'2024-01\\n-01': expected a date written YYYY-MM-DD");
        // A trailing line break is not ignored.
        row("trailing line break in a date",
            QStringList{QStringLiteral("date"), QStringLiteral("2024-01-01\n")},
            "'2024-01-01\\n': expected a date written YYYY-MM-DD");
        row("trailing line break in a language",
            QStringList{QStringLiteral("today"), QStringLiteral("--lang"), QStringLiteral("ar\n")},
            "--lang 'ar\\n': expected en_US, fa_IR or ar");
        row("trailing line break in a kind",
            QStringList{QStringLiteral("occasions"), QStringLiteral("2024"),
                        QStringLiteral("--kind"), QStringLiteral("major\n")},
            "--kind 'major\\n'");
        row("trailing line break in a year",
            QStringList{QStringLiteral("occasions"), QStringLiteral("2024\n")}, "year '2024\\n'");
        // Options an application object would take for itself reach the parser: they are
        // unknown here, and the word after them is not lost.
        row("-platform", args("occasions 2024 -platform offscreen"), "unknown option '-platform'");
        row("-style", args("table --from 2024-01-01 --to 2024-01-02 -style fusion"),
            "unknown option '-style'");
        row("-reverse", args("today -reverse"), "unknown option '-reverse'");
        row("-qmljsdebugger", args("date 2024-01-01 -qmljsdebugger=port:1234"),
            "unknown option '-qmljsdebugger=port:1234'");
        row("-session", args("occasions -session x 2024"), "unknown option '-session'");
        // Terminal escapes and direction overrides are shown as code points, long arguments cut.
        row("escape sequence", QStringList{QStringLiteral("date"), QStringLiteral("\x1b[2J\u202e")},
            "'\\u{001b}[2J\\u{202e}': expected a date");
        // A 5000-digit argument is cut short, with "..." after the part that is kept.
        row("very long argument", QStringList{QStringLiteral("date"), QString(5000, u'9')},
            "'9999999999999999999999999999999999999999...': expected a date written YYYY-MM-DD");
        // A number too large for any integer must still be refused as a year, echoing its leading
        // digits.
        row("huge number", args("occasions 99999999999999999999999"), "year '9999999999999999");
        row("remind hour 24", args("ics 2024 --remind 24:00"), "--remind '24:00': expected a time");
        row("remind minute 60", args("ics 2024 --remind 18:60"), "--remind '18:60'");
        row("remind no minutes", args("ics 2024 --remind 18"), "--remind '18'");
        row("remind seconds", args("ics 2024 --remind 18:00:00"), "--remind '18:00:00'");
        row("next without a name", args("next"), "missing the NAME");
        row("next matching nothing", args("next nowruz"), "no occasion's name contains 'nowruz'");
        row("next blank name", QStringList{QStringLiteral("next"), QStringLiteral(" ")},
            "expected part of an occasion's name");
        row("next count 0", args("next kenshi --count 0"),
            "--count '0': the count must be positive");
        row("next count -1", args("next kenshi --count -1"),
            "--count '-1': the count must be positive");
        row("next past the last dates", args("next dehva --from 3799-03-14"),
            "no dates remain of an occasion whose name contains 'dehva': the supported dates end "
            "on 3799-03-19");
        // An option's value is the next argument, "-h" too; only the command's own options
        // stand for a missing value.
        row("-h as a value",
            args("mulwasha --gender female --mother 1 --month -h --time 10:00 --at"),
            "--month '-h': expected a name of the list");
        row("an unknown option as a value", args("date 2024-07-16 --lang --jsn"),
            "--lang '--jsn': expected en_US, fa_IR or ar");
        // 101 is refused, so a count of 100 or less is allowed.
        row("next count 101", args("next kenshi --count 101"), "--count '101'");
        row("next bad from", args("next kenshi --from 2023-02-29"), "--from '2023-02-29': no such");
        row("remind missing value", args("ics 2024 --remind"), "option --remind needs a value");
        row("value missing before an option", args("ics 2024 -o --solar"),
            "option -o needs a value");
        row("remind command, argument", args("remind now"), "unexpected argument 'now'");
        row("remind command, language", args("remind --lang de_DE"), "--lang 'de_DE'");
        row("remind command, option", args("remind --quiet"), "unknown option '--quiet'");
    }
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result r = orvelcal(arguments);
        // A bad argument always gives status 2 and leaves standard output empty.
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(QStringLiteral("orvelcal: ")) && r.err.contains(message),
                 qPrintable(r.err));
        // A single line break means the message is one line, even when the argument contained line
        // breaks.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.err.endsWith(u'\n'));
        // Every message must mention --help somewhere as its hint.
        QVERIFY2(r.err.contains(QStringLiteral("--help")), qPrintable(r.err));
        // No raw escape byte may reach the terminal, since escape sequences are shown as code
        // points.
        QVERIFY(!r.err.contains(u'\x1b'));
    }

    // A failed write is an error: status 1 and a message, for every way standard output can
    // fail: a full disk, a pipe closed by the reader, a closed descriptor.
    void failedWrites_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk, table")
            << QStringLiteral("\"$0\" table --from 2024-01-01 --to 2024-12-31 >/dev/full")
            << QStringLiteral("No space left on device");
        QTest::newRow("full disk, short output") << QStringLiteral("\"$0\" today >/dev/full")
                                                 << QStringLiteral("No space left on device");
        QTest::newRow("full disk, help") << QStringLiteral("\"$0\" --help >/dev/full")
                                         << QStringLiteral("No space left on device");
        // It said "Unknown error".
        QTest::newRow("full disk, ics -o")
            << QStringLiteral("\"$0\" ics 2024 -o /dev/full")
            << QStringLiteral("cannot write '/dev/full': No space left on device");
        // A file that can only be replaced by a new one beside it, where none can be made: the
        // message said "No such file or directory", as if /proc/version were missing.
        QTest::newRow("ics -o a file that cannot be replaced")
            << QStringLiteral("\"$0\" ics 2024 -o /proc/version")
            << QStringLiteral("cannot write '/proc/version': it is replaced by a new file made "
                              "beside it, and its folder '/proc' takes none (No such file or "
                              "directory)");
        QTest::newRow("ics -o a folder") << QStringLiteral("\"$0\" ics 2024 -o /tmp")
                                         << QStringLiteral("cannot write '/tmp': Is a directory");
        QTest::newRow("ics -o into a missing folder")
            << QStringLiteral("\"$0\" ics 2024 -o /nonexistent/year.ics")
            << QStringLiteral("cannot write '/nonexistent/year.ics': No such file or directory");
        QTest::newRow("ics -o a descriptor not open")
            << QStringLiteral("\"$0\" ics 2024 -o /dev/fd/9")
            << QStringLiteral("cannot write '/dev/fd/9': ");
        // head closes the pipe after one line. exit ${PIPESTATUS[0]} passes on orvelcal's status
        // instead of head's.
        QTest::newRow("closed pipe")
            << QStringLiteral("\"$0\" table --from 1921-01-01 --to 2121-12-31 | head -n 1 "
                              ">/dev/null; exit ${PIPESTATUS[0]}")
            << QStringLiteral("Broken pipe");
        // ">&-" starts orvelcal with its standard output closed.
        QTest::newRow("closed descriptor")
            << QStringLiteral("\"$0\" month >&-") << QStringLiteral("Bad file descriptor");
    }
    void failedWrites()
    {
        QFETCH(QString, shell);
        QFETCH(QString, reason);
        const Result r = run(QStringLiteral("/bin/bash"),
                             {QStringLiteral("-c"), shell, QStringLiteral(ORVELCAL_PATH)});
        // A failed write gives status 1, which separates it from the status 2 of bad input.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("orvelcal: ")) && r.err.contains(reason),
                 qPrintable(r.err));
        // Every failure message, like the bad-input ones, is a single line.
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::newRow("--help") << args("--help") << QStringLiteral("Usage: orvelcal [COMMAND]");
        QTest::newRow("help") << args("help") << QStringLiteral("Usage: orvelcal [COMMAND]");
        // --version is checked as the exact whole first line, not only its start.
        QTest::newRow("--version")
            << args("--version") << QStringLiteral("orvelcal " ORVEL_VERSION "\n");
        for (const char* command : {"today", "date", "month", "occasions", "table", "ics",
                                    "mulwasha", "next", "remind", "dates"}) {
            const QString name = QString::fromUtf8(command);
            // today is optional on the command line, so its usage shows it in brackets.
            const QString usage = name == u"today" ? QStringLiteral("Usage: orvelcal [today]")
                                                   : QStringLiteral("Usage: orvelcal ") + name;
            QTest::addRow("%s --help", command)
                << QStringList{name, QStringLiteral("--help")} << usage;
            QTest::addRow("help %s", command) << QStringList{QStringLiteral("help"), name} << usage;
            // Help wins over any other argument, good or bad.
            QTest::addRow("%s x -h", command)
                << QStringList{name, QStringLiteral("x"), QStringLiteral("-h")} << usage;
        }
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        const Result r = orvelcal(arguments);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        // Only the start of the help is compared; the rest of the text is left to the
        // command-table tests.
        QVERIFY2(r.text().startsWith(usage), qPrintable(r.text()));
    }

    // Near the end of the supported dates an occasion whose dates have run out says so, beside
    // one that still has a date.
    void nextNearTheEnd()
    {
        const Result r = orvelcal(args("next dehva --from 3799-03-10"));
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The occasion with a date left comes first, with its date.
        QVERIFY2(r.text().startsWith(QStringLiteral("Dehva ed Daima feast (Birth of John the "
                                                    "Baptist)\n  1 Hatia")),
                 qPrintable(r.text()));
        // The occasion without a date left reports that the supported dates end on 3799-03-19.
        QVERIFY2(r.text().contains(QStringLiteral("Second day of Kersa\n  no dates remain before "
                                                  "the end of the supported dates, 3799-03-19\n")),
                 qPrintable(r.text()));
    }

    // "-h" after an option that takes a value is that value: a file named "-h", not help.
    void helpWordAsAValue()
    {
        QTemporaryDir dir;
        // Both exports run in the temporary folder, so the files named "-h" and "--help" are made
        // there.
        const Result r =
            shell(QStringLiteral("\"$0\" ics 2024 -o -h && \"$0\" ics 2024 -o --help"), dir.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // Nothing is printed, so neither value was taken as a request for help.
        QCOMPARE(r.out, QByteArray());
        for (const char* name : {"-h", "--help"})
            QVERIFY2(readAll(dir.filePath(QString::fromLatin1(name))).startsWith("BEGIN:VCALENDAR"),
                     name);
    }

    void overallHelpNamesEveryCommand()
    {
        const QString text = orvelcal(args("--help")).text();
        for (const char* word :
             {"today",       "date",         "month",      "occasions",   "table",  "ics",
              "mulwasha",    "next",         "remind",     "dates",       "--lang", "--json",
              "Exit status", "--lang=fa_IR", "LC_ALL",     "LC_MESSAGES", "LANG",   "NO_COLOR",
              "TERM=dumb",   "--version",    ORVEL_VERSION})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestOrvelcal)
#include "tst_orvelcal.moc"
