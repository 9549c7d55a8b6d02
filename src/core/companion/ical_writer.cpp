// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/ical_writer.h"

#include "calendars/solar_hijri.h"
#include "companion/calendar_names.h"
#include "family/family_texts.h"
#include "occasions/reminders.h"
#include "text/logical_order.h"
#include "text/orvel_equivalent.h"
#include "text/orvel_events_doc.h"

#include <QTimeZone>
#include <algorithm>

// The PRODID that write() puts in every file's header; it is a constant, so files exported on
// different runs carry the same identifier.
const QString IcalWriter::prodId = QStringLiteral("-//Orvel Calendar//orvelcal//EN");

namespace {
// RFC 5545, 3.1: "Lines of text SHOULD NOT be longer than 75 octets, excluding the line break."
constexpr qsizetype kMaxOctets = 75;

// A UTF-8 continuation byte has the pattern 10xxxxxx, and the 0xC0 mask keeps the top two bits:
// 0xA7 gives 0x80 and is a continuation, while the lead byte 0xD8 gives 0xC0 and ASCII 0x41 gives
// 0x40.
bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Joins name and value with a colon, encodes the result as UTF-8 and folds it, so each line ends
// in CRLF within the octet limit; a TEXT value must be escaped before it gets here.
void addLine(QByteArray& out, const QString& name, const QString& value)
{
    out += IcalWriter::foldLine((name + u':' + value).toUtf8());
}

// The basic DATE form, used both for DTSTART/DTEND and inside UIDs: 16 July 2024 gives "20240716".
QString dateValue(QDate date)
{
    return date.toString(u"yyyyMMdd");
}
} // namespace

// Walks the UTF-16 units one at a time, so the CR branch can consume the LF that follows it;
// "a,b\r\nc" becomes "a\,b\nc", where \n is a backslash and an n.
QString IcalWriter::escapeText(QStringView text)
{
    QString escaped;
    // Escaping only adds or drops characters one by one, so the input size is a starting capacity.
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\n') {
            // Two characters, a backslash and an n, not a line break.
            escaped += QStringLiteral("\\n");
        } else if (c == u'\r') {
            // CRLF and a lone CR are both one line break.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            escaped += QStringLiteral("\\n");
        } else if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F) {
            // A TEXT value has no way to carry the other control characters (RFC 5545, 3.3.11:
            // TSAFE-CHAR excludes CONTROL but for the tab); importers refuse a line holding one.
            continue;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// A 200-octet ASCII line gives 75 octets, then a blank and 74, then a blank and the last 51; a
// line of exactly 75 octets is left unfolded.
QByteArray IcalWriter::foldLine(const QByteArray& line)
{
    QByteArray folded;
    qsizetype start = 0;
    // The first physical line holds 75 octets; each continuation holds a blank and 74.
    qsizetype room = kMaxOctets;
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Back up to the first byte of the character that would be cut.
        while (end > start && isUtf8Continuation(line.at(end)))
            --end;
        folded += line.mid(start, end - start);
        // A reader unfolds by removing a CRLF followed by one blank, so the blank is not part of
        // the value.
        folded += "\r\n ";
        start = end;
        // From here on the leading blank takes one of the 75 octets.
        room = kMaxOctets - 1;
    }
    folded += line.mid(start);
    folded += "\r\n";
    return folded;
}

QString IcalWriter::stampValue(const QDateTime& stamp)
{
    const QDateTime first(JalaliDate::firstGregorian(), QTime(0, 0), QTimeZone::utc());
    const QDateTime last(JalaliDate::lastGregorian(), QTime(23, 59, 59), QTimeZone::utc());
    // Converted to UTF before clamping so the comparison and the 'Z' suffix agree.
    const QDateTime utc = stamp.isValid() ? stamp.toTimeZone(QTimeZone::utc()) : first;
    // std::clamp compares QDateTimes by instant; a 9999-12-31 evening in a zone west of UTC falls
    // after `last` and is written as `last`.
    return std::clamp(utc, first, last).toString(u"yyyyMMdd'T'HHmmss'Z'");
}

