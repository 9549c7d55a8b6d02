// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "occasions/form_ranges.h"
#include "text/lang_text.h"

namespace {
// Longer arguments are cut in messages: a message stays one readable line.
constexpr qsizetype kQuotedMax = 40;

// A lone "-" is not option-like, so it stays positional and can be taken as an option's value ("-o
// -"). Any longer argument that starts with "-", such as "-x", "--x" or "-5", is option-like.
bool isOptionLike(const QString& arg)
{
    return arg.size() > 1 && arg.startsWith(u'-');
}

// Built from JalaliDate's own first and last Gregorian days, so this message and the
// JalaliDate::supports check in gregorianDate report the same bounds.
QString supportedRange()
{
    return QStringLiteral("%1 to %2")
        .arg(JalaliDate::firstGregorian().toString(Qt::ISODate),
             JalaliDate::lastGregorian().toString(Qt::ISODate));
}
} // namespace

namespace {
// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there does not start
// one (Unicode 15, table 3-7: no overlong forms, no surrogates, nothing above U+10FFFF).
qsizetype utf8Length(QByteArrayView bytes, qsizetype at)
{
    // Reads past the end as 0, which no continuation range admits, so a sequence cut short at the
    // end of the argument is rejected without a separate bounds check.
    const auto byte = [&](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : 0u;
    };
    const auto inRange = [&](qsizetype i, unsigned low, unsigned high) {
        return byte(i) >= low && byte(i) <= high;
    };
    // Lead bytes 0x80..0xC1 (continuation bytes and overlong two-byte leads) and 0xF5..0xFF match
    // no branch below and give 0.
    const unsigned lead = byte(at);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return inRange(at + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 the next byte must be A0..BF, which excludes overlong forms below U+0800. After
        // ED it must be 80..9F, which excludes the surrogates. For example, ED A0 80 would encode
        // U+D800 and gives 0.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(at + 1, low, high) && inRange(at + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 the next byte must be 90..BF (nothing below U+10000), and after F4 it must be
        // 80..8F (nothing above U+10FFFF). For example, F4 90 80 80 gives 0.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(at + 1, low, high) && inRange(at + 2, 0x80, 0xBF) &&
                       inRange(at + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// The code units that stand for bytes that were not UTF-8: U+DC80..U+DCFF.
constexpr char16_t kEscapedFirst = 0xDC80;
constexpr char16_t kEscapedLast = 0xDCFF;
} // namespace

// Only the one bad byte is skipped after an invalid sequence, so the next byte gets its own chance
// to start a sequence. For example, C3 28: C3 has no valid continuation, so it becomes U+DCC3, and
// 28 then decodes as '('.
QString Cli::decodeArgument(QByteArrayView bytes)
{
    QString text;
    // Each byte yields at most one UTF-16 unit (a four-byte sequence yields two), so this reserve
    // is an upper bound on the result's length.
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = utf8Length(bytes, at);
        if (length == 0) {
            // Bytes 0x80..0xFF only: every ASCII byte is valid UTF-8.
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes.at(at))));
            ++at;
        } else {
            text += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        }
    }
    return text;
}

// Runs of ordinary text pass through toUtf8, and each unpaired unit in U+DC80..U+DCFF becomes the
// byte it stands for. For example, "a", U+DCFF, "b" gives 61 FF 62.
QByteArray Cli::encodeArgument(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0; // the first code unit not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // A low surrogate that follows a high one is half of a character, never an escape:
        // decodeArgument makes high surrogates only as the first half of a pair.
        const bool paired = i > 0 && text.at(i - 1).isHighSurrogate();
        if (unit >= kEscapedFirst && unit <= kEscapedLast && !paired) {
            // The run before the escape is encoded first, so the bytes come out in their original
            // order.
            bytes += text.sliced(start, i - start).toUtf8();
            // The unit minus 0xDC00 lies in 0x80..0xFF and is the byte decodeArgument was given.
            bytes += char(unit - 0xDC00);
            start = i + 1;
        }
    }
    // This is the tail after the last escape, or the whole text when there was none.
    bytes += text.sliced(start).toUtf8();
    return bytes;
}

// Returns nullopt only when the option is absent; "--name=" gives an empty string, so callers can
// tell the two apart.
std::optional<QString> ParsedArgs::value(const QString& option) const
{
    const auto it = values.constFind(option);
    if (it == values.cend())
        return std::nullopt;
    return *it;
}

