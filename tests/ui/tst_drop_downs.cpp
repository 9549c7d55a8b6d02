// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down lists of the screens the drawer opens, read back from what they draw: an open
// list stands under its box and aligns its items as the box does, right in Farsi and Arabic.
#include "isolated_settings.h"
#include "screens/choose_calendar_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"
#include "sub_screen_fixture.h"

#include <QScreen>
#include <QSettings>

namespace {
// The columns of `image` (a grab of a list's viewport) that hold ink inside `row`: dark
// pixels of black text on the list's light background.
std::pair<int, int> inkColumns(const QImage& image, const QRect& row)
{
    int left = -1;
    int right = -1;
    const qreal dpr = image.devicePixelRatio();
    for (int x = int(row.left() * dpr); x <= int(row.right() * dpr); ++x) {
        for (int y = int(row.top() * dpr); y <= int(row.bottom() * dpr); ++y) {
            if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 110) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return {int(left / dpr), int(right / dpr)};
}

DropDown* dropOf(SubScreen& s, const QString& screen)
{
    if (screen == u"mulwasha")
        return s.open<MulwashaPage>(DrawerItem::Mulwasha)->monthDrop();
    if (screen == u"holy")
        return s.open<HolyDaysPage>(DrawerItem::HolyDays)->occasionDrop();
    return s.open<ChooseCalendarPage>(DrawerItem::ChooseCalendar)->drop(1);
}
} // namespace

class TestDropDowns : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Drop Down Test"))); }
    void init() { QSettings().clear(); }

    void popupAlignedAsBox_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        for (const char* lang : {"en_US", "fa_IR", "ar"}) {
            for (const char* screen : {"mulwasha", "holy", "choose"}) {
                for (const int width : {360, 1100})
                    QTest::addRow("%s %s %d", lang, screen, width)
                        << QString::fromLatin1(lang) << QString::fromLatin1(screen) << width;
            }
        }
    }
    void popupAlignedAsBox()
    {
        QFETCH(QString, lang);
        QFETCH(QString, screen);
        QFETCH(int, width);
        SubScreen s(lang, width);
        DropDown* drop = dropOf(s, screen);
        QVERIFY(drop);
        drop->showPopup();
        QAbstractItemView* view = drop->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const bool fromRight = lang != u"en_US";

        // The list opens on the box's own edge, the right one in Farsi and Arabic, wherever
        // the screen has room for it there (the test screen is narrower than a wide window).
        const QRect box(drop->mapToGlobal(QPoint(0, 0)), drop->size());
        const QRect list = view->window()->geometry();
        const QRect room = drop->screen()->availableGeometry();
        if (fromRight && box.right() - list.width() >= room.left())
            QCOMPARE(list.right(), box.right());
        else if (!fromRight && box.left() + list.width() <= room.right())
            QCOMPARE(list.left(), box.left());

        // Every item's text stands at the same side of its row as the box's text.
        const QImage shot = view->viewport()->grab().toImage();
        int rows = 0;
        for (int i = 0; i < drop->count(); ++i) {
            const QRect row = view->visualRect(view->model()->index(i, 0));
            if (row.isEmpty() || !view->viewport()->rect().contains(row) ||
                i == view->currentIndex().row())
                continue;
            const QString item = drop->itemText(i);
            const auto [left, right] = inkColumns(shot, row);
            QVERIFY2(left >= 0, qPrintable(item));
            // The padding of the row, and the item's own blanks on that side (the catalog pads
            // its items), stand between the row's edge and the text.
            const QString word = item.trimmed();
            const QString padded = fromRight ? item.sliced(item.indexOf(word))
                                             : item.first(item.indexOf(word) + word.size());
            const QFontMetricsF metrics(view->font());
            const qreal blanks =
                metrics.horizontalAdvance(padded) - metrics.horizontalAdvance(word);
            const int allowed = qCeil(10 + blanks + view->font().pixelSize() * 0.3);
            const int margin = fromRight ? row.right() - right : left - row.left();
            QVERIFY2(margin <= allowed, qPrintable(item + u' ' + QString::number(margin) + u'>' +
                                                   QString::number(allowed)));
            ++rows;
        }
        QVERIFY(rows >= 2);
        drop->hidePopup();
    }
};

QTEST_MAIN(TestDropDowns)
#include "tst_drop_downs.moc"
