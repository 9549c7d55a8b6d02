// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen: the language's three pictures in order, the zoom and its bounds, its texts
// and sizes, and the way back that leaves it below.
#include "isolated_settings.h"
#include "screens/help_page.h"
#include "sub_screen_fixture.h"

#include <QSettings>
#include <QWheelEvent>

namespace {
void ctrlWheel(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}
} // namespace

class TestHelpPage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Help Test"))); }
    void init() { QSettings().clear(); }

    // The three pictures of the language, in order, shipped inside the program.
    void picturesInOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("back");
        QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("En")
                                 << QStringLiteral("Help") << QStringLiteral("<< Back to Calendar");
        QTest::newRow("Farsi") << QStringLiteral("fa_IR") << QStringLiteral("Fa")
                               << QStringLiteral(" راهنما  ")
                               << QStringLiteral("<< بازگشت به تقویم");
        QTest::newRow("Arabic") << QStringLiteral("ar") << QStringLiteral("Ar")
                                << QStringLiteral(" مساعدة  ")
                                << QStringLiteral("<< العودة إلى التقويم");
    }
    void picturesInOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, tag);
        QFETCH(QString, title);
        QFETCH(QString, back);
        SubScreen s(lang);
        auto* page = s.open<HelpPage>(DrawerItem::Help);
        QVERIFY(page);
        const QStringList expected{QStringLiteral(":/images/help") + tag + QStringLiteral("13.png"),
                                   QStringLiteral(":/images/help") + tag + QStringLiteral("23.png"),
                                   QStringLiteral(":/images/help") + tag +
                                       QStringLiteral("33.png")};
        QCOMPARE(HelpPage::picturePaths(lang), expected);
        QCOMPARE(page->shownPaths(), expected);
        QCOMPARE(page->pictures()->imageCount(), 3);
        QCOMPARE(page->titleBar()->title(), title);
        QCOMPARE(page->backButton()->text(), back);
        // The help screen has no frame of its own: the window keeps the application's title.
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Orvel Calendar"));
    }

    // Ctrl and the wheel (or Ctrl with + and -) zoom between the normal size and twice it; the
    // plain wheel scrolls the page instead.
    void zoomBounds()
    {
        SubScreen s(QStringLiteral("en_US"), 360);
        auto* page = s.open<HelpPage>(DrawerItem::Help);
        ZoomView* view = page->pictures();
        QCOMPARE(view->zoom(), 1.0);
        ctrlWheel(view, 2, Qt::NoModifier);
        QCOMPARE(view->zoom(), 1.0);
        ctrlWheel(view, 1);
        QVERIFY(view->zoom() > 1.0 && view->zoom() < 2.0);
        ctrlWheel(view, 30);
        QCOMPARE(view->zoom(), ZoomView::maxZoom);
        ctrlWheel(view, -30);
        QCOMPARE(view->zoom(), ZoomView::minZoom);
        QCOMPARE(view->offset(), QPointF());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(view->zoom() > 1.0);
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view->zoom(), 1.0);
    }

    // A zoom keeps the point under the pointer in place, and the pictures never move more than
    // the boundary margin beyond the view's edges.
    void zoomKeepsFocusWithinMargin()
    {
        SubScreen s(QStringLiteral("en_US"), 360);
        auto* page = s.open<HelpPage>(DrawerItem::Help);
        ZoomView* view = page->pictures();
        const QPointF focus(100, 200);
        view->zoomBy(1.5, focus);
        // The content point under the focus: (focus - offset) / zoom, the same before and after.
        QCOMPARE((focus - view->offset()) / view->zoom(), focus);
        view->zoomBy(2, QPointF(0, 0)); // the corner: would move the pictures right and down
        QCOMPARE(view->zoom(), 2.0);
        QVERIFY(view->offset().x() <= ZoomView::boundaryMargin);
        QVERIFY(view->offset().y() <= ZoomView::boundaryMargin);
        view->zoomBy(2, QPointF(view->width(), view->height()));
        QVERIFY(view->offset().x() >= -(view->width() * 1.0) - ZoomView::boundaryMargin);
        QVERIFY(view->offset().y() >= -(view->height() * 1.0) - ZoomView::boundaryMargin);
    }

    // Pictures are decoded when painted and dropped once the page is left, at once, before the
    // page itself is released.
    void picturesDroppedWhenLeft()
    {
        SubScreen s(QStringLiteral("en_US"), 360);
        QPointer<HelpPage> page = s.open<HelpPage>(DrawerItem::Help);
        ZoomView* view = page->pictures();
        QTRY_VERIFY(view->decodedCount() > 0);
        QVERIFY(view->decodedCount() < 3); // the third is far below the fold
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QCOMPARE(s.window->pages()->indexOf(page), -1);
        QCOMPARE(view->decodedCount(), 0);
        QCOMPARE(view->imageCount(), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
    }

    // The window's keys in the language, the key at the reading start of its row; Escape leaves
    // the screen.
    void keysAndEscape_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("yearGlance");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("Year at a glance");
        QTest::newRow("fa") << QStringLiteral("fa_IR") << QStringLiteral("سال در یک نگاه");
        QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("السنة في لمحة");
    }
    void keysAndEscape()
    {
        QFETCH(QString, lang);
        QFETCH(QString, yearGlance);
        SubScreen s(lang, 1100);
        auto* page = s.open<HelpPage>(DrawerItem::Help);
        QVERIFY(page);
        const QList<TextLabel*> labels = page->keyLabels();
        QStringList keys;
        for (int i = 0; i + 1 < labels.size(); i += 2) {
            keys.append(labels.at(i)->text());
            QVERIFY(!labels.at(i + 1)->text().isEmpty());
            const bool keyFirst = labels.at(i)->x() < labels.at(i + 1)->x();
            QCOMPARE(keyFirst, lang == QLatin1String("en_US"));
        }
        for (const char* key : {"Ctrl+G", "Ctrl+F", "Ctrl+P", "Ctrl+Y", "F1", "F5", "Ctrl+Q",
                                "Page Up / Page Down", "Home", "Shift+F10", "Esc"})
            QVERIFY2(keys.contains(QLatin1String(key)), key);
        QCOMPARE(labels.at(2 * keys.indexOf(QStringLiteral("Ctrl+Y")) + 1)->text(), yearGlance);

        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(qobject_cast<OrvelCalendar*>(s.window->pages()->currentWidget()));
    }

    // Title and caption sizes: 18 and 20 up to 700 wide, 36 and 30 above.
    void sizesByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("caption");
        QTest::newRow("700") << 700 << 18 << 20;
        QTest::newRow("701") << 701 << 36 << 30;
    }
    void sizesByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, title);
        QFETCH(int, caption);
        SubScreen s(QStringLiteral("fa_IR"), width);
        auto* page = s.open<HelpPage>(DrawerItem::Help);
        const auto* titleLabel = page->titleBar()->findChild<TextLabel*>();
        QCOMPARE(titleLabel->font().pixelSize(), title);
        QCOMPARE(page->backButton()->font().pixelSize(), caption);
    }
};

QTEST_MAIN(TestHelpPage)
#include "tst_help_page.moc"
