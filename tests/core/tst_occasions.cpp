// SPDX-License-Identifier: GPL-3.0-or-later
// The occasion lists of a Gregorian or Solar Hijri year, by kind.
#include "calendars/orvel_base.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "text/local_number.h"
#include "text/orvel_equivalent.h"

#include <QTest>

// Checks the per-year occasion lists that OrvelHolyDaysDisplay builds for a Gregorian or Solar
// Hijri year, one list per OccasionKind. Fixed examples pin each list's size, its first and last
// line, and the localized digits and texts. dayByDay rebuilds the same lists by converting each
// day on its own and looking it up in the event table. everyYearOfTheScreen requires both ways to
// agree over every year FormRange allows. Other slots cover month starts on Mbattal days, the
// Solar year's Gregorian bounds and sortDate.
class TestOccasions : public QObject
{
    Q_OBJECT

private:
    // The lists built independently of the year placement: every day of the year converted on
    // its own and looked up in the event table.
    static OccasionLists dayByDay(QDate from, QDate to, QStringView code, bool solar)
    {
        // The table is keyed by Orvel month, then day; value() yields an empty list for a missing
        // key, so a day without events adds no line.
        const OrvelEventTable table = OrvelBaseDate::orvelEventsDateBase();
        OccasionLists lists;
        for (QDate x = from; x <= to; x = x.addDays(1)) {
            const QString date = OrvelHolyDaysDisplay::findDateFormate(x, solar, code);
            const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(x);
            // month <= 12 keeps 1 Panja, the first of the five extra days (month 13), out of
            // Firsts, so a year gets exactly one Firsts line per month.
            if (o.day == 1 && o.month <= 12)
                lists[OccasionKind::Firsts].append(
                    date + u' ' + *OrvelEqu::orvelFirstMonth().record.lookup(code));
            // Items are classified by comparing their whole LangText record with the two Mbattal
            // records; any other record counts as a feast.
            for (const DayItem& item : table.value(o.month).value(o.day)) {
                const LangText& text = recordOf(item);
                // Only feast texts are trimmed and then given one blank, so a stored trailing
                // blank never doubles. The expected Mbattal lines show three blanks after the
                // date, which means their stored text is appended untrimmed.
                if (text == OrvelEqu::orvelHeavyMbattal().record)
                    lists[OccasionKind::Major].append(date + QStringLiteral("  ") +
                                                      *text.lookup(code));
                else if (text == OrvelEqu::orvelLightMbattal().record)
                    lists[OccasionKind::Minor].append(date + QStringLiteral("  ") +
                                                      *text.lookup(code));
                else
                    lists[OccasionKind::Feasts].append(date + QStringLiteral("  ") +
                                                       text.lookup(code)->trimmed() + u' ');
            }
        }
        return lists;
    }

private Q_SLOTS:
    void gregorianAndSolarExamples_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QStringList>("firstLines");
        QTest::addColumn<QStringList>("lastLines");
        QTest::newRow("2024")
            << 2024 << false
            << QStringList{QStringLiteral("2024/03/13  Parwanaiia (Panja) Feast - Day 1 "),
                           QStringLiteral("2024/01/13  First day of Orvelic Month "),
                           QStringLiteral("2024/01/05   Minor Mbattal Day "),
                           QStringLiteral("2024/03/08   Major Mbattal Day ")}
            << QStringList{QStringLiteral("2024/12/13  The Ashorieh day (AbulHeris) "),
                           QStringLiteral("2024/12/13  First day of Orvelic Month "),
                           QStringLiteral("2024/12/27   Minor Mbattal Day "),
                           QStringLiteral("2024/07/22   Major Mbattal Day ")};
        // The Panja days of March 2024 lie before 1 Farvardin 1403; those of March 2025 inside.
        QTest::newRow("1403")
            << 1403 << true
            << QStringList{QStringLiteral(
                               "1403/02/28  Dehva ed Daima feast (Birth of John the Baptist) "),
                           QStringLiteral("1403/01/29  First day of Orvelic Month "),
                           QStringLiteral("1403/04/23   Minor Mbattal Day "),
                           QStringLiteral("1403/02/29   Major Mbattal Day ")}
            << QStringList{QStringLiteral("1403/12/27  Parwanaiia (Panja) Feast - Day 5 "),
                           QStringLiteral("1403/12/28  First day of Orvelic Month "),
                           QStringLiteral("1403/12/28   Minor Mbattal Day "),
                           QStringLiteral("1403/12/22   Major Mbattal Day ")};
    }
    void gregorianAndSolarExamples()
    {
        QFETCH(int, year);
        QFETCH(bool, solar);
        QFETCH(QStringList, firstLines);
        QFETCH(QStringList, lastLines);
        const OccasionLists lists =
            solar ? OrvelHolyDaysDisplay::createListEventsforYearSol(year, u"en_US")
                  : OrvelHolyDaysDisplay::createListEventsforYearGeo(year, u"en_US");
        // The expected first lines show the index order: 0 Feasts, 1 Firsts, 2 Minor, 3 Major.
        const QList<qsizetype> sizes{lists.lists[0].size(), lists.lists[1].size(),
                                     lists.lists[2].size(), lists.lists[3].size()};
        // 12 Firsts holds for the Solar year as well. In 1403 these run from 1403/01/29 (1 Arqawa,
        // 2024-04-17) to 1403/12/28 (1 Qaina, 2025-03-18), because 1 Qaina 2024 falls on
        // 2024-03-18, before 1 Farvardin.
        QCOMPARE(sizes, (QList<qsizetype>{14, 12, 24, 8}));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(lists.lists[k].first(), firstLines.at(k));
            QCOMPARE(lists.lists[k].last(), lastLines.at(k));
        }
        // 1403/04/26 is 2024-07-16, which is 1 Daula, the day the Second day of Kersa is listed
        // on.
        if (solar)
            QVERIFY(lists[OccasionKind::Feasts].contains(QStringLiteral(
                "1403/04/26  Dehva Raba feast (The Great feast) - Second day of Kersa ")));
        // Every feast line ends in exactly one blank, the small feast's stored one included.
        for (const QString& line : lists[OccasionKind::Feasts])
            QVERIFY2(line.endsWith(u' ') && !line.endsWith(QStringLiteral("  ")), qPrintable(line));
    }

    void farsiAndArabicLines()
    {
        const OccasionLists fa = OrvelHolyDaysDisplay::createListEventsforYearGeo(2024, u"fa_IR");
        // The expected line rebuilds the feast format: the trimmed Farsi text plus one blank after
        // the Persian-digit date and two blanks.
        const QString eidBigFa = OrvelEqu::feastText(u"eidBig")->faIR.trimmed();
        QVERIFY(
            fa[OccasionKind::Feasts].contains(QStringLiteral("۲۰۲۴/۰۷/۱۶  ") + eidBigFa + u' '));
        const OccasionLists ar = OrvelHolyDaysDisplay::createListEventsforYearSol(1403, u"ar");
        // Major lines append the stored Arabic text untrimmed; the date uses Arabic-Indic digits.
        QCOMPARE(ar[OccasionKind::Major].first(),
                 QStringLiteral("١٤٠٣/٠٢/٢٩  ") + OrvelEqu::orvelHeavyMbattal().record.ar);
    }

    // A month start that is also a minor Mbattal day (1 Qaina, 1 Daula, 1 Taura) is listed as
    // both; 1 Daula and 1 Taura are feasts too.
    void firstDayOnAMbattalDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("feast");
        QTest::newRow("1 Qaina") << QStringLiteral("2024/03/18") << false;
        QTest::newRow("1 Daula") << QStringLiteral("2024/07/16") << true;
        QTest::newRow("1 Taura") << QStringLiteral("2024/10/14") << true;
    }
    void firstDayOnAMbattalDay()
    {
        QFETCH(QString, date);
        QFETCH(bool, feast);
        const OccasionLists lists =
            OrvelHolyDaysDisplay::createListEventsforYearGeo(2024, u"en_US");
        // Lines begin with the date as yyyy/MM/dd in en_US, so a prefix match finds the day
        // whatever its text.
        const auto has = [&](OccasionKind kind) {
            return std::any_of(lists[kind].cbegin(), lists[kind].cend(),
                               [&](const QString& line) { return line.startsWith(date); });
        };
        QVERIFY(has(OccasionKind::Firsts));
        QVERIFY(has(OccasionKind::Minor));
        QCOMPARE(has(OccasionKind::Feasts), feast);
    }

    void shamsiYearBounds()
    {
        // 1 Farvardin 1403 is 2024-03-20, so the year's events must lie within 2024-03-20 through
        // 2025-03-20.
        const YearEntries entries = OrvelHolyDaysDisplay::generateAllYearEventSol(1403);
        QVERIFY(entries.events.firstKey() >= QDate(2024, 3, 20));
        QVERIFY(entries.events.lastKey() <= QDate(2025, 3, 20));
        // 5 Panja falls on 2024-03-17, before the Solar year begins, and again on 2025-03-17,
        // inside it.
        QVERIFY(!entries.events.contains(QDate(2024, 3, 17)));
        QVERIFY(entries.events.contains(QDate(2025, 3, 17)));
    }

    void sortDate()
    {
        const QList<QDate> sorted = OrvelHolyDaysDisplay::sortDate(
            {QDate(2024, 5, 1), QDate(2023, 12, 31), QDate(2024, 1, 1)});
        QCOMPARE(sorted, (QList<QDate>{QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 5, 1)}));
    }

    // Every year the holy-days screen accepts, in both calendars: the lists equal those built
    // day by day.
    void everyYearOfTheScreen()
    {
        // QFAIL stops at the first year that differs and names it, so a single bad year does not
        // flood the log.
        for (int year = FormRange::minGregorianYear; year <= FormRange::maxGregorianYear; ++year) {
            if (OrvelHolyDaysDisplay::createListEventsforYearGeo(year, u"en_US") !=
                dayByDay(QDate(year, 1, 1), QDate(year, 12, 31), u"en_US", false))
                QFAIL(qPrintable(QStringLiteral("Gregorian %1").arg(year)));
        }
        for (int year = FormRange::minSolarYear; year <= FormRange::maxSolarYear; ++year) {
            // The span runs from 1 Farvardin up to the day before the next 1 Farvardin, so a
            // 366-day Solar year is covered whole.
            const QDate from = JalaliDate{year, 1, 1}.toGregorian();
            const QDate to = JalaliDate{year + 1, 1, 1}.toGregorian().addDays(-1);
            if (OrvelHolyDaysDisplay::createListEventsforYearSol(year, u"fa_IR") !=
                dayByDay(from, to, u"fa_IR", true))
                QFAIL(qPrintable(QStringLiteral("Shamsi %1").arg(year)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOccasions)
#include "tst_occasions.moc"
