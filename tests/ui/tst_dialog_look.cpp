// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog over the window takes the window's look: its text size at the window's width (no
// toolkit default anywhere in it), the pages' light palette even when the desktop's is dark, and
// a width that shows its title, in the three languages.
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "screens/sub_screen_metrics.h"
#include "sub_screen_fixture.h"
#include "widgets/dialog_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {
MyHomePage* home(const SubScreen& s)
{
    auto* root = qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget());
    return root ? root->home() : nullptr;
}

QDialog* openDialog(SubScreen& s, const QString& which)
{
    MyHomePage* h = home(s);
    if (!h)
        return nullptr;
    const QHash<QString, DrawerItem> items{{QStringLiteral("go to"), DrawerItem::GoToDate},
                                           {QStringLiteral("find"), DrawerItem::FindFeast},
                                           {QStringLiteral("save year"), DrawerItem::SaveYear},
                                           {QStringLiteral("print"), DrawerItem::Print},
                                           {QStringLiteral("reminders"), DrawerItem::Reminders},
                                           {QStringLiteral("about"), DrawerItem::About}};
    h->drawer()->open();
    QTest::mouseClick(h->drawer()->entry(items.value(which)), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QDialog* dialog : s.window->findChildren<QDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A desktop's dark theme, as the platform would hand it to the application.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    return dark;
}
} // namespace

class TestDialogLook : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Dialog Look Test"))); }
    void init()
    {
        QSettings().clear();
        QApplication::setPalette(darkPalette());
    }

    void windowLook_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        const QStringList dialogs{u"go to"_s, u"find"_s,      u"save year"_s,
                                  u"print"_s, u"reminders"_s, u"about"_s};
        const QStringList langs{u"en_US"_s, u"fa_IR"_s, u"ar"_s};
        int n = 0;
        for (const QString& which : dialogs) {
            for (int width : {360, 1100}) {
                // Each dialog in a different language at each width, all three over the list.
                const QString& lang = langs.at(n++ % 3);
                QTest::addRow("%s, %s, %d", qPrintable(which), qPrintable(lang), width)
                    << which << lang << width;
            }
        }
    }
    void windowLook()
    {
        QFETCH(QString, which);
        QFETCH(QString, lang);
        QFETCH(int, width);
        SubScreen s(lang, width);
        QDialog* dialog = openDialog(s, which);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int size = qRound(DialogSize(width).textSize);

        QCOMPARE(dialog->font().pixelSize(), size);
        // No part of it at the toolkit's default: the standard controls at the dialog's size
        // exactly, the painted texts at a pixel size of their own.
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            QVERIFY2(child->font().pixelSize() > 0, child->metaObject()->className());
            if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractButton*>(child))
                QVERIFY2(child->font().pixelSize() >= size, child->metaObject()->className());
        }

        // The pages' light palette under the dark desktop theme.
        const QPalette pal = dialog->palette();
        QCOMPARE(pal.color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(pal.color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(pal.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(pal.color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(pal.color(QPalette::Button), QColor::fromRgba(MyColor::header2));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::white));

        // Wide enough for its title beside the title bar's buttons.
        QVERIFY(!dialog->windowTitle().isEmpty());
        const int title = QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle());
        QVERIFY2(dialog->width() >= title + DialogSize(width).titleRoom,
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(dialog->windowTitle())
                                .arg(dialog->width())
                                .arg(title)));
        dialog->close();
    }
};

QTEST_MAIN(TestDialogLook)
#include "tst_dialog_look.moc"
