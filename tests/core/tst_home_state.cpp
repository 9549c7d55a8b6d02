// SPDX-License-Identifier: GPL-3.0-or-later
// The month view's rules without a screen: start, the month moves of each calendar in each
// language, swipes, taps, long presses, the keyboard's moves, the ticker's life, the language
// switch and the ends of the supported range.
#include "calendars/year_events.h"
#include "isolated_settings.h"
#include "screens/home_state.h"
#include "screens/home_texts.h"
#include "screens/orvel_scrolling_text.h"
#include "settings/user_set.h"
#include "text/orvel_equivalent.h"
#include "text/orvel_events_doc.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {
const QString en = QStringLiteral("en_US");
const QString fa = QStringLiteral("fa_IR");
const QString ar = QStringLiteral("ar");

const QList<CalendarId> allThree{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};

LangText firstOfMonth()
{
    return OrvelEqu::orvelFirstMonth().record;
}
LangText feast(const char* key, int position = 0)
{
    return OrvelEqu::feastText(QString::fromLatin1(key), position).value();
}

// A home screen's state on a fixed start-up date, with the language stored as the user left it
// and a clock of the test's choosing (the ticker's month follows it).
struct Home
{
    Home(QDate startup, const QString& storedLang, QList<CalendarId> display, QDate* clock)
        : app(QDateTime(startup, QTime(12, 0))), state(app, [clock] { return *clock; })
    {
        if (!storedLang.isEmpty())
            UserSetting::setLanguage(storedLang);
        app.calenderKind.display = std::move(display);
        app.resetForRootBuild(); // as the application root does before every home screen
    }
    AppState app;
    MyHomePageState state;
};

// Standard output of the code under test, caught in a file: the trace lines are part of the
// screen's behaviour, and the long walks below would otherwise flood the test log.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        if (!m_file.open())
            qFatal("no temporary file for standard output");
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    // What the test framework itself wrote meanwhile (a failure, say) goes on to the real
    // standard output; only the trace lines stay behind.
    ~StdoutCapture()
    {
        for (const QString& line : lines()) {
            if (!line.startsWith(QStringLiteral("CALLBACK: ")))
                std::fprintf(stdout, "%s\n", qPrintable(line));
        }
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    QStringList lines()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

CellKind kindOf(CalendarId calendar)
{
    switch (calendar) {
    case CalendarId::Orvel:
        return CellKind::m;
    case CalendarId::Shamsi:
        return CellKind::s;
    case CalendarId::Greg:
        break;
    case CalendarId::Hijri:
        return CellKind::h;
    }
    return CellKind::g;
}

// The first and last day of the month shown in a calendar's table.
std::pair<QDate, QDate> monthOf(const MonthGrids& grids, CalendarId calendar)
{
    switch (calendar) {
    case CalendarId::Orvel:
        return {grids.orvel.header.first, grids.orvel.header.last};
    case CalendarId::Shamsi:
        return {grids.shamsi.header.first, grids.shamsi.header.last};
    case CalendarId::Greg:
        break;
    case CalendarId::Hijri:
        return {grids.more.value(calendar).header.first, grids.more.value(calendar).header.last};
    }
    return {grids.greg.header.first, grids.greg.header.last};
}

// The arrow of a table as the user presses it.
void press(MyHomePageState& state, CalendarId calendar, bool right)
{
    right ? state.onVisibleRight(calendar) : state.onVisibleLeft(calendar);
}

const QString separator = QStringLiteral("\n\n***************\n");

// The document of an item in a language, as the dialog shows it.
QString documentOf(const LangText& item, const QString& lang)
{
    return OrvelEventsDoc::findEevent(item.enUS.trimmed(), lang).value() + separator;
}
} // namespace

class TestHomeState : public QObject
{
    Q_OBJECT

    // The settings store lives in a directory of the test's own, never the user's.
    IsolatedSettings m_config;
    // The date the ticker takes as today; February, so the ticker lists March (which has
    // Mbattal days and the Panja every year) unless a test moves it.
    QDate m_clock;

    std::unique_ptr<Home> started(QDate startup, const QString& lang = en,
                                  const QList<CalendarId>& display = allThree)
    {
        auto home = std::make_unique<Home>(startup, lang, display, &m_clock);
        StdoutCapture quiet;
        home->state.start();
        return home;
    }

    // What must hold after every operation: the selected date is a day cell of all three
    // grids, the header records in the shared state are those of the grids, the loaded year is
    // the selected date's, and the day list shows the selected date's items.
    static void checkConsistent(const Home& home)
    {
        const MyHomePageState& s = home.state;
        const QDate date = s.selectedDate();
        QVERIFY(MonthGrids::supports(date));
        for (const CalendarId c : allThree)
            QVERIFY2(s.grid(c).value(date).isDayCell(), qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(home.app.gregMonth.info, s.grids().greg.header);
        QCOMPARE(home.app.orvelMonth.info, s.grids().orvel.header);
        QCOMPARE(home.app.shamsiMonth.info, s.grids().shamsi.header);
        QCOMPARE(s.loaded().year, date.year());
        QCOMPARE(home.app.event.year(), date.year());
        QCOMPARE(s.selectedEvents(), s.todayHolidayEvents(date));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.install(QStringLiteral("Orvel Calendar Home State Test")));
    }
    void init()
    {
        QSettings().clear();
        m_clock = QDate(2024, 2, 10);
    }
    void cleanupTestCase() { QVERIFY(QSettings().fileName().startsWith(m_config.path())); }

