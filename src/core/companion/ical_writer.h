// SPDX-License-Identifier: GPL-3.0-or-later
// iCalendar (RFC 5545) files of all-day events, and the occasions of a year as such a file, so
// that a year's feasts and special days can be imported into any calendar program.
#pragma once

#include "family/family_day.h"
#include "occasions/occasion_kind.h"
#include "occasions/occasions.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// A reminder shown by the calendar program (VALARM with ACTION:DISPLAY).
struct IcalAlarm
{
    QString trigger;     // a duration relative to the event's start, as Reminders::icalTrigger
    QString description; // the text the calendar program shows
    friend bool operator==(const IcalAlarm&, const IcalAlarm&) = default;
};

// One all-day event: it starts on `date` and ends (exclusively) on the day after.
struct IcalEvent
{
    QString uid;
    QDate date;
    QString summary;
    QString category;
    std::optional<QString> description;
    std::optional<IcalAlarm> alarm;
    friend bool operator==(const IcalEvent&, const IcalEvent&) = default;
};

struct IcalCalendar
{
    // X-WR-CALNAME, the name calendar programs show for the imported calendar: the calendar's,
    // not the year's, so that the files of several years land in one calendar of the program.
    QString name;
    QString description; // X-WR-CALDESC, which year it holds; not written when empty
    QList<IcalEvent> events;
};

class IcalWriter
{
public:
    // The product identifier every file carries (RFC 5545, 3.7.3).
    static const QString prodId;

    // The whole file: VCALENDAR with VERSION, PRODID, CALSCALE:GREGORIAN, X-WR-CALNAME and
    // X-WR-CALDESC, then one VEVENT per event with UID, DTSTAMP (`stamp` in UTC), DTSTART and
    // DTEND as dates, SUMMARY, CATEGORIES, DESCRIPTION when there is one, and TRANSP:TRANSPARENT
    // (a feast does not make the user busy), and its VALARM (ACTION, DESCRIPTION, TRIGGER) when
    // it has one. UTF-8, CRLF line ends, folded lines. No METHOD: a file to import is no
    // scheduling message, and METHOD:PUBLISH requires an ORGANIZER (RFC 5546, 3.2.1), without
    // which strict readers refuse the file.
    static QByteArray write(const IcalCalendar& calendar, const QDateTime& stamp);

    // The DTSTAMP value for `stamp`: its UTC time, clamped to the supported dates
    // (JalaliDate::firstGregorian() 00:00:00Z to lastGregorian() 23:59:59Z). RFC 5545's
    // DATE-TIME has a four-digit year, and a clock set to 9999-12-31 in a zone west of UTC
    // gave "100000101T000000Z", which importers refuse. The stamp stays the clock's inside the
    // range, so a later export still reads as newer; an invalid time counts as the first.
    static QString stampValue(const QDateTime& stamp);

    // TEXT value escaping (RFC 5545, 3.3.11): backslash, semicolon and comma get a backslash, a
    // line break becomes "\n"; a carriage return before a line break is dropped with it. Other
    // control characters (U+0000..U+001F but the tab, and U+007F) are dropped: TEXT has no
    // form for them.
    static QString escapeText(QStringView text);
    // One content line as UTF-8 with its CRLF, folded (RFC 5545, 3.1): no physical line is
    // longer than 75 octets, a continuation line starts with one blank, and no UTF-8 character
    // is split. `line` holds no line break.
    static QByteArray foldLine(const QByteArray& line);
};

// The occasions of a year as a calendar for one language.
class YearCalendarExport
{
public:
    // The occasions of the Gregorian (or, with `solar`, Solar Hijri) `year` whose kind is in
    // `kinds`, one event per occurrence (the dates move against the Gregorian calendar, so no
    // event repeats). Summaries and categories in the language of `code`, in logical order (a
    // calendar program lays Farsi and Arabic out right to left); the description is the
    // event's document where it has one. With `remindAt`, each event has an alarm at that time
    // on the day before, announcing the occasion in the same language.
    // Precondition: a year of the forms' range (FormRange) and LangCode::isKnown(code).
    static IcalCalendar build(int year, bool solar, const QList<OccasionKind>& kinds,
                              QStringView code, std::optional<QTime> remindAt = std::nullopt);

    // Adds the anniversaries of `dates` in the same year (Gregorian, or Solar Hijri with
    // `solar`) to `calendar`, in date order after its occasions: "NAME: 41st birthday" in the
    // language, the family mark's name as category, and the same alarm as the occasions.
    // Precondition: as build().
    static void addFamily(IcalCalendar& calendar, const QList<FamilyDate>& dates, int year,
                          bool solar, QStringView code, std::optional<QTime> remindAt);
    // "family-ID-YYYYMMDD@orvel-calendar": the same for an anniversary in every language and in
    // the file of any year that holds it.
    static QString uid(const FamilyAnniversary& item);

    // Stable across languages and runs, so that importing the file again updates the events
    // instead of adding copies: the date, the kind and the English text, as
    // "20240716-feasts-dehva-raba-feast-the-great-feast-second-day-of-kersa@orvel-calendar".
    static QString uid(const Occasion& occasion);
    // The event's document without the blank first and last lines, the common indentation and
    // the heading that repeats the event's text, its catalog texts in logical order; no value for
    // an occasion that has no document (the first days of months).
    static std::optional<QString> description(const Occasion& occasion, QStringView code);
};
