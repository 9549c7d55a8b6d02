// SPDX-License-Identifier: GPL-3.0-or-later
// The command table against everything that lists orvelcal's commands and options: each
// command's --help, the overall help's --json sentence (held against what the commands accept),
// the manual page and the bash completion (asked as bash asks it). A command or an option added
// to the table and forgotten in any of them fails here.
#include "cli.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
QString sourceFile(const char* relative)
{
    QFile file(QStringLiteral(ORVEL_SOURCE_DIR "/") + QString::fromLatin1(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", relative);
    return QString::fromUtf8(file.readAll());
}

QSet<QString> optionNames(const CommandSpec& command)
{
    QSet<QString> names;
    for (const OptionSpec& option : command.options)
        names.insert(option.name);
    return names;
}

QString shown(const QSet<QString>& set)
{
    QStringList list = set.values();
    list.sort();
    return list.join(u' ');
}

// The options a text names: "--word" and "-o" as whole tokens.
QSet<QString> optionsIn(const QString& text)
{
    static const QRegularExpression option(
        QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-o)(?![\\w-])"));
    QSet<QString> found;
    for (auto it = option.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// A roff source as the words a reader sees: escapes of the hyphen and the font changes gone.
QString plainRoff(QString text)
{
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.replace(font, QString());
    text.replace(QStringLiteral("\\(ti"), QStringLiteral("~"));
    return text;
}

// The lines of the manual page's section `name` (without its .SH line).
QStringList manSection(const QStringList& lines, const QString& name)
{
    const qsizetype start = lines.indexOf(QStringLiteral(".SH ") + name);
    if (start < 0)
        return {};
    QStringList section;
    for (qsizetype i = start + 1; i < lines.size() && !lines.at(i).startsWith(u".SH "); ++i)
        section.append(lines.at(i));
    return section;
}

// The paragraphs of a section that start with ".TP": the tag line and the text below it.
QList<QStringList> taggedParagraphs(const QStringList& section)
{
    QList<QStringList> paragraphs;
    for (const QString& line : section) {
        if (line == u".TP")
            paragraphs.append(QStringList());
        else if (!paragraphs.isEmpty())
            paragraphs.last().append(line);
    }
    return paragraphs;
}

// The words of a roff line without its macro and the synopsis punctuation.
QStringList words(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\"\\[\\]|(),]+"));
    static const QRegularExpression macro(QStringLiteral("^\\.[A-Z]{0,2}$"));
    QStringList list = line.split(separators, Qt::SkipEmptyParts);
    list.removeIf([](const QString& word) { return macro.match(word).hasMatch(); });
    return list;
}

// What the bash completion offers after the words given (the last one being completed).
QStringList complete(const QStringList& commandLine)
{
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"),
                           QStringLiteral("source /usr/share/bash-completion/bash_completion\n"
                                          "source \"$1\"; shift\n"
                                          "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
                                          "COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
                                          "_orvelcal orvelcal \"${COMP_WORDS[COMP_CWORD]}\" "
                                          "\"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
                                          "printf '%s\\n' \"${COMPREPLY[@]}\""),
                           QStringLiteral("bash"),
                           QStringLiteral(ORVEL_SOURCE_DIR "/data/completion/orvelcal")} +
                   commandLine);
    if (!bash.waitForFinished(30000))
        qFatal("bash did not finish");
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestCommandTable : public QObject
{
    Q_OBJECT

    static void addCommandRows()
    {
        QTest::addColumn<QString>("name");
        for (const CommandSpec& command : Cli::commands())
            QTest::newRow(qPrintable(command.name)) << command.name;
    }

private Q_SLOTS:
    // The command's own help: its usage lines name exactly the table's options, and its text
    // names every value of an option that takes a fixed set.
    void commandHelp_data() { addCommandRows(); }
    void commandHelp()
    {
        QFETCH(QString, name);
        const CommandSpec& command = *Cli::command(name);
        const QString help = *command.help;
        const QString usage = help.section(QStringLiteral("\n\n"), 0, 0);
        QCOMPARE(shown(optionsIn(usage)), shown(optionNames(command)));
        for (const OptionSpec& option : command.options) {
            for (const QString& choice : option.choices)
                QVERIFY2(help.contains(choice), qPrintable(option.name + u' ' + choice));
        }
    }

    // The overall help names every command with its line, and tells truthfully which take
    // --json: each command named there accepts it, each other refuses it as unknown.
    void overallHelp()
    {
        QStringList withJson;
        for (const CommandSpec& command : Cli::commands()) {
            if (command.takes(u"--json"))
                withJson.append(command.name);
        }
        // The help, read as a user reads it.
        QProcess orvelcal;
        orvelcal.start(QStringLiteral(ORVELCAL_PATH), {QStringLiteral("--help")});
        QVERIFY(orvelcal.waitForFinished(30000));
        const QString help = QString::fromUtf8(orvelcal.readAllStandardOutput());
        for (const CommandSpec& command : Cli::commands())
            QVERIFY2(help.contains(QStringLiteral("  %1%2\n")
                                       .arg(command.name.leftJustified(12), command.summary)),
                     qPrintable(command.name));
        static const QRegularExpression sentence(QStringLiteral(
            "--json, the same facts as one JSON document, is taken by ([a-z, ]+)\\."));
        const QRegularExpressionMatch match = sentence.match(help.simplified());
        QVERIFY2(match.hasMatch(), qPrintable(help));
        const QStringList named = match.captured(1)
                                      .replace(QStringLiteral(" and "), QStringLiteral(", "))
                                      .split(QStringLiteral(", "));
        QCOMPARE(named, withJson);
        // What each command does with --json, and with its usual arguments.
        const QHash<QString, QStringList> usual{
            {QStringLiteral("date"), {QStringLiteral("2024-07-16")}},
            {QStringLiteral("occasions"), {QStringLiteral("2024")}},
            {QStringLiteral("next"), {QStringLiteral("dehva")}},
        };
        for (const CommandSpec& command : Cli::commands()) {
            QProcess run;
            run.start(QStringLiteral(ORVELCAL_PATH), QStringList{command.name} +
                                                         usual.value(command.name) +
                                                         QStringList{QStringLiteral("--json")});
            QVERIFY(run.waitForFinished(30000));
            const QByteArray err = run.readAllStandardError();
            const bool refused = err.contains("unknown option '--json'");
            QVERIFY2(refused != named.contains(command.name),
                     qPrintable(command.name + QStringLiteral(": ") + QString::fromUtf8(err)));
        }
    }

    // The manual page: each command's synopsis names exactly its options, each command has its
    // entry under COMMANDS, and each option its entry under OPTIONS with every fixed value.
    void manualPage_data() { addCommandRows(); }
    void manualPage()
    {
        QFETCH(QString, name);
        const CommandSpec& command = *Cli::command(name);
        const QStringList lines = plainRoff(sourceFile("doc/man/orvelcal.1")).split(u'\n');

        std::optional<QSet<QString>> synopsis;
        QSet<QString> block;
        bool named = false;
        for (const QString& line : manSection(lines, QStringLiteral("SYNOPSIS"))) {
            if (line == u".SY orvelcal") {
                block.clear();
                named = false;
            } else if (line == u".YS") {
                if (named)
                    synopsis = block;
            } else {
                const QStringList lineWords = words(line);
                if (!named && !lineWords.isEmpty() && lineWords.first() == name)
                    named = true;
                block.unite(optionsIn(lineWords.join(u' ')));
            }
        }
        QVERIFY2(synopsis, "no synopsis");
        QCOMPARE(shown(*synopsis), shown(optionNames(command)));

        bool described = false;
        for (const QStringList& paragraph :
             taggedParagraphs(manSection(lines, QStringLiteral("COMMANDS")))) {
            if (!paragraph.isEmpty() && words(paragraph.first()).value(0) == name)
                described = true;
        }
        QVERIFY2(described, "no entry under COMMANDS");

        const QList<QStringList> options =
            taggedParagraphs(manSection(lines, QStringLiteral("OPTIONS")));
        for (const OptionSpec& option : command.options) {
            const bool found =
                std::any_of(options.cbegin(), options.cend(), [&](const QStringList& paragraph) {
                    if (paragraph.isEmpty() || !words(paragraph.first()).contains(option.name))
                        return false;
                    const QStringList text = words(paragraph.join(u' '));
                    // The commands an entry is for: "(occasions, ics)" below its tag, or
                    // "Taken by today, date ..."; an entry without either is for every command.
                    const QStringList scope =
                        paragraph.value(1).startsWith(QStringLiteral(".RB ("))
                            ? words(paragraph.value(1))
                            : words(paragraph.join(u' ').section(QStringLiteral("Taken by"), 1));
                    if (!scope.isEmpty() && scope.first() != u"every" && !scope.contains(name))
                        return false;
                    return std::all_of(option.choices.cbegin(), option.choices.cend(),
                                       [&](const QString& c) { return text.contains(c); });
                });
            QVERIFY2(found, qPrintable(option.name + QStringLiteral(" (with ") +
                                       option.choices.join(u' ') + u')'));
        }
    }

    // The completion: the commands, each command's options with --help, and the whole set of
    // values of each option that has one.
    void completion_data()
    {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QStringList>("expected");
        QStringList commands;
        for (const CommandSpec& command : Cli::commands())
            commands.append(command.name);
        QTest::newRow("commands") << QStringList{QStringLiteral("orvelcal"), QString()}
                                  << commands + QStringList{QStringLiteral("help")};
        QTest::newRow("help topics")
            << QStringList{QStringLiteral("orvelcal"), QStringLiteral("help"), QString()}
            << commands;
        for (const CommandSpec& command : Cli::commands()) {
            QStringList options;
            for (const OptionSpec& option : command.options)
                options.append(option.name);
            QTest::addRow("%s options", qPrintable(command.name))
                << QStringList{QStringLiteral("orvelcal"), command.name, QStringLiteral("-")}
                << options + QStringList{QStringLiteral("--help")};
            for (const OptionSpec& option : command.options) {
                if (option.choices.isEmpty())
                    continue;
                QTest::addRow("%s %s", qPrintable(command.name), qPrintable(option.name))
                    << QStringList{QStringLiteral("orvelcal"), command.name, option.name, QString()}
                    << option.choices;
                QTest::addRow("%s %s=", qPrintable(command.name), qPrintable(option.name))
                    << QStringList{QStringLiteral("orvelcal"), command.name, option.name + u'='}
                    << option.choices;
            }
        }
    }
    void completion()
    {
        if (!QFile::exists(QStringLiteral("/usr/share/bash-completion/bash_completion")))
            QSKIP("bash-completion is not installed (tools/install-deps.sh installs it)");
        QFETCH(QStringList, commandLine);
        QFETCH(QStringList, expected);
        QStringList offered = complete(commandLine);
        offered.sort();
        expected.sort();
        QCOMPARE(offered, expected);
    }
};

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_command_table.moc"