QByteArray IcalWriter::write(const IcalCalendar& calendar, const QDateTime& stamp)
{
    // Computed once, so every VEVENT in the file carries the same DTSTAMP.
    const QString stampValue = IcalWriter::stampValue(stamp);
    QByteArray out;
    // The BEGIN and END lines are fixed and short, so they are appended without folding.
    out += "BEGIN:VCALENDAR\r\n";
    addLine(out, QStringLiteral("VERSION"), QStringLiteral("2.0"));
    addLine(out, QStringLiteral("PRODID"), prodId);
    addLine(out, QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
    addLine(out, QStringLiteral("X-WR-CALNAME"), escapeText(calendar.name));
    if (!calendar.description.isEmpty())
        addLine(out, QStringLiteral("X-WR-CALDESC"), escapeText(calendar.description));
    for (const IcalEvent& event : calendar.events) {
        out += "BEGIN:VEVENT\r\n";
        addLine(out, QStringLiteral("UID"), event.uid);
        addLine(out, QStringLiteral("DTSTAMP"), stampValue);
        addLine(out, QStringLiteral("DTSTART;VALUE=DATE"), dateValue(event.date));
        // DTEND of a DATE event is exclusive: DTSTART 20240716 with DTEND 20240717 is one whole
        // day.
        addLine(out, QStringLiteral("DTEND;VALUE=DATE"), dateValue(event.date.addDays(1)));
        addLine(out, QStringLiteral("SUMMARY"), escapeText(event.summary));
        addLine(out, QStringLiteral("CATEGORIES"), escapeText(event.category));
        if (event.description)
            addLine(out, QStringLiteral("DESCRIPTION"), escapeText(*event.description));
        addLine(out, QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
        if (event.alarm) {
            out += "BEGIN:VALARM\r\n";
            addLine(out, QStringLiteral("ACTION"), QStringLiteral("DISPLAY"));
            addLine(out, QStringLiteral("DESCRIPTION"), escapeText(event.alarm->description));
            // TRIGGER is a duration, not TEXT, so it is written without escaping.
            addLine(out, QStringLiteral("TRIGGER"), event.alarm->trigger);
            out += "END:VALARM\r\n";
        }
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

// Lowercases the key, keeps a-z and 0-9, and turns any run of other characters into one hyphen,
// never a leading one; "Dehva Raba (Feast)" becomes "dehva-raba-feast-", and the trailing hyphen
// is chopped below.
QString YearCalendarExport::uid(const Occasion& occasion)
{
    QString slug;
    for (const QChar c : occasion.key().toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return QStringLiteral("%1-%2-%3@orvel-calendar")
        .arg(dateValue(occasion.date), occasionKindName(occasion.kind), slug);
}

std::optional<QString> YearCalendarExport::description(const Occasion& occasion, QStringView code)
{
    if (occasion.kind == OccasionKind::Firsts)
        return std::nullopt;
    // No document means no DESCRIPTION line at all, not an empty one.
    const std::optional<QString> document = OrvelEventsDoc::findEevent(occasion.key(), code);
    if (!document)
        return std::nullopt;
    // Documents are laid out for the dialog: a blank first line, indented lines, a last line of
    // blanks. A calendar program shows the text as it is, so only the layout goes.
    QStringList lines = document->split(u'\n');
    // Trailing blanks go first so that a line of only blanks becomes empty and is caught by the
    // checks below.
    for (QString& line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // -1 marks that no non-empty line has been seen yet.
    qsizetype indent = -1;
    for (const QString& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        // Leading blanks of the line; with "  a" and "    b" the minimum is 2, giving "a" and "
        // b".
        const qsizetype blanks =
            std::find_if(line.cbegin(), line.cend(), [](QChar c) { return c != u' '; }) -
            line.cbegin();
        indent = indent < 0 ? blanks : std::min(indent, blanks);
    }
    // If every line is empty, indent is still -1, and the max with 0 keeps remove() from getting a
    // negative count.
    for (QString& line : lines)
        line.remove(0, std::max<qsizetype>(indent, 0));
    // A document opens with a heading that is the event's catalog text, which the calendar
    // program already shows as the SUMMARY just above: the description starts after it. A
    // heading worded otherwise says something of its own and stays.
    if (!lines.isEmpty() &&
        LogicalOrder::of(lines.first()).simplified() == occasion.textIn(code).simplified()) {
        // Also drops the blank lines between the heading and the body, so the description does not
        // start with an empty line.
        lines.removeFirst();
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
    }
    return LogicalOrder::of(lines.join(u'\n'));
}

IcalCalendar YearCalendarExport::build(int year, bool solar, const QList<OccasionKind>& kinds,
                                       QStringView code, std::optional<QTime> remindAt)
{
    using namespace CalendarNames;
    IcalCalendar calendar;
    // A missing title gives an empty string, so the calendar still gets a (possibly empty) name.
    const QString title = OrvelEqu::calendarTitle().lookup(code).value_or(QString()).trimmed();
    // simplified() collapses inner whitespace runs for the single-line name; the description below
    // keeps the trimmed title as it is.
    calendar.name = title.simplified();
    calendar.description =
        QStringLiteral("%1 %2 %3")
            .arg(title, number(year, code), solar ? shamsiLabel(code) : gregorianLabel(code));
    // The drop-down items of the holy-days screen name the kinds: 1 feasts .. 4 major.
    QStringList kindNames = OrvelEqu::orvelYearEvents(code).value_or(QStringList());
    for (QString& name : kindNames)
        name = LogicalOrder::of(name.trimmed());
    // With several kinds the name stays the calendar's own, so exports of different selections
    // share one calendar.
    if (kinds.size() == 1) {
        calendar.name += QStringLiteral(" - ") + kindNames.value(1 + int(kinds.first()));
        calendar.description += QStringLiteral(" - ") + kindNames.value(1 + int(kinds.first()));
    }

    for (const Occasion& occasion : Occasions::ofYear(year, solar)) {
        if (!kinds.contains(occasion.kind))
            continue;
        // Field order is uid, date, summary, category, description, alarm; the alarm is filled in
        // just below when a reminder time is given.
        calendar.events.append({uid(occasion), occasion.date, occasion.textIn(code),
                                kindNames.value(1 + int(occasion.kind)),
                                description(occasion, code), std::nullopt});
        if (remindAt) {
            calendar.events.last().alarm = IcalAlarm{
                Reminders::icalTrigger(*remindAt), Reminders::announcement(occasion, false, code)};
        }
    }
    return calendar;
}

QString YearCalendarExport::uid(const FamilyAnniversary& item)
{
    return QStringLiteral("family-%1-%2@orvel-calendar")
        .arg(item.family.id)
        .arg(dateValue(item.anniversary.date));
}

void YearCalendarExport::addFamily(IcalCalendar& calendar, const QList<FamilyDate>& dates, int year,
                                   bool solar, QStringView code, std::optional<QTime> remindAt)
{
    // The Solar Hijri year runs from month 1 day 1 to the last day of month 12, whose length
    // monthLength() gives for that year.
    const QDate first = solar ? JalaliDate{year, 1, 1}.toGregorian() : QDate(year, 1, 1);
    const QDate last = solar ? JalaliDate{year, 12, JalaliDate::monthLength(year, 12)}.toGregorian()
                             : QDate(year, 12, 31);
    const QString category = FamilyTexts::legend(code);
    // The QMap iterates in date order, so the anniversaries are appended in date order after
    // whatever the calendar already holds.
    const QMap<QDate, QList<FamilyAnniversary>> days = FamilyDays::between(dates, first, last);
    for (const QList<FamilyAnniversary>& day : days) {
        for (const FamilyAnniversary& item : day) {
            // Anniversaries have no document, so the description stays empty.
            IcalEvent event{uid(item), item.anniversary.date, item.textIn(code),
                            category,  std::nullopt,          std::nullopt};
            if (remindAt)
                event.alarm = IcalAlarm{Reminders::icalTrigger(*remindAt),
                                        Reminders::announcement(item.textIn(code), false, code)};
            calendar.events.append(event);
        }
    }
}