    // --- start ------------------------------------------------------------------------------

    void start_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QList<LangText>>("items");

        // First-of-month mark first, then the feast, then the Mbattal day it carries.
        QTest::newRow("stored Farsi, Great feast")
            << fa << QDate(2024, 7, 16) << fa
            << QList<LangText>{firstOfMonth(), feast("eidBig"),
                               OrvelEqu::orvelLightMbattal().record};
        QTest::newRow("nothing stored, Panja day")
            << QString() << QDate(2024, 3, 15) << en << QList<LangText>{feast("banja", 2)};
        QTest::newRow("stored Arabic, a plain day")
            << ar << QDate(2024, 2, 20) << ar << QList<LangText>{};
        QTest::newRow("a stored code that is not one of the three")
            << QStringLiteral("de_DE") << QDate(2024, 2, 12) << en
            << QList<LangText>{firstOfMonth()};
    }
    void start()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, startup);
        QFETCH(QString, lang);
        QFETCH(QList<LangText>, items);

        if (!stored.isEmpty())
            QSettings().setValue(UserSetting::_kLanguageCode, stored);
        Home home(startup, QString(), allThree, &m_clock);
        QSignalSpy changed(&home.state, &ScreenState::changed);
        {
            StdoutCapture quiet;
            home.state.start();
        }
        // The stored language arrives through the screen's "run this, then redraw" path.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(home.state.lang(), lang);
        QCOMPARE(home.state.selectedDate(), startup);
        QCOMPARE(home.state.selectedEvents(), items);
        checkConsistent(home);
        // Both boxes start on the Gregorian header's record of the start-up date.
        const CellRecord gregRecord{startup, QString::number(startup.day()), CellKind::g};
        QCOMPARE(home.state.dateEquivalent(), gregRecord);
        QCOMPARE(home.state.yearEquivalent(), gregRecord);
        // A fresh start computes the ticker (the clock's March has items in every year).
        QVERIFY(home.state.tickerVisible());
    }

    // The start-up date comes from the system clock; one set outside the calendars' range
    // shows the nearest month that exists, with a message, instead of failing.
    // A clock outside the supported dates shows the nearest supported day and says so; the
    // range is orvelcal's (a clock at 0622-03-22 showed 0622-05-06, 45 days in).
    void startOutsideTheRange_data()
    {
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("the day after the range") << QDate(3799, 3, 20) << QDate(3799, 3, 19);
        QTest::newRow("far after") << QDate(9000, 1, 1) << QDate(3799, 3, 19);
        QTest::newRow("the day before the range") << QDate(622, 3, 21) << QDate(622, 3, 22);
        QTest::newRow("far before") << QDate(100, 1, 1) << QDate(622, 3, 22);
    }
    void startOutsideTheRange()
    {
        QFETCH(QDate, startup);
        QFETCH(QDate, shown);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(startup.toString(Qt::ISODate) +
                                                              QStringLiteral(".*outside")));
        const auto home = started(startup);
        QCOMPARE(home->state.selectedDate(), shown);
        checkConsistent(*home);
        // The start-up date itself is not moved: it is simply not on any table.
        QCOMPARE(home->state.startupDate(), startup);
        QCOMPARE(home->state.startupOutsideRange(), startup);
        // Home goes to the nearest supported day.
        {
            StdoutCapture quiet;
            home->state.moveSelection(shown.year() == 622 ? 10 : -10, CalendarId::Greg);
            home->state.goToStartupDate(CalendarId::Shamsi);
        }
        QCOMPARE(home->state.selectedDate(), shown);
        checkConsistent(*home);
    }

    // The first and the last supported day are start-up dates like any other, and from them
    // every screen operation either moves inside the range or changes nothing.
    void startAtTheEnds_data()
    {
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<QString>("lang");
        for (const QString& lang : {en, fa}) {
            QTest::addRow("first day, %s", qPrintable(lang))
                << JalaliDate::firstGregorian() << lang;
            QTest::addRow("last day, %s", qPrintable(lang)) << JalaliDate::lastGregorian() << lang;
        }
    }
    void startAtTheEnds()
    {
        QFETCH(QDate, startup);
        QFETCH(QString, lang);
        const auto home = started(startup, lang);
        QCOMPARE(home->state.selectedDate(), startup);
        QCOMPARE(home->state.startupOutsideRange(), std::nullopt);
        checkConsistent(*home);
        StdoutCapture quiet;
        for (const CalendarId c : allThree) {
            for (const bool forward : {true, false}) {
                for (int i = 0; i < 3; ++i) {
                    home->state.pageMonth(c, forward);
                    checkConsistent(*home);
                }
                home->state.goToStartupDate(c);
                QCOMPARE(home->state.selectedDate(), startup);
                for (const int days : {-1, 1, -7, 7}) {
                    home->state.moveSelection(days, c);
                    checkConsistent(*home);
                }
                home->state.goToStartupDate(c);
                home->state.swipe(forward ? -1 : 1);
                checkConsistent(*home);
                home->state.goToStartupDate(c);
            }
        }
    }

    // Going back from a later month reaches the first month with a supported day, on its
    // first supported day, in every calendar.
    void backToTheFirstMonth_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QDate>("reached");
        // 22 March 622 is 1 Farvardin 1 AP and 29 Qaina: it opens no month of its own but the
        // Shamsi one.
        QTest::newRow("Gregorian") << int(CalendarId::Greg) << QDate(622, 3, 22);
        QTest::newRow("Shamsi") << int(CalendarId::Shamsi) << QDate(622, 3, 22);
        QTest::newRow("Orvel") << int(CalendarId::Orvel) << QDate(622, 3, 22);
    }
    void backToTheFirstMonth()
    {
        QFETCH(int, calendar);
        QFETCH(QDate, reached);
        const auto home = started(QDate(622, 7, 15));
        StdoutCapture quiet;
        for (int i = 0; i < 8; ++i)
            home->state.pageMonth(CalendarId(calendar), false);
        QCOMPARE(home->state.selectedDate(), reached);
        checkConsistent(*home);
    }

    // --- month moves ------------------------------------------------------------------------

    void monthMoves_data()
    {
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<bool>("right"); // the right arrow, else the left
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("reloaded"); // another Gregorian year's marks were loaded

        const int orvel = int(CalendarId::Orvel);
        const int shamsi = int(CalendarId::Shamsi);
        const int greg = int(CalendarId::Greg);
        // Esfand 1402 is 20 February to 19 March 2024 (29 days); Bahman starts on 21 January,
        // Farvardin 1403 on 20 March.
        QTest::newRow("Shamsi right on Esfand, en: Farvardin of the next year")
            << QDate(2024, 3, 15) << en << shamsi << true << QDate(2024, 3, 20) << false;
        QTest::newRow("Shamsi right on Esfand, fa: Bahman")
            << QDate(2024, 3, 15) << fa << shamsi << true << QDate(2024, 1, 21) << false;
        QTest::newRow("Shamsi right on Esfand, ar: Bahman")
            << QDate(2024, 3, 15) << ar << shamsi << true << QDate(2024, 1, 21) << false;
        QTest::newRow("Shamsi left on Esfand, en: Bahman")
            << QDate(2024, 3, 15) << en << shamsi << false << QDate(2024, 1, 21) << false;
        QTest::newRow("Shamsi left on Farvardin, fa: Ordibehesht")
            << QDate(2024, 3, 25) << fa << shamsi << false << QDate(2024, 4, 20) << false;
        QTest::newRow("Shamsi back from Farvardin to a 29-day Esfand")
            << QDate(2024, 3, 25) << en << shamsi << false << QDate(2024, 2, 20) << false;
        // 1403 is a leap year: its Esfand has 30 days (19 February to 20 March 2025).
        QTest::newRow("Shamsi back from Farvardin to a 30-day Esfand")
            << QDate(2025, 3, 25) << en << shamsi << false << QDate(2025, 2, 19) << false;
        QTest::newRow("Shamsi back from Bahman into December")
            << QDate(2024, 1, 25) << en << shamsi << false << QDate(2023, 12, 22) << true;
        // The Orvel month 2 of 1446 (the Yahya year 2026) starts on 17 April 2024; the month
        // before it has 35 days and starts with the first Panja day, 13 March.
        QTest::newRow("Orvel back from month 2, en: the first Panja day")
            << QDate(2024, 4, 20) << en << orvel << false << QDate(2024, 3, 13) << false;
        QTest::newRow("Orvel right on month 2, fa: the first Panja day")
            << QDate(2024, 4, 20) << fa << orvel << true << QDate(2024, 3, 13) << false;
        QTest::newRow("Orvel back from the 35-day month: 30 days")
            << QDate(2024, 3, 15) << en << orvel << false << QDate(2024, 2, 12) << false;
        QTest::newRow("Orvel forward from the 35-day month: 35 days on")
            << QDate(2024, 3, 15) << en << orvel << true << QDate(2024, 4, 17) << false;
        QTest::newRow("Orvel left on the 35-day month, ar: month 2")
            << QDate(2024, 3, 15) << ar << orvel << false << QDate(2024, 4, 17) << false;
        // December 2072 holds two Orvel month starts, the 1st and the 31st; the loaded 2073
        // carries only the first, so the day list must come from the reloaded 2072 (it once
        // came from the year before the reload and lost the first-of-month line).
        QTest::newRow("Orvel back into the second month start of a December")
            << QDate(2073, 2, 5) << en << orvel << false << QDate(2072, 12, 31) << true;
        QTest::newRow("Gregorian right in December, en: January reloads")
            << QDate(2024, 12, 10) << en << greg << true << QDate(2025, 1, 1) << true;
        QTest::newRow("Gregorian left in December, fa: January reloads")
            << QDate(2024, 12, 10) << fa << greg << false << QDate(2025, 1, 1) << true;
        QTest::newRow("Gregorian right in January, ar: December reloads")
            << QDate(2025, 1, 10) << ar << greg << true << QDate(2024, 12, 1) << true;
        QTest::newRow("Gregorian left within the year, en")
            << QDate(2024, 5, 10) << en << greg << false << QDate(2024, 4, 1) << false;
    }
    void monthMoves()
    {
        QFETCH(QDate, startup);
        QFETCH(QString, lang);
        QFETCH(int, calendar);
        QFETCH(bool, right);
        QFETCH(QDate, date);
        QFETCH(bool, reloaded);

        const auto home = started(startup, lang);
        const CellRecord startRecord = home->state.yearEquivalent();
        {
            StdoutCapture quiet;
            press(home->state, CalendarId(calendar), right);
        }
        QCOMPARE(home->state.selectedDate(), date);
        checkConsistent(*home);
        // The date box names the new date by the moved table's calendar; the year box keeps
        // its record until a day is tapped.
        QCOMPARE(home->state.dateEquivalent(),
                 (CellRecord{date, QString(), kindOf(CalendarId(calendar))}));
        QCOMPARE(home->state.yearEquivalent(), startRecord);
        // A move within the year hides the ticker; a reload computes it again.
        QCOMPARE(home->state.tickerVisible(), reloaded);
        // An Orvel move lands on a month start: the first-of-month line shows, except on the
        // first Panja day, which opens the 35-day month before its first day is marked.
        if (CalendarId(calendar) == CalendarId::Orvel) {
            const bool panjaStart =
                home->state.grid(CalendarId::Orvel).value(date).kind == CellKind::mp;
            QCOMPARE(!home->state.selectedEvents().isEmpty() &&
                         home->state.selectedEvents().first() == firstOfMonth(),
                     !panjaStart);
        }
    }

    // Step by step through decades of months in each calendar, both ways, checking the rules
    // that must hold after every move (this walk found the day list taken before a reload).
    void walkThroughMonths_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<bool>("forward");

        // Every registered calendar, the lunar one too, pages the same way.
        for (const CalendarId c : allCalendarIds()) {
            const QByteArray name = calendarKey(c).toLatin1();
            QTest::addRow("%s forward", name.constData()) << int(c) << true;
            QTest::addRow("%s back", name.constData()) << int(c) << false;
        }
    }
    void walkThroughMonths()
    {
        QFETCH(int, calendar);
        QFETCH(bool, forward);

        const CalendarId c = CalendarId(calendar);
        const QDate from = forward ? QDate(2060, 1, 15) : QDate(2085, 12, 15);
        const auto home = started(from);
        StdoutCapture quiet;
        int steps = 0;
        while (steps < 12 * 25 + 20 && home->state.selectedDate().year() < 2086 &&
               home->state.selectedDate().year() >= 2060) {
            const QDate before = home->state.selectedDate();
            home->state.pageMonth(c, forward);
            ++steps;
            const QDate after = home->state.selectedDate();
            QVERIFY(forward ? after > before : after < before);
            QVERIFY2(qAbs(before.daysTo(after)) <= 66, qPrintable(after.toString(Qt::ISODate)));
            // Paging selects the first day of the month it shows.
            QCOMPARE(home->state.grid(c).value(after).dayText, QStringLiteral("1"));
            checkConsistent(*home);
            if (QTest::currentTestFailed())
                return;
            if (c == CalendarId::Orvel) {
                const bool panjaStart = home->state.grid(c).value(after).kind == CellKind::mp;
                const QList<LangText> items = home->state.selectedEvents();
                QVERIFY2((!items.isEmpty() && items.first() == firstOfMonth()) != panjaStart,
                         qPrintable(after.toString(Qt::ISODate)));
            }
        }
        QVERIFY(steps > 12 * 25);
    }

    // --- the ticker -------------------------------------------------------------------------

    void tickerHiddenUntilTheYearReloads()
    {
        const auto home = started(QDate(2024, 11, 15));
        QVERIFY(home->state.tickerVisible());
        StdoutCapture quiet;
        for (const CalendarId c : {CalendarId::Greg, CalendarId::Orvel, CalendarId::Shamsi}) {
            home->state.onVisibleGregLeft(); // English: back to October, then September ...
            QVERIFY(!home->state.tickerVisible());
            home->state.pageMonth(c, true);
            QVERIFY(!home->state.tickerVisible());
        }
        // Forward until January: the new year's marks and the ticker come back.
        while (home->state.selectedDate().year() == 2024)
            home->state.onVisibleGregRight();
        QVERIFY(home->state.tickerVisible());
        QCOMPARE(home->state.listOfEventsForYear(),
                 ScrollingTextBuilder::generateEventsforScroll(YearEvents::load(2025).entries, 3));
    }

    // The ticker's month is the one after the clock's, asked each time the year is loaded.
    void tickerFollowsTheClock()
    {
        m_clock = QDate(2030, 1, 20); // February: nothing in 2024, no ticker
        const auto home = started(QDate(2024, 3, 15));
        QVERIFY(!home->state.tickerVisible());
        QCOMPARE(home->state.listOfEventsForYear(), LangText{});

        m_clock = QDate(2030, 6, 2); // July of the loaded year, whatever year the clock is in
        StdoutCapture quiet;
        home->state.runHolidaysEvents(2024);
        QVERIFY(home->state.tickerVisible());
        QVERIFY(home->state.listOfEventsForYear().enUS.contains(
            QStringLiteral("Dehva Sheshian feast - Day 2")));
        QCOMPARE(home->state.listOfEventsForYear(),
                 ScrollingTextBuilder::generateEventsforScroll(YearEvents::load(2024).entries, 7));
    }

    // --- swipes -----------------------------------------------------------------------------

    void swipe_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<QDate>("date");

        // A leftward swipe runs the right arrow of the Gregorian table: forward in English.
        QTest::newRow("leftward, en") << en << -800.0 << QDate(2024, 7, 1);
        QTest::newRow("rightward, en") << en << 800.0 << QDate(2024, 5, 1);
        QTest::newRow("leftward, fa") << fa << -800.0 << QDate(2024, 5, 1);
        QTest::newRow("rightward, ar") << ar << 800.0 << QDate(2024, 7, 1);
        QTest::newRow("slow leftward, en") << en << -0.5 << QDate(2024, 7, 1);
        QTest::newRow("no speed") << en << 0.0 << QDate(2024, 6, 20);
    }
    void swipe()
    {
        QFETCH(QString, lang);
        QFETCH(double, velocity);
        QFETCH(QDate, date);

        // Only the Orvel table is shown: swipes still step by Gregorian months.
        const auto home = started(QDate(2024, 6, 20), lang, {CalendarId::Orvel});
        const QDate orvelFirst = home->state.grids().orvel.header.first;
        {
            StdoutCapture quiet;
            home->state.swipe(velocity);
        }
        QCOMPARE(home->state.selectedDate(), date);
        checkConsistent(*home);
        if (velocity == 0) {
            QVERIFY(home->state.tickerVisible());
            return;
        }
        QCOMPARE(home->state.dateEquivalent(), (CellRecord{date, QString(), CellKind::g}));
        // 1 July lies in the Orvel month that 20 June is in (16 June to 15 July).
        if (date == QDate(2024, 7, 1))
            QCOMPARE(home->state.grids().orvel.header.first, orvelFirst);
    }

    // --- taps -------------------------------------------------------------------------------

    void tapDayCell_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<LangText>>("items");

        QTest::newRow("Gregorian day") << int(CalendarId::Greg) << QDate(2024, 3, 8)
                                       << QList<LangText>{OrvelEqu::orvelHeavyMbattal().record};
        QTest::newRow("Shamsi day")
            << int(CalendarId::Shamsi) << QDate(2024, 3, 18)
            << QList<LangText>{firstOfMonth(), OrvelEqu::orvelLightMbattal().record};
        // The last day of the 35-day Orvel month lies in April: every grid moves to it.
        QTest::newRow("Orvel day in the next Gregorian month")
            << int(CalendarId::Orvel) << QDate(2024, 4, 16) << QList<LangText>{};
    }
    void tapDayCell()
    {
        QFETCH(int, calendar);
        QFETCH(QDate, date);
        QFETCH(QList<LangText>, items);

        const auto home = started(QDate(2024, 3, 15));
        const CellRecord record = home->state.grid(CalendarId(calendar)).value(date);
        QVERIFY(record.isDayCell());
        {
            StdoutCapture quiet;
            home->state.onDayTap(record);
        }
        QCOMPARE(home->state.selectedDate(), date);
        QCOMPARE(home->state.dateEquivalent(), record);
        QCOMPARE(home->state.yearEquivalent(), record);
        QCOMPARE(home->state.selectedEvents(), items);
        checkConsistent(*home);
        // No year change: the ticker stays as it was.
        QVERIFY(home->state.tickerVisible());
    }

    // A filler is not selectable: nothing of the state changes.
    void tapFiller_data()
    {
        QTest::addColumn<int>("calendar");
        QTest::addColumn<bool>("last"); // the last filler of the grid, else the first

        for (const CalendarId c : allThree) {
            const QByteArray name = calendarKey(c).toLatin1();
            QTest::addRow("%s, first filler", name.constData()) << int(c) << false;
            QTest::addRow("%s, last filler", name.constData()) << int(c) << true;
        }
    }
    void tapFiller()
    {
        QFETCH(int, calendar);
        QFETCH(bool, last);

        const auto home = started(QDate(2024, 3, 15));
        const Grid grid = home->state.grid(CalendarId(calendar));
        const CellRecord filler = last ? grid.last() : grid.first();
        QVERIFY(!filler.isDayCell());
        const CellRecord before = home->state.dateEquivalent();
        const QList<LangText> items = home->state.selectedEvents();
        {
            StdoutCapture quiet;
            home->state.onDayTap(filler);
        }
        QCOMPARE(home->state.selectedDate(), QDate(2024, 3, 15));
        QCOMPARE(home->state.dateEquivalent(), before);
        QCOMPARE(home->state.yearEquivalent(), before);
        QCOMPARE(home->state.selectedEvents(), items);
        QCOMPARE(home->state.grid(CalendarId(calendar)), grid);
    }

    // Dey 1451 runs from 21 December 2072 to 19 January 2073. Its 31 December is a month start
    // that only the marks of 2072 carry (2073's carry 1 December alone): the year is reloaded
    // before the day is selected, so the day list shows it.
    void tapIntoAnotherGregorianYear()
    {
        const auto home = started(QDate(2073, 1, 10));
        const CellRecord record = home->state.grid(CalendarId::Shamsi).value(QDate(2072, 12, 31));
        QVERIFY(record.isDayCell());
        QVERIFY(home->state.todayHolidayEvents(record.date).isEmpty());
        {
            StdoutCapture quiet;
            home->state.onDayTap(record);
        }
        QCOMPARE(home->state.selectedDate(), record.date);
        checkConsistent(*home);
        QCOMPARE(home->state.selectedEvents().value(0), firstOfMonth());
        QCOMPARE(home->state.yearEquivalent(), record);
        QVERIFY(home->state.tickerVisible());
    }

    // --- long press -------------------------------------------------------------------------

    void longPress_data()
    {
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QDate>("pressed");
        QTest::addColumn<QList<LangText>>("documented"); // empty: no dialog

        const LangText minor = OrvelEqu::orvelLightMbattal().record;
        // 16 July 2024 carries a first-of-month mark too; it has no document.
        QTest::newRow("Great feast with a Mbattal day, en")
            << QDate(2024, 7, 1) << en << QDate(2024, 7, 16)
            << QList<LangText>{feast("eidBig"), minor};
        QTest::newRow("Great feast with a Mbattal day, ar")
            << QDate(2024, 7, 1) << ar << QDate(2024, 7, 16)
            << QList<LangText>{feast("eidBig"), minor};
        QTest::newRow("Panja day, fa")
            << QDate(2024, 3, 1) << fa << QDate(2024, 3, 15) << QList<LangText>{feast("banja", 2)};
        QTest::newRow("first of month alone")
            << QDate(2024, 2, 1) << en << QDate(2024, 2, 12) << QList<LangText>{};
        QTest::newRow("a day without items")
            << QDate(2024, 2, 1) << en << QDate(2024, 2, 20) << QList<LangText>{};
        // A filler of January's tables: the December before, loaded with the year.
        QTest::newRow("filler in the December before")
            << QDate(2024, 1, 10) << en << QDate(2023, 12, 14) << QList<LangText>{feast("ashoreh")};
    }
    void longPress()
    {
        QFETCH(QDate, startup);
        QFETCH(QString, lang);
        QFETCH(QDate, pressed);
        QFETCH(QList<LangText>, documented);

        const auto home = started(startup, lang);
        const QList<LangText> itemsBefore = home->state.selectedEvents();
        std::optional<QString> text;
        {
            StdoutCapture quiet;
            text = home->state.onDayLongPressed(pressed);
        }
        QCOMPARE(text.has_value(), !documented.isEmpty());
        // A long press selects nothing.
        QCOMPARE(home->state.selectedDate(), startup);
        QCOMPARE(home->state.selectedEvents(), itemsBefore);
        if (!text)
            return;
        QString expected;
        for (const LangText& item : documented)
            expected += documentOf(item, lang);
        QCOMPARE(*text, expected);
        QCOMPARE(text->count(separator), documented.size());
        QVERIFY(text->endsWith(separator));
    }

    // --- keyboard ---------------------------------------------------------------------------

    void keyboardMoves()
    {
        const auto home = started(QDate(2024, 12, 31));
        {
            StdoutCapture quiet;
            home->state.moveSelection(1, CalendarId::Greg);
        }
        QCOMPARE(home->state.selectedDate(), QDate(2025, 1, 1));
        QCOMPARE(home->state.dateEquivalent(),
                 (CellRecord{QDate(2025, 1, 1), QStringLiteral("1"), CellKind::g}));
        checkConsistent(*home);

        // A week back in the Shamsi table: Dey 5, 1403, as a tap on its cell.
        {
            StdoutCapture quiet;
            home->state.moveSelection(-7, CalendarId::Shamsi);
        }
        QCOMPARE(home->state.selectedDate(), QDate(2024, 12, 25));
        QCOMPARE(home->state.yearEquivalent(),
                 (CellRecord{QDate(2024, 12, 25), QStringLiteral("5"), CellKind::s}));
        checkConsistent(*home);

        // Home: the start-up date, named as the Orvel table names it.
        {
            StdoutCapture quiet;
            home->state.onVisibleGregRight();
            home->state.onVisibleGregRight();
            home->state.goToStartupDate(CalendarId::Orvel);
        }
        QCOMPARE(home->state.selectedDate(), QDate(2024, 12, 31));
        QCOMPARE(home->state.dateEquivalent(),
                 home->state.grid(CalendarId::Orvel).value(QDate(2024, 12, 31)));
        QCOMPARE(home->state.dateEquivalent().kind, CellKind::m);
        checkConsistent(*home);
    }

    // Page Up/Down go back/forward in reading order whatever the language.
    void pageMonth_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QDate>("date");

        for (const QString& lang : {en, fa, ar}) {
            const QByteArray name = lang.toLatin1();
            QTest::addRow("%s, Gregorian forward", name.constData())
                << lang << int(CalendarId::Greg) << true << QDate(2024, 4, 1);
            QTest::addRow("%s, Gregorian back", name.constData())
                << lang << int(CalendarId::Greg) << false << QDate(2024, 2, 1);
            QTest::addRow("%s, Shamsi forward from Esfand", name.constData())
                << lang << int(CalendarId::Shamsi) << true << QDate(2024, 3, 20);
            QTest::addRow("%s, Orvel back from the 35-day month", name.constData())
                << lang << int(CalendarId::Orvel) << false << QDate(2024, 2, 12);
        }
    }
    void pageMonth()
    {
        QFETCH(QString, lang);
        QFETCH(int, calendar);
        QFETCH(bool, forward);
        QFETCH(QDate, date);

        const auto home = started(QDate(2024, 3, 15), lang);
        {
            StdoutCapture quiet;
            home->state.pageMonth(CalendarId(calendar), forward);
        }
        QCOMPARE(home->state.selectedDate(), date);
        checkConsistent(*home);
    }

    // --- the ends of the supported range ----------------------------------------------------

    // Arrows, swipes and keys stop at the first and last month that can be built, and not
    // one month earlier.
    void rangeEnds_data()
    {
        QTest::addColumn<QDate>("startup");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("calendar");

        for (const bool forward : {true, false}) {
            for (const QString& lang : {en, fa}) {
                for (const CalendarId c : allThree) {
                    QTest::addRow("%s month, %s, %s", forward ? "last" : "first", qPrintable(lang),
                                  qPrintable(calendarKey(c)))
                        << (forward ? QDate(3799, 1, 20) : QDate(622, 6, 20)) << forward << lang
                        << int(c);
                }
            }
        }
    }
    void rangeEnds()
    {
        QFETCH(QDate, startup);
        QFETCH(bool, forward);
        QFETCH(QString, lang);
        QFETCH(int, calendar);

        const CalendarId c = CalendarId(calendar);
        const auto home = started(startup, lang);
        StdoutCapture quiet;
        const bool rtl = lang != en;
        const bool onward = forward != rtl; // the right arrow goes forward in English
        QDate previous;
        for (int i = 0; i < 4; ++i) {
            previous = home->state.selectedDate();
            // The arrow says beforehand whether it leads anywhere.
            const bool could = home->state.canMove(c, onward);
            home->state.pageMonth(c, forward);
            QCOMPARE(home->state.selectedDate() != previous, could);
            checkConsistent(*home);
        }
        // Stopped: a further press changes nothing, and the arrow that would go on says it
        // leads nowhere while the other still leads back ...
        const QDate stopped = home->state.selectedDate();
        QCOMPARE(stopped, previous);
        QVERIFY(!home->state.canMove(c, onward));
        QVERIFY(home->state.canMove(c, !onward));
        // ... and the month beyond the one shown cannot be built.
        const auto [first, last] = monthOf(home->state.grids(), c);
        if (forward) {
            QVERIFY(!MonthGrids::supports(last.addDays(1)));
        } else {
            const std::optional<MonthGrids> before = MonthGrids::build(first.addDays(-1));
            QVERIFY(!before || !MonthGrids::supports(monthOf(*before, c).first));
        }
        // A swipe steps by Gregorian months, so it stops with the Gregorian arrows.
        if (c == CalendarId::Greg) {
            home->state.swipe(forward != rtl ? -1 : 1);
            QCOMPARE(home->state.selectedDate(), stopped);
        }
        home->state.moveSelection(forward ? 60 : -60, c);
        QCOMPARE(home->state.selectedDate(), stopped);
        checkConsistent(*home);
    }

    // Before the first supported day the table shows fillers; a tap there, or a load of a year
    // outside the range, changes nothing.
    void tapBeyondTheRange()
    {
        const auto home = started(QDate(622, 3, 22));
        const CellRecord before = home->state.grid(CalendarId::Greg).value(QDate(622, 3, 21));
        QVERIFY(!before.isDayCell());
        {
            StdoutCapture quiet;
            home->state.onDayTap(before);
            home->state.onDayTap({QDate(622, 3, 21), u"21"_qs, CellKind::g});
            home->state.runHolidaysEvents(0);
            home->state.runHolidaysEvents(5000);
        }
        QCOMPARE(home->state.selectedDate(), QDate(622, 3, 22));
        checkConsistent(*home);
    }

    // --- language switch --------------------------------------------------------------------

    void switchLanguage()
    {
        const auto home = started(QDate(2024, 3, 15));
        const LangText ticker = home->state.listOfEventsForYear();
        const QList<LangText> items = home->state.selectedEvents();

        home->state.switchLanguage(fa);
        QCOMPARE(home->state.lang(), fa);
        QCOMPARE(UserSetting::storedLanguage(QSettings()), fa);
        // The ticker changes language without being computed again; nothing else moves.
        QCOMPARE(home->state.listOfEventsForYear(), ticker);
        QCOMPARE(home->state.selectedEvents(), items);
        QCOMPARE(home->state.selectedDate(), QDate(2024, 3, 15));

        home->state.switchLanguage(QStringLiteral("fa"));
        QCOMPARE(home->state.lang(), fa);
        QCOMPARE(UserSetting::storedLanguage(QSettings()), fa);

        // A new home screen (refresh) starts in the stored language.
        const auto next = started(QDate(2024, 3, 15), QString());
        QCOMPARE(next->state.lang(), fa);
    }

    // A language the store cannot take holds for the rest of the run: the next home screen on
    // the same application state keeps it (it fell back to English, as if never chosen).
    void unstoredLanguageHoldsForTheRun()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"config"_qs)); // the settings folder is a file
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
        AppState app(QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
        app.calenderKind.display = allThree;
        {
            StdoutCapture quiet;
            app.resetForRootBuild();
            MyHomePageState first(app, [this] { return m_clock; });
            first.start();
            QCOMPARE(first.lang(), en);
            first.switchLanguage(fa);
            QCOMPARE(app.unstoredLanguage, fa);
            app.resetForRootBuild();
            MyHomePageState second(app, [this] { return m_clock; });
            second.start();
            QCOMPARE(second.lang(), fa);
        }
        qputenv("XDG_CONFIG_HOME", home);
        // Once stored, the store speaks again.
        MyHomePageState third(app, [this] { return m_clock; });
        {
            StdoutCapture quiet;
            third.switchLanguage(ar);
        }
        QCOMPARE(app.unstoredLanguage, std::nullopt);
        QCOMPARE(UserSetting::storedLanguage(QSettings()), ar);
    }

    // --- the equivalent boxes of a one-calendar screen --------------------------------------

    void equivalentBoxesWithOneCalendar()
    {
        const auto home = started(QDate(2024, 3, 15), en, {CalendarId::Orvel});
        QCOMPARE(home->state.display(), QList<CalendarId>{CalendarId::Orvel});
        const auto texts = [&] {
            return QStringList{
                HomeTexts::yearEquivalent(home->state.yearEquivalent(), home->state.grids(), en),
                HomeTexts::getDateEqu(home->state.dateEquivalent(), home->state.grids(), en)};
        };
        // No tap yet: the Orvel and Shamsi dates, though the only table is the Orvel one.
        QCOMPARE(texts(), (QStringList{QStringLiteral("(1402 Shamsi)(2026 Yahyaiee)(445393 Adam)"),
                                       QStringLiteral("Panja 3 = Esfand 25")}));
        {
            StdoutCapture quiet;
            home->state.onVisibleOrvelRight();
        }
        // After an Orvel arrow: the Gregorian and Shamsi dates; the year box keeps its kind.
        QCOMPARE(texts(), (QStringList{QStringLiteral("(1403 Shamsi)(2026 Yahyaiee)(445393 Adam)"),
                                       QStringLiteral("Apr 17 = Farvardin 29")}));
        {
            StdoutCapture quiet;
            home->state.onDayTap(home->state.grid(CalendarId::Orvel).value(QDate(2024, 4, 20)));
        }
        QCOMPARE(texts(), (QStringList{QStringLiteral("(2024 Gregorian)(1403 Shamsi)"),
                                       QStringLiteral("Apr 20 = Ordibehesht 1")}));
    }

    // --- trace lines ------------------------------------------------------------------------

    void traceLines_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("lines");

        const QString visible = QStringLiteral("CALLBACK: _onVisibleMonth");
        const QString builder = QStringLiteral("CALLBACK: _OrvelDateBuilder");
        QTest::newRow("Orvel right")
            << QStringLiteral("orvel right")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleOrvelMonthRight"), visible, builder};
        QTest::newRow("Orvel left")
            << QStringLiteral("orvel left")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleOrvelMonthLeft"), visible, builder};
        QTest::newRow("Shamsi right")
            << QStringLiteral("shamsi right")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleShamsiMonthRight"), visible,
                           builder};
        QTest::newRow("Shamsi left")
            << QStringLiteral("shamsi left")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleShamsiMonthLeft"), visible, builder};
        QTest::newRow("Gregorian right")
            << QStringLiteral("greg right")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleMonthRight"), visible, builder};
        QTest::newRow("Gregorian left")
            << QStringLiteral("greg left")
            << QStringList{QStringLiteral("CALLBACK: _onVisibleMonthLeft"), visible, builder};
        QTest::newRow("tap on a filler")
            << QStringLiteral("tap filler") << QStringList{QStringLiteral("CALLBACK: _onDayTap")};
        QTest::newRow("long press") << QStringLiteral("long press")
                                    << QStringList{QStringLiteral("CALLBACK: _onDayLogPressed")};
    }
    void traceLines()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, lines);

        // Mid-May 2024: every neighbouring month of every calendar lies in 2024.
        const auto home = started(QDate(2024, 5, 10));
        MyHomePageState& s = home->state;
        StdoutCapture capture;
        if (operation == u"orvel right")
            s.onVisibleOrvelRight();
        else if (operation == u"orvel left")
            s.onVisibleOrvelLeft();
        else if (operation == u"shamsi right")
            s.onVisibleShamsiRight();
        else if (operation == u"shamsi left")
            s.onVisibleShamsiLeft();
        else if (operation == u"greg right")
            s.onVisibleGregRight();
        else if (operation == u"greg left")
            s.onVisibleGregLeft();
        else if (operation == u"tap filler")
            s.onDayTap(s.grid(CalendarId::Greg).first());
        else if (operation == u"long press")
            (void)s.onDayLongPressed(QDate(2024, 5, 17));
        QCOMPARE(capture.lines(), lines);
    }
};

QTEST_GUILESS_MAIN(TestHomeState)
#include "tst_home_state.moc"
