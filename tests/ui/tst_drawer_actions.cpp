// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer as one table: every row of the application's table is an entry in its place with
// its label, reached from the keyboard and by its key, doing what its kind says; and a row
// appended to the table is an entry like the others without any other change, at a window too
// low for every entry at its usual size too.
#include "home/drawer_action.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/sub_screen_page.h"
#include "settings/user_set.h"
#include "text/orvel_equivalent.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(DrawerItem)

namespace {
struct Window
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    explicit Window(const QString& lang, QSize size = QSize(1100, 900))
        : state(QDateTime(QDate(2024, 7, 16), QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        state.calenderKind.display = QList<CalendarId>{CalendarId::Greg};
        state.clock = [] { return QDate(2024, 7, 16); };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(size);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
    }
    MyHomePage* home() const
    {
        auto* root = qobject_cast<OrvelCalendar*>(window->pages()->currentWidget());
        return root ? root->home() : nullptr;
    }
};

// The dialog open over `widget`'s window, if any.
QDialog* openDialog(QWidget* widget)
{
    for (QDialog* d : widget->window()->findChildren<QDialog*>()) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

// Opens the drawer and walks to entry `index` with Tab, as a keyboard user does; true when that
// entry then has the focus.
bool tabTo(DrawerPanel* drawer, qsizetype index)
{
    drawer->open();
    for (qsizetype i = 0; i < index; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == drawer->items().value(index);
}

// An entry a later version adds: a dialog over the home page with a key of its own. Its name is
// a value DrawerItem does not have yet, as a new row brings.
constexpr DrawerItem kAddedItem = static_cast<DrawerItem>(1000);
} // namespace

class TestDrawerActions : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Drawer Test"))); }
    void init() { QSettings().clear(); }
    void cleanup()
    {
        // A dialog left open by a failed check would take the next test's keys.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        }
    }

    // Each language's drawer holds the rows in the table's order with their labels, and the
    // four screens keep the catalog's labels (the order and texts of the drawer before it was a
    // table).
    void labelsInTableOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("catalogList");
        QTest::newRow("en") << QStringLiteral("en_US") << 0;
        QTest::newRow("fa") << QStringLiteral("fa_IR") << 1;
        QTest::newRow("ar") << QStringLiteral("ar") << 2;
    }
    void labelsInTableOrder()
    {
        QFETCH(QString, lang);
        QFETCH(int, catalogList);
        Window w(lang);
        const QList<DrawerAction>& rows = DrawerActions::table();
        const QList<DrawerEntry*> entries = w.home()->drawer()->items();
        QCOMPARE(entries.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QVERIFY2(!rows.at(i).label(lang).trimmed().isEmpty(), qPrintable(QString::number(i)));
            QCOMPARE(entries.at(i)->text(), rows.at(i).label(lang));
            QCOMPARE(w.home()->drawer()->entry(rows.at(i).id), entries.at(i));
        }
        const QStringList catalog = OrvelEqu::menuDrop(catalogList);
        const DrawerItem screens[] = {DrawerItem::Mulwasha, DrawerItem::HolyDays,
                                      DrawerItem::ChooseCalendar, DrawerItem::Help};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(entries.at(i), w.home()->drawer()->entry(screens[i]));
            QCOMPARE(entries.at(i)->text(), catalog.at(i));
        }
        // No two rows share a name or a key: a key would fire one of them only.
        QList<QKeySequence> keys;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(DrawerActions::find(rows.at(i).id), &rows.at(i));
            if (!rows.at(i).shortcut.isEmpty()) {
                QVERIFY2(!keys.contains(rows.at(i).shortcut),
                         qPrintable(rows.at(i).shortcut.toString()));
                keys.append(rows.at(i).shortcut);
            }
        }
    }

    // Every row of the application's table, reached from the keyboard (Tab to its entry, then
    // Return) and by its key when it has one, does what its kind says: a screen is pushed as a
    // page, a dialog or the reminders' dialog opens over the home screen and pushes nothing.
    void everyRowReachable_data()
    {
        QTest::addColumn<DrawerItem>("id");
        for (const DrawerAction& row : DrawerActions::table())
            QTest::newRow(qPrintable(row.label(u"en_US"))) << row.id;
    }
    void everyRowReachable()
    {
        QFETCH(DrawerItem, id);
        const DrawerAction* row = DrawerActions::find(id);
        QVERIFY(row);
        const qsizetype index = row - DrawerActions::table().constData();
        QVERIFY(index >= 0);

        const auto checkDone = [&](Window& w) {
            if (row->kind == DrawerAction::Kind::Screen) {
                QCOMPARE(w.window->pages()->count(), 2);
                auto* page = qobject_cast<SubScreenPage*>(w.window->pages()->currentWidget());
                QVERIFY(page);
                QCOMPARE(page->lang(), QStringLiteral("en_US"));
            } else {
                QCOMPARE(w.window->pages()->count(), 1);
                QTRY_VERIFY(openDialog(w.window.get()));
                QVERIFY(!w.home()->drawer()->isOpen());
                openDialog(w.window.get())->reject();
                QTRY_VERIFY(!openDialog(w.window.get()));
            }
        };
        {
            Window w(LangCode::enUS);
            QVERIFY(tabTo(w.home()->drawer(), index));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            checkDone(w);
        }
        if (!row->shortcut.isEmpty()) {
            Window w(LangCode::enUS);
            QTest::keySequence(w.home(), row->shortcut);
            checkDone(w);
        }
    }

    // A row appended to the table is an entry after the others, reached by keyboard and by its
    // key; every other entry keeps its place, label and key. At a low window every entry still
    // lies inside the panel.
    void appendedRowIsAnEntry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("tall") << QSize(1100, 900);
        QTest::newRow("low") << QSize(360, 260);
    }
    void appendedRowIsAnEntry()
    {
        QFETCH(QSize, size);
        int runs = 0;
        QList<DrawerAction> rows = DrawerActions::table();
        rows.append({kAddedItem,
                     [](QStringView lang) {
                         return lang == LangCode::enUS ? QStringLiteral("Sample")
                                                       : QStringLiteral("نمونه");
                     },
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                     DrawerAction::Kind::Dialog,
                     {},
                     [&runs](MyHomePage&) { ++runs; },
                     {}});

        AppState state(QDateTime(QDate(2024, 7, 16), QTime(10, 0)));
        state.calenderKind.display = QList<CalendarId>{CalendarId::Greg};
        state.clock = [] { return QDate(2024, 7, 16); };
        UserSetting::setLanguage(LangCode::enUS);
        MyHomePage home(state, nullptr, rows);
        home.resize(size);
        home.show();
        home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&home));

        DrawerPanel* drawer = home.drawer();
        const QList<DrawerEntry*> entries = drawer->items();
        QCOMPARE(entries.size(), DrawerActions::table().size() + 1);
        for (qsizetype i = 0; i < DrawerActions::table().size(); ++i) {
            QCOMPARE(entries.at(i)->text(), DrawerActions::table().at(i).label(u"en_US"));
            QCOMPARE(drawer->entry(DrawerActions::table().at(i).id), entries.at(i));
        }
        QCOMPARE(entries.last()->text(), QStringLiteral("Sample"));
        QCOMPARE(drawer->entry(kAddedItem), entries.last());

        // Its key, from the page.
        QTest::keySequence(&home, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
        QCOMPARE(runs, 1);
        // The keyboard: Tab through every entry to the new one, then Return; the drawer closes.
        QVERIFY(tabTo(drawer, entries.size() - 1));
        for (DrawerEntry* entry : entries) {
            QVERIFY(entry->isVisible());
            QVERIFY2(drawer->rect().contains(entry->geometry()),
                     qPrintable(entry->text() + QStringLiteral(" lies outside the panel")));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(runs, 2);
        QVERIFY(!drawer->isOpen());
        // A key of the table before it still works beside the new one.
        QTest::keySequence(&home, QKeySequence(Qt::CTRL | Qt::Key_G));
        QTRY_VERIFY(openDialog(&home));
        openDialog(&home)->reject();
        QCOMPARE(runs, 2);
    }
};

QTEST_MAIN(TestDrawerActions)
#include "tst_drawer_actions.moc"
