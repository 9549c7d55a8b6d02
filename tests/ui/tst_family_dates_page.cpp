// SPDX-License-Identifier: GPL-3.0-or-later
// The family-dates screen driven by keyboard in the three languages: a date added, edited,
// removed and put back, each change read back from the store; names and dates the form refuses;
// a store file the program cannot read.
#include "family/family_store.h"
#include "family/family_texts.h"
#include "isolated_settings.h"
#include "screens/family_dates_page.h"
#include "screens/family_dates_texts.h"
#include "sub_screen_fixture.h"
#include "text/local_number.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
QList<FamilyDate> stored()
{
    const FamilyStore store(FamilyStore::defaultPath(), FamilyStore::Mode::ReadOnly);
    return store.isOpen() ? store.all() : QList<FamilyDate>{};
}

// A Panja day: the third of the five days after the twelfth Orvel month, in 1990.
QDate panjaDay()
{
    for (QDate d(1990, 1, 1); d.year() == 1990; d = d.addDays(1)) {
        const CalendarDate orvel = FamilyCalendar::toCalendar(CalendarId::Orvel, d);
        if (orvel.month == 13 && orvel.day == 3)
            return d;
    }
    return {};
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(k), modifiers);
}

// Replaces a line edit's text as a user does: select all, then type.
void retype(const QString& text)
{
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), text);
}

// The combo box in focus moved `steps` items down from its first, by keys.
void pick(int steps)
{
    key(Qt::Key_Home);
    for (int i = 0; i < steps; ++i)
        key(Qt::Key_Down);
}
} // namespace

class TestFamilyDatesPage : public QObject
{
    Q_OBJECT

    IsolatedSettings m_config;
    std::unique_ptr<QTemporaryDir> m_data;

    FamilyDatesPage* open(SubScreen& s)
    {
        auto* page = s.open<FamilyDatesPage>(DrawerItem::FamilyDates);
        if (page) {
            QApplication::setActiveWindow(s.window.get());
            if (!QTest::qWaitForWindowActive(s.window.get()))
                qWarning("window not active");
            page->setFocus();
        }
        return page;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Family Test"))); }

    void init()
    {
        // A data folder of each test's own: the store's file lies under it.
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    }

    void addEditRemoveUndoByKeys_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");  // index in the kinds' drop-down
        QTest::addColumn<int>("given"); // Orvel, Shamsi, Gregorian
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("edited");
        QTest::newRow("English, a Panja day by the Orvel calendar")
            << QStringLiteral("en_US") << QStringLiteral("Grandmother Mahrokh") << 1 << 0
            << panjaDay() << 0 << QStringLiteral("Mahrokh");
        QTest::newRow("Farsi digits, 30 Esfand of a leap year kept by the Shamsi calendar")
            << QStringLiteral("fa_IR") << QStringLiteral("پدربزرگ") << 0 << 1 << QDate(2021, 3, 20)
            << 1 << QStringLiteral("پدربزرگ مهربان");
        QTest::newRow("Arabic digits, 29 February kept by the Orvel calendar")
            << QStringLiteral("ar") << QStringLiteral("زفاف سلمى") << 2 << 2 << QDate(2000, 2, 29)
            << 0 << QStringLiteral("زفاف سلمى وأحمد");
    }

