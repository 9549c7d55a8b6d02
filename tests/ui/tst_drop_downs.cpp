// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down lists of the screens the drawer opens, read back from what they draw: an open
// list stands under its box and aligns its items as the box does, right in Farsi and Arabic.
#include "isolated_settings.h"
#include "paint/ltr_text.h"
#include "screens/choose_calendar_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"
#include "screens/sub_screen_metrics.h"
#include "sub_screen_fixture.h"

#include <QScreen>
#include <QSettings>

#include <limits>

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

// The width of the dark ink (black text, not the grey arrow) in `image`.
int inkWidth(const QImage& image)
{
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 80) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return left < 0 ? 0 : right - left + 1;
}

// The size the drop-down's text is drawn at, read back from a grab: the pixel size at which
// the same text, drawn alone in the same font, is as wide in ink as it is in the box.
int shownTextSize(DropDown* drop, int fullSize)
{
    const QImage shot = drop->grab().toImage();
    const int shown = inkWidth(shot);
    int best = 0;
    int bestMiss = std::numeric_limits<int>::max();
    for (int size = 6; size <= fullSize; ++size) {
        QFont font = drop->font();
        font.setPixelSize(size);
        QImage reference(shot.width() * 3, shot.height() * 2, QImage::Format_ARGB32);
        reference.setDevicePixelRatio(shot.devicePixelRatio());
        reference.fill(QColor(0xEE, 0xEE, 0xEE));
        QPainter painter(&reference);
        painter.setPen(Qt::black);
        LtrText::draw(painter, QRectF(QPointF(), reference.deviceIndependentSize()),
                      drop->shownText().trimmed(), font, Qt::AlignLeft);
        painter.end();
        const int miss = qAbs(inkWidth(reference) - shown);
        if (miss < bestMiss) {
            best = size;
            bestMiss = miss;
        }
    }
    return best;
}

// The diameter of the radio's ring, read back from a grab (dark pixels on white).
int ringDiameter(QRadioButton* radio)
{
    const QImage shot = radio->grab().toImage();
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 160) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right < 0 ? 0 : qRound((right - left + 1) / shot.devicePixelRatio());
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

    // The Mulwasha screen's drop-downs and radios keep a readable size on a phone and on a
    // desktop: no picked text shrinks far below the screen's drop-down size (the "at / after"
    // and hour boxes share one, so "22:00" is not smaller than "after"), the second time line
    // stays in the drop-down column, and every radio's circle grows with its caption.
    void mulwashaSizesReadBack_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        // The smallest text size a drop-down may show: a phone's body text, a desktop's.
        QTest::addColumn<double>("readable");
        for (const char* lang : {"en_US", "fa_IR", "ar"}) {
            QTest::addRow("%s 360", lang) << QString::fromLatin1(lang) << 360 << 14.0;
            QTest::addRow("%s 1100", lang) << QString::fromLatin1(lang) << 1100 << 24.0;
        }
    }
    void mulwashaSizesReadBack()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(double, readable);
        SubScreen s(lang, width);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        // The longest mother and month names, "after" and an hour with two-digit numbers.
        choose(page->motherDrop(), 7);
        choose(page->monthDrop(), 8);
        choose(page->atAfterDrop(), 1);
        choose(page->hourDrop(), 8);
        page->findButton()->setFocus(); // a focused box has a dark frame, which is no text
        QTest::qWait(50);
        const int full = qRound(MulwashaSize(width).dropTextSize);

        QMap<DropDown*, int> shown;
        for (DropDown* drop :
             {page->motherDrop(), page->monthDrop(), page->atAfterDrop(), page->hourDrop()}) {
            shown[drop] = shownTextSize(drop, full);
            QVERIFY2(shown[drop] >= readable,
                     qPrintable(drop->shownText() + u' ' + QString::number(shown[drop])));
        }
        const int at = shown[page->atAfterDrop()];
        const int hour = shown[page->hourDrop()];
        QVERIFY2(qAbs(at - hour) <= 0.1 * qMax(at, hour),
                 qPrintable(QString::number(at) + QStringLiteral(" / ") + QString::number(hour)));

        // The second line: the drop-down column widened by 10, inside the page's margins.
        const QRect row(page->timeRow()->mapTo(page, QPoint(0, 0)), page->timeRow()->size());
        const QRect before(page->beforeCard()->mapTo(page, QPoint(0, 0)),
                           page->beforeCard()->size());
        const QRect end(page->endCard()->mapTo(page, QPoint(0, 0)), page->endCard()->size());
        QCOMPARE(before.left(), row.left());
        QVERIFY(end.right() <= row.right() + 10);
        QVERIFY(end.right() <= page->width() - 4);

        const double caption = MulwashaSize(width).rowTextSize;
        for (RadioChoice* radio : {page->femaleChoice(), page->maleChoice(),
                                   page->gregorianChoice(), page->solarChoice()}) {
            const int ring = ringDiameter(radio->button());
            QVERIFY2(ring >= 0.7 * caption && ring <= caption, qPrintable(QString::number(ring)));
        }
    }
};

QTEST_MAIN(TestDropDowns)
#include "tst_drop_downs.moc"