// Counts characters, not code units, so a surrogate pair counts once. The "..." is added only when
// a 41st character exists, because the limit is checked at the top of the next iteration.
QString Cli::quote(const QString& argument)
{
    QString quoted = QStringLiteral("'");
    qsizetype shown = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (shown == kQuotedMax) {
            quoted += QStringLiteral("...");
            break;
        }
        ++shown;
        // By hand rather than toUcs4(), which turns a lone surrogate (a byte that was not
        // UTF-8, see decodeArgument) into U+FFFD and so hides which byte it was.
        char32_t c = argument.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < argument.size() &&
            argument.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(argument.at(i), argument.at(i + 1));
            ++i;
        }
        if (c == U'\n')
            quoted += QStringLiteral("\\n");
        else if (c == U'\r')
            quoted += QStringLiteral("\\r");
        else if (c == U'\t')
            quoted += QStringLiteral("\\t");
        else if (c == U'\\' || c == U'\'')
            quoted += u'\\' + QString(QChar(c));
        else if (QChar::category(c) == QChar::Other_Control ||
                 QChar::category(c) == QChar::Other_Format ||
                 QChar::category(c) == QChar::Separator_Line ||
                 QChar::category(c) == QChar::Separator_Paragraph ||
                 QChar::category(c) == QChar::Other_Surrogate)
            // Escapes, bidirectional overrides and other invisible characters could rewrite the
            // terminal line; show them as code points.
            quoted += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QChar(u'0'));
        else
            quoted += QString::fromUcs4(&c, 1);
    }
    return quoted + u'\'';
}

// One pass from left to right, and each option may be given once. The "=" form needs at least one
// name character before "=", so "--=x" falls through and is rejected as unknown. Its value may
// start with "-": "--lang=-x" keeps "-x", while "--lang -x" is an error.
ParsedArgs Cli::parse(const QStringList& args, const QStringList& valueOptions,
                      const QStringList& flagOptions)
{
    ParsedArgs parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // "--name=value": the value is the rest, empty or starting with "-" as it may.
        const qsizetype equals = arg.startsWith(u"--") ? arg.indexOf(u'=') : -1;
        if (equals > 2) {
            const QString name = arg.left(equals);
            if (flagOptions.contains(name))
                throw UsageError{QStringLiteral("option %1 takes no value").arg(name)};
            if (!valueOptions.contains(name))
                throw UsageError{QStringLiteral("unknown option %1").arg(quote(arg))};
            if (parsed.values.contains(name))
                throw UsageError{QStringLiteral("option %1 is given twice").arg(name)};
            parsed.values.insert(name, arg.mid(equals + 1));
        } else if (valueOptions.contains(arg)) {
            // A following argument that looks like an option means the value is missing. The error
            // is raised here rather than taking that argument as the value.
            if (i + 1 >= args.size() || isOptionLike(args.at(i + 1)))
                throw UsageError{QStringLiteral("option %1 needs a value").arg(arg)};
            if (parsed.values.contains(arg))
                throw UsageError{QStringLiteral("option %1 is given twice").arg(arg)};
            // The pre-increment consumes the value, so the loop does not look at it again as an
            // argument.
            parsed.values.insert(arg, args.at(++i));
        } else if (flagOptions.contains(arg)) {
            if (parsed.flags.contains(arg))
                throw UsageError{QStringLiteral("option %1 is given twice").arg(arg)};
            parsed.flags.insert(arg);
        } else if (isOptionLike(arg)) {
            throw UsageError{QStringLiteral("unknown option %1").arg(quote(arg))};
        } else {
            // Empty arguments and a lone "-" both end up here.
            parsed.positional.append(arg);
        }
    }
    return parsed;
}

// Names the first surplus argument: with max 1 and positionals a, b, c, the message quotes b.
void Cli::expectPositional(const ParsedArgs& parsed, qsizetype max)
{
    if (parsed.positional.size() > max)
        throw UsageError{
            QStringLiteral("unexpected argument %1").arg(quote(parsed.positional.at(max)))};
}

// Checks the flags in the order of `flags`, and only the first two that were given are named in
// the message.
void Cli::expectOneOf(const ParsedArgs& parsed, const QStringList& flags)
{
    QStringList given;
    for (const QString& flag : flags) {
        if (parsed.flags.contains(flag))
            given.append(flag);
    }
    if (given.size() > 1)
        throw UsageError{
            QStringLiteral("%1 and %2 exclude each other").arg(given.at(0), given.at(1))};
}

// Only a --lang value is checked with LangCode::isKnown. The context's language is returned as it
// is.
QString Cli::language(const ParsedArgs& parsed, const Context& context)
{
    const std::optional<QString> code = parsed.value(QStringLiteral("--lang"));
    if (!code)
        return context.lang;
    if (!LangCode::isKnown(*code))
        throw UsageError{
            QStringLiteral("--lang %1: expected en_US, fa_IR or ar").arg(quote(*code))};
    return *code;
}

