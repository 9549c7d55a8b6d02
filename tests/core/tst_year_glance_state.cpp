// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance without a screen: its days are exactly the year's, marked from the same
// occasions as the year's lists; the selection and the steps from year to year stop where the
// supported dates do.
#include "calendars/solar_hijri.h"
#include "companion/print_document.h"
#include "occasions/occasions.h"
#include "screens/year_glance_state.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QList<GlanceCell> daysOf(const YearGlanceState& state)
{
    QList<GlanceCell> days;
    for (const GlanceMonth& month : state.months()) {
        for (const GlanceCell& cell : month.cells) {
            if (cell.isDay())
                days.append(cell);
        }
    }
    return days;
}

// The dates that carry each kind's mark.
std::array<QSet<QDate>, 4> marksOf(const YearGlanceState& state)
{
    std::array<QSet<QDate>, 4> marks;
    for (const GlanceCell& cell : daysOf(state)) {
        if (cell.feast)
            marks[std::size_t(OccasionKind::Feasts)].insert(cell.date);
        for (EventIconKind icon : cell.icons) {
            const OccasionKind kind = icon == EventIconKind::FirstMonth ? OccasionKind::Firsts
                                      : icon == EventIconKind::Minor    ? OccasionKind::Minor
                                      : icon == EventIconKind::Major    ? OccasionKind::Major
                                                                        : OccasionKind::Feasts;
            marks[std::size_t(kind)].insert(cell.date);
        }
    }
    return marks;
}
} // namespace

