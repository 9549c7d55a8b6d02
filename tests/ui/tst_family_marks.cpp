// SPDX-License-Identifier: GPL-3.0-or-later
// The family dates on the month view: the tables' mark, the day list's lines and the long-press
// documents hold the same anniversaries as FamilyDays::on, the function orvelcal's date and
// today commands list them by, for a fixture of the days a year may lack.
#include "dialogs/feast_dialog.h"
#include "home/day_events_list.h"
#include "home/event_line.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/user_set.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The third Panja day of Yahya year `year`.
QDate panjaDay(int year)
{
    return *FamilyCalendar::fromCalendar(CalendarId::Orvel, {year, 13, 3});
}

QList<FamilyDate> fixture()
{
    const QDate panja =
        panjaDay(FamilyCalendar::toCalendar(CalendarId::Orvel, QDate(1990, 6, 1)).year);
    return {
        {1, QStringLiteral("Panja"), FamilyKind::Death, panja, CalendarId::Orvel,
         CalendarId::Orvel},
        // 30 Esfand 1399, a leap year: on 29 Esfand in the common years after it.
        {2, QStringLiteral("Esfand"), FamilyKind::Birth, QDate(2021, 3, 20), CalendarId::Shamsi,
         CalendarId::Shamsi},
        {3, QStringLiteral("February"), FamilyKind::Wedding, QDate(2000, 2, 29), CalendarId::Greg,
         CalendarId::Greg},
        // The same day kept by the Orvel year, which drifts against the Gregorian one.
        {4, QStringLiteral("Drift"), FamilyKind::Other, QDate(2000, 2, 29), CalendarId::Greg,
         CalendarId::Orvel},
    };
}
} // namespace

class TestFamilyMarks : public QObject
{
    Q_OBJECT

    IsolatedSettings m_config;
    QTemporaryDir m_data;

    struct Screen
    {
        AppState state;
        std::unique_ptr<OrvelCalendarWindow> window;

        explicit Screen(const QString& lang) : state(QDateTime(QDate(2024, 1, 10), QTime(10, 0)))
        {
            UserSetting::setLanguage(lang);
            state.calenderKind.display =
                QList<CalendarId>{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};
            state.clock = [] { return QDate(2024, 1, 10); };
            // As the window's read of the store after the first frame leaves it.
            state.setFamilyDates(fixture());
            window = std::make_unique<OrvelCalendarWindow>(state);
            window->resize(1100, 900);
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                qWarning("window not exposed");
        }
        MyHomePage* home() const
        {
            return qobject_cast<OrvelCalendar*>(window->pages()->currentWidget())->home();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.install(QStringLiteral("Orvel Family Marks Test")));
        // No store of the user's is read: the fixture is the state's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }

    void marksAgreeWithTheCore_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << QStringLiteral("en_US");
        QTest::newRow("Farsi") << QStringLiteral("fa_IR");
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }

    void marksAgreeWithTheCore()
    {
        QFETCH(QString, lang);
        Screen s(lang);
        MyHomePage* home = s.home();
        QVERIFY(home->legend()->familyShown());
        const QList<FamilyDate> dates = fixture();
        // Two years from January 2024: a Gregorian leap year and a common one, the Shamsi leap
        // year 1403 and the common 1402 and 1404, and the Panja days of both Orvel years.
        QSet<QDate> marked;
        for (int step = 0; step < 26; ++step) {
            for (MonthTableWidget* table : home->tables()) {
                for (int i = 0; i < table->cellCount(); ++i) {
                    const CellRecord& cell = table->cellAt(i);
                    if (!cell.isDayCell())
                        continue;
                    const QList<FamilyAnniversary> core = FamilyDays::on(dates, cell.date);
                    QCOMPARE(table->iconsOf(i).contains(EventIconKind::Family), !core.isEmpty());
                    if (!core.isEmpty()) {
                        marked.insert(cell.date);
                        // A screen reader hears the lines, too.
                        QVERIFY(table->accessibleCellName(i).contains(core.first().textIn(lang)));
                    }
                }
            }
            s.home()->state().apply([&] { s.home()->state().pageMonth(CalendarId::Greg, true); });
        }
        // The fixture's days a year lacks fall where the rules put them.
        QVERIFY(marked.contains(QDate(2024, 2, 29))); // 29 February in a leap year
        QVERIFY(marked.contains(QDate(2025, 2, 28))); // and on the 28th in a common one
        QVERIFY(marked.contains(QDate(2024, 3, 19))); // 29 Esfand 1402, a common year
        QVERIFY(marked.contains(QDate(2025, 3, 20))); // 30 Esfand 1403, a leap year
        QVERIFY(!marked.contains(QDate(2024, 3, 20)));
        // The Panja day's anniversaries: the third of the five days, 365 days apart.
        const QList<Anniversary> panja =
            Anniversaries::between(dates.first(), QDate(2024, 1, 1), QDate(2025, 12, 31));
        QCOMPARE(panja.size(), 2);
        QCOMPARE(panja.first().date.daysTo(panja.last().date), 365);
        for (const Anniversary& a : panja) {
            QVERIFY(marked.contains(a.date));
            const CalendarDate orvel = FamilyCalendar::toCalendar(CalendarId::Orvel, a.date);
            QCOMPARE(orvel.month, 13);
            QCOMPARE(orvel.day, 3);
        }
        QVERIFY(marked.size() >= 8);

        // Each marked day selected: its occasions, then its family lines with their counts.
        for (const QDate day : marked) {
            s.home()->state().apply([&] { s.home()->state().goToDate(day, CalendarId::Greg); });
            const QList<FamilyAnniversary> core = FamilyDays::on(dates, day);
            const QList<EventLine*> lines = home->eventsList()->lines();
            const qsizetype occasions = s.home()->state().selectedEvents().size();
            QCOMPARE(lines.size(), occasions + core.size());
            // The name is set apart for the bidirectional algorithm; the rest is the core's.
            const auto plain = [](QString text) {
                return text.remove(QChar(0x2068)).remove(QChar(0x2069)).trimmed();
            };
            for (qsizetype k = 0; k < core.size(); ++k) {
                EventLine* line = lines.at(occasions + k);
                QCOMPARE(line->iconKind(), EventIconKind::Family);
                QCOMPARE(plain(line->text()), core.at(k).textIn(lang));
                QVERIFY(
                    line->text().contains(QChar(0x2068) + core.at(k).family.name + QChar(0x2069)));
            }
            // The long press's documents end with the same lines.
            std::optional<QString> doc = s.home()->state().onDayLongPressed(day);
            QVERIFY(doc);
            QVERIFY(plain(*doc).endsWith(core.last().textIn(lang)));
        }
    }

    void noFamilyDatesNoMarkNoLegendLine()
    {
        AppState state(QDateTime(QDate(2024, 2, 10), QTime(10, 0)));
        UserSetting::setLanguage(QStringLiteral("en_US"));
        state.calenderKind.display = QList<CalendarId>{CalendarId::Greg};
        OrvelCalendarWindow window(state);
        window.loadFamilyDates();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MyHomePage* home = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget())->home();
        QVERIFY(!home->legend()->familyShown());
        MonthTableWidget* table = home->tables().first();
        for (int i = 0; i < table->cellCount(); ++i)
            QVERIFY(!table->iconsOf(i).contains(EventIconKind::Family));
    }
};

QTEST_MAIN(TestFamilyMarks)
#include "tst_family_marks.moc"
