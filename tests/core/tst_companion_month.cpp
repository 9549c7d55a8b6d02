// SPDX-License-Identifier: GPL-3.0-or-later
// The month sheet of the command-line companion: title, weekday order, marks, legend and the
// month's occasions, in the three calendars and languages, and its JSON form.
#include "companion/month_layout.h"
#include "text/lang_text.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CalendarId)

namespace {
const QChar kLrm(0x200e); // left-to-right mark
const QChar kLri(0x2066); // left-to-right isolate
const QChar kPdi(0x2069); // pop directional isolate

// The sheet as a terminal that ignores the bidirectional marks shows it.
QString withoutMarks(QString text)
{
    return text.remove(kLrm).remove(kLri).remove(kPdi);
}
} // namespace

class TestCompanionMonth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeSheet_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The 35-day month: the five extra days (13-17 March, feasts) and then Qaina, whose
        // first day is a month start and a minor Mbattal day.
        QTest::newRow("Orvel with the extra days, English")
            << QDate(2024, 3, 15) << CalendarId::Orvel << LangCode::enUS
            << QStringLiteral("   Qaina  2026 / 445393\n"
                              "Su  Mo  Tu  We  Th  Fr  Sa\n"
                              "             1*  2*  3*  4*\n"
                              " 5*  1~  2   3   4   5   6\n"
                              " 7   8   9  10  11  12  13\n"
                              "14  15  16  17  18  19  20\n"
                              "21  22  23  24  25  26  27\n"
                              "28  29  30\n"
                              "\n"
                              "* Religious Holy Days\n"
                              "~ Minor Mbattal Day\n"
                              "\n"
                              "1 Panja  Parwanaiia (Panja) Feast - Day 1\n"
                              "2 Panja  Parwanaiia (Panja) Feast - Day 2\n"
                              "3 Panja  Parwanaiia (Panja) Feast - Day 3\n"
                              "4 Panja  Parwanaiia (Panja) Feast - Day 4\n"
                              "5 Panja  Parwanaiia (Panja) Feast - Day 5\n"
                              "1 Qaina  First day of Orvelic Month\n"
                              "         Minor Mbattal Day\n");
        // 1 March 2024 is a Friday: Saturday the 2nd stands at the left of the first week.
        // (The Farsi and Arabic sheets as a plain terminal shows them; bidiMarks checks the
        // marks.)
        QTest::newRow("Gregorian, Arabic")
            << QDate(2024, 3, 1) << CalendarId::Greg << LangCode::ar
            << QStringLiteral("         آذار ٢٠٢٤\n"
                              " س   ج   خ   ر   ث   ن   ح\n"
                              " ٢   ١\n"
                              " ٩!  ٨!  ٧   ٦   ٥   ٤   ٣\n"
                              "١٦* ١٥* ١٤* ١٣* ١٢! ١١! ١٠!\n"
                              "٢٣  ٢٢  ٢١  ٢٠  ١٩  ١٨~ ١٧*\n"
                              "٣٠  ٢٩  ٢٨  ٢٧  ٢٦  ٢٥  ٢٤\n"
                              "                        ٣١\n"
                              "\n"
                              "* الأعياد والمناسبات الدينية\n"
                              "~ یوم مبطل خفیف\n"
                              "! یوم مبطل ثقیل\n"
                              "\n"
                              "٨ آذار   یوم مبطل ثقیل\n"
                              "٩ آذار   یوم مبطل ثقیل\n"
                              "١٠ آذار  یوم مبطل ثقیل\n"
                              "١١ آذار  یوم مبطل ثقیل\n"
                              "١٢ آذار  یوم مبطل ثقیل\n"
                              "١٣ آذار  بروانایا (البنجه) یوم اول\n"
                              "١٤ آذار  بروانایا (البنجه) یوم ثانی\n"
                              "١٥ آذار  بروانایا (البنجه) یوم ثالث\n"
                              "١٦ آذار  بروانایا (البنجه) یوم الرابع\n"
                              "١٧ آذار  بروانایا (البنجه) یوم الخامس\n"
                              "١٨ آذار  رأس الشهر\n"
                              "         یوم مبطل خفیف\n");
        // Dey 1403 runs over the Gregorian new year (21 December 2024 to 19 January 2025);
        // its occasions come from both years: 9, 15 and 23 Sartana, and 1 Aria on 12 January.
        QTest::newRow("Shamsi across the Gregorian new year, Farsi")
            << QDate(2025, 1, 1) << CalendarId::Shamsi << LangCode::faIR
            << QStringLiteral("         دی  ۱۴۰۳\n"
                              " ش   ج   پ   چ   س   د   ی\n"
                              " ۱~\n"
                              " ۸   ۷~  ۶   ۵   ۴   ۳   ۲\n"
                              "۱۵~ ۱۴  ۱۳  ۱۲  ۱۱  ۱۰   ۹\n"
                              "۲۲  ۲۱  ۲۰  ۱۹  ۱۸  ۱۷  ۱۶\n"
                              "۲۹  ۲۸  ۲۷  ۲۶  ۲۵  ۲۴  ۲۳+\n"
                              "                        ۳۰\n"
                              "\n"
                              "+ اول ماه اورفل\n"
                              "~ روز أمبطل سبک\n"
                              "\n"
                              "۱ دی   روز أمبطل سبک\n"
                              "۷ دی   روز أمبطل سبک\n"
                              "۱۵ دی  روز أمبطل سبک\n"
                              "۲۳ دی  اول ماه اورفل\n");
    }
    void wholeSheet()
    {
        QFETCH(QDate, selected);
        QFETCH(CalendarId, calendar);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(withoutMarks(MonthLayout::text(MonthSheet::around(selected, calendar), code)),
                 expected);
    }

    // The bytes of the header lines, and of a week with a filler, a marked day and today in
    // reverse video: every line of the sheet starts with a left-to-right mark, each weekday
    // name and day number (with its highlight) is a left-to-right isolate, and a day's mark
    // and the blanks stay outside.
    void bidiMarks_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("week");
        // Dey 1403 as in wholeSheet; today is 1 January 2025, 12 Dey.
        QTest::newRow("Farsi")
            << LangCode::faIR << u"\u200e         دی  ۱۴۰۳"_s
            << u"\u200e \u2066ش\u2069   \u2066ج\u2069   \u2066پ\u2069   "
               u"\u2066چ\u2069   \u2066س\u2069   \u2066د\u2069   \u2066ی\u2069"_s
            << u"\u200e\u2066۱۵\u2069~ \u2066۱۴\u2069  \u2066۱۳\u2069  "
               u"\x1b[7m\u2066۱۲\u2069\x1b[27m  \u2066۱۱\u2069  \u2066۱۰\u2069   "
               u"\u2066۹\u2069"_s;
        QTest::newRow("Arabic")
            << LangCode::ar << u"\u200e         دی  ١٤٠٣"_s
            << u"\u200e \u2066س\u2069   \u2066ج\u2069   \u2066خ\u2069   "
               u"\u2066ر\u2069   \u2066ث\u2069   \u2066ن\u2069   \u2066ح\u2069"_s
            << u"\u200e\u2066١٥\u2069~ \u2066١٤\u2069  \u2066١٣\u2069  "
               u"\x1b[7m\u2066١٢\u2069\x1b[27m  \u2066١١\u2069  \u2066١٠\u2069   "
               u"\u2066٩\u2069"_s;
        QTest::newRow("English, none")
            << LangCode::enUS << u"         Dey  1403"_s << u"Su  Mo  Tu  We  Th  Fr  Sa"_s
            << u" 9  10  11  \x1b[7m12\x1b[27m  13  14  15~"_s;
    }
    void bidiMarks()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, week);
        const MonthSheet sheet = MonthSheet::around(QDate(2025, 1, 1), CalendarId::Shamsi);
        const QStringList lines = MonthLayout::text(sheet, code, QDate(2025, 1, 1)).split(u'\n');
        QCOMPARE(lines.at(0).toUtf8(), title.toUtf8());
        QCOMPARE(lines.at(1).toUtf8(), heading.toUtf8());
        QCOMPARE(lines.at(4).toUtf8(), week.toUtf8());
    }

    // In every sheet of a year, in both right-to-left languages: each line of the sheet starts
    // with the mark, the isolates pair up without nesting, and outside them there are only
    // blanks, day marks and the highlight; the lines after the sheet carry no mark.
    void bidiMarksEverywhere_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("fa_IR") << LangCode::faIR;
        QTest::newRow("ar") << LangCode::ar;
    }
    void bidiMarksEverywhere()
    {
        QFETCH(QString, code);
        for (const CalendarId calendar :
             {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) {
            for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addMonths(1)) {
                const MonthSheet sheet = MonthSheet::around(day, calendar);
                const QStringList lines = MonthLayout::text(sheet, code, day).split(u'\n');
                const qsizetype sheetLines = 2 + sheet.grid.size() / 7;
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const QString& line = lines.at(i);
                    if (i >= sheetLines) {
                        QCOMPARE(withoutMarks(line), line);
                        continue;
                    }
                    QVERIFY2(line.startsWith(kLrm), qPrintable(line));
                    if (i == 0)
                        continue; // the title is text, read as such
                    bool inside = false;
                    QString rest = line.mid(1);
                    rest.remove(u"\x1b[7m"_s).remove(u"\x1b[27m"_s);
                    for (const QChar c : std::as_const(rest)) {
                        if (c == kLri || c == kPdi) {
                            QCOMPARE(inside, c == kPdi);
                            inside = !inside;
                        } else if (!inside) {
                            QVERIFY2(u" *+~!"_s.contains(c), qPrintable(line));
                        }
                    }
                    QVERIFY(!inside);
                }
            }
        }
    }

    // Reverse video on today's number only, and only when today is one of the month's days.
    void highlight()
    {
        const MonthSheet sheet = MonthSheet::around(QDate(2024, 3, 15), CalendarId::Orvel);
        const QString text = MonthLayout::text(sheet, LangCode::enUS, QDate(2024, 3, 20));
        QCOMPARE(text.count(QStringLiteral("\x1b[7m")), 1);
        QCOMPARE(text.split(u'\n').at(3),
                 QStringLiteral(" 5*  1~  2  \x1b[7m 3\x1b[27m   4   5   6"));
        // Without the escapes it is the plain sheet.
        QString plain = text;
        plain.remove(QStringLiteral("\x1b[7m")).remove(QStringLiteral("\x1b[27m"));
        QCOMPARE(plain, MonthLayout::text(sheet, LangCode::enUS));
        // 10 March is a filler of this sheet, 17 April lies outside it.
        for (const QDate day : {QDate(2024, 3, 10), QDate(2024, 4, 17)})
            QVERIFY(!MonthLayout::text(sheet, LangCode::enUS, day).contains(u'\x1b'));
    }

    void markOfADay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QChar>("mark");
        QTest::newRow("month start alone") << QDate(2024, 4, 17) << QChar(u'+');
        QTest::newRow("month start and minor") << QDate(2024, 3, 18) << QChar(u'~');
        QTest::newRow("month start, feast and minor") << QDate(2024, 7, 16) << QChar(u'*');
        QTest::newRow("feast and major") << QDate(2024, 7, 21) << QChar(u'*');
        QTest::newRow("major alone") << QDate(2024, 3, 8) << QChar(u'!');
        QTest::newRow("nothing") << QDate(2024, 3, 19) << QChar(u' ');
    }
    void markOfADay()
    {
        QFETCH(QDate, date);
        QFETCH(QChar, mark);
        const std::optional<OccasionKind> kind = MonthLayout::markedKind(Occasions::on(date));
        QCOMPARE(kind ? MonthLayout::markOf(*kind) : QChar(u' '), mark);
    }

    // Every day of every month sheet of a year appears under its weekday, in each calendar:
    // the line of its week holds its number at its column.
    void everyDayInItsColumn_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::newRow("orvel") << CalendarId::Orvel;
        QTest::newRow("greg") << CalendarId::Greg;
        QTest::newRow("shamsi") << CalendarId::Shamsi;
    }
    void everyDayInItsColumn()
    {
        QFETCH(CalendarId, calendar);
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
            const MonthSheet sheet = MonthSheet::around(day, calendar);
            const QStringList lines = MonthLayout::text(sheet, LangCode::enUS).split(u'\n');
            const QList<QDate> dates = sheet.grid.keys();
            const qsizetype index = dates.indexOf(day);
            QVERIFY(index >= 0 && sheet.grid.value(day).isDayCell());
            const QString line = lines.at(2 + index / 7);
            const qsizetype column = (index % 7) * 4;
            QCOMPARE(line.mid(column, 2), sheet.grid.value(day).dayText.rightJustified(2));
            // The weekday heading above it names the same weekday.
            QCOMPARE(
                lines.at(1).mid(column, 2),
                QLocale(QLocale::English).dayName(day.dayOfWeek(), QLocale::ShortFormat).left(2));
        }
    }

    void json()
    {
        const QJsonObject json = MonthLayout::json(
            MonthSheet::around(QDate(2024, 3, 15), CalendarId::Orvel), LangCode::faIR);
        QCOMPARE(json.value(u"calendar").toString(), QStringLiteral("orvel"));
        QCOMPARE(json.value(u"first").toString(), QStringLiteral("2024-03-13"));
        QCOMPARE(json.value(u"last").toString(), QStringLiteral("2024-04-16"));
        QCOMPARE(json.value(u"month").toObject().value(u"days").toInt(), 35);
        QCOMPARE(json.value(u"month").toObject().value(u"monthName").toString(),
                 QStringLiteral("قینا"));
        QCOMPARE(json.value(u"weekdays").toArray().first().toString(), QStringLiteral("یکشنبه"));
        const QJsonArray weeks = json.value(u"weeks").toArray();
        QCOMPARE(weeks.size(), 6);
        const QJsonObject filler = weeks.at(0).toArray().at(0).toObject();
        QCOMPARE(filler.value(u"date").toString(), QStringLiteral("2024-03-10"));
        QCOMPARE(filler.value(u"inMonth").toBool(), false);
        QVERIFY(!filler.contains(u"day"));
        const QJsonObject panja = weeks.at(0).toArray().at(3).toObject();
        QCOMPARE(panja.value(u"day").toInt(), 1);
        QCOMPARE(panja.value(u"extraDay").toBool(), true);
        QCOMPARE(panja.value(u"kinds").toArray(), QJsonArray{QStringLiteral("feasts")});
        const QJsonObject qaina = weeks.at(1).toArray().at(1).toObject();
        QCOMPARE(qaina.value(u"date").toString(), QStringLiteral("2024-03-18"));
        QCOMPARE(qaina.value(u"extraDay").toBool(), false);
        QCOMPARE(qaina.value(u"kinds").toArray(),
                 (QJsonArray{QStringLiteral("firsts"), QStringLiteral("minor")}));
        const QJsonArray occasions = json.value(u"occasions").toArray();
        QCOMPARE(occasions.size(), 7);
        // The day is a number as in the weeks; its name beside it.
        QCOMPARE(occasions.at(0).toObject().value(u"day").toInt(), 1);
        QVERIFY(occasions.at(0).toObject().value(u"day").isDouble());
        QCOMPARE(occasions.at(0).toObject().value(u"dayText").toString(), QStringLiteral("۱ پنجه"));
    }
};

QTEST_GUILESS_MAIN(TestCompanionMonth)
#include "tst_companion_month.moc"
