// SPDX-License-Identifier: GPL-3.0-or-later
// The second line of the Mulwasha screen's time row: when it shows, and the end of the two-hour
// period it names, with the digits of each language.
#include "screens/mulwasha_state.h"

#include <QTest>

class TestMulwashaTimeLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endOfPeriod_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("time"); // index of the picked hour, 1 = 6:00
        QTest::addColumn<QString>("end");

        QTest::newRow("6:00") << QStringLiteral("en_US") << 1 << QStringLiteral(" 8:00  ");
        QTest::newRow("22:00 wraps to 24")
            << QStringLiteral("en_US") << 9 << QStringLiteral(" 24:00  ");
        QTest::newRow("24:00 wraps to 2")
            << QStringLiteral("en_US") << 10 << QStringLiteral(" 2:00  ");
        QTest::newRow("4:00") << QStringLiteral("en_US") << 12 << QStringLiteral(" 6:00  ");
        QTest::newRow("Farsi 22:00") << QStringLiteral("fa_IR") << 9 << QStringLiteral(" ۲۴:۰۰  ");
        // Arabic lists its hours with Persian digits but writes the end with its own.
        QTest::newRow("Arabic 24:00") << QStringLiteral("ar") << 10 << QStringLiteral(" ٢:٠٠  ");
    }
    void endOfPeriod()
    {
        QFETCH(QString, lang);
        QFETCH(int, time);
        QFETCH(QString, end);

        MyMulwashalPageState state(MulwashaLabel::forCode(lang).value());
        state.atAfterIndex = 2;
        state.atAfterText = state.label.birthTimeSelectorName.atAfter.at(1);
        state.timeIndex = time;
        state.timeText = state.label.birthTimeName.at(time - 1);
        const std::optional<SecondTimeLine> line = state.secondTimeLine();
        QVERIFY(line);
        QCOMPARE(line->end, end);
        QCOMPARE(line->before, QStringLiteral("  ") + state.label.birthTimeSelectorName.before +
                                   QStringLiteral("  "));
    }

    // Only "after" with an hour shows the line.
    void shownOnlyAfterAnHour()
    {
        MyMulwashalPageState state(MulwashaLabel::forCode(QStringLiteral("en_US")).value());
        QVERIFY(!state.secondTimeLine());
        state.atAfterIndex = 2;
        QVERIFY(!state.secondTimeLine()); // no hour yet
        state.timeIndex = 3;
        state.timeText = QStringLiteral("10:00");
        QCOMPARE(state.secondTimeLine()->end, QStringLiteral(" 12:00  "));
        state.atAfterIndex = 1; // at the hour
        QVERIFY(!state.secondTimeLine());
    }
};

QTEST_GUILESS_MAIN(TestMulwashaTimeLine)
#include "tst_mulwasha_state_time_line.moc"