    void addEditRemoveUndoByKeys()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, given);
        QFETCH(QDate, date);
        QFETCH(int, keep);
        QFETCH(QString, edited);
        QVERIFY(date.isValid());
        SubScreen s(lang);
        FamilyDatesPage* page = open(s);
        QVERIFY(page);
        QCOMPARE(page->layoutDirection(),
                 lang == LangCode::enUS ? Qt::LeftToRight : Qt::RightToLeft);

        // An empty store: the focus is on Add, and Enter opens the form at the name.
        QCOMPARE(QApplication::focusWidget(), page->addButton());
        key(Qt::Key_Return);
        QVERIFY(page->form()->isVisible());
        QCOMPARE(QApplication::focusWidget(), page->nameField());
        typeText(page->nameField(), name);

        // Every field in Tab order, its date in the language's digits.
        const CalendarId calendar =
            std::array{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg}[given];
        const CalendarDate fields = FamilyCalendar::toCalendar(calendar, date);
        const auto digits = [&lang](int n) {
            return LocalNum::convertEntoFaAr(QString::number(n), lang);
        };
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->kindBox());
        pick(kind);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->calendarBox());
        pick(given);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->dayField());
        retype(digits(fields.day));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->monthBox());
        pick(fields.month - 1);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->yearField());
        retype(digits(fields.year));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->keepBox());
        pick(keep);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->saveButton());
        key(Qt::Key_Return);

        QList<FamilyDate> dates = stored();
        QCOMPARE(dates.size(), 1);
        const FamilyDate added = dates.first();
        QCOMPARE(added.name, name);
        QCOMPARE(added.kind, kAllFamilyKinds[kind]);
        QCOMPARE(added.given, calendar);
        QCOMPARE(added.date, date);
        QCOMPARE(added.keep,
                 (std::array{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg}[keep]));
        QVERIFY(!page->form()->isVisible());
        QCOMPARE(page->list()->count(), 1);
        const QString line = page->list()->item(0)->text();
        QVERIFY2(line.contains(name) && line.contains(FamilyTexts::kindName(added.kind, lang)),
                 qPrintable(line));
        // What the month tables of the next home screen read.
        QCOMPARE(s.state.familyDates, dates);

        // Enter on the line edits it; the name is selected, so typing replaces it.
        QCOMPARE(QApplication::focusWidget(), page->list());
        key(Qt::Key_Return);
        QVERIFY(page->form()->isVisible());
        QCOMPARE(QApplication::focusWidget(), page->nameField());
        typeText(page->nameField(), edited);
        key(Qt::Key_Return);
        dates = stored();
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.first().id, added.id);
        QCOMPARE(dates.first().name, edited);
        QCOMPARE(dates.first().date, date);

        // Delete removes it at once, and says so; Ctrl+Z puts it back as it was.
        QCOMPARE(QApplication::focusWidget(), page->list());
        key(Qt::Key_Delete);
        QVERIFY(stored().isEmpty());
        QVERIFY(s.state.familyDates.isEmpty());
        QVERIFY(page->messageLabel()->isVisible());
        QVERIFY(page->messageLabel()->text().contains(edited));
        QVERIFY(page->undoButton()->isEnabled());
        key(Qt::Key_Z, Qt::ControlModifier);
        dates = stored();
        QCOMPARE(dates.size(), 1);
        QVERIFY(
            dates.first().sameAs(FamilyDate{0, edited, added.kind, date, added.given, added.keep}));
        QVERIFY(!page->undoButton()->isEnabled());

        // Escape leaves for the month view.
        key(Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget()));
    }

    void refusedInput_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: the date's message, whatever its words
        const QString en = LangCode::enUS;
        const QString fa = LangCode::faIR;
        const QString name = QStringLiteral("Reza");
        QTest::newRow("an empty name")
            << en << QString() << 2 << "1" << 1 << "2000" << FamilyDatesTexts::nameEmpty().enUS;
        QTest::newRow("blanks for a name") << fa << QStringLiteral("   ") << 2 << "1" << 1 << "2000"
                                           << FamilyDatesTexts::nameEmpty().faIR;
        QTest::newRow("a name of 201 characters")
            << en << QString(201, u'x') << 2 << "1" << 1 << "2000"
            << FamilyDatesTexts::nameTooLong().enUS.arg(200);
        QTest::newRow("a tab in the name") << en << QStringLiteral("Re\tza") << 2 << "1" << 1
                                           << "2000" << FamilyDatesTexts::nameControl().enUS;
        QTest::newRow("31 in an Orvel month") << en << name << 0 << "31" << 1 << "1400"
                                              << "";
        QTest::newRow("a sixth Panja day") << en << name << 0 << "6" << 13 << "1400"
                                           << "";
        QTest::newRow("30 Esfand of a common year, Farsi digits")
            << fa << name << 1 << "۳۰" << 12 << "۱۴۰۲"
            << "";
        QTest::newRow("29 February 2023") << en << name << 2 << "29" << 2 << "2023"
                                          << "";
        QTest::newRow("a day that is no number") << en << name << 2 << "x" << 1 << "2000"
                                                 << "";
        QTest::newRow("a year past the tables") << en << name << 2 << "1" << 1 << "9999"
                                                << "";
    }

    void refusedInput()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        QFETCH(int, given);
        QFETCH(QString, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, message);
        SubScreen s(lang);
        FamilyDatesPage* page = open(s);
        QVERIFY(page);
        page->openNewForm();
        page->nameField()->setText(name);
        page->calendarBox()->setCurrentIndex(given);
        Q_EMIT page->calendarBox()->activated(given);
        page->dayField()->setText(day);
        page->monthBox()->setCurrentIndex(month - 1);
        page->yearField()->setText(year);
        page->nameField()->setFocus();
        key(Qt::Key_Return);

        // Said under the form, which stays open with what was typed; nothing is stored.
        QVERIFY(page->form()->isVisible());
        QVERIFY(page->formMessage()->isVisible());
        if (message.isEmpty())
            QVERIFY(!page->formMessage()->text().isEmpty());
        else
            QCOMPARE(page->formMessage()->text(), message);
        QCOMPARE(page->nameField()->text(), name);
        QVERIFY(stored().isEmpty());
        QCOMPARE(page->list()->count(), 0);
        // Escape closes the form first, and the screen stays.
        key(Qt::Key_Escape);
        QVERIFY(!page->form()->isVisible());
        QCOMPARE(s.window->pages()->currentWidget(), page);
    }

    void damagedStoreIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not SQLite") << QByteArray("birthdays: Reza 1990-01-01\n");
        // A database header whose pages are garbage.
        QTest::newRow("damaged SQLite")
            << (QByteArray("SQLite format 3", 16) + QByteArray(4080, '\xa5'));
    }

    void damagedStoreIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        const QString path = FamilyStore::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        SubScreen s(LangCode::faIR);
        s.window->loadFamilyDates();
        QVERIFY(s.state.familyDates.isEmpty());
        FamilyDatesPage* page = open(s);
        QVERIFY(page);
        // The message names the file, in the window's language; nothing can be added.
        QVERIFY(page->messageLabel()->isVisible());
        QVERIFY(page->messageLabel()->text().contains(path));
        QVERIFY(page->messageLabel()->text().startsWith(
            FamilyDatesTexts::storeRefused().faIR.section(u'%', 0, 0)));
        QVERIFY(!page->addButton()->isEnabled());
        key(Qt::Key_Insert);
        QVERIFY(!page->form()->isVisible());

        // The rest works: back to the month view, whose day list and tables go on without.
        key(Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    void listSortedByNextAnniversary()
    {
        // Stored out of order, by orvelcal say; the screen lists the nearest first, with the
        // days to go from the fixed clock, 16 July 2024.
        {
            FamilyStore store(FamilyStore::defaultPath(), FamilyStore::Mode::ReadWrite);
            QVERIFY(store.isOpen());
            for (const auto& [name, day] :
                 {std::pair{QStringLiteral("Far"), QDate(2000, 7, 15)},
                  std::pair{QStringLiteral("Today"), QDate(2001, 7, 16)},
                  std::pair{QStringLiteral("Tomorrow"), QDate(1999, 7, 17)}})
                QVERIFY(store.add(
                    {0, name, FamilyKind::Birth, day, CalendarId::Greg, CalendarId::Greg}));
        }
        SubScreen s(LangCode::enUS);
        FamilyDatesPage* page = open(s);
        QVERIFY(page);
        const QList<FamilyRow>& rows = page->state().rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).date.name, QStringLiteral("Today"));
        QCOMPARE(rows.at(0).daysToGo, QStringLiteral("Today"));
        QCOMPARE(rows.at(0).anniversary, FamilyTexts::anniversary(23, FamilyKind::Birth, u"en_US"));
        QCOMPARE(rows.at(1).daysToGo, QStringLiteral("Tomorrow"));
        QCOMPARE(rows.at(2).date.name, QStringLiteral("Far"));
        QCOMPARE(rows.at(2).daysToGo, QStringLiteral("In 364 days"));
        // The date in the shown calendar, and all of it told to a screen reader.
        QCOMPARE(rows.at(2).dates, QStringList{QStringLiteral("15 July 2025")});
        QCOMPARE(page->list()->item(2)->data(Qt::AccessibleTextRole).toString(), rows.at(2).spoken);
        QVERIFY(rows.at(2).spoken.contains(QStringLiteral("15 July 2025")));
    }

    void daysToGoInArabic_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("2: the dual") << 2 << QStringLiteral("بعد يومين");
        QTest::newRow("3: the plural") << 3 << QStringLiteral("بعد ٣ أيام");
        QTest::newRow("10: the plural") << 10 << QStringLiteral("بعد ١٠ أيام");
        QTest::newRow("11: the singular accusative") << 11 << QStringLiteral("بعد ١١ يومًا");
        QTest::newRow("100: the singular") << 100 << QStringLiteral("بعد ١٠٠ يوم");
        QTest::newRow("103: the plural again") << 103 << QStringLiteral("بعد ١٠٣ أيام");
        QTest::newRow("364") << 364 << QStringLiteral("بعد ٣٦٤ يومًا");
    }

    void daysToGoInArabic()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(FamilyDatesState::daysToGo(days, u"ar"), text);
    }
};

QTEST_MAIN(TestFamilyDatesPage)
#include "tst_family_dates_page.moc"
