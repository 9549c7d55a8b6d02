// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen driven as a user drives it: arrows, swipes, taps, long presses, keys, the
// language switch, what is painted and what a screen reader is told.
#include "dialogs/feast_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "home/day_events_list.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/equivalent_box.h"
#include "home/event_line.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/choose_calendar_page.h"
#include "screens/home_texts.h"
#include "settings/home_layout.h"
#include "settings/user_set.h"
#include "widgets/message_dialog.h"

#include <QAccessible>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// One window on one start-up date, with the language stored and the calendars chosen.
struct Screen
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    Screen(QDate startup, const QString& lang, const QList<CalendarId>& calendars, int width = 1100,
           QDate clock = QDate(2024, 6, 10))
        : state(QDateTime(startup, QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        state.calenderKind.display = calendars;
        state.clock = [clock] { return clock; };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(width, 900);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }

    MyHomePage* home() const
    {
        return qobject_cast<OrvelCalendar*>(window->pages()->currentWidget())->home();
    }
    MonthTableWidget* table(int i = 0) const { return home()->tables().at(i); }
    QDate selected() const { return *state.selected.date; }
    // The centre of the cell of `date` in table `i`.
    QPoint cellCentre(QDate date, int i = 0) const
    {
        const int index = table(i)->indexOfDate(date);
        return table(i)->cellRect(index).center();
    }
};

FeastDialog* openDialog(const Screen& s)
{
    return s.window->findChild<FeastDialog*>();
}

// The smallest rectangle holding the dark pixels (text) of `image` inside `area`.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of `text` drawn alone in black on white with `font`.
QRect inkOf(const QString& text, const QFont& font)
{
    QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 80), text);
    painter.end();
    return inkIn(image, image.rect());
}

// The accessible interfaces under `root` with `role`, depth first.
int countRole(QAccessibleInterface* root, QAccessible::Role role)
{
    int n = root->role() == role ? 1 : 0;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            n += countRole(child, role);
    }
    return n;
}

QString describe(const QWidget* w)
{
    return w ? QStringLiteral("%1 \"%2\"")
                   .arg(QLatin1String(w->metaObject()->className()), w->accessibleName())
             : QStringLiteral("nothing");
}
} // namespace

// Counts the paint events of the widgets of one window.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QWidget* window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    void reset() { m_counts.clear(); }
    int of(const QWidget* widget) const { return m_counts.value(widget); }
    // The paints of `widget` and of every widget inside it.
    int within(const QWidget* widget) const
    {
        int n = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            if (it.key() == widget || widget->isAncestorOf(it.key()))
                n += it.value();
        }
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            ++m_counts[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    const QWidget* m_window;
    QHash<const QWidget*, int> m_counts;
};

