// SPDX-License-Identifier: GPL-3.0-or-later
// The printed month and year as texts and marks: which days a printed year covers in each
// calendar, which month each page shows, what the cells, lists and cover say.
#include "calendars/orvel_date.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "companion/print_document.h"
#include "occasions/form_ranges.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "screens/print_texts.h"
#include "text/logical_order.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CalendarId)

namespace {
const QList<CalendarId> kAll = {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi};

QList<CalendarId> firstThen(CalendarId first)
{
    QList<CalendarId> order{first};
    for (CalendarId c : kAll) {
        if (c != first)
            order.append(c);
    }
    return order;
}

const PrintedCell* cellOn(const PrintedTable& table, QDate date)
{
    for (const PrintedCell& cell : table.cells) {
        if (cell.date == date)
            return &cell;
    }
    return nullptr;
}
} // namespace

class TestPrintDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yearSpans_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("greg 2024")
            << CalendarId::Greg << 2024 << QDate(2024, 1, 1) << QDate(2024, 12, 31);
        QTest::newRow("shamsi 1403")
            << CalendarId::Shamsi << 1403 << QDate(2024, 3, 20) << QDate(2025, 3, 20);
        // Qaina 1 is 18 March 2024; the five extra days before it open the year's first table.
        QTest::newRow("orvel 2024")
            << CalendarId::Orvel << 2024 << QDate(2024, 3, 13) << QDate(2025, 3, 12);
        QTest::newRow("orvel 2023")
            << CalendarId::Orvel << 2023 << QDate(2023, 3, 14) << QDate(2024, 3, 12);
        // The Qaina of 1921 falls in April, that of 2121 in February.
        QTest::newRow("orvel 1921")
            << CalendarId::Orvel << 1921 << QDate(1921, 4, 8) << QDate(1922, 4, 7);
        QTest::newRow("orvel 2121")
            << CalendarId::Orvel << 2121 << QDate(2121, 2, 18) << QDate(2122, 2, 17);
    }
    void yearSpans()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(int, year);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const std::optional<PrintYears::Span> span = PrintYears::span(calendar, year);
        QVERIFY(span);
        QCOMPARE(span->first, first);
        QCOMPARE(span->last, last);
        QCOMPARE(PrintYears::yearOf(calendar, first), year);
        QCOMPARE(PrintYears::yearOf(calendar, last), year);
        QCOMPARE(PrintYears::yearOf(calendar, first.addDays(-1)), year - 1);
        QCOMPARE(PrintYears::yearOf(calendar, last.addDays(1)), year + 1);
    }

    // Over the forms' years, the twelve pages of a year begin where the month view lands when it
    // pages to each month, and their months follow each other without a gap from the first day
    // of the year to its last.
    void monthsTileTheYear_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("greg") << CalendarId::Greg << FormRange::minGregorianYear
                              << FormRange::maxGregorianYear;
        QTest::newRow("shamsi") << CalendarId::Shamsi << FormRange::minSolarYear
                                << FormRange::maxSolarYear;
        QTest::newRow("orvel") << CalendarId::Orvel << FormRange::minGregorianYear
                               << FormRange::maxGregorianYear;
    }
    void monthsTileTheYear()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(int, from);
        QFETCH(int, to);
        for (int year = from; year <= to; ++year) {
            const PrintYears::Span span = *PrintYears::span(calendar, year);
            QDate next = span.first;
            for (int month = 1; month <= 12; ++month) {
                const QDate start = *PrintYears::monthStart(calendar, year, month);
                QCOMPARE(start, next);
                const MonthGrids grids = *MonthGrids::build(start);
                const Grid& grid = grids.grid(calendar);
                QDate last;
                for (const CellRecord& cell : grid) {
                    if (cell.isDayCell())
                        last = cell.date;
                }
                // The page's month starts on its first day: day 1 (or Panja 1 in Orvel month 1).
                QCOMPARE(grid.value(start).dayText, u"1"_s);
                next = last.addDays(1);
            }
            QCOMPARE(next, span.last.addDays(1));
            if (calendar == CalendarId::Orvel) {
                const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(span.first);
                QCOMPARE(o.month, 13);
                QCOMPARE(o.day, 1);
                QCOMPARE(span.first.addDays(5).year(), year); // Qaina 1 lies in the year
            }
        }
    }

    void monthStarts_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("start");
        QTest::newRow("greg July") << CalendarId::Greg << 2024 << 7 << QDate(2024, 7, 1);
        QTest::newRow("shamsi Tir") << CalendarId::Shamsi << 1403 << 4 << QDate(2024, 6, 21);
        QTest::newRow("orvel Qaina, Panja first")
            << CalendarId::Orvel << 2024 << 1 << QDate(2024, 3, 13);
        QTest::newRow("orvel Arqawa") << CalendarId::Orvel << 2024 << 2 << QDate(2024, 4, 17);
        QTest::newRow("orvel Daula") << CalendarId::Orvel << 2024 << 5 << QDate(2024, 7, 16);
        QTest::newRow("orvel Shombolta") << CalendarId::Orvel << 2024 << 12 << QDate(2025, 2, 11);
    }
    void monthStarts()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, start);
        QCOMPARE(PrintYears::monthStart(calendar, year, month), start);
        QVERIFY(!PrintYears::monthStart(calendar, year, 0));
        QVERIFY(!PrintYears::monthStart(calendar, year, 13));
    }

    // The month page of 16 July 2024 (1 Daula): the tables as the month view shows them around
    // that date, marks as its cells carry them, and the occasions of the Orvel month.
    void monthPage()
    {
        const std::optional<PrintDocument> doc =
            PrintDocument::ofMonth(QDate(2024, 7, 16), kAll, u"en_US"_s);
        QVERIFY(doc);
        QVERIFY(!doc->year);
        QCOMPARE(doc->months.size(), 1);
        const PrintedMonth& page = doc->months.first();
        QCOMPARE(page.date, QDate(2024, 7, 16));
        QCOMPARE(page.tables.size(), 3);
        QCOMPARE(page.tables.at(0).title, u"Daula  2027 / 445394"_s);
        QCOMPARE(page.tables.at(1).title, u"July 2024"_s);
        QCOMPARE(page.tables.at(2).title, u"Tir  1403"_s);
        QCOMPARE(page.tables.at(0).weekdays.first(), u"Sun"_s);

        // A first of month, a feast and a minor Mbattal day: first-of-month, Mbattal, feast.
        const PrintedCell* daula1 = cellOn(page.tables.at(0), QDate(2024, 7, 16));
        QVERIFY(daula1);
        QCOMPARE(daula1->dayText, u"1"_s);
        QVERIFY(daula1->feast);
        QCOMPARE(daula1->icons, (QList<EventIconKind>{EventIconKind::FirstMonth,
                                                      EventIconKind::Minor, EventIconKind::Relig}));
        // A filler cell has no number and no marks even where its date has occasions.
        const PrintedCell* filler = cellOn(page.tables.at(0), QDate(2024, 7, 15));
        QVERIFY(filler);
        QVERIFY(filler->dayText.isEmpty());
        QVERIFY(filler->icons.isEmpty());
        QVERIFY(!filler->feast);
        // A Mbattal day alone is no feast.
        QVERIFY(!cellOn(page.tables.at(0), QDate(2024, 7, 18))->feast);

        // Daula 1 to 30: twenty lines, the first day's three in the month view's order.
        QCOMPARE(page.occasions.size(), 20);
        QCOMPARE(page.occasions.at(0).kind, OccasionKind::Firsts);
        QCOMPARE(page.occasions.at(1).text,
                 u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s);
        QCOMPARE(page.occasions.at(2).kind, OccasionKind::Minor);
        QCOMPARE(page.occasions.at(0).dates,
                 (QStringList{u"1 Daula"_s, u"16 July"_s, u"26 Tir"_s}));
        QCOMPARE(page.occasions.last().date, QDate(2024, 8, 6)); // 22 Daula
    }

    // In Farsi and Arabic, the digits of the language everywhere and the week from Saturday.
    void monthPageDigits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("day16");
        QTest::addColumn<QString>("orvelDate");
        QTest::newRow("fa") << u"fa_IR"_s << u"۱۶"_s << u"۱ دولا"_s;
        QTest::newRow("ar") << u"ar"_s << u"١٦"_s << u"١ دولا"_s;
    }
    void monthPageDigits()
    {
        QFETCH(QString, lang);
        QFETCH(QString, day16);
        QFETCH(QString, orvelDate);
        const PrintDocument doc = *PrintDocument::ofMonth(
            QDate(2024, 7, 16), {CalendarId::Greg, CalendarId::Orvel}, lang);
        const PrintedMonth& page = doc.months.first();
        QCOMPARE(page.tables.size(), 2);
        QCOMPARE(page.date, QDate(2024, 7, 1));
        QCOMPARE(cellOn(page.tables.first(), QDate(2024, 7, 16))->dayText, day16);
        // Gregorian July: its occasions start on the 13th (28 Gadia).
        QCOMPARE(page.occasions.first().date, QDate(2024, 7, 13));
        bool found = false;
        for (const PrintedOccasion& line : page.occasions)
            found = found || line.dates.value(1) == orvelDate;
        QVERIFY(found);
    }

    // A year's lists are the holy-days screen's lists: the same lines by kind, in the same order.
    void yearListsAreTheHolyDaysLists_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("greg 2024 en") << 2024 << false << u"en_US"_s << QList<int>{14, 12, 24, 8};
        QTest::newRow("shamsi 1403 fa") << 1403 << true << u"fa_IR"_s << QList<int>{14, 12, 24, 8};
        // Thirteen month starts; Ashorieh on 1 January and 31 December.
        QTest::newRow("greg 1952 ar") << 1952 << false << u"ar"_s << QList<int>{15, 13, 24, 8};
    }
    void yearListsAreTheHolyDaysLists()
    {
        QFETCH(int, year);
        QFETCH(bool, solar);
        QFETCH(QString, lang);
        QFETCH(QList<int>, sizes);
        const CalendarId calendar = solar ? CalendarId::Shamsi : CalendarId::Greg;
        const std::optional<PrintDocument> doc =
            PrintDocument::ofYear(year, firstThen(calendar), lang);
        QVERIFY(doc && doc->year);
        QCOMPARE(doc->months.size(), 12);
        const OccasionLists screen =
            solar ? OrvelHolyDaysDisplay::createListEventsforYearSol(year, lang)
                  : OrvelHolyDaysDisplay::createListEventsforYearGeo(year, lang);
        for (OccasionKind kind : kAllOccasionKinds) {
            const QList<PrintedOccasion>& printed = doc->year->lists[std::size_t(kind)];
            QCOMPARE(printed.size(), sizes.at(int(kind)));
            QCOMPARE(printed.size(), screen[kind].size());
            for (qsizetype i = 0; i < printed.size(); ++i) {
                // The screen's line: the date, blanks, the text (trimmed for feasts).
                // Farsi and Arabic in the order a reader reads them, as everything that leaves
                // the window.
                const QString line = LogicalOrder::of(screen[kind].at(i));
                QVERIFY2(line.startsWith(printed.at(i).dates.first()), qPrintable(line));
                QVERIFY2(line.contains(printed.at(i).text), qPrintable(line));
                QCOMPARE(printed.at(i).kind, kind);
            }
        }
    }

    void cover_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("running");
        QTest::newRow("greg en") << CalendarId::Greg << 2024 << u"en_US"_s
                                 << QStringList{u"2024 Gregorian"_s, u"2026 – 2027 Yahyaiee"_s,
                                                u"445393 – 445394 Adam"_s, u"1402 – 1403 Shamsi"_s}
                                 << u"2024 Gregorian"_s;
        QTest::newRow("orvel en") << CalendarId::Orvel << 2024 << u"en_US"_s
                                  << QStringList{u"2026 – 2027 Yahyaiee"_s,
                                                 u"445393 – 445394 Adam"_s,
                                                 u"2024 – 2025 Gregorian"_s,
                                                 u"1402 – 1403 Shamsi"_s}
                                  << u"2026 – 2027 Yahyaiee"_s;
        QTest::newRow("shamsi fa")
            << CalendarId::Shamsi << 1403 << u"fa_IR"_s
            << QStringList{u"۱۴۰۳ شمسی"_s, u"۲۰۲۶ – ۲۰۲۷ ح یحیی"_s, u"۴۴۵۳۹۳ – ۴۴۵۳۹۴ ح آدم"_s,
                           u"۲۰۲۴ – ۲۰۲۵ میلادی"_s}
            << u"شمسی ۱۴۰۳"_s;
    }
    void cover()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(int, year);
        QFETCH(QString, lang);
        QFETCH(QStringList, lines);
        QFETCH(QString, running);
        const PrintDocument doc = *PrintDocument::ofYear(year, firstThen(calendar), lang);
        QStringList cover;
        for (const PrintedYearLine& line : doc.year->cover)
            cover << line.years + u' ' + line.label;
        QCOMPARE(cover, lines);
        QVERIFY(doc.year->cover.first().primary);
        QVERIFY(!doc.year->cover.last().primary);
        QCOMPARE(doc.running, running);
    }

    // The Orvel year opens with the 35-day table: the five extra days, their feasts named by
    // their Panja day, then Qaina.
    void orvelYearOpensWithPanja()
    {
        const PrintDocument doc = *PrintDocument::ofYear(2024, kAll, u"en_US"_s);
        const PrintedMonth& first = doc.months.first();
        QCOMPARE(first.date, QDate(2024, 3, 13));
        QCOMPARE(first.tables.first().title, u"Qaina  2026 / 445393"_s);
        QCOMPARE(first.occasions.first().dates.first(), u"1 Panja"_s);
        QCOMPARE(first.occasions.first().text, u"Parwanaiia (Panja) Feast - Day 1"_s);
        QCOMPARE(doc.year->lists[0].first().date, QDate(2024, 3, 13));
        QCOMPARE(doc.year->listTitles[0], u"Religious Holy Days"_s);
        // The year's last day is 30 Shombolta, a major Mbattal day.
        QCOMPARE(doc.year->lists[3].last().date, QDate(2025, 3, 12));
    }

    void outsideTheSupportedDates()
    {
        // The first month shows the supported days only, and lists their occasions only.
        const std::optional<PrintDocument> first =
            PrintDocument::ofMonth(QDate(622, 3, 22), firstThen(CalendarId::Greg), u"en_US"_s);
        QVERIFY(first);
        const PrintedMonth& page = first->months.first();
        QCOMPARE(page.date, QDate(622, 3, 1));
        QVERIFY(cellOn(page.tables.first(), QDate(622, 3, 21))->dayText.isEmpty());
        QCOMPARE(cellOn(page.tables.first(), QDate(622, 3, 22))->dayText, u"22"_s);
        for (const PrintedOccasion& line : page.occasions)
            QVERIFY(line.date >= QDate(622, 3, 22));
        QVERIFY(!PrintDocument::ofMonth(QDate(622, 3, 21), kAll, u"en_US"_s));
        QVERIFY(!PrintDocument::ofMonth(QDate(3799, 3, 20), kAll, u"en_US"_s));
        QVERIFY(!PrintDocument::ofYear(622, firstThen(CalendarId::Greg), u"en_US"_s));
        QVERIFY(!PrintDocument::ofYear(3177, firstThen(CalendarId::Shamsi), u"en_US"_s));
        QVERIFY(!PrintDocument::ofYear(2024, {}, u"en_US"_s));
        QVERIFY(PrintDocument::ofYear(1300, firstThen(CalendarId::Shamsi), u"en_US"_s));
    }

    // Our Farsi and Arabic labels of printing: the letters of their language, no Latin word (the
    // drawer lays its entries out left to right, which would put one at the wrong end), and an
    // ellipsis held at the left end by a right-to-left mark.
    void labels_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("foreignLetters");
        QTest::newRow("fa") << u"fa_IR"_s
                            << u"\u064A\u0643\u0649"_s;            // Arabic yeh, kaf, alef maksura
        QTest::newRow("ar") << u"ar"_s << u"\u06CC\u06A9\u200C"_s; // Persian yeh, keheh; non-joiner
    }
    void labels()
    {
        QFETCH(QString, lang);
        QFETCH(QString, foreignLetters);
        const PrintLabels& l = PrintLabels::forLanguage(lang);
        for (const QString& text : {l.print, l.exportPdf, l.exportTitle, l.preview, l.thisMonth,
                                    l.wholeYear, l.paper, l.close, l.writeError, l.noYear}) {
            QVERIFY(!text.isEmpty());
            for (QChar c : text) {
                QVERIFY2(!foreignLetters.contains(c), qPrintable(text));
                QVERIFY2(c.script() != QChar::Script_Latin, qPrintable(text));
            }
            if (text.contains(u'…'))
                QVERIFY2(text.endsWith(u"…\u200F"_s), qPrintable(text));
        }
        QCOMPARE(PrintLabels::forLanguage(u"en_US").print, u"Print…"_s);
    }

    void paperNames()
    {
        QCOMPARE(paperFromName(u"a4"), Paper::A4);
        QCOMPARE(paperFromName(u"letter"), Paper::Letter);
        QVERIFY(!paperFromName(u"A4"));
        QVERIFY(!paperFromName(u"legal"));
        QCOMPARE(paperName(Paper::Letter), u"letter"_s);
    }
};

QTEST_APPLESS_MAIN(TestPrintDocument)
#include "tst_print_document.moc"
