// SPDX-License-Identifier: GPL-3.0-or-later
// The ticker's texts: the month after the clock's, groups of days named once, date order across
// the years the map holds, and the lead-in and separators in all three languages.
#include "calendars/year_events.h"
#include "screens/orvel_scrolling_text.h"
#include "text/orvel_equivalent.h"

#include <QTest>

namespace {
LangText feast(const char* key, int position = 0)
{
    return OrvelEqu::feastText(QString::fromLatin1(key), position).value();
}
DayItem minorList()
{
    return OrvelEqu::orvelLightMbattal();
}
DayItem majorList()
{
    return OrvelEqu::orvelHeavyMbattal();
}
LangText minorText()
{
    return OrvelEqu::orvelLightMbattal().record;
}
LangText majorText()
{
    return OrvelEqu::orvelHeavyMbattal().record;
}

// What the ticker shows for a list of pieces: the lead-in and each piece trimmed, every one
// followed by ten blanks; nothing at all for no piece.
LangText tickerOf(const QList<LangText>& pieces)
{
    if (pieces.isEmpty())
        return {};
    const QString gap(10, u' ');
    LangText text;
    for (const LangText& piece : QList<LangText>{OrvelEqu::scrollingText().next} + pieces) {
        text.enUS += piece.enUS.trimmed() + gap;
        text.faIR += piece.faIR.trimmed() + gap;
        text.ar += piece.ar.trimmed() + gap;
    }
    return text;
}
} // namespace

