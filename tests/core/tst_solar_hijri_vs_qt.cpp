// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Hijri year-start table against an independent implementation: Qt's Jalali calendar
// (the 33-year arithmetic rule). The two must agree on every day except where the arithmetic
// rule departs from the astronomical calendar, and there by exactly one day. The years of
// departure in 1200-1600 AP are those found against two ephemerides (1 Farvardin is the day of
// the March equinox when it falls before noon, Tehran time): Qt's rule misses 1 Farvardin in
// 1210, 1243, 1276, 1437, 1470, 1503, 1536, 1565, 1569 and 1598 AP.
#include "calendars/solar_hijri.h"

#include <QCalendar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSolarHijriVsQt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newYearsOf1200To1600()
    {
        const QCalendar qt(QCalendar::System::Jalali);
        QList<int> departing;
        for (int year = 1200; year <= 1600; ++year) {
            const QDate ours = JalaliDate{year, 1, 1}.toGregorian();
            const QDate theirs = qt.dateFromParts(year, 1, 1);
            if (ours == theirs)
                continue;
            departing.append(year);
            if (qAbs(ours.daysTo(theirs)) != 1)
                QFAIL(qPrintable(u"%1 AP: %2 against Qt's %3"_s.arg(year).arg(
                    ours.toString(Qt::ISODate), theirs.toString(Qt::ISODate))));
        }
        QCOMPARE(departing,
                 QList<int>({1210, 1243, 1276, 1437, 1470, 1503, 1536, 1565, 1569, 1598}));
    }

    // Inside the dates the forms accept, the arithmetic rule makes 1436 and 1469 common years
    // and 1437 and 1470 leap years: every day from 30 Esfand 1436 to the end of 1437 (and the
    // same thirty-three years later) has another Shamsi date in Qt, and no other day does.
    void everyDayOf1921To2121()
    {
        const QCalendar qt(QCalendar::System::Jalali);
        int departing = 0;
        for (QDate date(1921, 1, 1); date <= QDate(2121, 12, 31); date = date.addDays(1)) {
            const JalaliDate ours = *JalaliDate::fromGregorian(date);
            const QCalendar::YearMonthDay theirs = qt.partsFromDate(date);
            const bool same =
                ours.year == theirs.year && ours.month == theirs.month && ours.day == theirs.day;
            const bool expectedToDepart =
                ours.year == 1437 || ours.year == 1470 ||
                ((ours.year == 1436 || ours.year == 1469) && ours.month == 12 && ours.day == 30);
            if (same == expectedToDepart)
                QFAIL(qPrintable(u"%1: %2 against Qt's %3/%4/%5"_s
                                     .arg(date.toString(Qt::ISODate), ours.toString(u'/'))
                                     .arg(theirs.year)
                                     .arg(theirs.month)
                                     .arg(theirs.day)));
            departing += same ? 0 : 1;
        }
        QCOMPARE(departing, 2 * (1 + 365));
    }
};

QTEST_APPLESS_MAIN(TestSolarHijriVsQt)
#include "tst_solar_hijri_vs_qt.moc"
