// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar writer's escaping and folding, checked by round trip: any text (the input as
// UTF-8, or as UTF-16 code units to reach lone surrogates too) is escaped as a TEXT value and
// folded as a content line; then every physical line must hold at most 75 octets of valid
// UTF-8, continuations start with a blank, the value holds no control character RFC 5545
// forbids, and unfolding and unescaping give the text back (line breaks as LF, without the
// control characters a TEXT value cannot carry). The same input as a clock must give a DTSTAMP
// of the RFC's DATE-TIME form.
#include "companion/ical_writer.h"
#include "fuzz_support.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <cstring>

namespace {
// RFC 5545, 3.3.11: backslash, semicolon, comma and line breaks are escaped; nothing else is.
std::optional<QString> unescape(QStringView value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != u'\\') {
            text += value.at(i);
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        const QChar c = value.at(i);
        if (c == u'\\' || c == u';' || c == u',')
            text += c;
        else if (c == u'n' || c == u'N')
            text += u'\n';
        else
            return std::nullopt;
    }
    return text;
}

// The text a TEXT value can carry: one kind of line break, no other control character
// (TSAFE-CHAR allows the tab), and what UTF-8 can encode (a lone surrogate becomes U+FFFD).
QString carried(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += u'\n';
        } else if (c == u'\n' || c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7F)) {
            result += c;
        }
    }
    // Decoded keeping a leading U+FEFF: QString::fromUtf8 would take it for a byte order mark
    // and drop it, while the writer rightly carries it as the character it is.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(result.toUtf8());
}

bool isControl(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return (b < 0x20 && b != '\t') || b == 0x7F;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data) + 1;
    const qsizetype length = qsizetype(size) - 1;
    const QString text = data[0] & 1 ? QString::fromUtf8(bytes, length)
                                     : QString(reinterpret_cast<const QChar*>(bytes), length / 2);
    if ((data[0] & 1) == 0 && length % 2 != 0)
        return 0;

    const QString escaped = IcalWriter::escapeText(text);
    const QByteArray line = (u"SUMMARY:"_qs + escaped).toUtf8();
    const QByteArray folded = IcalWriter::foldLine(line);
    FUZZ_CHECK(folded.endsWith("\r\n"), "no CRLF at the end");
    const QList<QByteArray> physical = folded.chopped(2).split('\n');
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QByteArray piece = physical.at(i);
        if (i + 1 < physical.size()) {
            FUZZ_CHECK(piece.endsWith('\r'), "a bare LF in a folded line");
            piece.chop(1);
        }
        FUZZ_CHECK(piece.size() <= 75, "%d octets", int(piece.size()));
        FUZZ_CHECK(i == 0 || (piece.size() > 1 && piece.startsWith(' ')), "continuation %d",
                   int(i));
        FUZZ_CHECK(Fuzz::isUtf8(piece), "a character split across lines");
        for (const char byte : piece)
            FUZZ_CHECK(!isControl(byte), "control character 0x%02x in a TEXT value",
                       unsigned(static_cast<unsigned char>(byte)));
    }
    QByteArray unfolded = folded.chopped(2);
    unfolded.replace("\r\n ", "");
    FUZZ_CHECK(unfolded == line, "unfolding does not give the line back");
    const std::optional<QString> back = unescape(QString::fromUtf8(unfolded).mid(8));
    FUZZ_CHECK(back.has_value(), "an escape RFC 5545 does not know");
    FUZZ_CHECK(*back == carried(text), "the text came back as %s", Fuzz::shown(*back));

    // The same bytes as a clock: milliseconds since 1970 in a zone of whole quarter hours.
    if (length >= 9) {
        qint64 msecs = 0;
        std::memcpy(&msecs, bytes, sizeof msecs);
        const int quarters = static_cast<signed char>(bytes[8]) % 57; // -14:00 .. +14:00
        const QDateTime clock =
            QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone(quarters * 15 * 60));
        static const QRegularExpression dateTime(QStringLiteral("^\\d{8}T\\d{6}Z$"));
        const QString stamp = IcalWriter::stampValue(clock);
        FUZZ_CHECK(dateTime.match(stamp).hasMatch(), "DTSTAMP:%s", Fuzz::shown(stamp));
    }
    return 0;
}
