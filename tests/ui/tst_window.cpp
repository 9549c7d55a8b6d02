// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own parts, as a user meets them: the About dialog from the drawer, Ctrl+Q and
// F1, and the size and place remembered from one close to the next start (and a damaged
// memory ignored, the two settings left as they were).
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_version.h"
#include "screens/help_page.h"
#include "screens/mulwasha_page.h"
#include "sub_screen_fixture.h"
#include "text/about_text.h"
#include "text/local_number.h"

#include <QSettings>

namespace {
MyHomePage* home(const SubScreen& s)
{
    auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
    return root ? root->home() : nullptr;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A window as the application opens it at start: the stored settings, the stored geometry.
std::unique_ptr<OrvelCalendarWindow> startWindow(AppState& state)
{
    auto window = std::make_unique<OrvelCalendarWindow>(state);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}
} // namespace

class TestWindow : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Window Test"))); }
    void init() { QSettings().clear(); }

    // The drawer's last entry opens the About dialog over the home screen, in the language:
    // name, version in the language's digits, the calendars, the licence.
    void aboutFromTheDrawer_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("calendars");
        QTest::addColumn<QString>("licence");
        QTest::newRow("en narrow") << QStringLiteral("en_US") << 360 << QStringLiteral("Gregorian")
                                   << QStringLiteral("GPL-3.0-or-later");
        QTest::newRow("fa wide") << QStringLiteral("fa_IR") << 1100 << QStringLiteral("میلادی")
                                 << QStringLiteral("مجوز عمومی گنو، نسخه ۳ یا بالاتر");
        QTest::newRow("ar narrow") << QStringLiteral("ar") << 360 << QStringLiteral("الميلادي")
                                   << QStringLiteral("رخصة جنو العمومية العامة، الإصدار ٣ أو أحدث");
    }
    void aboutFromTheDrawer()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(QString, calendars);
        QFETCH(QString, licence);
        SubScreen s(lang, width);
        MyHomePage* h = home(s);
        QVERIFY(h);
        h->drawer()->open();
        DrawerEntry* entry = h->drawer()->entry(DrawerItem::About);
        QCOMPARE(entry->accessibleName(), AboutText::menuFor(lang).value());
        QTest::mouseClick(entry, Qt::LeftButton);

        MessageDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), AboutText::forCode(lang, {}).value().title);
        const QString text = dialog->text();
        QVERIFY2(text.contains(LocalNum::convertEntoFaAr(QStringLiteral(ORVEL_VERSION), lang)),
                 qPrintable(text));
        QVERIFY(text.contains(licence));
        QVERIFY(text.contains(calendars));
        // A dialog, not a page: the home screen stays on top below it, and OK closes it.
        QCOMPARE(s.window->pages()->count(), 1);
        QVERIFY(dialog->width() <= s.window->width());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.dialog());
    }

    // Ctrl+Q closes the window from the home screen and from a screen of the drawer with a
    // text field in focus; the application then ends as its last window closed.
    void ctrlQQuits_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("home screen") << false;
        QTest::newRow("Mulwasha screen") << true;
    }
    void ctrlQQuits()
    {
        QFETCH(bool, onScreen);
        SubScreen s(QStringLiteral("en_US"));
        QVERIFY(activate(s.window.get()));
        QWidget* target = s.window.get();
        if (onScreen) {
            auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
            QVERIFY(page);
            page->yearField()->edit()->setFocus();
            target = page->yearField()->edit();
        }
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!s.window->isVisible());
    }

    // F1 opens help from the home screen and from another screen; on help it adds nothing.
    void f1OpensHelp()
    {
        SubScreen s(QStringLiteral("fa_IR"));
        QVERIFY(activate(s.window.get()));
        QTest::keyClick(s.window.get(), Qt::Key_F1);
        QVERIFY(qobject_cast<HelpPage*>(s.window->pages()->currentWidget()));
        QCOMPARE(s.window->pages()->count(), 2);
        QTest::keyClick(s.window.get(), Qt::Key_F1);
        QCOMPARE(s.window->pages()->count(), 2);

        QVERIFY(s.window->openScreen(DrawerItem::HolyDays));
        QTest::keyClick(s.window.get(), Qt::Key_F1);
        QVERIFY(qobject_cast<HelpPage*>(s.window->pages()->currentWidget()));
        QCOMPARE(s.window->pages()->count(), 4);
    }

    // A window closed at some size and place opens at the same on the next start; the two
    // settings keep their values.
    void geometryRestoredOnTheNextStart()
    {
        UserSetting::setLanguage(QStringLiteral("ar"));
        UserSetting::setCalendar({CalendarId::Shamsi, CalendarId::Orvel});
        const QSettings before;
        const QVariant greg = before.value(UserSetting::_kCalendarChoose);
        const QRect place(40, 30, 520, 430);
        {
            AppState state;
            auto window = startWindow(state);
            window->setGeometry(place);
            QTRY_COMPARE(window->geometry(), place);
            window->close();
        }
        QVERIFY(UserSetting::storedWindowGeometry(QSettings()));
        AppState state;
        auto window = startWindow(state);
        QCOMPARE(window->geometry(), place);
        const QSettings after;
        QCOMPARE(after.value(UserSetting::_kCalendarChoose), greg);
        QCOMPARE(after.value(UserSetting::_kLanguageCode), QVariant(QStringLiteral("ar")));
        QCOMPARE(after.allKeys().size(), 3);
    }

    // A damaged memory of the window is ignored: the window opens at its default size, and the
    // next close replaces the memory with a good one.
    void damagedGeometryIgnored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QByteArray good;
        {
            AppState state;
            auto window = startWindow(state);
            window->setGeometry(40, 30, 520, 430);
            good = window->saveGeometry();
        }
        QTest::newRow("text") << QVariant(QStringLiteral("520x430+40+30"));
        QTest::newRow("number") << QVariant(520);
        QTest::newRow("wrong magic") << QVariant(QByteArray(good).replace(0, 4, "\0\0\0\0"));
        QTest::newRow("cut short") << QVariant(good.left(good.size() / 2));
        QTest::newRow("only the magic") << QVariant(good.left(4));
        QTest::newRow("noise") << QVariant(QByteArray(64, '\xff'));
    }
    void damagedGeometryIgnored()
    {
        QFETCH(QVariant, stored);
        QSize defaultSize;
        {
            AppState state;
            defaultSize = startWindow(state)->size();
        }
        QSettings().setValue(UserSetting::_kWindowGeometry, stored);
        UserSetting::setLanguage(QStringLiteral("fa_IR"));
        AppState state;
        auto window = startWindow(state);
        QCOMPARE(window->size(), defaultSize);
        window->resize(500, 400);
        window->close();
        const QSettings after;
        QVERIFY(UserSetting::storedWindowGeometry(after));
        QCOMPARE(after.value(UserSetting::_kLanguageCode), QVariant(QStringLiteral("fa_IR")));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
