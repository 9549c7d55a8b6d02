// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal mulwasha: a child's Talea and Mulwasha by the rule of the Mulwasha page.
#include "cli.h"

#include "screens/mulwasha_state.h"
#include "text/logical_order.h"
#include "text/orvel_equivalent.h"

const QString kMulwashaHelp = QStringLiteral(
    "Usage: orvelcal mulwasha --gender female|male --mother NAME|N --month NAME|N\n"
    "                         --time HH:00 (--at | --after) [--lang en_US|fa_IR|ar]\n"
    "\n"
    "The Talea (birth sign) and the Mulwasha (birth name) of a child, by the rule of the\n"
    "Mulwasha page: a line with the Talea, an empty line, and the name joined to the first part\n"
    "of the mother's Mulwasha (two names to choose from for some births).\n"
    "\n"
    "  --gender      female or male\n"
    "  --mother      the first part of the mother's Mulwasha, by name or number:\n"
    "                1 Hawa, 2 Sharat, 3 Yasman, 4 Modl-lal, 5 Anhar, 6 Mahnash, 7 Simet,\n"
    "                8 Hawa Simet, 9 Sharat Simet, 10 Mamani, 11 Hawa Mamani, 12 Maliha,\n"
    "                13 Narges\n"
    "  --month       the Orvel birth month, by name or number: 1 Embra, 2 Taura, 3 Selmi,\n"
    "                4 Sartana, 5 Aria, 6 Shombolta, 7-11 \"Panja Day 1\" to \"Panja Day 5\",\n"
    "                12 Qaina, 13 Arqawa, 14 Hatia, 15 Gadia, 16 Daula, 17 Nuna\n"
    "                (\"orvelcal date\" tells the Orvel month of a birth date)\n"
    "  --time HH:00  the even hour of the birth: 2:00, 4:00, ... 22:00, 24:00 (or 00:00)\n"
    "  --at          the birth was at that hour exactly\n"
    "  --after       the birth was after it, before the next even hour\n"
    "  --lang CODE   the lines in English (en_US), Farsi (fa_IR) or Arabic (ar)\n"
    "                (default: the locale's language, see orvelcal --help)\n"
    "\n"
    "Names are matched as the English lists write them, in any letter case.\n");

namespace {
// Letters without their accents, in lower case: "Ṣelmi" and "selmi" compare equal.
QString folded(const QString& text)
{
    // Decomposition splits letters from their accents, so the nonspacing marks can be dropped one
    // by one before case folding.
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}

// The screen's index (position + 1) of a name of `list` or of a number 1..size.
int pick(const QString& option, const QString& value, const QStringList& list)
{
    // A number in range is taken before any name is compared. An out-of-range number such as 20
    // for the 13 mothers falls through to name matching and then to the error.
    if (const std::optional<int> n = Cli::number(value, 2); n && *n >= 1 && *n <= list.size())
        return *n;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // List entries are trimmed and folded, and the value is folded, so "SELMI" matches a
        // listed "Selmi". The first match wins.
        if (folded(list.at(i).trimmed()) == folded(value))
            return int(i) + 1;
    }
    throw UsageError{QStringLiteral("%1 %2: expected a name of the list or a number from 1 to %3")
                         .arg(option, Cli::quote(value))
                         .arg(list.size())};
}

QString required(const ParsedArgs& parsed, const QString& option)
{
    const std::optional<QString> value = parsed.value(option);
    if (!value)
        throw UsageError{QStringLiteral("missing option %1").arg(option)};
    return *value;
}

// "6:00" .. "24:00", "2:00", "4:00": the index (1..12) of the hour in the birth-time list.
int timeIndex(const QString& value)
{
    // The list's own order decides the index. The hour is formatted back as "H:00" without padding
    // before the lookup, so "02:00" and "2:00" both find "2:00", while an odd hour such as "3:00"
    // finds nothing and is refused.
    const QStringList hours = OrvelEqu::birthTimeEn();
    const QStringList parts = value.split(u':');
    std::optional<int> hour;
    if (parts.size() == 2 && parts.at(1) == u"00")
        hour = Cli::number(parts.at(0), 2);
    // "00:00" parses to 0 and becomes 24. An empty optional never equals 0, so a malformed time
    // keeps no hour.
    if (hour == 0)
        hour = 24; // midnight starts the period 24:00 to 2:00
    const qsizetype index = hour ? hours.indexOf(QStringLiteral("%1:00").arg(*hour)) : -1;
    if (index < 0)
        throw UsageError{QStringLiteral("--time %1: expected an even hour written HH:00, "
                                        "from 2:00 to 24:00")
                             .arg(Cli::quote(value))};
    return int(index) + 1;
}
} // namespace

int runMulwasha(const ParsedArgs& parsed, Context& context)
{
    // This command takes no positional argument; all input comes as options.
    Cli::expectPositional(parsed, 0);
    const QString code = Cli::language(parsed, context);
    // The command fills the same page state that the Mulwasha screen uses and asks it for the
    // result, with labels in the chosen language.
    MyMulwashalPageState state(*MulwashaLabel::forCode(code));

    const QString gender = required(parsed, QStringLiteral("--gender"));
    if (gender == u"female")
        state.gender = SingingCharacter::female;
    else if (gender == u"male")
        state.gender = SingingCharacter::male;
    else
        throw UsageError{
            QStringLiteral("--gender %1: expected female or male").arg(Cli::quote(gender))};
    // The state holds 1-based indexes, which is what pick and timeIndex return: position + 1.
    state.motherIndex =
        pick(QStringLiteral("--mother"), required(parsed, QStringLiteral("--mother")),
             OrvelEqu::femaleMulwashaEn());
    state.monthIndex = pick(QStringLiteral("--month"), required(parsed, QStringLiteral("--month")),
                            OrvelEqu::birthMonthNameEn());
    state.timeIndex = timeIndex(required(parsed, QStringLiteral("--time")));
    // After the pair is checked, one of --at and --after must be present, stored as 1 or 2.
    // Neither one gives the missing error.
    Cli::expectOneOf(parsed, {QStringLiteral("--at"), QStringLiteral("--after")});
    if (parsed.flags.contains(QStringLiteral("--at")))
        state.atAfterIndex = 1;
    else if (parsed.flags.contains(QStringLiteral("--after")))
        state.atAfterIndex = 2;
    else
        throw UsageError{QStringLiteral("missing --at or --after")};

    // The page's result, its catalog texts in the order a terminal or a script reads them.
    context.out.write(LogicalOrder::of(state.defineMulwasha().text) + u'\n');
    return 0;
}
