// SPDX-License-Identifier: GPL-3.0-or-later
// The holy-days screen's rules: the year field's validator with its remembered text, the error
// lines, and when a year's lists are computed again.
#include "screens/holy_days_state.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString en = QStringLiteral("en_US");
const QString fa = QStringLiteral("fa_IR");
const QString ar = QStringLiteral("ar");

HolyDaysState stateFor(const QString& lang)
{
    return HolyDaysState(MulwashaLabel::forCode(lang).value());
}

const QString geoRangeLine = QStringLiteral(" Year format YYYY between 1921 to 2121. ");
const QString solRangeLine = QStringLiteral(" Year format YYYY between 1300 to 1500. ");
} // namespace

class TestHolyDaysState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The failure table: what the field shows and which lines replace the list. `typed` is the
    // sequence of field texts at each time the screen validates; the last one is judged.
    void failures_data()
    {
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("fieldError"); // empty: accepted
        QTest::addColumn<QString>("rangeLine");  // third error line; empty: no error lines

        QTest::newRow("geo empty, nothing typed before")
            << false << QStringList{QString()} << QStringLiteral("1921-2121") << geoRangeLine;
        QTest::newRow("geo below") << false << QStringList{QStringLiteral("1920")}
                                   << QStringLiteral("1921-2121") << geoRangeLine;
        QTest::newRow("geo above") << false << QStringList{QStringLiteral("2122")}
                                   << QStringLiteral("1921-2121") << geoRangeLine;
        QTest::newRow("geo 1800") << false << QStringList{QStringLiteral("1800")}
                                  << QStringLiteral("1921-2121") << geoRangeLine;
        QTest::newRow("geo lower bound")
            << false << QStringList{QStringLiteral("1921")} << QString() << QString();
        QTest::newRow("geo upper bound")
            << false << QStringList{QStringLiteral("2121")} << QString() << QString();
        QTest::newRow("solar below") << true << QStringList{QStringLiteral("1299")}
                                     << QStringLiteral("1300-1500") << solRangeLine;
        QTest::newRow("solar above") << true << QStringList{QStringLiteral("1501")}
                                     << QStringLiteral("1300-1500") << solRangeLine;
        QTest::newRow("solar given a Gregorian year")
            << true << QStringList{QStringLiteral("2024")} << QStringLiteral("1300-1500")
            << solRangeLine;
        QTest::newRow("solar bounds")
            << true << QStringList{QStringLiteral("1300"), QStringLiteral("1500")} << QString()
            << QString();
        QTest::newRow("leading zeros") << false << QStringList{QStringLiteral("02024")}
                                       << QStringLiteral("1921-2121") << geoRangeLine;
        QTest::newRow("Persian digits refused") << true << QStringList{QStringLiteral("۱۴۰۳")}
                                                << QStringLiteral("1300-1500") << solRangeLine;
        QTest::newRow("letters refused") << false << QStringList{QStringLiteral("20a4")}
                                         << QStringLiteral("1921-2121") << geoRangeLine;
        // The field's last non-empty text is judged when it is cleared.
        QTest::newRow("cleared after a valid year")
            << false << QStringList{QStringLiteral("2024"), QString()} << QString() << QString();
        QTest::newRow("cleared after an invalid year")
            << false << QStringList{QStringLiteral("1800"), QString()}
            << QStringLiteral("1921-2121") << geoRangeLine;
    }
    void failures()
    {
        QFETCH(bool, solar);
        QFETCH(QStringList, typed);
        QFETCH(QString, fieldError);
        QFETCH(QString, rangeLine);

        HolyDaysState state = stateFor(en);
        state.calendar = solar ? SingingYear::sol : SingingYear::geo;
        state.occasion = OccasionKind::Feasts;
        std::optional<QString> error;
        for (const QString& text : typed)
            error = state.validateYear(text);
        QCOMPARE(error.value_or(QString()), fieldError);

        const std::optional<ShownOccasionLines> shown = state.shownLines();
        QVERIFY(shown);
        QCOMPARE(shown->error, !rangeLine.isEmpty());
        if (shown->error) {
            QCOMPARE(shown->lines,
                     (QStringList{QStringLiteral(" Error!!   Please correct the date "),
                                  QStringLiteral(" And Select an occasion "), rangeLine}));
        } else {
            QCOMPARE(shown->lines.size(), 14);
        }
    }

    // Nothing is shown before a kind is picked, even after the lists are computed.
    void noLinesWithoutKind()
    {
        HolyDaysState state = stateFor(en);
        QVERIFY(!state.shownLines());
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        QVERIFY(!state.shownLines());
        state.occasion = OccasionKind::Major;
        QCOMPARE(state.shownLines()->lines.size(), 8);
    }

    // A year's lists are computed once; changing the kind shows another of the four lists.
    void switchingKindReusesLists()
    {
        HolyDaysState state = stateFor(en);
        state.occasion = OccasionKind::Feasts;
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        QCOMPARE(state.listBuilds(), 1);
        const QStringList feasts = state.shownLines()->lines;
        QCOMPARE(feasts.first(), QStringLiteral("2024/03/13  Parwanaiia (Panja) Feast - Day 1 "));
        QCOMPARE(feasts.last(), QStringLiteral("2024/12/13  The Ashorieh day (AbulHeris) "));

        state.occasion = OccasionKind::Major;
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        QCOMPARE(state.listBuilds(), 1);
        QCOMPARE(state.shownLines()->lines.size(), 8);
        QCOMPARE(state.shownLines()->lines.first(),
                 QStringLiteral("2024/03/08   Major Mbattal Day "));
        // A cleared field keeps the year and its lists.
        QVERIFY(!state.validateYear(QString()));
        QCOMPARE(state.listBuilds(), 1);
    }

    // After error lines the same year is computed again; a new year always is.
    void listsComeBackAfterErrors()
    {
        HolyDaysState state = stateFor(en);
        state.occasion = OccasionKind::Feasts;
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        QCOMPARE(state.validateYear(QStringLiteral("1800")), QStringLiteral("1921-2121"));
        QVERIFY(state.shownLines()->error);
        QCOMPARE(state.acceptedYear, 2024); // the last accepted year is kept
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        QCOMPARE(state.shownLines()->lines.size(), 14);
        QCOMPARE(state.listBuilds(), 2);
        QVERIFY(!state.validateYear(QStringLiteral("2025")));
        QCOMPARE(state.shownYear, 2025);
        QCOMPARE(state.listBuilds(), 3);
    }

    // Switching to Solar with a Gregorian year in the field gives the error lines; a Shamsi
    // year then gives Shamsi dates.
    void solarYear()
    {
        HolyDaysState state = stateFor(en);
        state.occasion = OccasionKind::Feasts;
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        state.calendar = SingingYear::sol;
        QCOMPARE(state.validateYear(QString()), QStringLiteral("1300-1500"));
        QCOMPARE(state.shownLines()->lines.last(), solRangeLine);
        QVERIFY(!state.validateYear(QStringLiteral("1403")));
        const QStringList lines = state.shownLines()->lines;
        QCOMPARE(lines.size(), 14);
        // 16 July 2024, the Great feast, in the Shamsi calendar.
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(u"1403/04/26  "); }));
        QCOMPARE(lines.last(), QStringLiteral("1403/12/27  Parwanaiia (Panja) Feast - Day 5 "));
    }

    // Farsi: Persian digits in the dates and the range line; the field's range stays ASCII.
    void farsi()
    {
        HolyDaysState state = stateFor(fa);
        state.occasion = OccasionKind::Feasts;
        QCOMPARE(state.validateYear(QStringLiteral("1800")), QStringLiteral("1921-2121"));
        QCOMPARE(state.shownLines()->lines.at(2),
                 QStringLiteral(" سال بین ۱۹۲۱  تا ۲۱۲۱ انتخاب کنید "));
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        const QStringList lines = state.shownLines()->lines;
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(u"۲۰۲۴/۰۷/۱۶  "); }));
    }

    // How each kind of line reads: English as stored; Farsi and Arabic as a right-to-left
    // paragraph of the isolated date and the isolated text, the date last in Farsi and first in
    // Arabic; the padding of the catalog's texts goes, the text itself stays letter for letter.
    void lineLayout_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        const QString lri(QChar(0x2066));
        const QString pdi(QChar(0x2069));

        const QString english = QStringLiteral("2024/07/16  Dehva Raba feast (The Great feast) ");
        QTest::newRow("English as stored") << en << english << english << false;
        QTest::newRow("Farsi feast: name, then date")
            << fa << QStringLiteral("۲۰۲۴/۱۲/۱۳  (عاشوریه (ابوالهریس ")
            << lri + QStringLiteral("(عاشوریه (ابوالهریس") + pdi + QStringLiteral("  ") + lri +
                   QStringLiteral("۲۰۲۴/۱۲/۱۳") + pdi
            << true;
        // A first day of a month has one blank after its date, where the text starts with one;
        // Mbattal lines have two.
        QTest::newRow("Farsi first day")
            << fa << QStringLiteral("۲۰۲۴/۰۱/۱۳  اول ماه اورفل  ")
            << lri + QStringLiteral("اول ماه اورفل") + pdi + QStringLiteral("  ") + lri +
                   QStringLiteral("۲۰۲۴/۰۱/۱۳") + pdi
            << true;
        QTest::newRow("Arabic Mbattal: date, then name")
            << ar << QStringLiteral("٢٠٢٤/٠١/٠٥   یوم مبطل خفیف ")
            << lri + QStringLiteral("٢٠٢٤/٠١/٠٥") + pdi + QStringLiteral("  ") + lri +
                   QStringLiteral("یوم مبطل خفیف") + pdi
            << true;
        QTest::newRow("error line untouched")
            << ar << QStringLiteral(" خطأ!!   يرجى تصحيح التاريخ")
            << QStringLiteral(" خطأ!!   يرجى تصحيح التاريخ") << false;
    }
    void lineLayout()
    {
        QFETCH(QString, lang);
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        const OccasionLineLayout shown = HolyDaysState::lineLayout(line, lang);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.rightToLeft, rightToLeft);
    }

    // Every line of a Farsi and an Arabic year keeps its date and its text, each isolated once.
    void lineLayoutKeepsEveryLine_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("fa_IR") << fa;
        QTest::newRow("ar") << ar;
    }
    void lineLayoutKeepsEveryLine()
    {
        QFETCH(QString, lang);
        HolyDaysState state = stateFor(lang);
        QVERIFY(!state.validateYear(QStringLiteral("2024")));
        for (const OccasionKind kind : kAllOccasionKinds) {
            state.occasion = kind;
            // Held in a variable: a range-for over a member of the returned optional would
            // outlive the temporary that owns it.
            const std::optional<ShownOccasionLines> shownLines = state.shownLines();
            QVERIFY(shownLines);
            for (const QString& line : shownLines->lines) {
                const OccasionLineLayout shown = HolyDaysState::lineLayout(line, lang);
                QVERIFY(shown.rightToLeft);
                QCOMPARE(shown.text.count(QChar(0x2066)), 2);
                QCOMPARE(shown.text.count(QChar(0x2069)), 2);
                const QString date = line.section(u' ', 0, 0);
                QCOMPARE(date.size(), 10);
                QVERIFY2(shown.text.contains(QChar(0x2066) + date + QChar(0x2069)),
                         qPrintable(line));
                QVERIFY(shown.text.contains(line.mid(date.size()).trimmed()));
            }
        }
    }

    // The state tells its screen to redraw after every action run through it.
    void applySignalsChange()
    {
        HolyDaysState state = stateFor(en);
        QSignalSpy spy(&state, &ScreenState::changed);
        state.apply([&] { state.occasion = OccasionKind::Minor; });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(state.occasion, OccasionKind::Minor);
    }
};

QTEST_GUILESS_MAIN(TestHolyDaysState)
#include "tst_holy_days_state.moc"