class TestHomePage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Home Test"))); }
    void init() { QSettings().clear(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->close();
        }
    }

    // Each calendar's arrows, by language: the right arrow goes forward in English and back in
    // Farsi and Arabic.
    void arrows_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QDate>("expected");
        const QString en = LangCode::enUS, fa = LangCode::faIR, ar = LangCode::ar;
        // 15 March 2024 is 25 Esfand 1402 and the third Panja day.
        QTest::newRow("Shamsi en right: Esfand to Farvardin")
            << en << CalendarId::Shamsi << d(2024, 3, 15) << true << d(2024, 3, 20);
        QTest::newRow("Shamsi fa right: Esfand to Bahman")
            << fa << CalendarId::Shamsi << d(2024, 3, 15) << true << d(2024, 1, 21);
        QTest::newRow("Shamsi ar left: Esfand to Farvardin")
            << ar << CalendarId::Shamsi << d(2024, 3, 15) << false << d(2024, 3, 20);
        QTest::newRow("Shamsi en left from Farvardin to Esfand")
            << en << CalendarId::Shamsi << d(2024, 3, 25) << false << d(2024, 2, 20);
        QTest::newRow("Orvel en right from the 35-day month")
            << en << CalendarId::Orvel << d(2024, 3, 15) << true << d(2024, 4, 17);
        QTest::newRow("Orvel en left from the 35-day month: 30 days")
            << en << CalendarId::Orvel << d(2024, 3, 15) << false << d(2024, 2, 12);
        QTest::newRow("Orvel en left from month 2: the first Panja day")
            << en << CalendarId::Orvel << d(2024, 4, 20) << false << d(2024, 3, 13);
        QTest::newRow("Orvel fa right from month 2: the first Panja day")
            << fa << CalendarId::Orvel << d(2024, 4, 20) << true << d(2024, 3, 13);
        QTest::newRow("Greg en right: December to January")
            << en << CalendarId::Greg << d(2024, 12, 20) << true << d(2025, 1, 1);
        QTest::newRow("Greg ar left: December to January")
            << ar << CalendarId::Greg << d(2024, 12, 20) << false << d(2025, 1, 1);
        QTest::newRow("Greg fa right: January to December")
            << fa << CalendarId::Greg << d(2025, 1, 5) << true << d(2024, 12, 1);
    }
    void arrows()
    {
        QFETCH(QString, lang);
        QFETCH(CalendarId, calendar);
        QFETCH(QDate, startup);
        QFETCH(bool, right);
        QFETCH(QDate, expected);
        Screen s(startup, lang, {calendar});
        QCOMPARE(s.state.lang.name, lang);
        MonthTableWidget* table = s.table();
        const QString before = table->titleText();
        QTest::mouseClick(right ? table->rightArrow() : table->leftArrow(), Qt::LeftButton);
        QCOMPARE(s.selected(), expected);
        QVERIFY(table->titleText() != before);
        // The year's marks follow the selected date into a new Gregorian year.
        QCOMPARE(s.state.event.year(), expected.year());
        QVERIFY(s.table()->indexOfDate(expected) >= 0);
    }

    // A month change within the year hides the ticker; one into another year brings it back.
    void tickerHidesWithinTheYear()
    {
        Screen s(d(2024, 11, 10), LangCode::enUS, {CalendarId::Greg}, 1100, d(2024, 6, 10));
        // Tall enough for the ticker to be in view: below the window's edge it takes no timer.
        s.window->resize(1100, 1300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ScrollingTicker* ticker = s.home()->ticker();
        QVERIFY(!ticker->visibleRegion().isEmpty());
        QVERIFY(ticker->isVisible());
        QVERIFY(ticker->text().startsWith(QStringLiteral("Next Month >>")));
        QVERIFY(ticker->isRunning());
        QTest::mouseClick(s.table()->rightArrow(), Qt::LeftButton); // December 2024
        QVERIFY(!ticker->isVisible());
        QVERIFY(!ticker->isRunning());
        QTest::mouseClick(s.table()->rightArrow(), Qt::LeftButton); // January 2025: reload
        QCOMPARE(s.state.event.year(), 2025);
        QVERIFY(ticker->isVisible());
    }

    // A month change paints one frame, and in it what changed: each table in view once; not
    // the title bar, the drawer, nor the legend, ticker and scroll bar unless they moved (a
    // table that gained or lost a week row moves what lies below it and the bar's range).
    void oneFramePerMonthChange_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en 1100x800") << QString(LangCode::enUS) << QSize(1100, 800);
        QTest::newRow("fa 1100x800") << QString(LangCode::faIR) << QSize(1100, 800);
        QTest::newRow("en 360x640") << QString(LangCode::enUS) << QSize(360, 640);
        QTest::newRow("ar 360x640") << QString(LangCode::ar) << QSize(360, 640);
        // Everything in view: the legend and the ticker are painted only when they moved.
        QTest::newRow("en 1100x3000") << QString(LangCode::enUS) << QSize(1100, 3000);
    }
    void oneFramePerMonthChange()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        Screen s(d(2024, 1, 10), lang, {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi});
        s.window->resize(size);
        QTest::qWait(100);
        MyHomePage* home = s.home();
        const auto place = [](const QWidget* w) {
            return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        };
        QList<QScrollBar*> bars = home->body()->findChildren<QScrollBar*>();
        PaintCounter paints(s.window.get());
        // Twelve changes: months of four to six week rows, and a new year's marks.
        for (int i = 0; i < 12; ++i) {
            const QRect legend = place(home->legend());
            const QRect ticker = place(home->ticker());
            QList<std::pair<int, int>> ranges;
            for (const QScrollBar* bar : bars)
                ranges.append({bar->maximum(), bar->pageStep()});
            const QDate before = s.selected();
            paints.reset();
            // From the keyboard: a click also repaints the arrow it presses and releases.
            QTest::keyClick(s.table(), Qt::Key_PageDown);
            QTest::qWait(30);
            QVERIFY(s.selected() > before);
            for (const MonthTableWidget* table : home->tables()) {
                if (!table->visibleRegion().isEmpty())
                    QCOMPARE(paints.of(table), 1);
            }
            QCOMPARE(paints.within(home->titleBar()), 0);
            QCOMPARE(paints.within(home->drawer()), 0);
            if (place(home->legend()) == legend)
                QCOMPARE(paints.within(home->legend()), 0);
            if (place(home->ticker()) == ticker)
                QCOMPARE(paints.of(home->ticker()), 0);
            for (qsizetype b = 0; b < bars.size(); ++b) {
                if (std::pair(bars.at(b)->maximum(), bars.at(b)->pageStep()) == ranges.at(b))
                    QCOMPARE(paints.of(bars.at(b)), 0);
                QVERIFY(paints.of(bars.at(b)) <= 1);
            }
        }
    }

    // The ticker's timer runs only while the ticker can be seen: not below the window's edge,
    // scrolled away, in a minimised or hidden window; its round goes on from where it stopped
    // once it is seen again.
    void tickerRunsOnlyInView()
    {
        Screen s(d(2024, 11, 10), LangCode::enUS,
                 {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi});
        s.window->resize(1100, 500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ScrollingTicker* ticker = s.home()->ticker();
        QScrollBar* bar = s.home()->body()->verticalScrollBar();
        QVERIFY(ticker->isVisible());
        QVERIFY(ticker->visibleRegion().isEmpty()); // below the window's edge
        QVERIFY(!ticker->isRunning());

        bar->setValue(bar->maximum());
        QVERIFY(!ticker->visibleRegion().isEmpty());
        QVERIFY(ticker->isRunning());
        QTest::qWait(120);
        bar->setValue(0);
        QVERIFY(!ticker->isRunning());
        const double stopped = ticker->offset();
        QVERIFY(stopped > 0);
        QTest::qWait(120);
        QCOMPARE(ticker->offset(), stopped);
        bar->setValue(bar->maximum());
        QVERIFY(ticker->isRunning());
        QVERIFY(ticker->offset() >= stopped);

        s.window->showMinimized();
        QVERIFY(!ticker->isRunning());
        s.window->showNormal();
        QVERIFY(ticker->isRunning());
        s.window->hide();
        QVERIFY(!ticker->isRunning());
        s.window->show();
        QVERIFY(ticker->isRunning());
        // A window made tall enough brings the ticker into view without scrolling.
        bar->setValue(0);
        QVERIFY(!ticker->isRunning());
        s.window->resize(1100, 3000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(ticker->isRunning());
    }

    // A horizontal swipe steps by Gregorian months whatever the table: leftward forward in
    // English, rightward back.
    void swipes_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("dx");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("en leftward") << LangCode::enUS << -200 << d(2024, 4, 1);
        QTest::newRow("en rightward") << LangCode::enUS << 200 << d(2024, 2, 1);
        QTest::newRow("fa leftward") << LangCode::faIR << -200 << d(2024, 2, 1);
    }
    void swipes()
    {
        QFETCH(QString, lang);
        QFETCH(int, dx);
        QFETCH(QDate, expected);
        Screen s(d(2024, 3, 15), lang, {CalendarId::Orvel});
        MonthTableWidget* table = s.table();
        const QPoint from = table->cellRect(10).center();
        QTest::mousePress(table, Qt::LeftButton, {}, from);
        QTest::mouseMove(table, from + QPoint(dx / 2, 0));
        QTest::mouseRelease(table, Qt::LeftButton, {}, from + QPoint(dx, 5), 50);
        QCOMPARE(s.selected(), expected);
        QVERIFY(!openDialog(s));
    }

    void tapSelectsADayButNotAFiller()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        MonthTableWidget* table = s.table();
        QTest::mouseClick(table, Qt::LeftButton, {}, s.cellCentre(d(2024, 7, 22)));
        QCOMPARE(s.selected(), d(2024, 7, 22));
        QCOMPARE(s.home()->eventsList()->lines().size(), 2); // Sheshian day 2, major Mbattal
        // 30 June is a filler of the July table.
        QTest::mouseClick(table, Qt::LeftButton, {}, s.cellCentre(d(2024, 6, 30)));
        QCOMPARE(s.selected(), d(2024, 7, 22));
    }

    // A tap into the next Gregorian year reloads that year's marks before the day is selected.
    void tapIntoTheNextYearReloads()
    {
        // Dey 1403 runs from 21 December 2024 to 19 January 2025.
        Screen s(d(2024, 12, 25), LangCode::enUS, {CalendarId::Shamsi});
        QTest::mouseClick(s.table(), Qt::LeftButton, {}, s.cellCentre(d(2025, 1, 10)));
        QCOMPARE(s.selected(), d(2025, 1, 10));
        QCOMPARE(s.state.event.year(), 2025);
    }

    void longPress_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("expected"); // texts the dialog holds, in order
        const QString stars(15, u'*');
        QTest::newRow("Great feast on a minor Mbattal day")
            << LangCode::enUS << CalendarId::Greg << d(2024, 7, 16)
            << QStringList{QStringLiteral("Dehva Raba feast (The Great feast)"), stars,
                           QStringLiteral("Minor Mbattal Day"), stars};
        // 22 July is a filler after 31 Tir in the Shamsi table of 16 July.
        QTest::newRow("filler carrying the Sheshian feast")
            << LangCode::enUS << CalendarId::Shamsi << d(2024, 7, 22)
            << QStringList{QStringLiteral("Dehva Sheshian feast"), stars,
                           QStringLiteral("Major Mbattal Day"), stars};
        QTest::newRow("first of a month alone opens nothing")
            << LangCode::enUS << CalendarId::Greg << d(2024, 8, 15) << QStringList{};
        QTest::newRow("Arabic documents") << LangCode::ar << CalendarId::Greg << d(2024, 7, 17)
                                          << QStringList{QStringLiteral("دهوا ربا"), stars};
    }
    void longPress()
    {
        QFETCH(QString, lang);
        QFETCH(CalendarId, calendar);
        QFETCH(QDate, date);
        QFETCH(QStringList, expected);
        Screen s(d(2024, 7, 16), lang, {calendar});
        if (date.month() != 7)
            QTest::mouseClick(s.table()->rightArrow(), Qt::LeftButton);
        MonthTableWidget* table = s.table();
        const QDate before = s.selected();
        const QPoint at = s.cellCentre(date);
        QTest::mousePress(table, Qt::LeftButton, {}, at);
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 150);
        QTest::mouseRelease(table, Qt::LeftButton, {}, at);
        FeastDialog* dialog = openDialog(s);
        if (expected.isEmpty()) {
            QVERIFY(!dialog);
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->okButton()->text(),
                 lang == LangCode::ar ? QStringLiteral("موافق") : QStringLiteral("OK"));
        QCOMPARE(dialog->textLabel()->font().pixelSize(), 20);
        qsizetype at2 = 0;
        for (const QString& part : expected) {
            at2 = dialog->text().indexOf(part, at2);
            QVERIFY2(at2 >= 0, qPrintable(part));
        }
        // A long press selects nothing; closing returns to the screen as it was.
        QCOMPARE(s.selected(), before);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(s));
        QCOMPARE(s.selected(), before);
    }

    // Sunday first at the left in English; Saturday at the left in Farsi and Arabic.
    void weekdayOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sunday");
        QTest::newRow("en") << LangCode::enUS << QStringLiteral("Sun");
        QTest::newRow("fa") << LangCode::faIR << QStringLiteral("یکشنبه");
        QTest::newRow("ar") << LangCode::ar << QStringLiteral("الأحد");
    }
    void weekdayOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, sunday);
        Screen s(d(2024, 7, 16), lang, {CalendarId::Greg});
        MonthTableWidget* table = s.table();
        QCOMPARE(table->weekdayRow().first(), sunday);
        // 30 June 2024 (a Sunday) opens the grid; 6 July (a Saturday) ends its first week.
        const int sun = table->cellRect(table->indexOfDate(d(2024, 6, 30))).x();
        const int sat = table->cellRect(table->indexOfDate(d(2024, 7, 6))).x();
        QCOMPARE(sun < sat, lang == LangCode::enUS);
    }

    // One item shows its icon; two show the second first; three show first, third, second.
    void iconOrder_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<EventIconKind>>("icons");
        QTest::newRow("one: Kenshi")
            << d(2024, 7, 15) << QList<EventIconKind>{EventIconKind::Relig};
        QTest::newRow("two: feast and Mbattal")
            << d(2024, 7, 17) << QList<EventIconKind>{EventIconKind::Minor, EventIconKind::Relig};
        QTest::newRow("three: first of month, feast, Mbattal")
            << d(2024, 7, 16)
            << QList<EventIconKind>{EventIconKind::FirstMonth, EventIconKind::Minor,
                                    EventIconKind::Relig};
        QTest::newRow("none") << d(2024, 7, 10) << QList<EventIconKind>{};
    }
    void iconOrder()
    {
        QFETCH(QDate, date);
        QFETCH(QList<EventIconKind>, icons);
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        QCOMPARE(s.table()->iconsOf(s.table()->indexOfDate(date)), icons);
    }

    // The three circle fills, read back from what is painted.
    void circleFills()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        QTest::mouseClick(s.table(), Qt::LeftButton, {}, s.cellCentre(d(2024, 7, 10)));
        const QImage image = s.table()->grab().toImage();
        // A point inside each circle, left of the number.
        const auto fill = [&](QDate date) {
            const QRect r = s.table()->cellRect(s.table()->indexOfDate(date));
            const double dpr = image.devicePixelRatio();
            const QPoint p(r.center().x() - r.height() / 4, r.center().y());
            return image.pixelColor(p * dpr);
        };
        QCOMPARE(fill(d(2024, 7, 10)).name(), QColor(0x75, 0x75, 0x75).name()); // 54 % black
        QCOMPARE(fill(d(2024, 7, 16)).name(), QColor(0xD7, 0xCC, 0xC8).name()); // start-up
        QCOMPARE(fill(d(2024, 7, 11)).name(), QColor(Qt::white).name());
        // The selected number is white: some white pixels lie inside the dark circle.
        const QRect sel = s.table()->cellRect(s.table()->indexOfDate(d(2024, 7, 10)));
        bool white = false;
        for (int x = sel.center().x() - 8; x < sel.center().x() + 8 && !white; ++x)
            for (int y = sel.top(); y < sel.bottom() && !white; ++y)
                white = image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) == Qt::white;
        QVERIFY(white);
    }

    void sizesFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("bar");
        QTest::newRow("320") << 320 << 46 << 40;
        QTest::newRow("700") << 700 << 100 << 40;
        QTest::newRow("701") << 701 << 100 << 80;
        QTest::newRow("1100") << 1100 << 100 << 80;
    }
    void sizesFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, cell);
        QFETCH(int, bar);
        Screen s(d(2024, 7, 16), LangCode::enUS,
                 {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg}, width);
        QCOMPARE(s.home()->tables().size(), 3);
        QVERIFY(qAbs(s.table()->cellRect(3).width() - cell) <= 1);
        QCOMPARE(s.home()->titleBar()->height(), bar);
        // The seven columns never reach past the window's edges.
        const QRect row = s.table()->cellRect(0).united(s.table()->cellRect(6));
        QVERIFY(row.left() >= 0 && row.right() <= width);
    }

    // The language switch stores the language and re-renders at once; the ticker shows the
    // texts computed with the year's entries.
    void languageSwitch()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg}, 1100, d(2024, 6, 10));
        const LangText ticker = s.home()->state().listOfEventsForYear();
        QVERIFY(!ticker.faIR.isEmpty());
        QMenu* menu = s.home()->titleBar()->languageMenu();
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("فارسی"));
        menu->actions().at(1)->trigger();
        QCOMPARE(s.state.lang.name, LangCode::faIR);
        // Written a moment after the new frame.
        QTRY_COMPARE(QSettings().value(QStringLiteral("language")).toString(), LangCode::faIR);
        QCOMPARE(s.table()->weekdayRow().first(), QStringLiteral("یکشنبه"));
        QCOMPARE(s.home()->ticker()->text(), ticker.faIR);
        QVERIFY(s.home()->ticker()->velocity() < 0); // Farsi runs left to right
        QVERIFY(s.home()->titleBar()->title().contains(QStringLiteral("تقویم")));
        // A refresh keeps the stored language.
        QTest::mouseClick(s.home()->titleBar()->refreshButton(), Qt::LeftButton);
        QCOMPARE(s.window->pages()->count(), 1);
        QCOMPARE(s.state.lang.name, LangCode::faIR);
        // A refresh at once after a switch, before the deferred write: the new choice holds.
        s.home()->titleBar()->languageMenu()->actions().at(2)->trigger();
        QTest::mouseClick(s.home()->titleBar()->refreshButton(), Qt::LeftButton);
        QCOMPARE(s.window->pages()->count(), 1);
        QCOMPARE(s.state.lang.name, LangCode::ar);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("en Right") << LangCode::enUS << int(Qt::Key_Right) << d(2024, 7, 17);
        QTest::newRow("fa Right goes back")
            << LangCode::faIR << int(Qt::Key_Right) << d(2024, 7, 15);
        QTest::newRow("ar Left goes forward")
            << LangCode::ar << int(Qt::Key_Left) << d(2024, 7, 17);
        QTest::newRow("Down a week") << LangCode::enUS << int(Qt::Key_Down) << d(2024, 7, 23);
        QTest::newRow("Up a week") << LangCode::enUS << int(Qt::Key_Up) << d(2024, 7, 9);
        QTest::newRow("Page Down") << LangCode::enUS << int(Qt::Key_PageDown) << d(2024, 8, 1);
        QTest::newRow("fa Page Down") << LangCode::faIR << int(Qt::Key_PageDown) << d(2024, 8, 1);
        QTest::newRow("Page Up") << LangCode::enUS << int(Qt::Key_PageUp) << d(2024, 6, 1);
    }
    void keys()
    {
        QFETCH(QString, lang);
        QFETCH(int, key);
        QFETCH(QDate, expected);
        Screen s(d(2024, 7, 16), lang, {CalendarId::Greg, CalendarId::Orvel});
        s.table()->setFocus();
        QTest::keyClick(s.table(), Qt::Key(key));
        QCOMPARE(s.selected(), expected);
        QTest::keyClick(s.table(), Qt::Key_Home);
        QCOMPARE(s.selected(), d(2024, 7, 16));
    }

    void keysForDialogsAndPages()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        MonthTableWidget* table = s.table();
        table->setFocus();
        // Shift+F10 on the focused table opens the selected day's documents, as a long press.
        QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(openDialog(s));
        QVERIFY(openDialog(s)->text().contains(QStringLiteral("Dehva Raba feast")));
        QTest::keyClick(openDialog(s), Qt::Key_Escape);
        QTRY_VERIFY(!openDialog(s));
        // F10 alone is no such key.
        QTest::keyClick(table, Qt::Key_F10);
        QVERIFY(!openDialog(s));
        // The Menu key reaches a widget as a keyboard context-menu event from the platform
        // (the key press itself is not the trigger): it opens them too.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                  table->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(table, &menuKey);
        QTRY_VERIFY(openDialog(s));
        QTest::keyClick(openDialog(s), Qt::Key_Escape);
        QTRY_VERIFY(!openDialog(s));
        // Enter taps the selected day: its items are listed.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(s.home()->eventsList()->lines().size(), 3);
        // The drawer opens from the menu button and closes with Escape.
        QTest::mouseClick(s.home()->titleBar()->menuButton(), Qt::LeftButton);
        QVERIFY(s.home()->drawer()->isOpen());
        // The catalog's four screens, the year at a glance, the family dates, About, go to a
        // date, find a feast.
        QCOMPARE(s.home()->drawer()->items().size(), DrawerActions::table().size());
        QCOMPARE(s.home()->drawer()->items().at(0)->text(), QStringLiteral("Melvashe"));
        QCOMPARE(s.home()->drawer()->items().at(4)->text(), QStringLiteral("Year at a glance"));
        QCOMPARE(s.home()->drawer()->items().at(5)->text(), QStringLiteral("Family dates"));
        QCOMPARE(s.home()->drawer()->items().at(6)->text(), QStringLiteral("About"));
        QTest::keyClick(s.home()->drawer()->items().at(0), Qt::Key_Escape);
        QVERIFY(!s.home()->drawer()->isOpen());
        // F5 refreshes: a new root on top; the old page, which can no longer be reached, stops
        // its work at once and is released.
        QPointer<MyHomePage> first = s.home();
        QTest::keyClick(table, Qt::Key_F5);
        QCOMPARE(s.window->pages()->count(), 1);
        QVERIFY(s.home() != first);
        QVERIFY(!first->ticker()->isRunning());
        QVERIFY(!first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    // Every icon-only button tells what it does, in the current language.
    void tooltips()
    {
        Screen s(d(2024, 7, 16), LangCode::faIR, {CalendarId::Greg});
        TitleBar* bar = s.home()->titleBar();
        for (QToolButton* b : {bar->menuButton(), bar->languageButton(), bar->refreshButton(),
                               s.table()->leftArrow(), s.table()->rightArrow()}) {
            QVERIFY(!b->toolTip().isEmpty());
            QVERIFY(!b->accessibleName().isEmpty());
        }
        QCOMPARE(s.table()->leftArrow()->toolTip(), QStringLiteral("ماه بعد"));
    }

    // The two white icons of the title bar stay visible under the mouse: a raised button draws a
    // near-white panel there, on which the white globe vanished (contrast 1.1:1). Measured as
    // the contrast (WCAG) between the panel and the glyph's most distant pixel.
    void hoveredTitleButtonsStayVisible()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        TitleBar* bar = s.home()->titleBar();
        const auto luminance = [](QColor c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        for (QToolButton* button : {bar->languageButton(), bar->refreshButton()}) {
            button->setAttribute(Qt::WA_UnderMouse, true);
            const QImage image = button->grab().toImage();
            button->setAttribute(Qt::WA_UnderMouse, false);
            // The panel: the colour of most pixels.
            QHash<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    ++counts[image.pixel(x, y)];
            }
            QRgb panel = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > counts.value(panel))
                    panel = it.key();
            }
            const double panelL = luminance(QColor(panel));
            double best = 1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                const double l = luminance(QColor(it.key()));
                best = std::max(best, (std::max(l, panelL) + 0.05) / (std::min(l, panelL) + 0.05));
            }
            QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1: contrast %2 on %3")
                                               .arg(button->accessibleName())
                                               .arg(best)
                                               .arg(QColor(panel).name())));
        }
    }

    // The open drawer keeps the keyboard: Tab, Shift+Tab, Up and Down cycle its entries round
    // the ends, Home and End go to the ends, and no key reaches the month behind it. Closing it
    // gives the focus back to what had it.
    void drawerKeepsTheKeyboard()
    {
        Screen s(QDate(2024, 7, 16), LangCode::enUS, {CalendarId::Orvel, CalendarId::Greg});
        QApplication::setActiveWindow(s.window.get());
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.table(1)->setFocus();
        QTest::mouseClick(s.home()->titleBar()->menuButton(), Qt::LeftButton);
        DrawerPanel* drawer = s.home()->drawer();
        QVERIFY(drawer->isOpen());
        const QList<DrawerEntry*> entries = drawer->items();
        const auto focused = [] { return qobject_cast<DrawerEntry*>(QApplication::focusWidget()); };
        QCOMPARE(focused(), entries.first());
        const QDate before = s.selected();
        const struct
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int expected; // the entry focused after the key
        } steps[] = {
            {Qt::Key_Backtab, Qt::ShiftModifier, int(entries.size()) - 1}, // round the start
            {Qt::Key_Tab, Qt::NoModifier, 0},                              // round the end
            {Qt::Key_Down, Qt::NoModifier, 1},
            {Qt::Key_Tab, Qt::NoModifier, 2},
            {Qt::Key_Up, Qt::NoModifier, 1},
            {Qt::Key_End, Qt::NoModifier, int(entries.size()) - 1},
            {Qt::Key_Down, Qt::NoModifier, 0},
            {Qt::Key_Home, Qt::NoModifier, 0},
            // Keys the month view takes: nothing happens behind the drawer.
            {Qt::Key_Right, Qt::NoModifier, 0},
            {Qt::Key_PageDown, Qt::NoModifier, 0},
            {Qt::Key_F5, Qt::NoModifier, 0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QVERIFY2(focused() == entries.at(step.expected),
                     qPrintable(QKeySequence(step.key).toString()));
            QVERIFY(drawer->isOpen());
        }
        QCOMPARE(s.selected(), before);
        QCOMPARE(s.window->pages()->count(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!drawer->isOpen());
        // Back where it was when the drawer opened: on the menu button that opened it.
        QCOMPARE(QApplication::focusWidget(), s.home()->titleBar()->menuButton());
    }

    // Go to a date opens on the focused table's calendar, and the chosen day's cell is scrolled
    // into view on a window too short for the three tables.
    void goToOpensOnTheFocusedTableAndShowsTheDay()
    {
        Screen s(QDate(2024, 7, 16), LangCode::enUS,
                 {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg}, 400);
        s.window->resize(400, 420);
        QApplication::setActiveWindow(s.window.get());
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.table(2)->setFocus();
        QCOMPARE(QApplication::focusWidget(), s.table(2));
        QTest::keyClick(s.table(2), Qt::Key_G, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<GoToDateDialog*>();
        QVERIFY(dialog);
        QCOMPARE(CalendarId(dialog->calendarBox()->currentData().toInt()), CalendarId::Greg);
        dialog->dayField()->setText(QStringLiteral("25"));
        dialog->monthBox()->setCurrentIndex(11);
        dialog->yearField()->setText(QStringLiteral("2030"));
        QTest::keyClick(dialog->yearField(), Qt::Key_Return);
        QTRY_VERIFY(!s.home()->findChild<GoToDateDialog*>());
        QCOMPARE(s.selected(), QDate(2030, 12, 25));
        MonthTableWidget* table = s.table(2);
        const QRect cell = table->cellRect(table->indexOfDate(QDate(2030, 12, 25)));
        auto* scroll = s.home()->findChild<QScrollArea*>();
        QVERIFY(scroll);
        const QRect seen(table->mapTo(scroll->viewport(), cell.topLeft()), cell.size());
        QVERIFY2(scroll->viewport()->rect().contains(seen),
                 qPrintable(QStringLiteral("cell at %1,%2").arg(seen.x()).arg(seen.y())));
    }

    // A clock outside the supported dates: the month view opens on the nearest end and says so
    // in the language in use (the reason was only written to standard error).
    void clockOutsideTheRangeIsSaid_data()
    {
        QTest::addColumn<QDate>("clock");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("before") << d(100, 1, 1) << d(622, 3, 22);
        QTest::newRow("the day after") << d(3799, 3, 20) << d(3799, 3, 19);
        QTest::newRow("inside") << d(3799, 3, 19) << d(3799, 3, 19);
    }
    void clockOutsideTheRangeIsSaid()
    {
        QFETCH(QDate, clock);
        QFETCH(QDate, shown);
        const bool outside = clock != shown;
        if (outside)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside")));
        Screen s(clock, LangCode::enUS, {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg});
        QCOMPARE(s.selected(), shown);
        QCOMPARE(s.home()->notice()->isVisible(), outside);
        for (MonthTableWidget* table : s.home()->tables())
            QVERIFY(table->indexOfDate(shown) >= 0);
        if (!outside)
            return;
        QCOMPARE(s.home()->notice()->text(), HomeTexts::clockOutside(clock, LangCode::enUS));
        // Readable: a line as tall as the day list's text (it was drawn 2-3 px tall, a spacing
        // value taken for a font size).
        QVERIFY2(s.home()->notice()->sizeHint().height() >= 16,
                 qPrintable(QString::number(s.home()->notice()->sizeHint().height())));
        s.home()->titleBar()->languageMenu()->actions().at(2)->trigger();
        QCOMPARE(s.home()->notice()->text(), HomeTexts::clockOutside(clock, LangCode::ar));
        // Written before the next test's window sets its own language.
        QTRY_COMPARE(QSettings().value(u"language"_qs).toString(), LangCode::ar);
    }

    // A language that cannot be stored holds for the run, and the window says once, in that
    // language, that it will not be remembered (it said nothing).
    void unstoredLanguageIsSaidOnce()
    {
        // The settings folder is a file: nothing can be written under it.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"config"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg});
        const auto dialogs = [&] { return s.window->findChildren<MessageDialog*>(); };
        s.home()->titleBar()->languageMenu()->actions().at(1)->trigger();
        QCOMPARE(s.state.lang.name, LangCode::faIR);
        QTRY_COMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first()->text(), HomeLabels::forLanguage(LangCode::faIR).notRemembered);
        QTest::mouseClick(dialogs().first()->okButton(), Qt::LeftButton);
        QTRY_COMPARE(dialogs().size(), 0);
        // Once a run: another failed write says nothing more.
        s.home()->titleBar()->languageMenu()->actions().at(2)->trigger();
        QCOMPARE(s.state.lang.name, LangCode::ar);
        QTest::qWait(500);
        QCOMPARE(dialogs().size(), 0);
        QTest::mouseClick(s.home()->titleBar()->refreshButton(), Qt::LeftButton);
        QCOMPARE(s.state.lang.name, LangCode::ar); // the choice holds for the run
        qputenv("XDG_CONFIG_HOME", home);
    }

    // A screen reader finds every cell with a name in the current language, its selection and a
    // tap as its default action.
    void accessibleCells_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("en") << LangCode::enUS
                            << QStringList{QStringLiteral("Wednesday"), QStringLiteral("Jul 17"),
                                           QStringLiteral("End of Kersa"),
                                           QStringLiteral("Minor Mbattal Day")};
        QTest::newRow("fa") << LangCode::faIR
                            << QStringList{QStringLiteral("چهارشنبه"), QStringLiteral("۱۷"),
                                           QStringLiteral("روز أمبطل سبک")};
        QTest::newRow("ar") << LangCode::ar
                            << QStringList{QStringLiteral("الأربعاء"), QStringLiteral("١٧"),
                                           QStringLiteral("یوم مبطل خفیف")};
    }
    void accessibleCells()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, parts);
        Screen s(d(2024, 7, 16), lang, {CalendarId::Greg});
        MonthTableWidget* table = s.table();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), table->titleText());
        const int arrows = iface->childCount() - table->cellCount();
        QAccessibleInterface* cell = iface->child(arrows + table->indexOfDate(d(2024, 7, 17)));
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        for (const QString& part : parts)
            QVERIFY2(cell->text(QAccessible::Name).contains(part),
                     qPrintable(cell->text(QAccessible::Name)));
        QVERIFY(!cell->state().selected);
        QVERIFY(iface->child(arrows + table->indexOfDate(d(2024, 7, 16)))->state().selected);
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(s.selected(), d(2024, 7, 17));
        QVERIFY(cell->state().selected);
    }

    // With one calendar the equivalent boxes name the other two; until a tap, on the start-up
    // date's Gregorian record.
    void equivalentBoxes()
    {
        Screen s(d(2024, 3, 15), LangCode::enUS, {CalendarId::Orvel});
        MyHomePage* home = s.home();
        QVERIFY(home->yearBox()->isVisible() && home->dateBox()->isVisible());
        QCOMPARE(home->dateBox()->text(), QStringLiteral("Panja 3 = Esfand 25"));
        QCOMPARE(home->yearBox()->text(),
                 QStringLiteral("(1402 Shamsi)(2026 Yahyaiee)(445393 Adam)"));
        QTest::mouseClick(s.table()->rightArrow(), Qt::LeftButton);
        QCOMPARE(home->dateBox()->text(), QStringLiteral("Apr 17 = Farvardin 29"));
        Screen two(d(2024, 3, 15), LangCode::enUS, {CalendarId::Orvel, CalendarId::Greg});
        QVERIFY(!two.home()->yearBox()->isVisible());
    }

    // Tab reaches every control in reading order, title bar first, and comes round; Shift+Tab
    // walks back. Farsi and Arabic rows read from the right.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << LangCode::enUS;
        QTest::newRow("fa") << LangCode::faIR;
        QTest::newRow("ar") << LangCode::ar;
    }
    void tabOrder()
    {
        QFETCH(QString, lang);
        Screen s(d(2024, 7, 16), lang, {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg});
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        // The window opens with the keys on the first table.
        QCOMPARE(QApplication::focusWidget(), s.table(0));
        const bool rtl = lang != LangCode::enUS;
        TitleBar* bar = s.home()->titleBar();
        QList<QWidget*> order;
        // The layout toggle is offered: three tables fit side by side at this width.
        QVERIFY(bar->layoutButton()->isVisible());
        if (rtl)
            order << bar->refreshButton() << bar->languageButton() << bar->layoutButton()
                  << bar->menuButton();
        else
            order << bar->menuButton() << bar->layoutButton() << bar->languageButton()
                  << bar->refreshButton();
        for (MonthTableWidget* table : s.home()->tables()) {
            if (rtl)
                order << table->rightArrow() << table->leftArrow() << table;
            else
                order << table->leftArrow() << table->rightArrow() << table;
        }
        order.first()->setFocus();
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* expected = order.at(i % order.size());
            QVERIFY2(
                QApplication::focusWidget() == expected,
                qPrintable(QStringLiteral("Tab %1: %2 instead of %3")
                               .arg(i)
                               .arg(describe(QApplication::focusWidget()), describe(expected))));
        }
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
    }

    // One font size for the whole weekday row, the largest at which every name fits its cell,
    // never below 11 pixels (shorter names instead), read back from what is painted.
    void weekdayRowOneSize_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        for (const QString& lang : {LangCode::enUS, LangCode::faIR, LangCode::ar}) {
            for (const int width : {360, 1100})
                QTest::addRow("%s %d", qPrintable(lang), width) << lang << width;
        }
    }
    void weekdayRowOneSize()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        Screen s(d(2024, 7, 16), lang, {CalendarId::Greg}, width);
        MonthTableWidget* table = s.table();
        const QFont font = table->weekdayFont();
        const QStringList names = table->weekdayRow();
        const TableSize size(width, lang);
        const double room = size.cellWidth - 6;
        QVERIFY2(font.pixelSize() >= 11, qPrintable(QString::number(font.pixelSize())));
        QVERIFY(font.pixelSize() <= qRound(size.dayNameFontSize));
        // The largest: one size more and some name would not fit.
        const auto widest = [&](const QStringList& row, int pixels) {
            QFont f = font;
            f.setPixelSize(pixels);
            double w = 0;
            for (const QString& name : row)
                w = qMax(w, QFontMetricsF(f).horizontalAdvance(name));
            return w;
        };
        QVERIFY(font.pixelSize() == qRound(size.dayNameFontSize) ||
                widest(names, font.pixelSize() + 1) > room);
        // Shorter names only where the longer ones would not fit at 11 pixels.
        const QList<QStringList> forms = HomeTexts::weekdayNameForms(lang);
        const qsizetype form = forms.indexOf(names);
        QVERIFY(form >= 0);
        if (form > 0)
            QVERIFY(widest(forms.at(form - 1), 11) > room);
        // Painted: every name at that one size, inside its cell.
        const QImage image = table->grab().toImage();
        const int rowsTop = table->cellRect(0).top();
        const int rowTop = rowsTop - qRound(size.cellMinHeight);
        for (int i = 0; i < 7; ++i) {
            const QRect cell = table->cellRect(i);
            const QRect band(cell.left(), rowTop, cell.width(), rowsTop - rowTop);
            const QRect painted = inkIn(image, band);
            const QRect alone = inkOf(names.at(i), font);
            QVERIFY2(!painted.isEmpty(), qPrintable(names.at(i)));
            QVERIFY2(qAbs(painted.width() - alone.width()) <= 1 &&
                         qAbs(painted.height() - alone.height()) <= 1,
                     qPrintable(QStringLiteral("%1: painted %2x%3, at %4 px %5x%6")
                                    .arg(names.at(i))
                                    .arg(painted.width())
                                    .arg(painted.height())
                                    .arg(font.pixelSize())
                                    .arg(alone.width())
                                    .arg(alone.height())));
            QVERIFY(band.contains(painted));
        }
        // The row the issue saw: at 360 px the full Farsi names would be about 9 pixels.
        if (lang == LangCode::faIR && width == 360)
            QCOMPARE(names, forms.last());
    }

    // The feast dialog is as tall as its text needs, up to its largest size (then the text
    // scrolls); wrapped lines of an indented paragraph keep the indent.
    void feastDialogHeight_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("en, the small feast: short") << LangCode::enUS << d(2024, 10, 31) << false;
        QTest::newRow("ar, the small feast: short") << LangCode::ar << d(2024, 10, 31) << false;
        QTest::newRow("en, Great feast and Mbattal: long")
            << LangCode::enUS << d(2024, 7, 16) << true;
    }
    void feastDialogHeight()
    {
        QFETCH(QString, lang);
        QFETCH(QDate, date);
        QFETCH(bool, scrolls);
        Screen s(date, lang, {CalendarId::Greg}, 1100);
        const std::optional<QString> text = s.home()->state().onDayLongPressed(date);
        QVERIFY(text);
        FeastDialog* dialog = FeastDialog::showMyDialog(s.home(), lang, *text);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* scroll = dialog->findChild<QScrollArea*>();
        QVERIFY(scroll);
        const int largest = qMin(640, s.window->height() - 40);
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        if (scrolls) {
            QCOMPARE(dialog->height(), largest);
        } else {
            QVERIFY(dialog->height() < largest);
            // No more than the text, its margins and the button's row.
            const int chrome = dialog->height() - dialog->textLabel()->height();
            QVERIFY2(chrome < 120, qPrintable(QString::number(chrome)));
        }
        dialog->close();
    }

    void feastDialogKeepsIndent()
    {
        Screen s(d(2024, 7, 16), LangCode::enUS, {CalendarId::Greg}, 900);
        const std::optional<QString> text = s.home()->state().onDayLongPressed(d(2024, 7, 16));
        QVERIFY(text);
        FeastDialog* dialog = FeastDialog::showMyDialog(s.home(), LangCode::enUS, *text);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        TextLabel* label = dialog->textLabel();
        const QImage image = label->grab().toImage();
        // Every line of the documents is indented by four blanks, wrapped lines included: of the
        // lines of ink, only the asterisk lines that close each document start at the margin.
        const int indent = QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("    "));
        int lines = 0;
        int atTheMargin = 0;
        bool inLine = false;
        int lineLeft = 0;
        for (int y = 0; y <= image.height(); ++y) {
            const QRect ink =
                y < image.height() ? inkIn(image, QRect(0, y, image.width(), 1)) : QRect();
            if (!ink.isEmpty())
                lineLeft = inLine ? qMin(lineLeft, ink.left()) : ink.left();
            if (inLine && ink.isEmpty()) {
                ++lines;
                atTheMargin += lineLeft < indent - 2 ? 1 : 0;
            }
            inLine = !ink.isEmpty();
        }
        QCOMPARE(atTheMargin, int(text->count(QString(15, u'*'))));
        // Some paragraph did wrap: more lines of ink than lines of text with letters.
        qsizetype textLines = 0;
        for (const QString& line : text->split(u'\n'))
            textLines += line.trimmed().isEmpty() ? 0 : 1;
        QVERIFY2(
            lines > textLines,
            qPrintable(QStringLiteral("%1 lines of ink, %2 of text").arg(lines).arg(textLines)));
        dialog->close();
    }

    // A screen reader meets the tables shown and no other; at the first and last months the
    // arrow that can go no further is off and says why.
    void hiddenTablesAreNotExposed_data()
    {
        QTest::addColumn<QList<CalendarId>>("calendars");
        QTest::newRow("one") << QList<CalendarId>{CalendarId::Greg};
        QTest::newRow("two") << QList<CalendarId>{CalendarId::Greg, CalendarId::Orvel};
        QTest::newRow("three") << QList<CalendarId>{CalendarId::Greg, CalendarId::Orvel,
                                                    CalendarId::Shamsi};
    }
    void hiddenTablesAreNotExposed()
    {
        QFETCH(QList<CalendarId>, calendars);
        Screen s(d(2024, 7, 16), LangCode::enUS, calendars);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(s.home());
        QVERIFY(page);
        QCOMPARE(countRole(page, QAccessible::Table), int(calendars.size()));
    }

    void arrowsAtTheEdges_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<bool>("right"); // the arrow pressed
        QTest::addColumn<bool>("later"); // whether it goes forward
        QTest::newRow("en Gregorian back to the first month")
            << LangCode::enUS << CalendarId::Greg << d(622, 8, 10) << false << false;
        QTest::newRow("ar Shamsi back to the first month: the right arrow")
            << LangCode::ar << CalendarId::Shamsi << d(622, 8, 10) << true << false;
        QTest::newRow("fa Orvel forward to the last month: the left arrow")
            << LangCode::faIR << CalendarId::Orvel << d(3798, 12, 20) << false << true;
    }
    void arrowsAtTheEdges()
    {
        QFETCH(QString, lang);
        QFETCH(CalendarId, calendar);
        QFETCH(QDate, startup);
        QFETCH(bool, right);
        QFETCH(bool, later);
        Screen s(startup, lang, {calendar});
        MonthTableWidget* table = s.table();
        QToolButton* arrow = right ? table->rightArrow() : table->leftArrow();
        QToolButton* other = right ? table->leftArrow() : table->rightArrow();
        QVERIFY(arrow->isEnabled());
        // The arrow pressed with the keyboard until it can go no further.
        arrow->setFocus();
        int presses = 0;
        while (arrow->isEnabled() && presses < 6) {
            QTest::keyClick(arrow, Qt::Key_Space);
            ++presses;
        }
        QVERIFY(presses > 0 && !arrow->isEnabled());
        const QDate stopped = s.selected();
        QVERIFY(other->isEnabled());
        // Page Up / Page Down that way change nothing either.
        table->setFocus();
        QTest::keyClick(table, later ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(s.selected(), stopped);
        // A screen reader hears the arrow's name, that it is unavailable, and why.
        const HomeLabels labels = HomeLabels::forLanguage(lang);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(arrow);
        QVERIFY(iface);
        QVERIFY(iface->state().disabled);
        QCOMPARE(iface->text(QAccessible::Name), later ? labels.nextTip : labels.previousTip);
        QCOMPARE(iface->text(QAccessible::Description),
                 later ? labels.noLaterTip : labels.noEarlierTip);
        QAccessibleInterface* back = QAccessible::queryAccessibleInterface(other);
        QVERIFY(!back->state().disabled);
        QCOMPARE(back->text(QAccessible::Name), later ? labels.previousTip : labels.nextTip);
        // One month the other way, and the arrow is on again, with nothing to explain.
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(arrow->isEnabled());
        QVERIFY(arrow->accessibleDescription().isEmpty());
    }

    // Arrows, swipes and keys stop at the first and last months the calendars support.
    void navigationStopsAtTheEdges()
    {
        // The first supported day, as orvelcal's (the window stopped 45 days later).
        Screen first(d(622, 3, 22), LangCode::enUS, {CalendarId::Shamsi, CalendarId::Greg});
        QTest::mouseClick(first.table()->leftArrow(), Qt::LeftButton);
        QTest::mouseClick(first.table(1)->leftArrow(), Qt::LeftButton);
        QTest::keyClick(first.table(), Qt::Key_PageUp);
        QTest::keyClick(first.table(), Qt::Key_Left);
        QCOMPARE(first.selected(), d(622, 3, 22));
        QVERIFY(!first.home()->notice()->isVisible());
        Screen last(d(3799, 3, 19), LangCode::faIR, {CalendarId::Orvel});
        QTest::mouseClick(last.table()->leftArrow(), Qt::LeftButton); // forward in Farsi
        QTest::keyClick(last.table(), Qt::Key_Down);
        QCOMPARE(last.selected(), d(3799, 3, 19));
        QVERIFY(!last.table()->titleText().isEmpty());
    }

    // Side by side: the tables in one row in reading order, each inside the window and at a
    // readable size, the day's items, legend and ticker in view without scrolling, for every
    // day of the month; below the least width for three tables, the stacked layout.
    void sideBySideGeometry_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sideBySide");
        // The least share of the window's height the tables take.
        QTest::addColumn<double>("fill");
        for (const QString& lang : {LangCode::enUS, LangCode::faIR, LangCode::ar}) {
            QTest::addRow("%s 1280x800", qPrintable(lang))
                << lang << QSize(1280, 800) << true << 0.45;
            QTest::addRow("%s 1920x1080", qPrintable(lang))
                << lang << QSize(1920, 1080) << true << 0.55;
        }
        const int least = qCeil(SideBySideLayout::minimumWindowWidth(3));
        QTest::newRow("fa at the least width")
            << LangCode::faIR << QSize(least, 800) << true << 0.45;
        QTest::newRow("en below it") << LangCode::enUS << QSize(least - 1, 800) << false << 0.0;
        QTest::newRow("ar at 800") << LangCode::ar << QSize(800, 800) << false << 0.0;
    }
    void sideBySideGeometry()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(bool, sideBySide);
        QFETCH(double, fill);
        QSettings().setValue(HomeLayoutSetting::kKey, u"side-by-side"_qs);
        // The Orvel year's last month holds the Panja's feasts: the longest lists of items.
        Screen s(d(2024, 7, 16), lang, {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg},
                 size.width());
        s.window->resize(size);
        QTRY_COMPARE(s.home()->width(), size.width());
        MyHomePage* home = s.home();
        // The row is laid out again for the new height when the event loop runs.
        QTRY_COMPARE(home->tables().first()->height(), home->tables().first()->sizeHint().height());
        QCOMPARE(home->chosenLayout(), HomeLayout::SideBySide);
        QCOMPARE(home->showsSideBySide(), sideBySide);
        QCOMPARE(home->titleBar()->layoutButton()->isVisible(), sideBySide);
        const QList<MonthTableWidget*> tables = home->tables();
        QCOMPARE(tables.size(), 3);
        const QRect window = s.window->rect();
        const auto inWindow = [&](QWidget* w) {
            return QRect(w->mapTo(s.window.get(), QPoint(0, 0)), w->size());
        };
        if (!sideBySide) {
            for (int i = 1; i < 3; ++i)
                QVERIFY(inWindow(tables.at(i)).top() >= inWindow(tables.at(i - 1)).bottom());
            return;
        }
        const bool rtl = lang != LangCode::enUS;
        for (int i = 0; i < 3; ++i) {
            const QRect r = inWindow(tables.at(i));
            QVERIFY2(window.contains(r), qPrintable(QStringLiteral("table %1").arg(i)));
            QVERIFY(r.width() >= SideBySideLayout::kMinTableWidth);
            QCOMPARE(r.height(), tables.at(i)->sizeHint().height());
            // The row keeps the height of six week rows (a month of five leaves the sixth empty).
            const int rowHeight = tables.at(i)->heightForWeeks(6);
            QVERIFY2(rowHeight >= fill * size.height(), qPrintable(QString::number(rowHeight)));
            // Cells no taller than wide (with their margins of 2): the row fills the height by
            // growing its tables, not by stretching their cells. The narrowest cells (46 wide)
            // keep the height their day number and icons need.
            const QRectF cell = tables.at(i)->cellRect(7);
            QVERIFY2(cell.width() < 50 || cell.height() <= cell.width() + 2 * 2 + 2,
                     qPrintable(QString::number(cell.height())));
            if (i > 0) {
                const QRect before = inWindow(tables.at(i - 1));
                QCOMPARE(r.top(), before.top());
                QVERIFY(rtl ? r.right() < before.left() : r.left() > before.right());
            }
        }
        // Every day of the first table's month selected in turn: its items in view.
        QScrollArea* body = home->body();
        const QRect view(body->viewport()->mapTo(s.window.get(), QPoint(0, 0)),
                         body->viewport()->size());
        int most = 0;
        for (int index = 0; index < tables.first()->cellCount(); ++index) {
            if (!tables.first()->cellAt(index).isDayCell())
                continue;
            tables.first()->tapCell(index);
            QApplication::processEvents();
            QCOMPARE(body->verticalScrollBar()->maximum(), 0);
            const QList<EventLine*> lines = home->eventsList()->lines();
            most = qMax(most, int(lines.size()));
            QList<QWidget*> parts(lines.begin(), lines.end());
            parts << home->legend();
            if (home->ticker()->isVisible())
                parts << home->ticker();
            for (QWidget* part : parts) {
                QVERIFY2(view.contains(inWindow(part)),
                         qPrintable(QStringLiteral("%1 on day %2").arg(describe(part)).arg(index)));
                for (MonthTableWidget* table : tables)
                    QVERIFY(!inWindow(table).intersects(inWindow(part)));
            }
        }
        QVERIFY(most >= 2);
        // Months of five and of six week rows: the day's items below or beside the row start
        // at the same place.
        std::optional<int> listTop;
        for (int change = 0; change < 12; ++change) {
            QVERIFY(tables.first()->pagingKey(Qt::Key_PageDown));
            QApplication::processEvents();
            if (!home->eventsList()->isVisible())
                continue;
            const int top = inWindow(home->eventsList()).top();
            QCOMPARE(top, listTop.value_or(top));
            listTop = top;
        }
        QVERIFY(listTop);
    }

    // The stacked layout is the one the page always had: a page that chose side by side but is
    // too narrow for it, and one that went side by side and back, paint exactly as a page that
    // never left it.
    void stackedStaysAsItWas()
    {
        const QList<CalendarId> three{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};
        const auto grab = [](const Screen& s) {
            QApplication::processEvents();
            return s.home()->body()->grab().toImage();
        };
        QImage narrowStacked;
        QImage wideStacked;
        {
            Screen s(d(2024, 7, 16), LangCode::faIR, three, 900);
            narrowStacked = grab(s);
            s.window->resize(1280, 900);
            QTRY_COMPARE(s.home()->width(), 1280);
            wideStacked = grab(s);
        }
        QSettings().setValue(HomeLayoutSetting::kKey, u"side-by-side"_qs);
        Screen s(d(2024, 7, 16), LangCode::faIR, three, 900);
        QVERIFY(!s.home()->showsSideBySide());
        QCOMPARE(grab(s), narrowStacked);
        s.window->resize(1280, 900);
        QTRY_VERIFY(s.home()->showsSideBySide());
        QVERIFY(grab(s) != wideStacked);
        s.home()->titleBar()->layoutButton()->click();
        QVERIFY(!s.home()->showsSideBySide());
        QCOMPARE(grab(s), wideStacked);
    }

    // The toggle stores its choice, and the next home screen starts with it; a table side by
    // side still takes its keys.
    void toggleIsRemembered()
    {
        const QList<CalendarId> two{CalendarId::Greg, CalendarId::Orvel};
        {
            Screen s(d(2024, 3, 15), LangCode::enUS, two, 1280);
            QToolButton* toggle = s.home()->titleBar()->layoutButton();
            QVERIFY(toggle->isVisible());
            QVERIFY(!toggle->isChecked());
            toggle->click();
            QVERIFY(toggle->isChecked());
            QVERIFY(s.home()->showsSideBySide());
            QCOMPARE(QSettings().value(HomeLayoutSetting::kKey).toString(), u"side-by-side"_qs);
            const QString before = s.table(1)->titleText();
            s.table(1)->setFocus();
            QTest::keyClick(s.table(1), Qt::Key_PageDown);
            QVERIFY(s.table(1)->titleText() != before);
        }
        Screen again(d(2024, 3, 15), LangCode::enUS, two, 1280);
        QVERIFY(again.home()->showsSideBySide());
        QVERIFY(again.home()->titleBar()->layoutButton()->isChecked());
        again.home()->titleBar()->layoutButton()->click();
        QCOMPARE(QSettings().value(HomeLayoutSetting::kKey).toString(), u"stacked"_qs);
    }

    // The calendar-order screen's drop-down: shows the layout in use, and the home screen it
    // returns to has the tables as picked.
    void layoutChosenOnTheCalendarOrderScreen()
    {
        Screen s(d(2024, 3, 15), LangCode::ar, {CalendarId::Greg, CalendarId::Orvel}, 1280);
        QVERIFY(!s.home()->showsSideBySide());
        QVERIFY(s.window->openScreen(DrawerItem::ChooseCalendar));
        auto* page = qobject_cast<ChooseCalendarPage*>(s.window->pages()->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->layoutDrop()->currentIndex(), 0);
        page->layoutDrop()->setCurrentIndex(1);
        Q_EMIT page->layoutDrop()->activated(1);
        page->backToMainPage();
        QTRY_VERIFY(qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget()));
        QVERIFY(s.home()->showsSideBySide());
        QCOMPARE(QSettings().value(HomeLayoutSetting::kKey).toString(), u"side-by-side"_qs);
    }
};

QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
