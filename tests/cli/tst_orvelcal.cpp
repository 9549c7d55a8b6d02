// orvelcal as a script sees it: whole outputs, exit statuses and error lines.
#include <QProcess>
#include <QTest>

namespace {
struct Result
{
    int status = -1;
    QString out;
    QString err;
};

Result orvelcal(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(ORVELCAL_PATH), args);
    if (!process.waitForFinished(120000))
        qFatal("orvelcal did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList args(const char* line)
{
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}
} // namespace

class TestOrvelcal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The days around the extra days of 2024 and the Shamsi new year 1403, checked by hand.
    void tableAroundTheExtraDays()
    {
        const Result r = orvelcal(args("table --from 2024-03-10 --to 2024-03-20"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out,
                 QStringLiteral(
                     "gregorian\tweekday\torvel_day\torvel_month\tyahya\tadam\tshamsi\tfirst_of_month\titems\n"
                     "2024-03-10\tSun\t28\t12\t2026\t445393\t1402-12-20\t0\tMajor Mbattal Day\n"
                     "2024-03-11\tMon\t29\t12\t2026\t445393\t1402-12-21\t0\tMajor Mbattal Day\n"
                     "2024-03-12\tTue\t30\t12\t2026\t445393\t1402-12-22\t0\tMajor Mbattal Day\n"
                     "2024-03-13\tWed\t1\t13\t2026\t445393\t1402-12-23\t0\tParwanaiia (Panja) Feast - Day 1\n"
                     "2024-03-14\tThu\t2\t13\t2026\t445393\t1402-12-24\t0\tParwanaiia (Panja) Feast - Day 2\n"
                     "2024-03-15\tFri\t3\t13\t2026\t445393\t1402-12-25\t0\tParwanaiia (Panja) Feast - Day 3\n"
                     "2024-03-16\tSat\t4\t13\t2026\t445393\t1402-12-26\t0\tParwanaiia (Panja) Feast - Day 4\n"
                     "2024-03-17\tSun\t5\t13\t2026\t445393\t1402-12-27\t0\tParwanaiia (Panja) Feast - Day 5\n"
                     "2024-03-18\tMon\t1\t1\t2026\t445393\t1402-12-28\t1\tMinor Mbattal Day\n"
                     "2024-03-19\tTue\t2\t1\t2026\t445393\t1402-12-29\t0\t\n"
                     "2024-03-20\tWed\t3\t1\t2026\t445393\t1403-01-01\t0\t\n"));
    }

    void tableJoinsTheItemsOfADay()
    {
        const Result r = orvelcal(args("table --from 2024-07-16 --to 2024-07-16"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split(u'\n').at(1),
                 QStringLiteral("2024-07-16\tTue\t1\t5\t2027\t445394\t1403-04-26\t1\t"
                                "Dehva Raba feast (The Great feast) - Second day of Kersa | "
                                "Minor Mbattal Day"));
    }

    // The whole range of the calendar screens: one line per day, and a few anchors far apart.
    void tableOverTwoCenturies()
    {
        const Result r = orvelcal(args("table --from 1921-01-01 --to 2121-12-31"));
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 73414);
        QCOMPARE(lines.at(1), QStringLiteral("1921-01-01\tSat\t24\t9\t1923\t445290\t1299-10-11\t0\t"));
        QVERIFY(lines.contains(QStringLiteral("2058-03-21\tThu\t12\t1\t2060\t445427\t1437-01-01\t0\t")));
        QCOMPARE(lines.last(), QStringLiteral("2121-12-31\tWed\t12\t11\t2124\t445491\t1500-10-10\t0\t"));
    }

    void occasionsOfOneKind()
    {
        const Result r = orvelcal(args("occasions 2024 --kind major"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("2024/03/08   Major Mbattal Day \n"
                                       "2024/03/09   Major Mbattal Day \n"
                                       "2024/03/10   Major Mbattal Day \n"
                                       "2024/03/11   Major Mbattal Day \n"
                                       "2024/03/12   Major Mbattal Day \n"
                                       "2024/05/18   Major Mbattal Day \n"
                                       "2024/07/21   Major Mbattal Day \n"
                                       "2024/07/22   Major Mbattal Day \n"));
    }

    void occasionsOfASolarYearInFarsi()
    {
        const Result r = orvelcal(args("occasions 1403 --solar --lang fa_IR"));
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4 + 14 + 12 + 24 + 8);
        QCOMPARE(lines.first(), QStringLiteral("# feasts"));
        QCOMPARE(lines.indexOf(QStringLiteral("# firsts")), 15);
        QCOMPARE(lines.indexOf(QStringLiteral("# minor")), 28);
        QCOMPARE(lines.indexOf(QStringLiteral("# major")), 53);
        QCOMPARE(lines.at(14), QStringLiteral("۱۴۰۳/۱۲/۲۷  پروانایا (پنجه) روز پنجم "));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QString() << QStringLiteral("missing command");
        QTest::newRow("unknown command") << QStringLiteral("export") << QStringLiteral("unknown command export");
        QTest::newRow("impossible date") << QStringLiteral("table --from 2023-02-29 --to 2023-03-01")
                                         << QStringLiteral("--from 2023-02-29: no such date");
        QTest::newRow("badly written date") << QStringLiteral("table --from 2023-3-1 --to 2023-03-01")
                                            << QStringLiteral("expected a date written YYYY-MM-DD");
        QTest::newRow("from after to") << QStringLiteral("table --from 2024-03-02 --to 2024-03-01")
                                       << QStringLiteral("is after --to");
        QTest::newRow("missing option") << QStringLiteral("table --from 2024-03-02")
                                        << QStringLiteral("missing option --to");
        QTest::newRow("option without value") << QStringLiteral("table --from 2024-03-02 --to")
                                              << QStringLiteral("option --to needs a value");
        QTest::newRow("unknown option") << QStringLiteral("table --from 2024-03-02 --to 2024-03-03 --csv")
                                        << QStringLiteral("unknown option --csv");
        QTest::newRow("before the supported range") << QStringLiteral("table --from 0600-01-01 --to 2024-03-03")
                                                    << QStringLiteral("outside the supported dates");
        QTest::newRow("after the supported range") << QStringLiteral("table --from 2024-01-01 --to 9999-12-31")
                                                   << QStringLiteral("outside the supported dates");
        QTest::newRow("Gregorian year too early") << QStringLiteral("occasions 1920")
                                                  << QStringLiteral("year 1920: expected a Gregorian year from 1921 to 2121");
        QTest::newRow("Solar year too late") << QStringLiteral("occasions 1501 --solar")
                                             << QStringLiteral("year 1501: expected a Solar Hijri year from 1300 to 1500");
        QTest::newRow("year not a number") << QStringLiteral("occasions 20x4")
                                           << QStringLiteral("year 20x4");
        QTest::newRow("missing year") << QStringLiteral("occasions --solar") << QStringLiteral("missing YEAR");
        QTest::newRow("unknown language") << QStringLiteral("occasions 2024 --lang fa")
                                          << QStringLiteral("--lang fa: expected en_US, fa_IR or ar");
        QTest::newRow("unknown kind") << QStringLiteral("occasions 2024 --kind feast")
                                      << QStringLiteral("--kind feast: expected feasts, firsts, minor or major");
    }
    void badInput()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        const Result r = orvelcal(line.split(u' ', Qt::SkipEmptyParts));
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith(QStringLiteral("orvelcal: ")) && r.err.contains(message),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.err.endsWith(u'\n'));
    }

    void help()
    {
        const Result r = orvelcal(args("--help"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        for (const char* word : {"table --from YYYY-MM-DD --to YYYY-MM-DD", "occasions YEAR",
                                 "--solar", "--kind", "--lang", "0622-03-22", "3799-03-19"})
            QVERIFY2(r.out.contains(QString::fromUtf8(word)), word);
        QCOMPARE(orvelcal(args("table --help")).out, r.out);
    }
};

QTEST_GUILESS_MAIN(TestOrvelcal)
#include "tst_orvelcal.moc"