class TestYearGlanceState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysAndMarksAreTheYearsLists_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("length");
        QTest::newRow("Gregorian 2024 (leap)")
            << int(CalendarId::Greg) << 2024 << QStringLiteral("en_US") << QDate(2024, 1, 1) << 366;
        QTest::newRow("Gregorian 2023, Arabic")
            << int(CalendarId::Greg) << 2023 << QStringLiteral("ar") << QDate(2023, 1, 1) << 365;
        QTest::newRow("Shamsi 1403 (leap), Farsi")
            << int(CalendarId::Shamsi) << 1403 << QStringLiteral("fa_IR") << QDate(2024, 3, 20)
            << 366;
        // The Orvel year from the five extra days before Qaina to the end of Shombolta.
        QTest::newRow("Orvel 2024") << int(CalendarId::Orvel) << 2024 << QStringLiteral("en_US")
                                    << PrintYears::span(CalendarId::Orvel, 2024)->first << 365;
        QTest::newRow("Orvel 2100, Farsi")
            << int(CalendarId::Orvel) << 2100 << QStringLiteral("fa_IR")
            << PrintYears::span(CalendarId::Orvel, 2100)->first << 365;
    }
    void daysAndMarksAreTheYearsLists()
    {
        QFETCH(int, calendar);
        QFETCH(int, year);
        QFETCH(QString, lang);
        QFETCH(QDate, first);
        QFETCH(int, length);
        const auto id = CalendarId(calendar);
        const QDate inside = first.addDays(100);
        const YearGlanceState state(id, lang, inside, inside);
        QCOMPARE(state.year(), year);
        QCOMPARE(state.months().size(), 12);

        // Every day of the year once, in date order, and no other.
        const QList<GlanceCell> days = daysOf(state);
        QCOMPARE(days.size(), length);
        for (int i = 0; i < days.size(); ++i)
            QCOMPARE(days.at(i).date, first.addDays(i));

        // The marks against the printed year's lists, kind by kind.
        const std::optional<PrintDocument> printed = PrintDocument::ofYear(year, {id}, lang);
        QVERIFY(printed && printed->year);
        const std::array<QSet<QDate>, 4> marks = marksOf(state);
        for (OccasionKind kind : kAllOccasionKinds) {
            QSet<QDate> listed;
            for (const PrintedOccasion& line : printed->year->lists[std::size_t(kind)])
                listed.insert(line.date);
            QVERIFY2(!listed.isEmpty(), qPrintable(occasionKindName(kind)));
            QCOMPARE(marks[std::size_t(kind)], listed);
        }
        // and, for the two years the holy-days screen lists, against its list.
        if (id != CalendarId::Orvel) {
            std::array<QSet<QDate>, 4> listed;
            for (const Occasion& o : Occasions::ofYear(year, id == CalendarId::Shamsi))
                listed[std::size_t(o.kind)].insert(o.date);
            QCOMPARE(marks, listed);
        }
    }

    // The Orvel month 1 opens with the five extra days, numbered 1 to 5, then Qaina from 1.
    void orvelYearOpensWithTheExtraDays()
    {
        const QDate first = PrintYears::span(CalendarId::Orvel, 2024)->first;
        const YearGlanceState state(CalendarId::Orvel, QStringLiteral("en_US"), first, first);
        QStringList numbers;
        for (const GlanceCell& cell : state.months().first().cells) {
            if (cell.isDay() && numbers.size() < 7)
                numbers.append(cell.dayText);
        }
        QCOMPARE(numbers, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"1"_s, u"2"_s}));
        QVERIFY(state.months().first().cells.constFirst().date <= first);
    }

    // Stepping keeps the selection's place in the year; at the ends of the supported dates the
    // step does nothing, and a selected day in a year that cannot be shown whole opens the
    // nearest one.
    void stepsAndTheirEnds_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("yearBefore");
        QTest::addColumn<int>("yearAfter");
        QTest::addColumn<QDate>("selectedAfter");
        QTest::newRow("next Gregorian year")
            << int(CalendarId::Greg) << QDate(2024, 3, 1) << 1 << 2024 << 2025 << QDate(2025, 3, 1);
        QTest::newRow("31 December of a leap year, to a shorter year")
            << int(CalendarId::Greg) << QDate(2024, 12, 31) << 1 << 2024 << 2025
            << QDate(2025, 12, 31);
        QTest::newRow("previous Shamsi year") << int(CalendarId::Shamsi) << QDate(2024, 7, 16) << -1
                                              << 1403 << 1402 << QDate(2023, 7, 17);
        QTest::newRow("last whole Gregorian year: no step forward")
            << int(CalendarId::Greg) << QDate(3798, 6, 1) << 1 << 3798 << 3798 << QDate(3798, 6, 1);
        QTest::newRow("the year of the last supported day opens the year before")
            << int(CalendarId::Greg) << QDate(3799, 3, 19) << 0 << 3798 << 3798
            << QDate(3798, 12, 31);
        QTest::newRow("the year of the first supported day opens the year after")
            << int(CalendarId::Greg) << QDate(622, 3, 22) << -1 << 623 << 623 << QDate(623, 1, 1);
    }
    void stepsAndTheirEnds()
    {
        QFETCH(int, calendar);
        QFETCH(QDate, selected);
        QFETCH(int, delta);
        QFETCH(int, yearBefore);
        QFETCH(int, yearAfter);
        QFETCH(QDate, selectedAfter);
        YearGlanceState state(CalendarId(calendar), QStringLiteral("en_US"), QDate(2024, 7, 16),
                              selected);
        QCOMPARE(state.year(), yearBefore);
        if (delta != 0) {
            QCOMPARE(state.canStep(delta), yearAfter != yearBefore);
            state.stepYear(delta);
        }
        QCOMPARE(state.year(), yearAfter);
        QCOMPARE(state.selected(), selectedAfter);
        QVERIFY(state.span().first <= state.selected() && state.selected() <= state.span().last);
    }

    // Arrow keys walk across the turn of the year into the next one, and back.
    void selectionCrossesTheYear()
    {
        YearGlanceState state(CalendarId::Orvel, QStringLiteral("en_US"), QDate(2024, 7, 16),
                              QDate(2024, 7, 16));
        const PrintYears::Span span = state.span();
        state.select(span.last);
        state.moveSelection(1);
        QCOMPARE(state.year(), 2025);
        QCOMPARE(state.selected(), span.last.addDays(1));
        state.moveSelection(-7);
        QCOMPARE(state.year(), 2024);
        QCOMPARE(state.selected(), span.last.addDays(-6));
        // A date outside the shown year is not selected by a tap.
        state.select(span.last.addDays(10));
        QCOMPARE(state.selected(), span.last.addDays(-6));
        state.selectToday();
        QCOMPARE(state.selected(), QDate(2024, 7, 16));
    }

    // What a screen reader says of a day: weekday, date in the shown calendar, its occasions,
    // today and selected, in the language.
    void cellNames_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("en") << QStringLiteral("en_US")
                            << QStringList{u"Tuesday"_s, u"today"_s, u"selected"_s};
        QTest::newRow("fa") << QStringLiteral("fa_IR")
                            << QStringList{u"سه‌شنبه"_s, u"امروز"_s,
                                           u"انتخاب‌شده"_s};
        QTest::newRow("ar") << QStringLiteral("ar")
                            << QStringList{u"الثلاثاء"_s, u"اليوم"_s, u"محدد"_s};
    }
    void cellNames()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, parts);
        const QDate today(2024, 7, 16);
        const YearGlanceState state(CalendarId::Greg, lang, today, today);
        const QString name = state.cellName(today);
        for (const QString& part : parts)
            QVERIFY2(name.contains(part), qPrintable(name));
        // A day with an occasion names it.
        const QList<Occasion> year = Occasions::ofYear(2024, false);
        const Occasion& some = year.at(year.size() / 2);
        QVERIFY(state.cellName(some.date).contains(some.text.lookup(lang)->trimmed()));
        QVERIFY(!state.cellName(some.date).contains(parts.last()));
        QVERIFY(state.cellName(QDate(2025, 1, 1)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestYearGlanceState)
#include "tst_year_glance_state.moc"
