// SPDX-License-Identifier: GPL-3.0-or-later
// Go to a date and find a feast, driven through the real dialogs with keys, in the three
// languages: the month shown and the day selected in every table, the tap's trace line, the
// refusals, and names that match nothing.
#include "dialogs/find_feast_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "occasions/occasions.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/date_dialog_texts.h"
#include "settings/user_set.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <unistd.h>

// Lets CalendarId be a column type for QTest::addColumn and QFETCH in goToDate_data; without it
// those templates cannot store the enum in a test row.
Q_DECLARE_METATYPE(CalendarId)

namespace {
// Builds and shows a full window for one test, with the day's clock fixed at 10 June 2024. Lookups
// such as the next occasions then start from the same day on every run.
struct Screen
{
    // The state is declared before the window, so it exists when the window is made from it in the
    // constructor body. Members are destroyed in reverse order, so the window goes before the
    // state it was built from.
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    // The language and the calendars to display are set before the window is created, so the
    // window is built with them from the start.
    Screen(const QString& lang, const QList<CalendarId>& calendars)
        : state(QDateTime(QDate(2024, 6, 10), QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        state.calenderKind.display = calendars;
        state.clock = [] { return QDate(2024, 6, 10); };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(1100, 900);
        window->show();
        // A window that is not exposed only logs a warning here; the test then goes on and fails
        // at its own later checks.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }
    // The home page is fetched again on each call from the window's current page, never kept, so
    // it follows whatever page the window shows at that moment.
    MyHomePage* home() const
    {
        return qobject_cast<OrvelCalendar*>(window->pages()->currentWidget())->home();
    }
    // The tests compare this value after a dialog acts, so they count on the window's selection
    // showing through this state's selected.date.
    QDate selected() const { return *state.selected.date; }
};

// The trace lines written to standard output meanwhile.
class TraceCapture
{
public:
    // Points the process's standard output (descriptor 1) at a temporary file. stdio is flushed
    // first so earlier output stays on the terminal, dup keeps the real descriptor, and dup2 swaps
    // in the file.
    TraceCapture()
    {
        // Without a file there is nowhere to redirect to, so qFatal stops the whole run.
        if (!m_file.open())
            qFatal("no temporary file");
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    // A QVERIFY that fails returns from the test function early, and this destructor then still
    // puts the real standard output back.
    ~TraceCapture() { restore(); }
    // Restores first, so anything still in the stdio buffer is flushed into the file before it is
    // read. Writes through descriptor 1 moved the file's shared offset to its end, so seek(0) is
    // needed to read from the start.
    QStringList lines()
    {
        restore();
        m_file.seek(0);
        // SkipEmptyParts keeps the trailing newline from adding an empty last line.
        return QString::fromUtf8(m_file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    // Runs once: lines() and then the destructor both call it, and the -1 sentinel makes the
    // second call return at once.
    void restore()
    {
        if (m_saved < 0)
            return;
        // Output still buffered while redirected must reach the file, not the terminal, so stdio
        // is flushed before the swap back.
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // Declared before m_saved and destroyed only after the destructor body has restored output, so
    // the descriptor is still open while output is switched back.
    QTemporaryFile m_file;
    // -1 means output is not redirected; any other value is the saved descriptor of the real
    // standard output.
    int m_saved = -1;
};

// Typed one key at a time, as a Persian or Arabic keyboard sends it (QTest::keyClicks takes
// Latin-1 only).
void typeText(QWidget* field, const QString& text)
{
    // Each QChar goes as a press and release with Qt::Key_unknown and the character as the event
    // text, so the field takes it through its text input and not through a key code.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Clears the field before typing: focus, select all, then Backspace deletes the selection. A field
// holding "12" typed with "25" ends as "25", not "1225".
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}
} // namespace

// Each slot builds its own window or dialog, so rows do not share widgets.
class TestDateDialogs : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    // Runs once per class; the settings go under this test's own name, apart from other tests.
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Date Dialogs Test"))); }
    // Wiped before every row, so a setting saved by one row cannot reach the next.
    void init() { QSettings().clear(); }

    // Month is a 1-based number. Day and year are text so that Persian and Arabic-Indic digits and
    // letters can be typed. A valid expected date is Gregorian, whatever calendar the row uses.
    void goToDate_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QDate>("expected"); // invalid: refused, the selection stays
        QTest::addColumn<QString>("message");
        const QString en = LangCode::enUS, fa = LangCode::faIR, ar = LangCode::ar;
        QTest::newRow("en Gregorian")
            << en << CalendarId::Greg << "25" << 12 << "2030" << QDate(2030, 12, 25) << QString();
        QTest::newRow("fa Shamsi, Persian digits")
            << fa << CalendarId::Shamsi << QStringLiteral("۲۶") << 4 << QStringLiteral("۱۴۰۳")
            << QDate(2024, 7, 16) << QString();
        QTest::newRow("ar Orvel, Arabic-Indic digits")
            << ar << CalendarId::Orvel << QStringLiteral("٥") << 13 << QStringLiteral("٢٠٢٧")
            << QDate(2025, 3, 17) << QString();
        QTest::newRow("en sixth extra day") << en << CalendarId::Orvel << "6" << 13 << "2027"
                                            << QDate() << QStringLiteral("There is no such date.");
        QTest::newRow("fa 30 Esfand of a common year")
            << fa << CalendarId::Shamsi << "30" << 12 << "1402" << QDate()
            << QStringLiteral("چنین تاریخی وجود ندارد.");
        // Year 3800 lies past the last supported year, so the Gregorian date is refused with the
        // range message.
        QTest::newRow("ar beyond the range")
            << ar << CalendarId::Greg << "1" << 1 << "3800" << QDate()
            << QStringLiteral("هذا التاريخ خارج السنوات التي "
                              "يعرضها التقويم (٦٢٢ إلى ٣٧٩٩).");
        QTest::newRow("en letters") << en << CalendarId::Greg << "x" << 1 << "2024" << QDate()
                                    << QStringLiteral("Enter the day, the month and the year in "
                                                      "numbers.");
    }
    // Ctrl+G opens the dialog as a child of the home page. After the fields are filled, Return in
    // the year field either moves the selection or shows an error.
    void goToDate()
    {
        QFETCH(QString, lang);
        QFETCH(CalendarId, calendar);
        QFETCH(QString, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QDate, expected);
        QFETCH(QString, message);
        Screen s(lang, {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg});
        // Recorded so the refusing rows can show that the selection did not move.
        const QDate before = s.selected();

        QTest::keyClick(s.home(), Qt::Key_G, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<GoToDateDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The calendar box keeps each calendar's id as an int in its item data, so the row is
        // picked by that data, not by its position.
        dialog->calendarBox()->setCurrentIndex(dialog->calendarBox()->findData(int(calendar)));
        typeInto(dialog->dayField(), day);
        // Rows carry 1-based months and the box's index is 0-based: month 13 is index 12.
        dialog->monthBox()->setCurrentIndex(month - 1);
        typeInto(dialog->yearField(), year);
        // Created only after typing, so the capture holds just the output written while Return is
        // handled.
        TraceCapture trace;
        QTest::keyClick(dialog->yearField(), Qt::Key_Return);
        // lines() restores the real output before any check below can fail.
        const QStringList lines = trace.lines();
        if (expected.isValid()) {
            // Polls, since the dialog need not be gone yet when keyClick returns.
            QTRY_VERIFY(!s.home()->findChild<GoToDateDialog*>());
            QCOMPARE(s.selected(), expected);
            // A valid date must write the day-tap trace line while Return is handled; the refusing
            // branch checks that it is absent.
            QVERIFY(lines.contains(QStringLiteral("CALLBACK: _onDayTap")));
            // Every table shows the month of that day, with the day in it.
            for (MonthTableWidget* table : s.home()->tables()) {
                const int index = table->indexOfDate(expected);
                QVERIFY(index >= 0);
                QVERIFY(table->cellAt(index).isDayCell());
            }
        } else {
            // A refusal keeps the dialog open, with the error label showing the row's message.
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->errorLabel()->isVisible());
            QCOMPARE(dialog->errorLabel()->text(), message);
            QCOMPARE(s.selected(), before);
            QVERIFY(!lines.contains(QStringLiteral("CALLBACK: _onDayTap")));
            // Escape closes the refused dialog, and the poll below waits until it is gone.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTRY_VERIFY(!s.home()->findChild<GoToDateDialog*>());
        }
    }

    void findFeast_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QDate>("expected"); // invalid: nothing matches
        // From 10 June 2024, the next Dehva Raba is 16 July 2024.
        QTest::newRow("en") << LangCode::enUS << QStringLiteral("dehva raba") << QDate(2024, 7, 16);
        // The Persian search is expected to find the name even though it was typed with Arabic
        // letter forms.
        QTest::newRow("fa, typed with Arabic letters")
            << LangCode::faIR << QStringLiteral("كنشو") << QDate(2024, 7, 15);
        QTest::newRow("ar") << LangCode::ar << QStringLiteral("بروانایا") << QDate(2025, 3, 13);
        QTest::newRow("en nothing") << LangCode::enUS << QStringLiteral("nowruz") << QDate();
        QTest::newRow("fa nothing") << LangCode::faIR << QStringLiteral("نوروز") << QDate();
    }
    // A single Gregorian table is shown. With no match, the list is empty, the message shows, and
    // Return neither closes the dialog nor moves the selection.
    void findFeast()
    {
        QFETCH(QString, lang);
        QFETCH(QString, query);
        QFETCH(QDate, expected);
        Screen s(lang, {CalendarId::Greg});
        const QDate before = s.selected();
        QTest::keyClick(s.home(), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<FindFeastDialog*>();
        QVERIFY(dialog);
        typeText(dialog->nameField(), query);
        if (!expected.isValid()) {
            QCOMPARE(dialog->results()->count(), 0);
            QVERIFY(dialog->messageLabel()->isVisible());
            QTest::keyClick(dialog->nameField(), Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QCOMPARE(s.selected(), before);
            return;
        }
        QVERIFY(!dialog->messageLabel()->isVisible());
        // At least two rows: a heading and one date under it. Headings are not stops, so Down from
        // the field lands on row 1.
        QVERIFY(dialog->results()->count() >= 2);
        // Down into the list, Enter on the first date.
        QTest::keyClick(dialog->nameField(), Qt::Key_Down);
        QCOMPARE(dialog->results()->currentRow(), 1);
        QTest::keyClick(dialog->results(), Qt::Key_Return);
        QTRY_VERIFY(!s.home()->findChild<FindFeastDialog*>());
        QCOMPARE(s.selected(), expected);
        // The chosen date must appear in the table, so the table moved to its month.
        QVERIFY(s.home()->tables().first()->indexOfDate(expected) >= 0);
    }

    // Before anything is typed the dialog lists the next five occasions from the selected day,
    // as the year's occasions hold them; Down and Enter take the first.
    void findListsComingOccasions()
    {
        // The expected list is rebuilt from the occasions themselves and compared with what the
        // dialog lists.
        Screen s(LangCode::faIR, {CalendarId::Greg});
        const QDate from = s.selected();
        QTest::keyClick(s.home(), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<FindFeastDialog*>();
        QVERIFY(dialog);
        QList<QDate> expected;
        // A QMap keeps its keys in order, so the days come out earliest first, over a year and a
        // day from the selection.
        const QMap<QDate, QList<Occasion>> days = Occasions::between(from, from.addDays(366));
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            for (const Occasion& o : it.value()) {
                // One entry per occasion, not per day: a day with two occasions fills two of the
                // five places.
                if (expected.size() < 5)
                    expected.append(o.date);
            }
        }
        QList<QDate> listed;
        for (int row = 0; row < dialog->results()->count(); ++row) {
            // Headings hold no date in Qt::UserRole, so only date rows are collected.
            const QDate date = dialog->results()->item(row)->data(Qt::UserRole).toDate();
            if (date.isValid())
                listed.append(date);
        }
        QCOMPARE(listed, expected);
        QTest::keyClick(dialog->nameField(), Qt::Key_Down);
        QCOMPARE(dialog->results()->currentItem()->data(Qt::UserRole).toDate(), expected.first());
        QTest::keyClick(dialog->results(), Qt::Key_Return);
        QTRY_VERIFY(!s.home()->findChild<FindFeastDialog*>());
        QCOMPARE(s.selected(), expected.first());
    }

    // The arrows step over the headings: every stop is a date, and the last date is the end.
    void findHeadingsAreNoStops_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("noDateLeft");
        QTest::newRow("several matches") << QStringLiteral("a") << QDate(2024, 6, 10) << false;
        // Near the end of the supported dates most occasions have no date left; the line under
        // their heading says why, and is no stop either.
        QTest::newRow("at the end of the dates")
            << QStringLiteral("a") << QDate(3799, 3, 10) << true;
    }
    // The dialog is built on its own under a plain parent widget, with no main window, starting
    // from the row's date.
    void findHeadingsAreNoStops()
    {
        QFETCH(QString, query);
        QFETCH(QDate, from);
        QFETCH(bool, noDateLeft);
        QWidget parent;
        parent.resize(1100, 900);
        FindFeastDialog dialog(LangCode::enUS, from, &parent);
        dialog.show();
        typeText(dialog.nameField(), query);
        QListWidget* list = dialog.results();
        int dates = 0;
        bool explained = false;
        for (int row = 0; row < list->count(); ++row) {
            // A bool adds 1, so this counts the rows that hold a date.
            dates += list->item(row)->data(Qt::UserRole).toDate().isValid();
            explained |=
                list->item(row)->text() == DateDialogTexts::noDateLeft().lookup(LangCode::enUS);
        }
        QCOMPARE(explained, noDateLeft);
        QVERIFY(dates >= 1);
        QTest::keyClick(dialog.nameField(), Qt::Key_Down);
        QList<int> stops{list->currentRow()};
        // Two presses more than there are dates: once the last date is reached, further presses
        // leave the current row where it is, so every date is met.
        for (int i = 0; i < dates + 2; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
            // Only a change of row is recorded, so the repeats at the end add nothing. With 3
            // dates, stops ends with 3 rows.
            if (list->currentRow() != stops.last())
                stops.append(list->currentRow());
        }
        QCOMPARE(stops.size(), dates);
        for (int row : stops)
            QVERIFY(list->item(row)->data(Qt::UserRole).toDate().isValid());
        // Up from the first date goes back to the field.
        for (int i = 0; i <= dates; ++i)
            QTest::keyClick(list, Qt::Key_Up);
        // Focus is accepted as unproven when the dialog is not the active window, where the field
        // may not get focus.
        QVERIFY(dialog.nameField()->hasFocus() || !dialog.isActiveWindow());
    }

    // Names the catalog stores in display order for the window's left-to-right rows are listed
    // as a reader reads them: the dialog lays its list out right to left (it showed
    // "(عید کوچک ) دهوا حنینا").
    void findListsNamesInReadingOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("heading");
        QTest::newRow("fa brackets after the name")
            << LangCode::faIR << QStringLiteral("حنینا") << QStringLiteral("دهوا حنینا (عید کوچک)");
        QTest::newRow("ar brackets after the name") << LangCode::ar << QStringLiteral("حنینا")
                                                    << QStringLiteral("دهوا حنینا (العید الصغیر)");
        QTest::newRow("fa an unclosed bracket closed")
            << LangCode::faIR << QStringLiteral("ابوالهریس")
            << QStringLiteral("عاشوریه (ابوالهریس)");
    }
    // Row 0 is the heading of the first match, compared with its text in reading order.
    void findListsNamesInReadingOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, query);
        QFETCH(QString, heading);
        Screen s(lang, {CalendarId::Greg});
        QTest::keyClick(s.home(), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<FindFeastDialog*>();
        QVERIFY(dialog);
        typeText(dialog->nameField(), query);
        QVERIFY(dialog->results()->count() >= 2);
        QCOMPARE(dialog->results()->item(0)->text(), heading);
    }

    // Screen readers: the find dialog's field, its clear button and its list have names, and a
    // name that matches nothing is said to them too (the list's description).
    void findIsNamedAndSaysNoMatch()
    {
        Screen s(LangCode::faIR, {CalendarId::Greg});
        QTest::keyClick(s.home(), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = s.home()->findChild<FindFeastDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("جستجوی مناسبت"));
        QCOMPARE(dialog->nameField()->accessibleName(), QStringLiteral("جستجوی مناسبت"));
        QCOMPARE(dialog->results()->accessibleName(),
                 QStringLiteral("مناسبت‌های پیداشده"));
        // Every tool button inside the field counts as a clear button, and each must carry the
        // spoken name.
        const QList<QToolButton*> clear = dialog->nameField()->findChildren<QToolButton*>();
        QVERIFY(!clear.isEmpty());
        for (QToolButton* button : clear)
            QCOMPARE(button->accessibleName(), QStringLiteral("پاک کردن"));
        typeText(dialog->nameField(), QStringLiteral("نوروز"));
        QVERIFY(dialog->messageLabel()->isVisible());
        // Screen readers get the no-match message as the list's description, identical to the
        // label text.
        QCOMPARE(dialog->results()->accessibleDescription(), dialog->messageLabel()->text());
        // typeInto clears the earlier query first, so the field then holds only the matching one
        // and the description must be empty again.
        typeInto(dialog->nameField(), QStringLiteral("dehva"));
        QCOMPARE(dialog->results()->accessibleDescription(), QString());
    }

    // The two drawer entries open the dialogs, in each language's words.
    void drawerEntries()
    {
        Screen s(LangCode::faIR, {CalendarId::Greg});
        s.home()->drawer()->open();
        const QList<DrawerEntry*> entries = s.home()->drawer()->items();
        // The drawer shows one entry for each row of DrawerActions::table().
        QCOMPARE(entries.size(), DrawerActions::table().size());
        QCOMPARE(s.home()->drawer()->entry(DrawerItem::GoToDate)->accessibleName(),
                 QStringLiteral("رفتن به تاریخ"));
        QTest::mouseClick(s.home()->drawer()->entry(DrawerItem::GoToDate), Qt::LeftButton);
        // A click closes the drawer before the dialog opens.
        QVERIFY(!s.home()->drawer()->isOpen());
        auto* go = s.home()->findChild<GoToDateDialog*>();
        QVERIFY(go);
        // reject closes the dialog; the poll waits until it is gone before the drawer is opened
        // again.
        go->reject();
        QTRY_VERIFY(!s.home()->findChild<GoToDateDialog*>());
        s.home()->drawer()->open();
        QTest::mouseClick(s.home()->drawer()->entry(DrawerItem::FindFeast), Qt::LeftButton);
        QVERIFY(s.home()->findChild<FindFeastDialog*>());
        // Neither pushed a page.
        QCOMPARE(s.window->pages()->count(), 1);
    }
};

// Creates the application and runs every private slot of the class, each data row in turn.
QTEST_MAIN(TestDateDialogs)
#include "tst_date_dialogs.moc"
