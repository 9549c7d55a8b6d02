// SPDX-License-Identifier: GPL-3.0-or-later
// Clock edges: the window started with the clock before, at and after the ends of the supported
// dates (0622-03-22 to 3799-03-19), and a clock that passes midnight while the window runs.
// Every screen stays usable: the selected day is a day cell of every table through arrows,
// keys and round trips to each screen of the drawer, and the screens do their work.
#include "calendars/solar_hijri.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "isolated_settings.h"
#include "screens/choose_calendar_page.h"
#include "screens/holy_days_page.h"
#include "screens/home_texts.h"
#include "screens/mulwasha_page.h"
#include "screens/orvel_scrolling_text.h"
#include "sub_screen_fixture.h"
#include "widgets/digit_field.h"

#include <QRegularExpression>
#include <QSettings>

namespace {
MyHomePage* homeOf(const OrvelCalendarWindow& window)
{
    auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
    return root ? root->home() : nullptr;
}

// The selected day is supported and a day cell of every table shown.
bool selectedIsADayCell(MyHomePage* home, QString* why)
{
    const QDate selected = home->state().selectedDate();
    if (!JalaliDate::supports(selected)) {
        *why = u"unsupported "_qs + selected.toString(Qt::ISODate);
        return false;
    }
    for (MonthTableWidget* table : home->tables()) {
        const int index = table->indexOfDate(selected);
        if (index < 0 || !table->cellAt(index).isDayCell()) {
            *why = selected.toString(Qt::ISODate) + u" is no day cell of "_qs +
                   calendarKey(table->calendar());
            return false;
        }
    }
    return true;
}
} // namespace

class TestClockEdges : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(u"Orvel Clock Test"_qs)); }
    void init() { QSettings().clear(); }

    void startAtTheEdges_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("lang");
        const QDate first = JalaliDate::firstGregorian();
        const QDate last = JalaliDate::lastGregorian();
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << first
                                << LangCode::enUS;
        QTest::newRow("a minute before the first day")
            << QDateTime(first.addDays(-1), QTime(23, 59)) << first << LangCode::faIR;
        QTest::newRow("the first day") << QDateTime(first, QTime(0, 0)) << first << LangCode::ar;
        QTest::newRow("the last day") << QDateTime(last, QTime(23, 59)) << last << LangCode::enUS;
        QTest::newRow("the day after the last")
            << QDateTime(last.addDays(1), QTime(0, 0)) << last << LangCode::faIR;
        QTest::newRow("year 9999")
            << QDateTime(QDate(9999, 12, 31), QTime(23, 59)) << last << LangCode::ar;
    }
    void startAtTheEdges()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QDate, shown);
        QFETCH(QString, lang);
        const bool outside = clock.date() != shown;
        if (outside)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"outside"_qs));
        QVERIFY(UserSetting::setLanguage(lang));
        AppState state(clock);
        state.calenderKind.display = {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};
        QDate now = clock.date();
        state.clock = [&now] { return now; };
        OrvelCalendarWindow window(state);
        window.resize(900, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        MyHomePage* home = homeOf(window);
        QVERIFY(home);
        QCOMPARE(home->state().selectedDate(), shown);
        QCOMPARE(home->notice()->isVisible(), outside);
        if (outside)
            QCOMPARE(home->notice()->text(), HomeTexts::clockOutside(clock.date(), lang));
        QString why;
        QVERIFY2(selectedIsADayCell(home, &why), qPrintable(why));

        // Arrows both ways on every table, then the keys.
        for (int t = 0; t < home->tables().size(); ++t) {
            for (QToolButton* arrow :
                 {home->tables().at(t)->leftArrow(), home->tables().at(t)->rightArrow()}) {
                for (int i = 0; i < 3; ++i) {
                    QTest::mouseClick(arrow, Qt::LeftButton);
                    QVERIFY2(selectedIsADayCell(home, &why), qPrintable(why));
                }
            }
        }
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                  Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home}) {
            QTest::keyClick(home->tables().first(), key);
            QVERIFY2(selectedIsADayCell(home, &why), qPrintable(why));
        }
        QCOMPARE(home->state().selectedDate(), shown); // Home went back to the nearest end

        // Every screen of the drawer does its work, and the way back shows the edge again.
        for (const DrawerItem item : {DrawerItem::HolyDays, DrawerItem::Mulwasha,
                                      DrawerItem::ChooseCalendar, DrawerItem::Help}) {
            QVERIFY(window.openScreen(item));
            auto* page = qobject_cast<SubScreenPage*>(window.pages()->currentWidget());
            QVERIFY(page);
            QCOMPARE(page->lang(), lang);
            if (auto* holy = qobject_cast<HolyDaysPage*>(page)) {
                QTest::keyClicks(holy->yearField()->edit(), u"2121"_qs);
                choose(holy->occasionDrop(), 0);
                QVERIFY(!holy->lines().isEmpty());
            } else if (auto* mulwasha = qobject_cast<MulwashaPage*>(page)) {
                QTest::keyClicks(mulwasha->yearField()->edit(), u"1921"_qs);
                QTest::keyClicks(mulwasha->monthField()->edit(), u"1"_qs);
                QTest::keyClicks(mulwasha->dayField()->edit(), u"1"_qs);
                QTest::mouseClick(mulwasha->convertButton(), Qt::LeftButton);
                QVERIFY(!mulwasha->state().orvelText.isEmpty());
            } else if (auto* choose = qobject_cast<ChooseCalendarPage*>(page)) {
                QCOMPARE(choose->drop(0)->count(), 4);
            }
            page->backToMainPage();
            home = homeOf(window);
            QVERIFY(home);
            QCOMPARE(home->state().selectedDate(), shown);
            QCOMPARE(home->notice()->isVisible(), outside);
            QVERIFY2(selectedIsADayCell(home, &why), qPrintable(why));
        }

        // Past midnight while running: the start-up date stays (the month view keeps the day it
        // opened on), the ticker follows the clock, a refresh shows the same day.
        now = now.addDays(1);
        QTest::mouseClick(home->titleBar()->refreshButton(), Qt::LeftButton);
        home = homeOf(window);
        QCOMPARE(home->state().startupDate(), clock.date());
        QCOMPARE(home->state().selectedDate(), shown);
        QVERIFY2(selectedIsADayCell(home, &why), qPrintable(why));
        QCOMPARE(home->state().listOfEventsForYear(),
                 ScrollingTextBuilder::generateEventsforScroll(
                     home->state().loaded().entries, ScrollingTextBuilder::targetMonth(now)));
    }
};

QTEST_MAIN(TestClockEdges)
#include "tst_clock_edges.moc"
