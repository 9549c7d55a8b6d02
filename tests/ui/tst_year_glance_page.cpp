// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance in the window: Ctrl+Y opens it on the selected day's year, a day chosen
// there (click, Enter, a screen reader's press) comes back selected in every table, the months
// reflow with the width and read from the right in Farsi and Arabic, and the year steps by
// Page Up/Down and by the title's arrows.
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "screens/year_glance_page.h"
#include "sub_screen_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSettings>

namespace {
YearGlancePage* openYear(SubScreen& s)
{
    QTest::keyClick(s.window->pages()->currentWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return qobject_cast<YearGlancePage*>(s.window->pages()->currentWidget());
}

MyHomePage* home(const SubScreen& s)
{
    auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
    return root ? root->home() : nullptr;
}

const QList<CalendarId> kAll{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};
} // namespace

class TestYearGlancePage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Year Test"))); }
    void init() { QSettings().clear(); }

    void chosenDayIsSelectedInEveryTable_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("date");
        QTest::newRow("click, en")
            << QStringLiteral("en_US") << QStringLiteral("click") << QDate(2024, 11, 5);
        QTest::newRow("Enter after arrows, fa")
            << QStringLiteral("fa_IR") << QStringLiteral("keys") << QDate(2024, 7, 24);
        QTest::newRow("screen reader's press, ar")
            << QStringLiteral("ar") << QStringLiteral("press") << QDate(2024, 4, 2);
    }
    void chosenDayIsSelectedInEveryTable()
    {
        QFETCH(QString, lang);
        QFETCH(QString, how);
        QFETCH(QDate, date);
        SubScreen s(lang, 1100, kAll);
        YearGlancePage* page = openYear(s);
        QVERIFY(page);
        YearGlanceView* view = page->view();
        // The Orvel year of 16 July 2024, the first shown calendar's.
        QCOMPARE(page->state().calendar(), CalendarId::Orvel);
        QCOMPARE(page->state().selected(), QDate(2024, 7, 16));
        const int index = view->indexOfDate(date);
        QVERIFY(index >= 0);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(index).center());
        } else if (how == QLatin1String("keys")) {
            // A week down, then a day along in reading order: Left goes forward in Farsi.
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Left);
            QCOMPARE(page->state().selected(), date);
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
            QVERIFY(iface);
            QAccessibleInterface* day = iface->child(index);
            QVERIFY(day);
            QVERIFY(!day->text(QAccessible::Name).isEmpty());
            day->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCoreApplication::processEvents();

        MyHomePage* h = home(s);
        QVERIFY(h);
        QCOMPARE(h->state().selectedDate(), date);
        QCOMPARE(h->tables().size(), 3);
        for (MonthTableWidget* table : h->tables()) {
            const int cell = table->indexOfDate(date);
            QVERIFY(cell >= 0);
            QVERIFY(table->cellAt(cell).isDayCell());
            QVERIFY(table->isCellSelected(cell));
        }
    }

    // Four months across on a wide page down to one on a phone, the first month at the reading
    // start, every day inside the view and no two days on one place.
    void reflow_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("en 1600") << QStringLiteral("en_US") << 1600 << 4;
        QTest::newRow("fa 1100") << QStringLiteral("fa_IR") << 1100 << 4;
        QTest::newRow("ar 800") << QStringLiteral("ar") << 800 << 3;
        QTest::newRow("en 600") << QStringLiteral("en_US") << 600 << 2;
        QTest::newRow("fa 360") << QStringLiteral("fa_IR") << 360 << 1;
    }
    void reflow()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(int, columns);
        SubScreen s(lang, width);
        YearGlancePage* page = openYear(s);
        QVERIFY(page);
        YearGlanceView* view = page->view();
        QCOMPARE(view->columns(), columns);
        const bool rtl = lang != QLatin1String("en_US");
        const QRectF first = view->monthRect(0);
        const QRectF second = view->monthRect(1);
        if (columns > 1)
            QCOMPARE(first.center().x() > second.center().x(), rtl);
        else
            QVERIFY(first.bottom() <= second.top());
        QRect all;
        QSet<QPair<int, int>> places;
        for (int i = 0; i < view->cellCount(); ++i) {
            const QRect cell = view->cellRect(i);
            all = all.united(cell);
            QVERIFY(!places.contains({cell.x(), cell.y()}));
            places.insert({cell.x(), cell.y()});
        }
        QVERIFY2(
            all.left() >= 0 && all.right() < view->width(),
            qPrintable(
                QStringLiteral("%1 %2 %3").arg(all.left()).arg(all.right()).arg(view->width())));
        QVERIFY(all.bottom() < view->height());
        QVERIFY(view->x() >= 0 && view->mapTo(page, QPoint(view->width(), 0)).x() <= page->width());
    }

    // Page Up/Down step the year; the title's arrows too, the previous year at the reading
    // start; the year's title follows.
    void yearSteps_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title2025");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("2025 Gregorian");
        QTest::newRow("fa") << QStringLiteral("fa_IR") << QStringLiteral("میلادی ۲۰۲۵");
    }
    void yearSteps()
    {
        QFETCH(QString, lang);
        QFETCH(QString, title2025);
        SubScreen s(lang);
        YearGlancePage* page = openYear(s);
        QVERIFY(page);
        QCOMPARE(page->state().year(), 2024);
        QTest::keyClick(page->view(), Qt::Key_PageDown);
        QCOMPARE(page->state().year(), 2025);
        QCOMPARE(page->yearLabel()->text(), title2025);
        QTest::keyClick(page->view(), Qt::Key_PageUp);
        QCOMPARE(page->state().year(), 2024);
        const bool rtl = lang != QLatin1String("en_US");
        QTest::mouseClick(rtl ? page->rightArrow() : page->leftArrow(), Qt::LeftButton);
        QCOMPARE(page->state().year(), 2023);
        QTest::mouseClick(rtl ? page->leftArrow() : page->rightArrow(), Qt::LeftButton);
        QCOMPARE(page->state().year(), 2024);
        // Back (Alt+Left) returns to the month view at the start-up date.
        QTest::keyClick(page->view(), Qt::Key_Left, Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY(home(s));
        QCOMPARE(home(s)->state().selectedDate(), QDate(2024, 7, 16));
    }
};

QTEST_MAIN(TestYearGlancePage)
#include "tst_year_glance_page.moc"