// For example, with LC_ALL empty and LC_MESSAGES "fa_IR.UTF-8", the language part is "fa" and the
// result is fa_IR. LANG is then not looked at.
QString Cli::localeLanguage(const QByteArray& lcAll, const QByteArray& lcMessages,
                            const QByteArray& lang)
{
    // POSIX, Base Definitions, 8.2: LC_ALL overrides the category variable, which overrides
    // LANG; an empty value counts as unset. The messages category is the one that names the
    // language of texts.
    const QByteArray& locale =
        !lcAll.isEmpty() ? lcAll : (!lcMessages.isEmpty() ? lcMessages : lang);
    // language[_territory][.codeset][@modifier]
    qsizetype end = 0;
    // Stops at the first "_", "." or "@", so "ar_EG", "ar.UTF-8" and "ar@x" all give "ar". An
    // empty locale gives an empty part and so en_US.
    while (end < locale.size() && locale.at(end) != '_' && locale.at(end) != '.' &&
           locale.at(end) != '@')
        ++end;
    const QByteArrayView language(locale.constData(), end);
    if (language == "fa")
        return LangCode::faIR;
    if (language == "ar")
        return LangCode::ar;
    return LangCode::enUS;
}

// A NO_COLOR value of any non-empty content turns reverse video off. An unset or empty TERM does
// not.
bool Cli::highlights(bool outIsTerminal, const QByteArray& noColor, const QByteArray& term)
{
    return outIsTerminal && noColor.isEmpty() && term != "dumb";
}

// Leading zeros are accepted ("0007" gives 7). Callers here pass 2 or 4 digits, far below the
// length at which an int could overflow.
std::optional<int> Cli::number(const QString& text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        // Only ASCII digits: QChar::isDigit() would take Persian digits, and toInt() a sign or
        // blanks.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Checks the shape first, then whether the date exists, then the supported range, each with its
// own message. "2024-7-16" fails the shape because the month has one digit. "2023-02-29" has the
// right shape but QDate rejects it, giving "no such date".
QDate Cli::gregorianDate(const QString& what, const QString& text)
{
    // An empty `what` leaves just the quoted text as the message's subject.
    const QString prefix = what.isEmpty() ? quote(text) : what + u' ' + quote(text);
    const QStringList parts = text.split(u'-');
    const bool written = parts.size() == 3 && parts.at(0).size() == 4 && parts.at(1).size() == 2 &&
                         parts.at(2).size() == 2;
    const std::optional<int> year = written ? number(parts.at(0), 4) : std::nullopt;
    const std::optional<int> month = written ? number(parts.at(1), 2) : std::nullopt;
    const std::optional<int> day = written ? number(parts.at(2), 2) : std::nullopt;
    if (!year || !month || !day)
        throw UsageError{QStringLiteral("%1: expected a date written YYYY-MM-DD").arg(prefix)};
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        throw UsageError{QStringLiteral("%1: no such date").arg(prefix)};
    if (!JalaliDate::supports(date))
        throw UsageError{
            QStringLiteral("%1: outside the supported dates %2").arg(prefix, supportedRange())};
    return date;
}

// Both bounds are inclusive. With `solar`, "1403" passes, but "1299" and "140" fail the range and
// "+140" fails number().
int Cli::formYear(const QString& text, bool solar)
{
    const int minYear = solar ? FormRange::minSolarYear : FormRange::minGregorianYear;
    const int maxYear = solar ? FormRange::maxSolarYear : FormRange::maxGregorianYear;
    const std::optional<int> year = number(text, 4);
    if (!year || *year < minYear || *year > maxYear)
        throw UsageError{QStringLiteral("year %1: expected a %2 year from %3 to %4")
                             .arg(quote(text), solar ? QStringLiteral("Solar Hijri")
                                                     : QStringLiteral("Gregorian"))
                             .arg(minYear)
                             .arg(maxYear)};
    return *year;
}

// Without --kind, every kind is returned in the order of kAllOccasionKinds. "all" is special only
// when `allowAll` is set; otherwise it goes to occasionKindFromName like any other name.
QList<OccasionKind> Cli::kinds(const ParsedArgs& parsed, bool allowAll)
{
    const QList<OccasionKind> all(kAllOccasionKinds.begin(), kAllOccasionKinds.end());
    const std::optional<QString> name = parsed.value(QStringLiteral("--kind"));
    if (!name || (allowAll && *name == u"all"))
        return all;
    if (const std::optional<OccasionKind> kind = occasionKindFromName(*name))
        return {*kind};
    const QString expected = allowAll ? QStringLiteral("feasts, firsts, minor, major or all")
                                      : QStringLiteral("feasts, firsts, minor or major");
    throw UsageError{QStringLiteral("--kind %1: expected %2").arg(quote(*name), expected)};
}

// Looks the key up in the registry. When that fails, the error lists every key in the order of
// allCalendarIds, joining the last with "or": keys a, b, c give "a, b or c".
CalendarId Cli::calendar(const QString& key, const CalendarRegistry& calendars)
{
    if (const CalendarSystem* system = calendars.byKey(key))
        return system->id();
    // "orvel, greg, shamsi or ...": every key, in the order of the enumeration, as orvelcal has
    // always listed the first three.
    QStringList keys;
    for (CalendarId id : allCalendarIds())
        keys.append(calendarKey(id));
    const QString last = keys.takeLast();
    throw UsageError{QStringLiteral("--calendar %1: expected %2 or %3")
                         .arg(Cli::quote(key), keys.join(QStringLiteral(", ")), last)};
}
