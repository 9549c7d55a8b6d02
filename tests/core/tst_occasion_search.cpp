// SPDX-License-Identifier: GPL-3.0-or-later
// Finding occasions by part of a name typed in any language and script variant, and their next
// dates: from the day itself, across years, and at the supported range's end.
#include "occasions/occasion_search.h"

#include <QTest>

class TestOccasionSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<QDate>>("firstDates"); // the dates of the first match
        const QString second =
            QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa");
        const QString end = QStringLiteral("Dehva Raba feast - End of Kersa");
        const QString kenshi = QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa");
        const QString day5 = QStringLiteral("Parwanaiia (Panja) Feast - Day 5");
        const QDate jan1(2024, 1, 1);

        QTest::newRow("English, case and accents ignored")
            << QStringLiteral("  DÉHVA   rába ") << jan1 << 2 << QStringList{second, end}
            << QList<QDate>{QDate(2024, 7, 16), QDate(2025, 7, 16)};
        QTest::newRow("Farsi") << QStringLiteral("دهوا ربا") << jan1 << 1
                               << QStringList{second, end} << QList<QDate>{QDate(2024, 7, 16)};
        // The Arabic text is stored with Persian yeh and heh; typed on an Arabic keyboard.
        QTest::newRow("Arabic letters for the Persian ones")
            << QStringLiteral("يوم الطلعة") << jan1 << 1 << QStringList{end}
            << QList<QDate>{QDate(2024, 7, 17)};
        QTest::newRow("Arabic vowel marks ignored")
            << QStringLiteral("يَوْم الطَّلعة") << jan1 << 1 << QStringList{end}
            << QList<QDate>{QDate(2024, 7, 17)};
        // The catalog writes Kersa with an Arabic kaf in one text and a Persian kaf in another.
        QTest::newRow("either kaf")
            << QStringLiteral("کراصا") << jan1 << 1 << QStringList{kenshi, second, end}
            << QList<QDate>{QDate(2024, 7, 15)};
        QTest::newRow("from the day itself, on into the next year")
            << QStringLiteral("day 5") << QDate(2024, 3, 17) << 2 << QStringList{day5}
            << QList<QDate>{QDate(2024, 3, 17), QDate(2025, 3, 17)};
        QTest::newRow("the day after: next year's first")
            << QStringLiteral("day 5") << QDate(2024, 3, 18) << 1 << QStringList{day5}
            << QList<QDate>{QDate(2025, 3, 17)};
        // 3799-03-19 is the last supported day; the five extra days lie elsewhere that year.
        QTest::newRow("range's end: the name, no dates")
            << QStringLiteral("day 5") << QDate(3799, 3, 10) << 2 << QStringList{day5}
            << QList<QDate>();
        QTest::newRow("matches nothing")
            << QStringLiteral("Nowruz") << jan1 << 3 << QStringList() << QList<QDate>();
        QTest::newRow("blanks only")
            << QStringLiteral(" \t ") << jan1 << 3 << QStringList() << QList<QDate>();
    }
    void find()
    {
        QFETCH(QString, query);
        QFETCH(QDate, from);
        QFETCH(int, count);
        QFETCH(QStringList, keys);
        QFETCH(QList<QDate>, firstDates);
        const QList<OccasionMatch> matches = OccasionSearch::find(query, from, count);
        QStringList found;
        for (const OccasionMatch& m : matches) {
            found.append(m.key());
            QVERIFY(m.dates.size() <= count);
            QVERIFY(std::is_sorted(m.dates.cbegin(), m.dates.cend()));
            for (const QDate d : m.dates) {
                QVERIFY(d >= from);
                // The date really holds that occasion.
                const QList<Occasion> day = Occasions::on(d);
                QVERIFY(std::any_of(day.cbegin(), day.cend(), [&](const Occasion& o) {
                    return o.key() == m.key() && o.kind == m.kind;
                }));
            }
        }
        QCOMPARE(found, keys);
        if (!matches.isEmpty())
            QCOMPARE(matches.first().dates, firstDates);
    }

    // A Mbattal day recurs two dozen times a year: the count reaches into the following years,
    // without a gap.
    void recurringDays()
    {
        const QList<OccasionMatch> matches =
            OccasionSearch::find(QStringLiteral("minor mbattal"), QDate(2024, 1, 1), 60);
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches.first().kind, OccasionKind::Minor);
        const QList<QDate>& dates = matches.first().dates;
        QCOMPARE(dates.size(), 60);
        const QMap<QDate, QList<Occasion>> all =
            Occasions::between(QDate(2024, 1, 1), dates.last());
        QList<QDate> expected;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            for (const Occasion& o : it.value()) {
                if (o.kind == OccasionKind::Minor)
                    expected.append(it.key());
            }
        }
        QCOMPARE(dates, expected);
    }
};

QTEST_GUILESS_MAIN(TestOccasionSearch)
#include "tst_occasion_search.moc"
