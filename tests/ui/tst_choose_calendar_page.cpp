// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order screen: opening and leaving it keeps the order; each pick applies to the
// running application and to the store at once; the drop-downs' items and their placement.
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "screens/choose_calendar_page.h"
#include "screens/home_texts.h"
#include "sub_screen_fixture.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {
using Ids = QList<CalendarId>;

std::optional<QStringList> stored()
{
    const QSettings store;
    return UserSetting::storedCalendar(store);
}
} // namespace

class TestChooseCalendarPage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Choose Test"))); }
    void init() { QSettings().clear(); }

    // Fixed fault: merely opening the screen used to store Gregorian alone. Now the drop-downs
    // show the stored order, and leaving with OK changes nothing.
    void openingAndLeavingKeepsOrder()
    {
        SubScreen s(QStringLiteral("en_US"), 1100, {CalendarId::Orvel, CalendarId::Shamsi});
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QVERIFY(page);
        QCOMPARE(page->drop(0)->shownText(), QStringLiteral("  Orvel"));
        QCOMPARE(page->drop(1)->shownText(), QStringLiteral("  Shamsi"));
        QCOMPARE(page->drop(2)->shownText(), QStringLiteral("  None"));
        QTest::mouseClick(page->okButton(), Qt::LeftButton);

        QCOMPARE(s.window->pages()->count(), 1);
        QCOMPARE(s.state.calenderKind.display, (Ids{CalendarId::Orvel, CalendarId::Shamsi}));
        QCOMPARE(stored(), (QStringList{QStringLiteral("orvel"), QStringLiteral("shamsi")}));
        auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
        QVERIFY(root);
        QCOMPARE(root->home()->tables().size(), 2);
        QCOMPARE(root->home()->tables().at(0)->calendar(), CalendarId::Orvel);
    }

    // Picks compose the order on top of what the drop-downs started from, apply at once and
    // are stored; the new home screen shows them.
    void picksApplyAndStore()
    {
        SubScreen s(QStringLiteral("en_US"), 1100, {CalendarId::Orvel, CalendarId::Shamsi});
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        choose(page->drop(2), 0); // third: Gregorian
        QCOMPARE(s.state.calenderKind.display,
                 (Ids{CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg}));
        QCOMPARE(stored(), (QStringList{QStringLiteral("orvel"), QStringLiteral("shamsi"),
                                        QStringLiteral("greg")}));
        choose(page->drop(1), 4); // second: none
        choose(page->drop(0), 0); // first: Gregorian, so Gregorian twice
        QCOMPARE(s.state.calenderKind.display, (Ids{CalendarId::Greg, CalendarId::Greg}));
        QCOMPARE(stored(), (QStringList{QStringLiteral("greg"), QStringLiteral("greg")}));
        QCOMPARE(page->drop(1)->shownText(), QStringLiteral("  None"));

        // Back through the arrow: the home screen shows the order now stored.
        QTest::mouseClick(page->titleBar()->backButton(), Qt::LeftButton);
        auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
        QVERIFY(root);
        QCOMPARE(root->home()->tables().size(), 2);
    }

    // An order the store cannot take applies for the run, and the window says once, in the
    // screen's language, that it will not be remembered (it said nothing).
    void unstoredOrderIsSaidOnce()
    {
        SubScreen s(QStringLiteral("fa_IR"), 1100, {CalendarId::Orvel});
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"config"_qs)); // the settings folder is a file
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
        choose(page->drop(1), 2); // second: Shamsi
        QCOMPARE(s.state.calenderKind.display, (Ids{CalendarId::Orvel, CalendarId::Shamsi}));
        QTRY_VERIFY(s.dialog());
        QCOMPARE(s.dialog()->text(), HomeLabels::forLanguage(LangCode::faIR).notRemembered);
        QTest::mouseClick(s.dialog()->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.dialog());
        choose(page->drop(2), 0); // third: Gregorian, not stored either
        QTest::qWait(50);
        QVERIFY(!s.dialog());
        QTest::mouseClick(page->okButton(), Qt::LeftButton);
        auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
        QVERIFY(root);
        QCOMPARE(root->home()->tables().size(), 3);
        qputenv("XDG_CONFIG_HOME", home);
    }

    // The first drop-down has no none item; the others end with it.
    void firstOffersNoNone()
    {
        SubScreen s(QStringLiteral("ar"));
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QCOMPARE(page->drop(0)->count(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(page->drop(0)->itemText(i) != QStringLiteral("  لا اختار  "));
        QCOMPARE(page->drop(1)->itemText(4), QStringLiteral("  لا اختار  "));
        QCOMPARE(page->drop(2)->count(), 5);
    }

    // An order with the lunar calendar shows its table; picking it from a drop-down stores it.
    void lunarCalendarInTheOrder()
    {
        SubScreen s(QStringLiteral("en_US"), 1100, {CalendarId::Hijri, CalendarId::Orvel});
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QCOMPARE(page->drop(0)->shownText(), QStringLiteral("  Hijri"));
        choose(page->drop(2), 3); // third: Hijri again
        QCOMPARE(stored(), (QStringList{QStringLiteral("hijri"), QStringLiteral("orvel"),
                                        QStringLiteral("hijri")}));
        QTest::mouseClick(page->okButton(), Qt::LeftButton);
        auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
        QVERIFY(root);
        QCOMPARE(root->home()->tables().size(), 3);
        QCOMPARE(root->home()->tables().at(0)->calendar(), CalendarId::Hijri);
        // The start-up date of the fixture lies in the lunar era: the title names a month.
        QVERIFY2(root->home()->tables().at(0)->titleText().contains(QStringLiteral("  1")),
                 qPrintable(root->home()->tables().at(0)->titleText()));
    }

    // The adjustment drop-down shows the one in use, and a pick moves the lunar table at once
    // and is stored.
    void adjustmentPickMovesAndStores()
    {
        SubScreen s(QStringLiteral("en_US"), 1100, {CalendarId::Hijri});
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        QCOMPARE(page->adjustmentDrop()->count(), 5);
        QCOMPARE(page->adjustmentDrop()->shownText(), QStringLiteral("  0"));
        const CalendarSystem& lunar = s.state.calendars.get(CalendarId::Hijri);
        const QDate day(2024, 7, 16);
        const CalendarDate before = *lunar.fromDate(day);
        choose(page->adjustmentDrop(), 4); // +2
        QCOMPARE(s.state.calendars.lunarAdjustment(), 2);
        QCOMPARE(s.state.calendars.get(CalendarId::Hijri).fromDate(day.addDays(2)), before);
        QCOMPARE(QSettings().value(QStringLiteral("hijri_adjust")).toInt(), 2);
        QCOMPARE(page->adjustmentDrop()->shownText(), QStringLiteral("  +2"));
        // The calendar order is left as it was.
        QCOMPARE(stored(), QStringList{QStringLiteral("hijri")});
    }

    // Drop-downs are indented by 20 from the side the language starts from.
    void indentByLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("English") << QStringLiteral("en_US") << false;
        QTest::newRow("Farsi") << QStringLiteral("fa_IR") << true;
        QTest::newRow("Arabic") << QStringLiteral("ar") << true;
    }
    void indentByLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, fromRight);
        SubScreen s(lang, 360);
        auto* page = s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar);
        const QRect label = page->rowLabel(0)->geometry();
        const QRect drop = page->drop(0)->geometry();
        if (fromRight) {
            QCOMPARE(label.right() - drop.right(), 20);
            QCOMPARE(drop.left(), label.left());
        } else {
            QCOMPARE(drop.left() - label.left(), 20);
            QCOMPARE(drop.right(), label.right());
        }
    }
};

QTEST_MAIN(TestChooseCalendarPage)
#include "tst_choose_calendar_page.moc"
