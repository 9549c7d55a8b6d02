// SPDX-License-Identifier: GPL-3.0-or-later
// The anniversary rule of family dates across the three calendars (the five extra days, 30
// Esfand, 29 February, the ends of the range, a day given in one calendar and kept by another),
// the day-by-day lookups agreeing with it, and the counts as natural ordinals in each language.
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "family/family_date.h"
#include "family/family_texts.h"
#include "text/lang_text.h"

#include <QTest>

// Registering these types lets them serve as QTest data columns and be fetched with QFETCH.
// Without this, addColumn and QFETCH on them do not compile.
Q_DECLARE_METATYPE(CalendarId)
Q_DECLARE_METATYPE(FamilyKind)
Q_DECLARE_METATYPE(CalendarDate)
Q_DECLARE_METATYPE(FamilyDate)

namespace {
// Builds a FamilyDate from a day written in the calendar `calendar`, to be kept by `keep`. A day
// that calendar lacks leaves `date` as an invalid QDate, so a bad row shows up as the isValid
// check failing in nth() rather than as a wrong anniversary.
FamilyDate given(CalendarId calendar, CalendarDate day, CalendarId keep)
{
    const std::optional<QDate> date = FamilyCalendar::fromCalendar(calendar, day);
    FamilyDate f;
    f.name = QStringLiteral("test");
    f.date = date.value_or(QDate());
    f.given = calendar;
    f.keep = keep;
    return f;
}
} // namespace

class TestFamilyDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a calendar date with the Gregorian day it must convert to; an invalid QDate
    // marks a day that does not exist or lies outside the range 622-03-22 to 3799-03-19.
    void fromCalendar_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("expected"); // invalid: no such day
        // Short aliases keep each row on one line.
        const auto o = CalendarId::Orvel;
        const auto s = CalendarId::Shamsi;
        const auto g = CalendarId::Greg;
        // Published anchors of the Orvel conversion.
        QTest::newRow("1 Daula 2027") << o << 2027 << 5 << 1 << QDate(2024, 7, 16);
        QTest::newRow("30 Arqawa 2026") << o << 2026 << 2 << 30 << QDate(2024, 5, 16);
        QTest::newRow("1 Hatia 2027") << o << 2027 << 3 << 1 << QDate(2024, 5, 17);
        QTest::newRow("5 Panja 2026") << o << 2026 << 13 << 5 << QDate(2024, 3, 17);
        // 2100 has no 29 February under the Gregorian century rule, so the day before 1 March is
        // the 28th.
        QTest::newRow("1 Qaina 2102") << o << 2102 << 1 << 1 << QDate(2100, 2, 28);
        QTest::newRow("24 Selmi 1923") << o << 1923 << 9 << 24 << QDate(1921, 1, 1);
        // Month 13 has five days: "5 Panja" above converts, day 6 does not. Days past 30 and month
        // 14 are rejected the same way.
        QTest::newRow("sixth extra day") << o << 2026 << 13 << 6 << QDate();
        QTest::newRow("31 Qaina") << o << 2026 << 1 << 31 << QDate();
        QTest::newRow("month 14") << o << 2026 << 14 << 1 << QDate();
        QTest::newRow("26 Tir 1403") << s << 1403 << 4 << 26 << QDate(2024, 7, 16);
        QTest::newRow("30 Esfand 1403 (leap)") << s << 1403 << 12 << 30 << QDate(2025, 3, 20);
        // 1403 is a leap year with 30 Esfand; 1404 is common, so the same day is rejected.
        QTest::newRow("30 Esfand 1404 (common)") << s << 1404 << 12 << 30 << QDate();
        QTest::newRow("31 Mehr") << s << 1403 << 7 << 31 << QDate();
        // The first day of the range; the Gregorian row for 622-03-21 below checks that nothing
        // earlier converts.
        QTest::newRow("1 Farvardin 1, first day") << s << 1 << 1 << 1 << QDate(622, 3, 22);
        QTest::newRow("Shamsi year 3178") << s << 3178 << 1 << 1 << QDate();
        QTest::newRow("29 February 2024") << g << 2024 << 2 << 29 << QDate(2024, 2, 29);
        QTest::newRow("29 February 2023") << g << 2023 << 2 << 29 << QDate();
        QTest::newRow("last day") << g << 3799 << 3 << 19 << QDate(3799, 3, 19);
        QTest::newRow("after the last day") << g << 3799 << 3 << 20 << QDate();
        QTest::newRow("before the first day") << g << 622 << 3 << 21 << QDate();
    }
    // Every valid row is also converted back with toCalendar, so both directions are checked
    // against the same triple.
    void fromCalendar()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, expected);
        const CalendarDate date{year, month, day};
        const auto result = FamilyCalendar::fromCalendar(calendar, date);
        QCOMPARE(result.value_or(QDate()), expected);
        // Rows with no Gregorian day have nothing to convert back.
        if (result)
            QCOMPARE(FamilyCalendar::toCalendar(calendar, *result), date);
    }

    // Every Orvel day of a span given by its Orvel date comes back as that Gregorian day.
    void orvelRoundTrip()
    {
        // Covers about five years day by day, including the leap year 1924 and each year's five
        // extra days. The conversion to Orvel and back must give the same Gregorian day.
        for (QDate d(1921, 1, 1); d <= QDate(1926, 1, 1); d = d.addDays(1)) {
            const CalendarDate orvel = FamilyCalendar::toCalendar(CalendarId::Orvel, d);
            QCOMPARE(FamilyCalendar::fromCalendar(CalendarId::Orvel, orvel), d);
        }
        // The two ends of the range, where an off-by-one would first appear.
        for (QDate d : {FamilyCalendar::firstDate(), FamilyCalendar::lastDate()}) {
            const CalendarDate orvel = FamilyCalendar::toCalendar(CalendarId::Orvel, d);
            QCOMPARE(FamilyCalendar::fromCalendar(CalendarId::Orvel, orvel), d);
        }
    }

    // The two expectation columns act independently in nth(). If `kept` is set, an anniversary
    // must exist and its kept-calendar date is compared. If `kept` is empty and `expected` is
    // invalid, no anniversary may exist. An invalid `expected` alongside a set `kept` only skips
    // the Gregorian check.
    void nth_data()
    {
        QTest::addColumn<CalendarId>("givenIn");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<CalendarId>("keep");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDate>("expected");    // invalid: no anniversary in the range
        QTest::addColumn<CalendarDate>("kept"); // the anniversary in the kept calendar
        const auto o = CalendarId::Orvel;
        const auto s = CalendarId::Shamsi;
        const auto g = CalendarId::Greg;

        // 1 Daula 2027 is 2024-07-16, so its first anniversary is 1 Daula 2028 on 2025-07-16.
        QTest::newRow("Orvel, a year on")
            << o << 2027 << 5 << 1 << o << 1 << QDate(2025, 7, 16) << CalendarDate{2028, 5, 1};
        // 29 February 2028 lies between: the Orvel day moves a Gregorian day earlier.
        QTest::newRow("Orvel, across a leap day")
            << o << 2027 << 5 << 1 << o << 4 << QDate(2028, 7, 15) << CalendarDate{2031, 5, 1};
        // The fifth extra day exists every Orvel year, so it needs no fallback.
        QTest::newRow("Orvel, fifth extra day")
            << o << 2026 << 13 << 5 << o << 1 << QDate(2025, 3, 17) << CalendarDate{2027, 13, 5};
        // Only the kept Orvel date is checked here; the Gregorian day is left open.
        QTest::newRow("Orvel, first extra day 41 years on")
            << o << 1985 << 13 << 1 << o << 41 << QDate() << CalendarDate{2026, 13, 1};
        // 1404 has no 30 Esfand, so the anniversary falls back to 29 Esfand, which is 2026-03-20.
        QTest::newRow("Shamsi 30 Esfand, common year")
            << s << 1403 << 12 << 30 << s << 1 << QDate(2026, 3, 20) << CalendarDate{1404, 12, 29};
        // Five years on, 1408 is leap again and the anniversary returns to 30 Esfand.
        QTest::newRow("Shamsi 30 Esfand, leap year again")
            << s << 1403 << 12 << 30 << s << 5 << QDate() << CalendarDate{1408, 12, 30};
        // In a common year, 29 February falls back to 28 February.
        QTest::newRow("Gregorian 29 February, common year")
            << g << 2024 << 2 << 29 << g << 1 << QDate(2025, 2, 28) << CalendarDate{2025, 2, 28};
        QTest::newRow("Gregorian 29 February, leap year")
            << g << 2024 << 2 << 29 << g << 4 << QDate(2028, 2, 29) << CalendarDate{2028, 2, 29};
        // 1900 is divisible by 100 but not 400, so it is common and the fourth anniversary is 28
        // February.
        QTest::newRow("Gregorian 29 February 1900 is no day")
            << g << 1896 << 2 << 29 << g << 4 << QDate(1900, 2, 28) << CalendarDate{1900, 2, 28};
        // Given in one calendar, kept by another: the kept calendar's day and month count.
        QTest::newRow("Orvel day kept by Shamsi")
            << o << 2027 << 5 << 1 << s << 1 << QDate(2025, 7, 17) << CalendarDate{1404, 4, 26};
        // The kept calendar's month and day stay fixed while the Gregorian day drifts. Here the
        // 24th anniversary lands on 12/12 Orvel, which is 2024-02-23, not on a 29 February.
        QTest::newRow("Gregorian day kept by Orvel")
            << g << 2000 << 2 << 29 << o << 24 << QDate(2024, 2, 23) << CalendarDate{2026, 12, 12};
        QTest::newRow("Shamsi day kept by Gregorian")
            << s << 1403 << 12 << 30 << g << 1 << QDate(2026, 3, 20) << CalendarDate{2026, 3, 20};
        // Given as 5 Panja 2026, which is 2024-03-17; kept by Gregorian, the second anniversary is
        // 2026-03-17.
        QTest::newRow("Orvel extra day kept by Gregorian")
            << o << 2026 << 13 << 5 << g << 2 << QDate(2026, 3, 17) << CalendarDate{2026, 3, 17};
        // The ends of the range.
        QTest::newRow("first day, Shamsi")
            << s << 1 << 1 << 1 << s << 1 << QDate() << CalendarDate{2, 1, 1};
        // Only the Gregorian day is checked: the kept column is empty.
        QTest::newRow("first day, Orvel")
            << g << 622 << 3 << 22 << o << 1 << QDate(623, 3, 22) << CalendarDate{};
        // The last day of the range can still be reached as an anniversary.
        QTest::newRow("last day reached")
            << g << 3798 << 3 << 19 << g << 1 << QDate(3799, 3, 19) << CalendarDate{3799, 3, 19};
        // The first anniversary would be 3799-03-20, one day past the range, so nth() gives
        // nothing.
        QTest::newRow("past the last day")
            << g << 3798 << 3 << 20 << g << 1 << QDate() << CalendarDate{};
        // The first anniversary would fall in Shamsi year 3178, which fromCalendar rejects above.
        QTest::newRow("past the last Shamsi year")
            << s << 3177 << 1 << 1 << s << 1 << QDate() << CalendarDate{};
        QTest::newRow("last Orvel anniversary")
            << g << 3798 << 3 << 19 << o << 1 << QDate(3799, 3, 19) << CalendarDate{};
    }
    // Beyond the dates themselves, on() must give back the same count for the anniversary day.
    // next() asked from that very day must return it, so next() includes its starting day.
    void nth()
    {
        QFETCH(CalendarId, givenIn);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(CalendarId, keep);
        QFETCH(int, count);
        QFETCH(QDate, expected);
        QFETCH(CalendarDate, kept);
        const FamilyDate f = given(givenIn, {year, month, day}, keep);
        // Guards the row itself: a day given in a calendar that lacks it would make every later
        // check meaningless.
        QVERIFY(f.date.isValid());
        const std::optional<QDate> result = Anniversaries::nth(f, count);
        if (expected.isValid())
            QCOMPARE(result.value_or(QDate()), expected);
        if (kept != CalendarDate{}) {
            QVERIFY(result);
            QCOMPARE(FamilyCalendar::toCalendar(keep, *result), kept);
        } else if (!expected.isValid()) {
            QVERIFY(!result);
        }
        // Ties nth() to on() and next() for each row that has a result.
        if (result) {
            QCOMPARE(Anniversaries::on(f, *result), count);
            QCOMPARE(Anniversaries::next(f, *result), (Anniversary{*result, count}));
        }
    }

    // Walking day by day, on(), next() and between() name exactly the days nth() gives.
    void lookupsAgree_data()
    {
        // Rows include days missing in some years (30 Esfand, 29 February) and a Gregorian day
        // kept by Orvel, where fallbacks and drift could make the lookups disagree.
        QTest::addColumn<FamilyDate>("date");
        QTest::newRow("Orvel extra day")
            << given(CalendarId::Orvel, {2020, 13, 3}, CalendarId::Orvel);
        QTest::newRow("Shamsi 30 Esfand")
            << given(CalendarId::Shamsi, {1399, 12, 30}, CalendarId::Shamsi);
        QTest::newRow("Shamsi 31 Shahrivar")
            << given(CalendarId::Shamsi, {1390, 6, 31}, CalendarId::Shamsi);
        QTest::newRow("29 February") << given(CalendarId::Greg, {2016, 2, 29}, CalendarId::Greg);
        QTest::newRow("31 December") << given(CalendarId::Greg, {2017, 12, 31}, CalendarId::Orvel);
    }
    void lookupsAgree()
    {
        QFETCH(FamilyDate, date);
        const QDate first(2017, 1, 1);
        const QDate last(2029, 12, 31);
        QList<Anniversary> walked;
        std::optional<Anniversary> expectedNext;
        const QList<Anniversary> listed = Anniversaries::between(date, first, last);
        // Walking backwards lets `expectedNext` hold the nearest anniversary on or after `d`
        // without looking ahead. Prepending then leaves `walked` in ascending order, the order
        // between() is compared in.
        for (QDate d = last; d >= first; d = d.addDays(-1)) {
            if (const auto count = Anniversaries::on(date, d)) {
                QCOMPARE(Anniversaries::nth(date, *count), d);
                walked.prepend({d, *count});
                expectedNext = Anniversary{d, *count};
            }
            // Days after the last anniversary in the window are not checked, since their next
            // anniversary lies past `last`.
            if (expectedNext)
                QCOMPARE(Anniversaries::next(date, d), expectedNext);
        }
        QCOMPARE(listed, walked);
        // One a year, each counted one more than the last.
        QVERIFY(walked.size() >= 8);
        for (qsizetype i = 1; i < walked.size(); ++i)
            QCOMPARE(walked.at(i).count, walked.at(i - 1).count + 1);
        // The given day itself is not an anniversary.
        QVERIFY(!Anniversaries::on(date, date.date));
        // From three years before the date, the next anniversary is the first one.
        QCOMPARE(Anniversaries::next(date, date.date.addYears(-3))->count, 1);
    }

    void ordinal_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString en = LangCode::enUS;
        const QString fa = LangCode::faIR;
        const QString ar = LangCode::ar;
        // The English suffix follows the last two digits: 11 to 13 take "th" even inside 111, 112
        // and 113. Otherwise 1, 2 and 3 take "st", "nd" and "rd", as in 41st and 1002nd.
        const std::initializer_list<std::pair<int, const char*>> english = {
            {1, "1st"},     {2, "2nd"},     {3, "3rd"},      {4, "4th"},   {11, "11th"},
            {12, "12th"},   {13, "13th"},   {21, "21st"},    {41, "41st"}, {101, "101st"},
            {111, "111th"}, {112, "112th"}, {1002, "1002nd"}};
        for (const auto& [n, text] : english)
            QTest::addRow("en %d", n) << en << n << QString::fromUtf8(text);
        const std::initializer_list<std::pair<int, const char*>> farsi = {
            {1, "نخستین"},
            {2, "دومین"},
            {3, "سومین"},
            {10, "دهمین"},
            {13, "سیزدهمین"},
            {23, "بیست‌وسومین"},
            {30, "سی‌امین"},
            {41, "چهل‌ویکمین"},
            {100, "صدمین"},
            {133, "صد‌وسی‌وسومین"},
            {1000, "هزارمین"},
            {2021, "دو‌هزار‌وبیست‌ویکمین"}};
        for (const auto& [n, text] : farsi)
            QTest::addRow("fa %d", n) << fa << n << QString::fromUtf8(text);
        const std::initializer_list<std::pair<int, const char*>> arabic = {
            {1, "الأولى"},
            {2, "الثانية"},
            {10, "العاشرة"},
            {11, "الحادية عشرة"},
            {12, "الثانية عشرة"},
            {19, "التاسعة عشرة"},
            {20, "العشرون"},
            {21, "الحادية والعشرون"},
            {41, "الحادية والأربعون"},
            {99, "التاسعة والتسعون"},
            {100, "المئة"},
            {101, "الحادية بعد المئة"},
            {200, "المئتان"},
            {215, "الخامسة عشرة بعد المئتين"},
            {1200, "الـ١٢٠٠"}};
        for (const auto& [n, text] : arabic)
            QTest::addRow("ar %d", n) << ar << n << QString::fromUtf8(text);
    }
    // The ordinal is produced from the count alone; the language code picks the rules.
    void ordinal()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(FamilyTexts::ordinal(count, code), expected);
    }

    // Each row uses the count 41 so the ordinal forms above recur in the full phrase. The Other
    // kind adds no kind word after it.
    void anniversaryText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<FamilyKind>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en birth") << LangCode::enUS << FamilyKind::Birth
                                  << QStringLiteral("41st birthday");
        QTest::newRow("fa birth") << LangCode::faIR << FamilyKind::Birth
                                  << QStringLiteral("چهل‌ویکمین سالروز تولد");
        QTest::newRow("ar birth") << LangCode::ar << FamilyKind::Birth
                                  << QStringLiteral("الذكرى الحادية والأربعون للميلاد");
        QTest::newRow("en death") << LangCode::enUS << FamilyKind::Death
                                  << QStringLiteral("41st death anniversary");
        QTest::newRow("fa wedding")
            << LangCode::faIR << FamilyKind::Wedding
            << QStringLiteral("چهل‌ویکمین سالگرد ازدواج");
        QTest::newRow("ar death") << LangCode::ar << FamilyKind::Death
                                  << QStringLiteral("الذكرى الحادية والأربعون للوفاة");
        QTest::newRow("ar other") << LangCode::ar << FamilyKind::Other
                                  << QStringLiteral("الذكرى الحادية والأربعون");
        QTest::newRow("en other") << LangCode::enUS << FamilyKind::Other
                                  << QStringLiteral("41st anniversary");
    }
    void anniversaryText()
    {
        QFETCH(QString, code);
        QFETCH(FamilyKind, kind);
        QFETCH(QString, expected);
        QCOMPARE(FamilyTexts::anniversary(41, kind, code), expected);
    }

    // Every kind must survive a trip through its name. The name lookup then accepts only those
    // exact names, not the capitalized "Birth" or an empty string.
    void kindNames()
    {
        for (FamilyKind kind : kAllFamilyKinds)
            QCOMPARE(familyKindFromName(familyKindName(kind)), kind);
        QVERIFY(!familyKindFromName(u"Birth"));
        QVERIFY(!familyKindFromName(u""));
    }
};

// Runs the tests without a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestFamilyDates)
#include "tst_family_dates.moc"
