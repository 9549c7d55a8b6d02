// SPDX-License-Identifier: GPL-3.0-or-later
// Every registered calendar answers the one calendar interface consistently over the whole
// supported range, the lunar calendar gives the days of the tabular rule, and its stored
// adjustment moves each of its days by exactly that much.
#include "calendars/calendar_month_date.h"
#include "calendars/calendar_registry.h"
#include "calendars/hijri_calendar.h"
#include "calendars/solar_hijri.h"
#include "settings/lunar_adjustment.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
QString text(const CalendarDate& d)
{
    return u"%1-%2-%3"_s.arg(d.year).arg(d.month).arg(d.day);
}

QString text(const std::optional<CalendarDate>& d)
{
    return d ? text(*d) : u"no value"_s;
}

// The Julian day number of a date of the Julian calendar (E. G. Richards' algorithm), so that
// the lunar epoch is taken as its sources give it, 16 July 622 Julian, not through QDate.
qint64 julianCalendarDay(int y, int m, int d)
{
    const int a = (14 - m) / 12;
    const qint64 yy = qint64(y) + 4800 - a;
    const int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}
} // namespace

class TestCalendars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysAreUniqueAndRoundTrip()
    {
        const CalendarRegistry registry;
        QStringList keys;
        for (const CalendarSystem* calendar : registry.all()) {
            QVERIFY2(!keys.contains(calendar->key()), qPrintable(calendar->key()));
            keys.append(calendar->key());
            QCOMPARE(registry.byKey(calendar->key()), calendar);
            QCOMPARE(calendarFromKey(calendar->key()), calendar->id());
            QCOMPARE(&registry.get(calendar->id()), calendar);
            for (QStringView code : {u"en_US", u"fa_IR", u"ar"})
                QVERIFY(!calendar->name().lookup(code).value_or(QString()).isEmpty());
        }
        // Every calendar the enumeration names is registered, so no switch can miss one.
        QCOMPARE(registry.ids().size(), allCalendarIds().size());
        QCOMPARE(registry.byKey(u"Hijri"), nullptr);
        QCOMPARE(registry.byKey(u""), nullptr);
    }

    void invariantsOverTheWholeRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("adjustment");
        for (const CalendarSystem* calendar : CalendarRegistry::standard().all())
            QTest::addRow("%s", qPrintable(calendar->key())) << calendar->key() << 0;
        QTest::newRow("hijri -2") << u"hijri"_s << -2;
        QTest::newRow("hijri +2") << u"hijri"_s << 2;
    }

    // Each day of the range converts to a valid date of the calendar and back; the next day
    // is the next day of the month, or day 1 of a month after a month's last day; a year
    // changes only with a month; and every whole month has the length the calendar gives it.
    void invariantsOverTheWholeRange()
    {
        QFETCH(QString, key);
        QFETCH(int, adjustment);
        const CalendarRegistry registry(adjustment);
        const CalendarSystem& calendar = *registry.byKey(key);
        QVERIFY(calendar.first() >= JalaliDate::firstGregorian());
        QCOMPARE(calendar.last(), JalaliDate::lastGregorian());
        QCOMPARE(calendar.fromDate(calendar.first().addDays(-1)), std::nullopt);
        QCOMPARE(calendar.fromDate(calendar.last().addDays(1)), std::nullopt);

        std::optional<CalendarDate> previous;
        int run = 0;             // days of the current month so far
        bool wholeMonth = false; // the current month began inside the range
        int monthsChecked = 0;
        for (QDate d = calendar.first(); d <= calendar.last(); d = d.addDays(1)) {
            const std::optional<CalendarDate> c = calendar.fromDate(d);
            if (!c || !calendar.isValid(*c) || calendar.toDate(*c) != d)
                QFAIL(qPrintable(u"%1: %2 gives %3, back %4"_s.arg(
                    key, d.toString(Qt::ISODate), text(c),
                    c ? calendar.toDate(*c).value_or(QDate()).toString(Qt::ISODate) : QString())));
            if (previous) {
                const bool sameMonth = c->year == previous->year && c->month == previous->month &&
                                       c->day == previous->day + 1;
                const bool newMonth =
                    c->day == 1 &&
                    previous->day == calendar.daysInMonth(previous->year, previous->month) &&
                    (c->year == previous->year || c->year == previous->year + 1);
                if (!sameMonth && !newMonth)
                    QFAIL(qPrintable(u"%1: %2 follows %3 on %4"_s.arg(key, text(c), text(previous),
                                                                      d.toString(Qt::ISODate))));
                if (newMonth) {
                    if (wholeMonth && run != calendar.daysInMonth(previous->year, previous->month))
                        QFAIL(qPrintable(
                            u"%1: month of %2 has %3 days"_s.arg(key, text(previous)).arg(run)));
                    monthsChecked += wholeMonth ? 1 : 0;
                    run = 0;
                    wholeMonth = true;
                }
            }
            ++run;
            previous = c;
        }
        QVERIFY(monthsChecked > 12 * 3000);
        // Dates that do not exist are refused, not carried into the next month.
        const CalendarDate lastDay = *calendar.fromDate(calendar.last());
        QCOMPARE(calendar.toDate({lastDay.year, lastDay.month, 0}), std::nullopt);
        QCOMPARE(calendar.toDate({lastDay.year, 0, 1}), std::nullopt);
        QCOMPARE(calendar.toDate({lastDay.year, calendar.monthsInYear(lastDay.year) + 1, 1}),
                 std::nullopt);
        QCOMPARE(calendar.toDate({lastDay.year + 1, 1, 1}), std::nullopt);
    }

    // The tabular rule counted day by day from its epoch: months of 30 and 29 days in turn,
    // Dhu al-Hijjah 30 days in years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29 of each cycle
    // of 30 years. Every day of the supported range.
    void lunarDaysFollowTheTabularRule()
    {
        const HijriCalendar hijri;
        static constexpr int leapYears[] = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};
        const qint64 epoch = julianCalendarDay(622, 7, 16);
        QCOMPARE(epoch, 1948440);
        QCOMPARE(hijri.first(), QDate::fromJulianDay(epoch));
        QCOMPARE(hijri.first(), QDate(622, 7, 19)); // the same day in the Gregorian calendar
        QCOMPARE(hijri.first().dayOfWeek(), 5);     // a Friday

        qint64 jd = epoch;
        int checked = 0;
        for (int year = 1; QDate::fromJulianDay(jd) <= hijri.last(); ++year) {
            const int inCycle = (year - 1) % 30 + 1;
            const bool leap = std::find(std::begin(leapYears), std::end(leapYears), inCycle) !=
                              std::end(leapYears);
            QCOMPARE(HijriCalendar::isLeapYear(year), leap);
            for (int month = 1; month <= 12; ++month) {
                const int length = month == 12 ? (leap ? 30 : 29) : (month % 2 ? 30 : 29);
                for (int day = 1; day <= length; ++day, ++jd) {
                    const QDate date = QDate::fromJulianDay(jd);
                    if (date > hijri.last())
                        break;
                    const CalendarDate expected{year, month, day};
                    if (hijri.fromDate(date) != expected)
                        QFAIL(qPrintable(u"%1 is %2, not %3"_s.arg(date.toString(Qt::ISODate),
                                                                   text(hijri.fromDate(date)),
                                                                   text(expected))));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 1'150'000);
        // A cycle of 30 years has 10631 days.
        QCOMPARE(HijriCalendar::julianDayOf(31, 1, 1) - HijriCalendar::julianDayOf(1, 1, 1), 10631);
    }

    void adjustmentMovesEveryDay_data()
    {
        QTest::addColumn<int>("days");
        for (int days = -2; days <= 2; ++days)
            QTest::addRow("%d", days) << days;
    }

    // With an adjustment of n days each lunar date falls n days later; the other calendars,
    // the month grids' other tables and the lengths of the months stay as they are.
    void adjustmentMovesEveryDay()
    {
        QFETCH(int, days);
        const CalendarRegistry plain;
        const CalendarRegistry moved(days);
        const CalendarSystem& a = plain.get(CalendarId::Hijri);
        const CalendarSystem& b = moved.get(CalendarId::Hijri);
        QCOMPARE(b.first(), a.first().addDays(days));
        for (QDate d = a.first().addDays(2); d <= a.last().addDays(-2); d = d.addDays(7)) {
            const CalendarDate before = *a.fromDate(d);
            if (b.fromDate(d.addDays(days)) != before)
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
            QCOMPARE(b.toDate(before), d.addDays(days));
        }
        for (const CalendarSystem* other : moved.all()) {
            if (other->id() == CalendarId::Hijri)
                continue;
            for (QDate d : {QDate(1921, 3, 21), QDate(2024, 7, 16), QDate(3000, 1, 1)})
                QCOMPARE(other->fromDate(d), plain.get(other->id()).fromDate(d));
        }
        // The month table shows the moved month: 1 Muharram 1446 moves by `days` too.
        const QDate start = *a.toDate({1446, 1, 1});
        const CalendarMonth month = CalendarDateBuilder::of(b, start.addDays(days + 3));
        QCOMPARE(month.header.first, start.addDays(days));
        QCOMPARE(month.header.dayInMonth, 30);
        QCOMPARE(month.grid.value(start.addDays(days)).dayText, u"1"_s);
        QCOMPARE(month.grid.value(start.addDays(days)).kind, CellKind::h);
    }

    void outOfRangeAdjustmentCountsAsNone()
    {
        for (int days : {-3, 3, 100}) {
            const CalendarRegistry registry(days);
            QCOMPARE(registry.lunarAdjustment(), 0);
        }
        CalendarRegistry registry(1);
        registry.setLunarAdjustment(-7);
        QCOMPARE(registry.get(CalendarId::Hijri).first(), QDate(622, 7, 19));
    }

    // Before the lunar era (March to July 622) the table has no month: one week of fillers.
    void monthBeforeTheLunarEra()
    {
        const CalendarMonth month = CalendarDateBuilder::of(
            CalendarRegistry::standard().get(CalendarId::Hijri), QDate(622, 4, 1));
        QCOMPARE(month.header.date, std::nullopt);
        QCOMPARE(month.grid.size(), 7);
        for (const CellRecord& cell : month.grid)
            QVERIFY(!cell.isDayCell());
        // The first month: its days before 19 July are not in it (there are none).
        const CalendarMonth first = CalendarDateBuilder::of(
            CalendarRegistry::standard().get(CalendarId::Hijri), QDate(622, 7, 20));
        QCOMPARE(first.header.first, QDate(622, 7, 19));
        QCOMPARE(first.grid.value(QDate(622, 7, 19)).dayText, u"1"_s);
        QVERIFY(!first.grid.value(QDate(622, 7, 18)).isDayCell());
    }

    void storedAdjustment_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected"); // what the store gives; 0 where it holds nothing usable
        QTest::newRow("none") << QByteArray("[General]\ngreg=hijri\n") << 0;
        QTest::newRow("minus two") << QByteArray("[General]\nhijri_adjust=-2\n") << -2;
        QTest::newRow("plus one") << QByteArray("[General]\nhijri_adjust=1\n") << 1;
        QTest::newRow("beyond the range") << QByteArray("[General]\nhijri_adjust=3\n") << 0;
        QTest::newRow("far beyond") << QByteArray("[General]\nhijri_adjust=-40\n") << 0;
        QTest::newRow("with a sign") << QByteArray("[General]\nhijri_adjust=+1\n") << 0;
        QTest::newRow("a fraction") << QByteArray("[General]\nhijri_adjust=1.5\n") << 0;
        QTest::newRow("words") << QByteArray("[General]\nhijri_adjust=one\n") << 0;
        QTest::newRow("a list") << QByteArray("[General]\nhijri_adjust=1, 2\n") << 0;
        QTest::newRow("another type") << QByteArray("[General]\nhijri_adjust=@Size(1 2)\n") << 0;
        QTest::newRow("in another group") << QByteArray("[reminders]\nhijri_adjust=1\n") << 0;
    }

    // Reading takes only a whole number in range and never rewrites the file; a write keeps
    // the other values.
    void storedAdjustment()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.conf"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        {
            const QSettings store(path, QSettings::IniFormat);
            QCOMPARE(LunarAdjustment::stored(store).value_or(0), expected);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        file.close();
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(LunarAdjustment::write(-1, store));
        }
        const QSettings store(path, QSettings::IniFormat);
        QCOMPARE(LunarAdjustment::stored(store), -1);
        for (const QString& key : QSettings(path, QSettings::IniFormat).allKeys()) {
            if (key != LunarAdjustment::kKey && content.contains(key.toUtf8()))
                QVERIFY(store.contains(key));
        }
    }
};

QTEST_GUILESS_MAIN(TestCalendars)
#include "tst_calendars.moc"
