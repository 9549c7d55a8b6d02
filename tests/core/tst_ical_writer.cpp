// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar writer: escaping, folding, the layout of a file, and a year's occasions as
// events. (The files are also read back by an independent parser in the orvelcal tests.)
#include "companion/ical_writer.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "text/lang_text.h"

#include <QStringDecoder>
#include <QTest>
#include <QTimeZone>

// Registers OccasionKind with Qt's meta-type system so that a value of it can be held in a
// QVariant.
Q_DECLARE_METATYPE(OccasionKind)

namespace {
// Every occasion kind, copied from kAllOccasionKinds into the QList that YearCalendarExport::build
// takes; passing it builds a calendar with all four kinds at once.
const QList<OccasionKind> kAll(kAllOccasionKinds.begin(), kAllOccasionKinds.end());

} // namespace

// QTest runs each slot in turn; a slot with a matching "_data" slot runs once per row that slot
// adds, fetching the row's columns by name.
class TestIcalWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << QStringLiteral("The Fel festival")
                               << QStringLiteral("The Fel festival");
        QTest::newRow("comma and semicolon") << QStringLiteral("Dokhranie; meat, fish")
                                             << QStringLiteral("Dokhranie\\; meat\\, fish");
        QTest::newRow("backslash first, so its escape is not escaped again")
            << QStringLiteral("a\\,b") << QStringLiteral("a\\\\\\,b");
        // All three break forms become the two characters \n, and a CRLF pair becomes one \n, not
        // two.
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\rfour")
                                     << QStringLiteral("one\\ntwo\\nthree\\nfour");
        // Found by the fuzzer: they went into the file as they were, which importers refuse.
        QTest::newRow("control characters dropped, the tab kept")
            << QStringLiteral("a\tb\x01"
                              "c\x1b[2Jd\x7f") +
                   QChar(0) + QStringLiteral("e")
            << QStringLiteral("a\tbc[2Jde");
        // A colon and a double quote need no escape in a text value, so they pass through
        // unchanged.
        QTest::newRow("colon and quote stay")
            << QStringLiteral("Talea: \"x\"") << QStringLiteral("Talea: \"x\"");
        // Only the ASCII comma is escaped; the Arabic comma U+060C passes through as it is.
        QTest::newRow("Farsi comma stays")
            << QStringLiteral("دهوا ربا، عید") << QStringLiteral("دهوا ربا، عید");
    }
    void escapeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(IcalWriter::escapeText(text), escaped);
    }

    // Every physical line at most 75 octets and valid UTF-8 on its own, continuations start
    // with a blank, and unfolding gives the line back.
    void foldLine_data()
    {
        // Each row is one logical line without its trailing CRLF, as foldLine receives it.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("short") << QByteArray("SUMMARY:The Fel festival");
        // 8 octets of "SUMMARY:" plus 67 gives exactly 75, which must stay on one line; the next
        // row's 76 must fold into two.
        QTest::newRow("exactly 75") << QByteArray("SUMMARY:") + QByteArray(67, 'x');
        QTest::newRow("76") << QByteArray("SUMMARY:") + QByteArray(68, 'x');
        // 12 + 500 = 512 octets, which needs several continuation lines.
        QTest::newRow("long ASCII") << QByteArray("DESCRIPTION:") + QByteArray(500, 'y');
        // Two-octet letters that straddle octet 75 at either parity.
        QTest::newRow("Farsi, even")
            << QStringLiteral("SUMMARY:%1").arg(QString(80, QChar(0x0641))).toUtf8();
        // U+0641 takes two octets. After "SUMMARY:" the letters start at octet 9, so the 34th one
        // spans octets 75 and 76 and must move whole to the next line; the extra x shifts them so
        // a letter ends exactly at octet 75.
        QTest::newRow("Farsi, odd")
            << QStringLiteral("SUMMARY:x%1").arg(QString(80, QChar(0x0641))).toUtf8();
        // U+2026 takes three octets, so a break at octet 75 can fall one or two octets into a
        // character.
        QTest::newRow("three octets")
            << QStringLiteral("SUMMARY:%1").arg(QString(60, QChar(0x2026))).toUtf8();
        // U+1F319 lies outside the Basic Multilingual Plane: one character, two UTF-16 units, four
        // octets in UTF-8.
        QTest::newRow("four octets")
            << (QByteArray("SUMMARY:x") +
                QStringView(QChar::fromUcs4(0x1F319)).toString().repeated(40).toUtf8());
    }
    void foldLine()
    {
        QFETCH(QByteArray, line);
        const QByteArray folded = IcalWriter::foldLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        // Dropping the final CRLF and splitting on LF leaves every piece but the last ending in
        // CR, since the pieces were joined by CRLF.
        const QList<QByteArray> lines = folded.chopped(2).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray physical = lines.at(i);
            if (i + 1 < lines.size()) {
                QVERIFY(physical.endsWith('\r'));
                physical.chop(1);
            }
            // The second argument prints the offending physical line when it is too long.
            QVERIFY2(physical.size() <= 75, physical.constData());
            QVERIFY(!physical.isEmpty());
            if (i > 0)
                QVERIFY(physical.startsWith(' '));
            // A new decoder for each physical line, so that a multi-byte character cut at the line
            // end sets hasError for that line alone.
            QStringDecoder decode(QStringDecoder::Utf8);
            const QString text = decode(physical);
            QVERIFY2(!decode.hasError(), "a character was split");
            Q_UNUSED(text);
        }
        // Unfolding removes each CRLF followed by one blank, which must give back the input byte
        // for byte.
        QByteArray unfolded = folded.chopped(2);
        unfolded.replace("\r\n ", "");
        QCOMPARE(unfolded, line);
        // A line that fits is not folded; one that does not uses as few lines as it can.
        QCOMPARE(lines.size() == 1, line.size() <= 75);
    }

    // Compares a whole two-event file byte for byte, which pins the order of the properties and
    // the CRLF after each line.
    void wholeFile()
    {
        IcalCalendar calendar;
        calendar.name = QStringLiteral("Orvel Calendar");
        calendar.description = QStringLiteral("Orvel Calendar 2024 Gregorian");
        // The fields in order: UID, date, SUMMARY, CATEGORIES, DESCRIPTION and an alarm whose
        // trigger -PT5H30M fires five and a half hours before the start.
        calendar.events.append({QStringLiteral("20241031-feasts-x@orvel-calendar"),
                                QDate(2024, 10, 31),
                                QStringLiteral("The Dehva Honina feast (The small feast)"),
                                QStringLiteral("Religious Holy Days"),
                                QStringLiteral("Hokhsa: rice bread, sesame; dates\nwith yoghurt"),
                                IcalAlarm{QStringLiteral("-PT5H30M"),
                                          QStringLiteral("Tomorrow: The Dehva Honina, feast")}});
        // No description and no alarm: the expected file then has no DESCRIPTION line and no
        // VALARM block for this event.
        calendar.events.append({QStringLiteral("20241231-firsts-y@orvel-calendar"),
                                QDate(2024, 12, 31), QStringLiteral("First day of Orvelic Month"),
                                QStringLiteral("First day of Orvelic Month"), std::nullopt,
                                std::nullopt});
        // 14:30 at UTC+03:30 is 11:00 UTC; the event ending on New Year's Day ends in 2025.
        const QDateTime stamp(QDate(2024, 3, 20), QTime(14, 30, 5), QTimeZone(3 * 3600 + 1800));
        // The end date is the day after the start, as for an all-day event whose end is exclusive.
        // The comma, semicolon and line break in the description and alarm text come out escaped.
        QCOMPARE(IcalWriter::write(calendar, stamp),
                 QByteArray("BEGIN:VCALENDAR\r\n"
                            "VERSION:2.0\r\n"
                            "PRODID:-//Orvel Calendar//orvelcal//EN\r\n"
                            "CALSCALE:GREGORIAN\r\n"
                            "X-WR-CALNAME:Orvel Calendar\r\n"
                            "X-WR-CALDESC:Orvel Calendar 2024 Gregorian\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:20241031-feasts-x@orvel-calendar\r\n"
                            "DTSTAMP:20240320T110005Z\r\n"
                            "DTSTART;VALUE=DATE:20241031\r\n"
                            "DTEND;VALUE=DATE:20241101\r\n"
                            "SUMMARY:The Dehva Honina feast (The small feast)\r\n"
                            "CATEGORIES:Religious Holy Days\r\n"
                            "DESCRIPTION:Hokhsa: rice bread\\, sesame\\; dates\\nwith yoghurt\r\n"
                            "TRANSP:TRANSPARENT\r\n"
                            "BEGIN:VALARM\r\n"
                            "ACTION:DISPLAY\r\n"
                            "DESCRIPTION:Tomorrow: The Dehva Honina\\, feast\r\n"
                            "TRIGGER:-PT5H30M\r\n"
                            "END:VALARM\r\n"
                            "END:VEVENT\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:20241231-firsts-y@orvel-calendar\r\n"
                            "DTSTAMP:20240320T110005Z\r\n"
                            "DTSTART;VALUE=DATE:20241231\r\n"
                            "DTEND;VALUE=DATE:20250101\r\n"
                            "SUMMARY:First day of Orvelic Month\r\n"
                            "CATEGORIES:First day of Orvelic Month\r\n"
                            "TRANSP:TRANSPARENT\r\n"
                            "END:VEVENT\r\n"
                            "END:VCALENDAR\r\n"));
    }

    // DTSTAMP is an RFC 5545 DATE-TIME (four-digit year) whatever the clock says: a clock at
    // the end of year 9999 west of UTC gave "100000101T000000Z", a year QDateTime writes with
    // five digits.
    void stampStaysADateTime_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QString>("stamp");
        const QTimeZone west(-12 * 3600);
        // 02:00 at UTC+03:30 is 22:30 UTC on the day before, so the stamp also moves back a day.
        QTest::newRow("ordinary, east of UTC")
            << QDateTime(QDate(2024, 3, 20), QTime(2, 0), QTimeZone(3 * 3600 + 1800))
            << u"20240319T223000Z"_qs;
        // 23:00 at UTC-12:00 is 11:00 UTC on 1 January 10000, past the range, so the stamp is held
        // at its last second, 3799-03-19 23:59:59.
        QTest::newRow("year 9999 west of UTC")
            << QDateTime(QDate(9999, 12, 31), QTime(23, 0), west) << u"37990319T235959Z"_qs;
        QTest::newRow("year 10000") << QDateTime(QDate(10000, 6, 1), QTime(12, 0), QTimeZone::utc())
                                    << u"37990319T235959Z"_qs;
        // Year 1 lies before the range, so the stamp is held at its first second, 0622-03-22
        // 00:00:00.
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc())
                                << u"06220322T000000Z"_qs;
        QTest::newRow("before year 1")
            << QDateTime(QDate(-50, 1, 1), QTime(0, 0), QTimeZone::utc()) << u"06220322T000000Z"_qs;
        // The last second of the range passes unchanged, and the row after it, one second later,
        // is held back to it.
        QTest::newRow("last second of the range")
            << QDateTime(QDate(3799, 3, 19), QTime(23, 59, 59), QTimeZone::utc())
            << u"37990319T235959Z"_qs;
        QTest::newRow("first second after it")
            << QDateTime(QDate(3799, 3, 20), QTime(0, 0), QTimeZone::utc())
            << u"37990319T235959Z"_qs;
        // An invalid clock gives the start of the range, not an empty value.
        QTest::newRow("invalid clock") << QDateTime() << u"06220322T000000Z"_qs;
    }
    // Checks both the value alone and that write puts it on a whole line of its own, framed by
    // CRLFs.
    void stampStaysADateTime()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QString, stamp);
        QCOMPARE(IcalWriter::stampValue(clock), stamp);
        IcalCalendar calendar;
        // The two empty braces leave the description and the alarm unset.
        calendar.events.append(
            {u"u@orvel-calendar"_qs, QDate(2024, 1, 1), u"s"_qs, u"c"_qs, {}, {}});
        QVERIFY(
            IcalWriter::write(calendar, clock).contains("\r\nDTSTAMP:" + stamp.toUtf8() + "\r\n"));
    }

    // One event per line of the holy-days lists, on the same dates, for every kind.
    void yearMatchesTheHolyDaysLists_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("solar");
        // Event counts indexed by int(kind); 14 + 12 + 24 + 8 = 58 events for all kinds together.
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("2024") << 2024 << false << QList<int>{14, 12, 24, 8};
        QTest::newRow("1403") << 1403 << true << QList<int>{14, 12, 24, 8};
        // The first two counts are one higher than in 2024, the case the row's name gives for a
        // year with a month start at both ends.
        QTest::newRow("1952, a month start on both ends")
            << 1952 << false << QList<int>{15, 13, 24, 8};
    }
    void yearMatchesTheHolyDaysLists()
    {
        QFETCH(int, year);
        QFETCH(bool, solar);
        QFETCH(QList<int>, counts);
        // The display lists: one line per occasion for each kind, with dates in the Shamsi or
        // Gregorian form by solar.
        const OccasionLists lists =
            solar ? OrvelHolyDaysDisplay::createListEventsforYearSol(year, LangCode::enUS)
                  : OrvelHolyDaysDisplay::createListEventsforYearGeo(year, LangCode::enUS);
        const IcalCalendar all = YearCalendarExport::build(year, solar, kAll, LangCode::enUS);
        // The all-kinds calendar holds exactly the sum of the per-kind counts, so no event is lost
        // or added when the kinds are combined.
        QCOMPARE(all.events.size(), counts.at(0) + counts.at(1) + counts.at(2) + counts.at(3));
        for (OccasionKind kind : kAllOccasionKinds) {
            const IcalCalendar one = YearCalendarExport::build(year, solar, {kind}, LangCode::enUS);
            QCOMPARE(one.events.size(), counts.at(int(kind)));
            QCOMPARE(one.events.size(), lists[kind].size());
            for (qsizetype i = 0; i < one.events.size(); ++i) {
                const IcalEvent& event = one.events.at(i);
                // "2024/07/16  Dehva Raba feast ..." against the event of the same position.
                const QString line = lists[kind].at(i);
                // A line opens with a 10-character date such as "2024/07/16", and the trimmed rest
                // must equal the event's summary.
                QCOMPARE(line.left(10),
                         OrvelHolyDaysDisplay::findDateFormate(event.date, solar, LangCode::enUS));
                QCOMPARE(line.mid(10).trimmed(), event.summary);
                // Each UID carries its kind's name between hyphens, such as "-feasts-", which the
                // tests below use to pick events by kind.
                QVERIFY(event.uid.contains(u'-' + occasionKindName(kind) + u'-'));
                // The event built for one kind must equal, field by field, its counterpart in the
                // all-kinds calendar.
                QVERIFY(all.events.contains(event));
            }
        }
    }

    void uidsAreStableAndUnique()
    {
        QSet<QString> first;
        // The UIDs must be the same set in all three languages, so they do not depend on the
        // language of the texts.
        for (const QString& code : {LangCode::enUS, LangCode::faIR, LangCode::ar}) {
            QSet<QString> uids;
            for (const IcalEvent& event : YearCalendarExport::build(2024, false, kAll, code).events)
                uids.insert(event.uid);
            // 58 distinct UIDs for the 58 events of 2024, so no two events share one.
            QCOMPARE(uids.size(), 58);
            if (first.isEmpty())
                first = uids;
            QCOMPARE(uids, first);
        }
        // A UID is formed from the date, the kind name, a lowercase hyphenated form of the English
        // summary and the domain after "@".
        QVERIFY(first.contains(QStringLiteral("20240716-feasts-dehva-raba-feast-the-great-feast-"
                                              "second-day-of-kersa@orvel-calendar")));
        QVERIFY(first.contains(QStringLiteral("20240716-minor-minor-mbattal-day@orvel-calendar")));
        // The same occasion in another year is another event.
        const IcalCalendar next = YearCalendarExport::build(2025, false, kAll, LangCode::enUS);
        // The UIDs open with the date, so no event of 2025 may reuse one from 2024.
        for (const IcalEvent& event : next.events)
            QVERIFY(!first.contains(event.uid));
    }

    void eventsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("descriptionStart");
        QTest::newRow("en")
            << LangCode::enUS << QStringLiteral("Orvel Calendar")
            << QStringLiteral("Orvel Calendar 2024 Gregorian")
            << QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa")
            << QStringLiteral("Religious Holy Days")
            << QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa\n\n");
        QTest::newRow("fa") << LangCode::faIR << QStringLiteral("تقویم اورفل")
                            << QStringLiteral("تقویم  اورفل ۲۰۲۴ میلادی")
                            << QStringLiteral("دهوا ربا (عید بزرگ) - روز دوم كراصا")
                            << QStringLiteral("اعیاد و مناسبت های مذهبی")
                            << QStringLiteral("دهوا ربا (عید بزرگ) - روز دوم كراصا\n\n");
        QTest::newRow("ar") << LangCode::ar << QStringLiteral("التقويم الاورفل")
                            << QStringLiteral("التقويم الاورفل ٢٠٢٤ المیلادی")
                            << QStringLiteral("دهوا ربا (عید الکبیر) -  كراصا یوم ثانی")
                            << QStringLiteral("الأعياد والمناسبات الدينية")
                            << QStringLiteral("دهوا ربا (عید الکبیر) -  كراصا یوم ثانی\n\n");
    }
    void eventsInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, year);
        QFETCH(QString, summary);
        QFETCH(QString, category);
        QFETCH(QString, descriptionStart);
        const IcalCalendar calendar = YearCalendarExport::build(2024, false, kAll, code);
        QCOMPARE(calendar.name, name);
        QCOMPARE(calendar.description, year);
        // Picks the feast of 16 July 2024 by its date and by the "-feasts-" part of its UID.
        const auto it =
            std::find_if(calendar.events.cbegin(), calendar.events.cend(), [](const IcalEvent& e) {
                return e.date == QDate(2024, 7, 16) && e.uid.contains(u"-feasts-");
            });
        QVERIFY(it != calendar.events.cend());
        QCOMPARE(it->summary, summary);
        QCOMPARE(it->category, category);
        // The description is optional; this feast must have one.
        QVERIFY(it->description);
        // The document's heading is the SUMMARY shown above it: the description goes on from
        // there instead of saying it twice.
        QVERIFY2(!it->description->startsWith(descriptionStart), qPrintable(*it->description));
        QVERIFY(!it->description->startsWith(u'\n'));
        // The dialog layout is gone: no blank first or last line, no common indentation.
        QVERIFY(!it->description->endsWith(u'\n') && !it->description->endsWith(u' '));
        // A blank line between paragraphs must survive the cleaning of the layout.
        QVERIFY(it->description->contains(QStringLiteral("\n\n")));
        for (const IcalEvent& event : calendar.events) {
            // Only first-of-month events have no description; every other event has one.
            QCOMPARE(event.description.has_value(), !event.uid.contains(u"-firsts-"));
            // Summaries carry no leading or trailing blanks, so the line comparisons above hold.
            QCOMPARE(event.summary, event.summary.trimmed());
            if (event.description)
                QVERIFY2(!event.description->startsWith(event.summary), qPrintable(event.uid));
        }
    }

    // With one kind, " - " and that kind's name are added to both the name and the description,
    // and a solar year gives "1403 Shamsi".
    void narrowedCalendarNamesItsKind()
    {
        const IcalCalendar calendar =
            YearCalendarExport::build(1403, true, {OccasionKind::Major}, LangCode::enUS);
        QCOMPARE(calendar.name, QStringLiteral("Orvel Calendar - Major Mbattal Day"));
        QCOMPARE(calendar.description,
                 QStringLiteral("Orvel Calendar 1403 Shamsi - Major Mbattal Day"));
    }
};

// Supplies main with a core application and no GUI, then runs every slot of TestIcalWriter.
QTEST_GUILESS_MAIN(TestIcalWriter)
#include "tst_ical_writer.moc"
