// SPDX-License-Identifier: GPL-3.0-or-later
// The month view's texts: table titles, weekday names, the two equivalent boxes, the name a
// screen reader gives a cell, and the label bundle, in the three languages.
#include "screens/home_texts.h"
#include "text/about_text.h"
#include "text/orvel_equivalent.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString en = QStringLiteral("en_US");
const QString fa = QStringLiteral("fa_IR");
const QString ar = QStringLiteral("ar");

MonthGrids around(QDate date)
{
    std::optional<MonthGrids> grids = MonthGrids::build(date);
    if (!grids)
        qFatal("no grids around %s", qPrintable(date.toString(Qt::ISODate)));
    return *grids;
}

// The Arabic Gregorian month name of the catalog, with the blanks it carries.
QString arabicMonth(const char* englishName)
{
    return OrvelEqu::changeMonthFormate(QString::fromLatin1(englishName)).value();
}

// 15 March 2024: Esfand 25, 1402, and the third of the five Panja days, which open the
// 35-day Orvel month Qaina (2026 Yahya, 445393 Adam).
const QDate panja3(2024, 3, 15);
// 20 April 2024: Ordibehesht 1, 1403, and day 4 of the Orvel month that starts on 17 April.
const QDate ordibehesht1(2024, 4, 20);
// 10 May 700: a year the formatter writes without padding.
const QDate year700(700, 5, 10);
} // namespace

class TestHomeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableTitle_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");

        const int orvel = int(CalendarId::Orvel);
        const int shamsi = int(CalendarId::Shamsi);
        const int greg = int(CalendarId::Greg);
        // Month name, two blanks, Yahya year, " / ", Adam year.
        QTest::newRow("Orvel en") << panja3 << orvel << en
                                  << QStringLiteral("Qaina  2026 / 445393");
        QTest::newRow("Orvel fa") << panja3 << orvel << fa << QStringLiteral("قینا  ۲۰۲۶ / ۴۴۵۳۹۳");
        QTest::newRow("Orvel ar") << panja3 << orvel << ar << QStringLiteral("قینا  ٢٠٢٦ / ٤٤٥٣٩٣");
        QTest::newRow("Shamsi en") << panja3 << shamsi << en << QStringLiteral("Esfand  1402");
        QTest::newRow("Shamsi fa") << panja3 << shamsi << fa << QStringLiteral("اسفند  ۱۴۰۲");
        QTest::newRow("Shamsi ar") << panja3 << shamsi << ar << QStringLiteral("اسفند  ١٤٠٢");
        QTest::newRow("Gregorian en") << panja3 << greg << en << QStringLiteral("March 2024");
        QTest::newRow("Gregorian fa") << panja3 << greg << fa << QStringLiteral("مارس ۲۰۲۴");
        // The catalog's Arabic month name keeps its own blanks; the year follows one more.
        QTest::newRow("Gregorian ar")
            << panja3 << greg << ar << arabicMonth("March") + QStringLiteral(" ٢٠٢٤");
        // The year is not padded to four digits (was "May 0700").
        QTest::newRow("Gregorian en, year 700")
            << year700 << greg << en << QStringLiteral("May 700");
        QTest::newRow("Gregorian ar, year 700")
            << year700 << greg << ar << arabicMonth("May") + QStringLiteral(" ٧٠٠");
        QTest::newRow("Shamsi en, year 79")
            << year700 << shamsi << en << QStringLiteral("Ordibehesht  79");
    }
    void tableTitle()
    {
        QFETCH(QDate, date);
        QFETCH(int, calendar);
        QFETCH(QString, lang);
        QFETCH(QString, title);
        QCOMPARE(HomeTexts::tableTitle(CalendarId(calendar), around(date), lang), title);
    }

    // From Sunday; Farsi has the full names, the others the abbreviated ones.
    void weekdayNames_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("en") << en << QStringList{u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s,
                                                 u"Thu"_s, u"Fri"_s, u"Sat"_s};
        QTest::newRow("fa") << fa << QStringList{u"یکشنبه"_s,   u"دوشنبه"_s,  u"سه‌شنبه"_s,
                                                 u"چهارشنبه"_s, u"پنجشنبه"_s, u"جمعه"_s,
                                                 u"شنبه"_s};
        QTest::newRow("ar") << ar
                            << QStringList{u"الأحد"_s,  u"الاثنين"_s, u"الثلاثاء"_s, u"الأربعاء"_s,
                                           u"الخميس"_s, u"الجمعة"_s,  u"السبت"_s};
    }
    void weekdayNames()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, names);
        QCOMPARE(HomeTexts::weekdayNames(lang), names);
    }

    // The years of the two calendars other than the record's own, from the header records.
    void yearEquivalent_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");

        const int g = int(CellKind::g);
        const int s = int(CellKind::s);
        const int m = int(CellKind::m);
        const int mp = int(CellKind::mp);
        QTest::newRow("Gregorian record en")
            << panja3 << g << en << QStringLiteral("(1402 Shamsi)(2026 Yahyaiee)(445393 Adam)");
        QTest::newRow("Shamsi record en")
            << panja3 << s << en << QStringLiteral("(2024 Gregorian)(2026 Yahyaiee)(445393 Adam)");
        QTest::newRow("Orvel record en")
            << ordibehesht1 << m << en << QStringLiteral("(2024 Gregorian)(1403 Shamsi)");
        QTest::newRow("Panja record en: Gregorian and Shamsi")
            << panja3 << mp << en << QStringLiteral("(2024 Gregorian)(1402 Shamsi)");
        // Farsi and Arabic put the label first for the Shamsi and Orvel years and pair each era
        // label with the other era's year, as the catalog's label order has it.
        QTest::newRow("Gregorian record fa")
            << panja3 << g << fa << QStringLiteral("(شمسی ۱۴۰۲)(ح آدم ۴۴۵۳۹۳)(ح یحیی ۲۰۲۶)");
        QTest::newRow("Orvel record fa: Gregorian year as in English")
            << panja3 << m << fa << QStringLiteral("(۲۰۲۴ میلادی)(شمسی ۱۴۰۲)");
        QTest::newRow("Shamsi record ar")
            << panja3 << s << ar << QStringLiteral("(المیلادی ٢٠٢٤)(ن آدم ٤٤٥٣٩٣)(ن یحیی ٢٠٢٦)");
        QTest::newRow("Panja record ar")
            << panja3 << mp << ar << QStringLiteral("(المیلادی ٢٠٢٤)(الشمسية ١٤٠٢)");
        // Unpadded, as the formatter's "y" writes it (was "(0700 Gregorian)").
        QTest::newRow("Orvel record en, year 700")
            << year700 << m << en << QStringLiteral("(700 Gregorian)(79 Shamsi)");
        QTest::newRow("Orvel record fa, year 700")
            << year700 << m << fa << QStringLiteral("(۷۰۰ میلادی)(شمسی ۷۹)");
    }
    void yearEquivalent()
    {
        QFETCH(QDate, date);
        QFETCH(int, kind);
        QFETCH(QString, lang);
        QFETCH(QString, text);

        const CellRecord record{date, QString::number(date.day()), CellKind(kind)};
        QCOMPARE(HomeTexts::yearEquivalent(record, around(date), lang), text);
    }

    // The record's date in the two other calendars; a Panja day is named "Panja" in its
    // language wherever the Orvel calendar is one of the two.
    void dateEquivalent_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");

        const int g = int(CellKind::g);
        const int s = int(CellKind::s);
        const int m = int(CellKind::m);
        const int mp = int(CellKind::mp);
        QTest::newRow("Gregorian record, Panja day, en")
            << panja3 << g << en << QStringLiteral("Panja 3 = Esfand 25");
        QTest::newRow("Gregorian record, Panja day, fa")
            << panja3 << g << fa << QStringLiteral("  پنجه  ۳  =  اسفند  ۲۵  ");
        QTest::newRow("Gregorian record, Panja day, ar")
            << panja3 << g << ar << QStringLiteral("  بنجه ٣  =  اسفند ٢٥  ");
        QTest::newRow("Shamsi record, Panja day, en")
            << panja3 << s << en << QStringLiteral("Panja 3 = Mar 15");
        QTest::newRow("Shamsi record, Panja day, fa")
            << panja3 << s << fa << QStringLiteral("  پنجه  ۳  =  مارس  ۱۵  ");
        QTest::newRow("Panja record, en: Gregorian then Shamsi")
            << panja3 << mp << en << QStringLiteral("Mar 15 = Esfand 25");
        QTest::newRow("Panja record, ar")
            << panja3 << mp << ar
            << QStringLiteral("  ") + arabicMonth("March") + QStringLiteral(" ١٥  =  اسفند ٢٥  ");
        QTest::newRow("Gregorian record, Orvel month day, en")
            << ordibehesht1 << g << en << QStringLiteral("Arqawa 4 = Ordibehesht 1");
        QTest::newRow("Orvel record, fa")
            << ordibehesht1 << m << fa << QStringLiteral("  آوریل  ۲۰  =  اردیبهشت  ۱  ");
        QTest::newRow("Shamsi record, Orvel month day, ar")
            << ordibehesht1 << s << ar
            << QStringLiteral("  ارقوا ٤  =  ") + arabicMonth("April") + QStringLiteral(" ٢٠  ");
    }
    void dateEquivalent()
    {
        QFETCH(QDate, date);
        QFETCH(int, kind);
        QFETCH(QString, lang);
        QFETCH(QString, text);

        // What the home screen passes after an arrow press: the date and its kind, no day text.
        const CellRecord record{date, QString(), CellKind(kind)};
        QCOMPARE(HomeTexts::getDateEqu(record, around(date), lang), text);
    }

    // What a screen reader says for a cell: weekday, the date in the table's calendar and the
    // items, in the current language and digits.
    void cellAccessibleName_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("name");

        const int orvel = int(CalendarId::Orvel);
        const int shamsi = int(CalendarId::Shamsi);
        QTest::newRow("en, Orvel table")
            << en << orvel << QStringLiteral("Friday, Panja 3, Parwanaiia (Panja) Feast - Day 3");
        QTest::newRow("fa, Shamsi table")
            << fa << shamsi << QStringLiteral("جمعه، ۲۵ اسفند، پروانایا (پنجه) روز سوم");
        QTest::newRow("ar, Orvel table")
            << ar << orvel << QStringLiteral("الجمعة، ٣ بنجه، بروانایا (البنجه) یوم ثالث");
        // The catalog's Arabic Gregorian names end with a blank, which is no part of the name.
        QTest::newRow("ar, Gregorian table")
            << ar << int(CalendarId::Greg)
            << QStringLiteral("الجمعة، ١٥ آذار، بروانایا (البنجه) یوم ثالث");
    }
    void cellAccessibleName()
    {
        QFETCH(QString, lang);
        QFETCH(int, calendar);
        QFETCH(QString, name);

        const MonthGrids grids = around(panja3);
        const CalendarId id = CalendarId(calendar);
        const Grid& grid = grids.grid(id);
        const QList<LangText> items{OrvelEqu::feastText(u"banja", 2).value()};
        QCOMPARE(HomeTexts::cellAccessibleName(grid.value(panja3), id, grids, items, lang), name);
    }

    // A filler names its Gregorian date in full with the year, so a reader never hears a bare
    // weekday, and names its weekday once; Arabic uses the catalog's month names (the ones the
    // titles and boxes show), not the locale's.
    void fillerAccessibleName_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        // 3 July 2024, a Wednesday, closes the June 2024 Gregorian table.
        QTest::newRow("en") << en << QStringLiteral("Wednesday, July 3, 2024");
        QTest::newRow("fa") << fa << QStringLiteral("چهارشنبه، ۳ ژوئیهٔ ۲۰۲۴");
        QTest::newRow("ar") << ar << QStringLiteral("الأربعاء، ٣ تموز ٢٠٢٤");
    }
    void fillerAccessibleName()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        const MonthGrids grids = around(QDate(2024, 6, 15));
        const CellRecord filler = grids.greg.grid.value(QDate(2024, 7, 3));
        QVERIFY(!filler.isDayCell());
        QCOMPARE(HomeTexts::cellAccessibleName(filler, CalendarId::Greg, grids, {}, lang), name);
    }

    // The parts of a name for a screen reader, joined as a list of the language.
    void spokenList_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("joined");
        QTest::newRow("en") << en << QStringLiteral("a, b, c");
        QTest::newRow("fa") << fa << QStringLiteral("a، b، c");
        QTest::newRow("ar") << ar << QStringLiteral("a، b، c");
    }
    void spokenList()
    {
        QFETCH(QString, lang);
        QFETCH(QString, joined);
        QCOMPARE(HomeTexts::spokenList({u"a"_s, u"b"_s, u"c"_s}, lang), joined);
    }

    // The forms a weekday row may take: the preferred one first, then shorter ones, each with
    // seven names and no two alike. Farsi and Arabic have no abbreviations in the locale data,
    // so their next form is the one-letter one.
    void weekdayNameForms_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("shortest");
        QTest::newRow("en") << en
                            << QStringList{u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s};
        QTest::newRow("fa") << fa
                            << QStringList{u"ی"_s, u"د"_s, u"س"_s, u"چ"_s, u"پ"_s, u"ج"_s, u"ش"_s};
        QTest::newRow("ar") << ar
                            << QStringList{u"ح"_s, u"ن"_s, u"ث"_s, u"ر"_s, u"خ"_s, u"ج"_s, u"س"_s};
    }
    void weekdayNameForms()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, shortest);
        const QList<QStringList> forms = HomeTexts::weekdayNameForms(lang);
        QCOMPARE(forms.first(), HomeTexts::weekdayNames(lang));
        QCOMPARE(forms.last(), shortest);
        for (qsizetype i = 0; i < forms.size(); ++i) {
            QCOMPARE(forms.at(i).size(), 7);
            if (i > 0)
                QVERIFY(forms.at(i) != forms.at(i - 1));
        }
    }

    void labels_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("firstMenuItem");

        QTest::newRow("en") << en << QStringLiteral("OK") << QStringLiteral("Melvashe");
        QTest::newRow("fa") << fa << QStringLiteral("تائید") << OrvelEqu::menuDrop(1).at(0);
        QTest::newRow("ar") << ar << QStringLiteral("موافق") << OrvelEqu::menuDrop(2).at(0);
    }
    void labels()
    {
        QFETCH(QString, lang);
        QFETCH(QString, ok);
        QFETCH(QString, firstMenuItem);

        const HomeLabels labels = HomeLabels::forLanguage(lang);
        QCOMPARE(labels.ok, ok);
        QCOMPARE(labels.title, OrvelEqu::calendarTitle().lookup(lang).value());
        // The catalog's four screens, then the About dialog.
        QCOMPARE(labels.menu.size(), 5);
        QCOMPARE(labels.menu.first(), firstMenuItem);
        QCOMPARE(labels.menu.last(), AboutText::menuFor(lang).value());
        // The legend's order: religious occasion, minor, first of month, major.
        QCOMPARE(labels.legend[0], OrvelEqu::orvelFeastName().record.lookup(lang).value());
        QCOMPARE(labels.legend[1], OrvelEqu::orvelLightMbattal().record.lookup(lang).value());
        QCOMPARE(labels.legend[2], OrvelEqu::orvelFirstMonth().record.lookup(lang).value());
        QCOMPARE(labels.legend[3], OrvelEqu::orvelHeavyMbattal().record.lookup(lang).value());
        const QStringList years = OrvelEqu::yearLabel(lang).value();
        QCOMPARE(QStringList(labels.yearLabels.begin(), labels.yearLabels.end()), years);
        // Every icon-only button has a tooltip in the language.
        for (const QString& tip : {labels.languageTip, labels.refreshTip, labels.menuTip,
                                   labels.previousTip, labels.nextTip})
            QVERIFY(!tip.isEmpty());
        if (lang != en)
            QVERIFY(labels.menuTip != HomeLabels::forLanguage(en).menuTip);
        QVERIFY(!labels.notRemembered.isEmpty());
        if (lang != en)
            QVERIFY(labels.notRemembered != HomeLabels::forLanguage(en).notRemembered);
    }

    // The notice of a clock outside the range names the clock's date, the range and the day
    // shown, in the language's digits, also for a year past 9999 (Qt's ISO form is empty).
    void clockOutside_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QDate>("clock");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en, after") << en << QDate(12024, 1, 5)
                                   << u"The computer's clock says 12024-01-05, outside the dates "
                                      u"this calendar covers (0622-03-22 to 3799-03-19): "
                                      u"3799-03-19 is shown instead."_s;
        // clang-format breaks Persian texts with non-joiners at every word.
        // clang-format off
        QTest::newRow("fa, before")
            << fa << QDate(600, 2, 1)
            << u"ساعت رایانه ۰۶۰۰-۰۲-۰۱ را نشان می‌دهد که بیرون از بازهٔ این تقویم "
               u"(۰۶۲۲-۰۳-۲۲ تا ۳۷۹۹-۰۳-۱۹) است؛ به جای آن ۰۶۲۲-۰۳-۲۲ نمایش داده می‌شود."_s;
        // clang-format on
        QTest::newRow("ar, before") << ar << QDate(600, 2, 1) << QString();
    }
    void clockOutside()
    {
        QFETCH(QString, lang);
        QFETCH(QDate, clock);
        QFETCH(QString, expected);
        const QString text = HomeTexts::clockOutside(clock, lang);
        if (!expected.isEmpty())
            QCOMPARE(text, expected);
        // Arabic-Indic digits, and no placeholder left behind.
        QVERIFY(!text.contains(u'%'));
        if (lang == ar)
            QVERIFY(text.contains(u"٠٦٢٢-٠٣-٢٢"_s));
    }
};

QTEST_GUILESS_MAIN(TestHomeTexts)
#include "tst_home_texts.moc"
