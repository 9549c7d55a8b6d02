// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer's four screens in the real window: each opens as a new page for the current
// language, carries its window title while on top, is reached by Tab in a sensible order,
// names its controls in its language, and goes back by pushing a new root screen.
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "screens/choose_calendar_page.h"
#include "screens/help_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"
#include "sub_screen_fixture.h"

#include <QSettings>

Q_DECLARE_METATYPE(DrawerItem)

namespace {
SubScreenPage* topPage(const SubScreen& s)
{
    return qobject_cast<SubScreenPage*>(s.window->pages()->currentWidget());
}

MyHomePage* home(const SubScreen& s)
{
    auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
    return root ? root->home() : nullptr;
}
} // namespace

class TestScreenPages : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Screens Test"))); }
    void init() { QSettings().clear(); }

    // Each drawer item opens its screen in the current language, with the window's title.
    void drawerOpensScreens_data()
    {
        QTest::addColumn<DrawerItem>("item");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("title");

        const QString mul = QStringLiteral("Melvashe");
        const QString holy = QStringLiteral("Religious Occasion");
        const QString choose = QStringLiteral("Choose Calendar");
        const QString app = QStringLiteral("Orvel Calendar");
        QTest::newRow("Mulwasha en")
            << DrawerItem::Mulwasha << QStringLiteral("en_US") << mul << QStringLiteral("Melvashe");
        QTest::newRow("Mulwasha fa") << DrawerItem::Mulwasha << QStringLiteral("fa_IR") << mul
                                     << QStringLiteral(" ملواشه  ");
        QTest::newRow("holy days en") << DrawerItem::HolyDays << QStringLiteral("en_US") << holy
                                      << QStringLiteral("Religious Occasion");
        QTest::newRow("holy days ar") << DrawerItem::HolyDays << QStringLiteral("ar") << holy
                                      << QStringLiteral("للمناسبات دینیه");
        QTest::newRow("calendar en") << DrawerItem::ChooseCalendar << QStringLiteral("en_US")
                                     << choose << QStringLiteral("Calendar Selection");
        QTest::newRow("calendar fa") << DrawerItem::ChooseCalendar << QStringLiteral("fa_IR")
                                     << choose << QStringLiteral("انتخاب تقویم");
        QTest::newRow("calendar ar") << DrawerItem::ChooseCalendar << QStringLiteral("ar") << choose
                                     << QStringLiteral("اختيار التقويم");
        QTest::newRow("help ar") << DrawerItem::Help << QStringLiteral("ar") << app
                                 << QStringLiteral(" مساعدة  ");
    }
    void drawerOpensScreens()
    {
        QFETCH(DrawerItem, item);
        QFETCH(QString, lang);
        QFETCH(QString, windowTitle);
        QFETCH(QString, title);
        SubScreen s(lang);
        MyHomePage* h = home(s);
        QVERIFY(h);
        h->drawer()->open();
        QTest::mouseClick(h->drawer()->entry(item), Qt::LeftButton);
        SubScreenPage* page = topPage(s);
        QVERIFY(page);
        QCOMPARE(page->lang(), lang);
        QCOMPARE(s.window->windowTitle(), windowTitle);
        QCOMPARE(page->titleBar()->title(), title);
        QCOMPARE(s.window->pages()->count(), 2);
    }

    // A focused drawer entry opens with Space, Return or Enter (only Space did).
    void drawerEntryOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void drawerEntryOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        SubScreen s(QStringLiteral("en_US"));
        MyHomePage* h = home(s);
        h->drawer()->open();
        DrawerEntry* entry = h->drawer()->entry(DrawerItem::HolyDays);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Space clicks on release after a short animation; the others at once.
        QTRY_VERIFY(qobject_cast<HolyDaysPage*>(s.window->pages()->currentWidget()));
    }

    // The three ways back: the arrow, the button at the bottom, Alt+Left. Each pushes a new
    // home screen and the window takes the application's title again; the screen and the root
    // below it can no longer be reached and are released (they stayed for the whole session).
    void wayBack_data()
    {
        QTest::addColumn<DrawerItem>("item");
        QTest::addColumn<int>("way"); // 0 arrow, 1 bottom button, 2 Alt+Left
        for (const auto& [item, name] :
             {std::pair{DrawerItem::Mulwasha, "Mulwasha"}, std::pair{DrawerItem::HolyDays, "holy"},
              std::pair{DrawerItem::ChooseCalendar, "calendar"},
              std::pair{DrawerItem::Help, "help"}}) {
            for (int way = 0; way < 3; ++way)
                QTest::addRow("%s %d", name, way) << item << way;
        }
    }
    void wayBack()
    {
        QFETCH(DrawerItem, item);
        QFETCH(int, way);
        SubScreen s(QStringLiteral("en_US"));
        QVERIFY(s.window->openScreen(item));
        QPointer<SubScreenPage> page = topPage(s);
        QVERIFY(page);
        QAbstractButton* bottom = nullptr;
        if (auto* p = qobject_cast<HolyDaysPage*>(page))
            bottom = p->backButton();
        else if (auto* p = qobject_cast<MulwashaPage*>(page))
            bottom = p->backButton();
        else if (auto* p = qobject_cast<ChooseCalendarPage*>(page))
            bottom = p->okButton();
        else if (auto* p = qobject_cast<HelpPage*>(page))
            bottom = p->backButton();
        QVERIFY(bottom);

        if (way == 0) {
            QTest::mouseClick(page->titleBar()->backButton(), Qt::LeftButton);
        } else if (way == 1) {
            QTest::mouseClick(bottom, Qt::LeftButton);
        } else {
            bottom->setFocus();
            QTest::keyClick(bottom, Qt::Key_Left, Qt::AltModifier);
        }
        QCOMPARE(s.window->pages()->count(), 1);
        QVERIFY(home(s));
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Orvel Calendar"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
    }

    // Tab goes through the controls from top to bottom. A pair of radios is one stop (the
    // chosen one), as everywhere: the arrow keys move between them.
    void tabOrder_data()
    {
        QTest::addColumn<DrawerItem>("item");
        QTest::newRow("holy days") << DrawerItem::HolyDays;
        QTest::newRow("Mulwasha") << DrawerItem::Mulwasha;
        QTest::newRow("calendar") << DrawerItem::ChooseCalendar;
        QTest::newRow("help") << DrawerItem::Help;
    }
    void tabOrder()
    {
        QFETCH(DrawerItem, item);
        SubScreen s(QStringLiteral("en_US"));
        QVERIFY(s.window->openScreen(item));
        SubScreenPage* page = topPage(s);
        QList<QWidget*> expected{page->titleBar()->backButton()};
        if (auto* p = qobject_cast<HolyDaysPage*>(page)) {
            expected << p->yearField()->edit() << p->gregorianChoice()->button()
                     << p->occasionDrop() << p->backButton();
        } else if (auto* p = qobject_cast<MulwashaPage*>(page)) {
            expected << p->femaleChoice()->button() << p->motherDrop()
                     << p->helpButton(InLineHelp::mother) << p->monthDrop()
                     << p->helpButton(InLineHelp::month) << p->atAfterDrop() << p->hourDrop()
                     << p->helpButton(InLineHelp::time) << p->findButton() << p->yearField()->edit()
                     << p->monthField()->edit() << p->dayField()->edit()
                     << p->gregorianChoice()->button() << p->convertButton() << p->backButton();
        } else if (auto* p = qobject_cast<ChooseCalendarPage*>(page)) {
            expected << p->drop(0) << p->drop(1) << p->drop(2) << p->adjustmentDrop()
                     << p->layoutDrop() << p->okButton();
        } else if (auto* p = qobject_cast<HelpPage*>(page)) {
            expected << p->pictures() << p->backButton();
        }
        page->titleBar()->backButton()->setFocus();
        QCOMPARE(QApplication::focusWidget(), expected.first());
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected.at(i));
        }
    }

    // The arrow keys move between the two calendar radios and pick the one they reach.
    void arrowsPickRadios()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        page->gregorianChoice()->button()->setFocus();
        QTest::keyClick(page->gregorianChoice()->button(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), page->solarChoice()->button());
        QCOMPARE(page->state().calendar, SingingYear::sol);
        QTest::keyClick(page->solarChoice()->button(), Qt::Key_Left);
        QCOMPARE(page->state().calendar, SingingYear::geo);
    }

    // Fields, radios and drop-downs carry names in the screen's language; an error under a
    // field is text a screen reader can read.
    void accessibleNames()
    {
        SubScreen s(QStringLiteral("fa_IR"));
        auto* holy = s.open<HolyDaysPage>(DrawerItem::HolyDays);
        QCOMPARE(holy->yearField()->edit()->accessibleName(), QStringLiteral("سال"));
        QCOMPARE(holy->gregorianChoice()->button()->accessibleName(),
                 QStringLiteral("تاریخ میلادی"));
        QCOMPARE(holy->occasionDrop()->accessibleName(),
                 QStringLiteral("یک مناسبت دینی انتخاب کنید"));
        QCOMPARE(holy->titleBar()->backButton()->accessibleName(),
                 QStringLiteral("بازگشت به تقویم"));
        holy->solarChoice()->button()->click();
        QCOMPARE(holy->yearField()->errorLabel()->accessibleName(), QStringLiteral("1300-1500"));
        QCOMPARE(holy->yearField()->edit()->accessibleDescription(), QStringLiteral("1300-1500"));

        SubScreen a(QStringLiteral("ar"));
        auto* mul = a.open<MulwashaPage>(DrawerItem::Mulwasha);
        QCOMPARE(mul->motherDrop()->accessibleName(), QStringLiteral("ملواشة الام"));
        QCOMPARE(mul->yearField()->edit()->accessibleName(), QStringLiteral("عام"));
        QCOMPARE(mul->maleChoice()->button()->accessibleName(), QStringLiteral("الذکر"));
        auto* choose = a.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QCOMPARE(choose->drop(1)->accessibleName(), QStringLiteral("العرض الثاني"));
    }
};

QTEST_MAIN(TestScreenPages)
#include "tst_screen_pages.moc"