class TestTickerText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetMonth_data()
    {
        QTest::addColumn<QDate>("clock");
        QTest::addColumn<int>("month");

        QTest::newRow("December gives January") << QDate(2024, 12, 31) << 1;
        QTest::newRow("November gives December") << QDate(2024, 11, 1) << 12;
        QTest::newRow("31 January gives February") << QDate(2023, 1, 31) << 2;
        QTest::newRow("May gives June") << QDate(2030, 5, 17) << 6;
    }
    void targetMonth()
    {
        QFETCH(QDate, clock);
        QFETCH(int, month);
        QCOMPARE(ScrollingTextBuilder::targetMonth(clock), month);
    }

    // Hand-made months: which items the ticker names, in which order.
    void pieces_data()
    {
        QTest::addColumn<DayEntries>("entries");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<LangText>>("pieces");

        const LangText panja = OrvelEqu::scrollingText().panja;
        const LangText dehvaRaba = OrvelEqu::scrollingText().dehvaRaba;

        QTest::newRow("no entries") << DayEntries{} << 3 << QList<LangText>{};
        QTest::newRow("nothing in the target month")
            << DayEntries{{QDate(2024, 3, 8), {majorText()}}} << 4 << QList<LangText>{};

        DayEntries panjaDays;
        for (int i = 0; i < 5; ++i)
            panjaDays.insert(QDate(2024, 3, 13 + i), {feast("banja", i)});
        QTest::newRow("five Panja days named once") << panjaDays << 3 << QList<LangText>{panja};

        // Kenshi-u-Zehli opens the group; the two Dehva Raba days are not named again, while
        // the Mbattal days they carry still count for their own group.
        QTest::newRow("Kenshi and both Dehva Raba days named once")
            << DayEntries{{QDate(2024, 7, 15), {feast("kenshi")}},
                          {QDate(2024, 7, 16), {feast("eidBig"), minorList()}},
                          {QDate(2024, 7, 17), {feast("kersa"), minorList()}}}
            << 7 << QList<LangText>{dehvaRaba, minorText()};
        QTest::newRow("a Dehva Raba day alone names the group")
            << DayEntries{{QDate(2024, 7, 17), {feast("kersa")}}} << 7
            << QList<LangText>{dehvaRaba};

        QTest::newRow("first minor and first major day only")
            << DayEntries{{QDate(2024, 10, 2), {majorText()}},
                          {QDate(2024, 10, 5), {minorText()}},
                          {QDate(2024, 10, 9), {majorText()}},
                          {QDate(2024, 10, 15), {minorText()}}}
            << 10 << QList<LangText>{majorText(), minorText()};

        // Each Sheshian day stands on its own, unlike the Panja.
        QTest::newRow("Sheshian days each named")
            << DayEntries{{QDate(2024, 7, 21), {feast("shoshian", 0), majorList()}},
                          {QDate(2024, 7, 22), {feast("shoshian", 1), majorList()}}}
            << 7 << QList<LangText>{feast("shoshian", 0), majorText(), feast("shoshian", 1)};

        // The map holds January of the loaded year and of the next: both are listed in date
        // order (QMap would already give it; the map is built out of order here), and a group
        // named in the first year is not named again in the second.
        DayEntries twoJanuaries;
        twoJanuaries.insert(QDate(2025, 1, 4), {minorText()});
        twoJanuaries.insert(QDate(2025, 1, 20), {feast("eidSmall")});
        twoJanuaries.insert(QDate(2024, 12, 13), {feast("ashoreh")});
        twoJanuaries.insert(QDate(2024, 1, 5), {minorText()});
        twoJanuaries.insert(QDate(2024, 1, 10), {feast("alfil")});
        QTest::newRow("two Januaries in date order, groups across both")
            << twoJanuaries << 1 << QList<LangText>{minorText(), feast("alfil"), feast("eidSmall")};

        QTest::newRow("other feasts each time they occur")
            << DayEntries{{QDate(2023, 12, 14), {feast("ashoreh")}},
                          {QDate(2024, 12, 13), {feast("ashoreh")}}}
            << 12 << QList<LangText>{feast("ashoreh"), feast("ashoreh")};
    }
    void pieces()
    {
        QFETCH(DayEntries, entries);
        QFETCH(int, target);
        QFETCH(QList<LangText>, pieces);

        const LangText ticker = ScrollingTextBuilder::generateEventsforScroll(entries, target);
        QCOMPARE(ticker, tickerOf(pieces));
        // All three are empty together, so the ticker never shows a blank line in one language.
        QCOMPARE(ticker.faIR.isEmpty(), ticker.enUS.isEmpty());
        QCOMPARE(ticker.ar.isEmpty(), ticker.enUS.isEmpty());
    }

    // The exact English line, so that the format itself is pinned once without the helper.
    void exactLine()
    {
        const DayEntries entries{{QDate(2024, 10, 31), {feast("eidSmall")}}};
        const LangText ticker = ScrollingTextBuilder::generateEventsforScroll(entries, 10);
        // The catalog text ends with a blank; the ticker trims it.
        QCOMPARE(ticker.enUS, QStringLiteral("Next Month >>          The Dehva Honina feast (The "
                                             "small feast)          "));
        QVERIFY(ticker.faIR.startsWith(QStringLiteral("ماه آینده >>          ")));
        QVERIFY(ticker.ar.startsWith(QStringLiteral("الشهر القادم >>          ")));
        QVERIFY(ticker.faIR.endsWith(QStringLiteral("          ")));
    }

    // The ticker over a real year's entries, as the home screen loads them (with December of the
    // previous year and January of the next).
    void loadedYear_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("english");

        const QString gap(10, u' ');
        QTest::newRow("December of 2023 and of 2024")
            << 12
            << QStringList{QStringLiteral("Next Month >>"),
                           QStringLiteral("The Ashorieh day (AbulHeris)"),
                           QStringLiteral("Minor Mbattal Day"),
                           QStringLiteral("The Ashorieh day (AbulHeris)"), QString()}
                   .join(gap);
        QTest::newRow("January of 2024 and of 2025")
            << 1
            << QStringList{QStringLiteral("Next Month >>"), QStringLiteral("Minor Mbattal Day"),
                           QString()}
                   .join(gap);
        QTest::newRow("March: Mbattal days and one Panja item")
            << 3
            << QStringList{QStringLiteral("Next Month >>"), QStringLiteral("Major Mbattal Day"),
                           QStringLiteral("Panja (Parwanaiia) Feast"),
                           QStringLiteral("Minor Mbattal Day"), QString()}
                   .join(gap);
        QTest::newRow("July: Kersa group, Sheshian days")
            << 7
            << QStringList{QStringLiteral("Next Month >>"),
                           QStringLiteral("Minor Mbattal Day"),
                           QStringLiteral("Dehva Raba feast"),
                           QStringLiteral("Dehva Sheshian feast - Day 1"),
                           QStringLiteral("Major Mbattal Day"),
                           QStringLiteral("Dehva Sheshian feast - Day 2"),
                           QString()}
                   .join(gap);
        QTest::newRow("February has nothing") << 2 << QString();
    }
    void loadedYear()
    {
        QFETCH(int, target);
        QFETCH(QString, english);

        const YearEvents loaded = YearEvents::load(2024);
        QCOMPARE(ScrollingTextBuilder::generateEventsforScroll(loaded.entries, target).enUS,
                 english);
    }

    void sortDate()
    {
        const QList<QDate> dates{QDate(2025, 1, 4), QDate(2023, 12, 14), QDate(2024, 1, 5),
                                 QDate(2024, 1, 4)};
        QCOMPARE(ScrollingTextBuilder::sortDate(dates),
                 (QList<QDate>{QDate(2023, 12, 14), QDate(2024, 1, 4), QDate(2024, 1, 5),
                               QDate(2025, 1, 4)}));
    }
};

QTEST_GUILESS_MAIN(TestTickerText)
#include "tst_ticker_text.moc"
