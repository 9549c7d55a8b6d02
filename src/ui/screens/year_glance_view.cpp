// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_glance_view.h"

#include "paint/material_icons.h"
#include "screens/year_glance_accessible.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A month needs about 30 px a day to be read and tapped; below four such months across the view
// takes three, and so on down to one.
constexpr double kMinMonthWidth = 7 * 30 + 16;
// A day's square never grows past 44 px. Wider months only widen the margin around their
// seven-cell band. At 1400 px wide, a month is 338 wide but its band is 7 × 44 = 308, so 15 px is
// left on each side.
constexpr double kMaxCell = 44;

// The feast circle of the printed year: the religious-occasion icon's green, pale enough for
// black digits.
const QColor kFeastFill(0x55, 0x8B, 0x2F, 0x48);
const QColor kTodayRing(0x5D, 0x40, 0x37); // a dark brown beside the title bar's
} // namespace

YearGlanceView::YearGlanceView(YearGlanceState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    // Registered before the view can be asked for its accessible interface; repeat calls do
    // nothing.
    YearGlanceAccessible::installFactory();
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height follows width, so the layout gives the view room for as many rows of months as that
    // width needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The day index must exist before the first paint or query, and must be rebuilt whenever the
    // state changes.
    index();
    connect(&m_state, &ScreenState::changed, this, [this] {
        // Rebuilt first, because a new year brings new months and cells. Stale pairs would point
        // into the old ones when paint and the screen reader read them.
        index();
        updateGeometry();
        update();
        setAccessibleName(m_state.yearTitle());
    });
    setAccessibleName(m_state.yearTitle());
}

// Maps each running day index to its (month, cell) pair. If a month's first day sits at cell 2,
// cells 0 and 1 are fillers and get no index.
void YearGlanceView::index()
{
    m_days.clear();
    const QList<GlanceMonth>& months = m_state.months();
    for (int m = 0; m < months.size(); ++m) {
        for (int c = 0; c < months.at(m).cells.size(); ++c) {
            if (months.at(m).cells.at(c).isDay())
                m_days.append({m, c});
        }
    }
}

int YearGlanceView::columnsFor(double width)
{
    // kMinMonthWidth is 226. A width of 904 takes 4 columns and 700 takes 3 (3 × 226 = 678). A
    // width of 500 takes 2, and 400 falls through to 1.
    for (int columns : {4, 3, 2}) {
        if (width >= columns * kMinMonthWidth)
            return columns;
    }
    return 1;
}

// Worked for a width of 700: 3 columns, monthWidth (700 − 32) / 3 = 222.67, cell 31.81, titleRow
// 28.63, dayRow 19.09. That makes monthHeight 28.63 + 19.09 + 6 × 31.81 = 238.58.
YearGlanceView::Metrics YearGlanceView::metricsFor(double width)
{
    Metrics m;
    m.columns = columnsFor(width);
    // A single column needs no gap, so its month takes the whole width.
    m.gapX = m.columns > 1 ? 16 : 0;
    m.monthWidth = (width - (m.columns - 1) * m.gapX) / m.columns;
    m.cell = qMin(m.monthWidth / 7, kMaxCell);
    m.titleRow = qMax(24.0, m.cell * 0.9);
    m.dayRow = qMax(18.0, m.cell * 0.6);
    // Six weeks' room for every month, so that the months of a row line up.
    m.monthHeight = m.titleRow + m.dayRow + 6 * m.cell;
    m.gapY = 14;
    return m;
}

int YearGlanceView::heightForWidth(int width) const
{
    const Metrics m = metricsFor(width);
    // Rows round up: 3 columns give 4 rows, 4 give 3, 1 gives 12. At a width of 700, 4 × 238.58 +
    // 3 × 14 = 996.3, which rounds up to 997.
    const int rows = (12 + m.columns - 1) / m.columns;
    return qCeil(rows * m.monthHeight + (rows - 1) * m.gapY);
}

QSize YearGlanceView::sizeHint() const
{
    // Asks for at least the four-across width, 904, even when the view is narrower now.
    const int width = qMax(this->width(), 4 * int(kMinMonthWidth));
    return QSize(width, heightForWidth(width));
}

int YearGlanceView::weekdayColumn(int day) const
{
    // Sunday (0) goes to column 6 in right-to-left reading, and Saturday (6) to column 0.
    return m_state.readsRightToLeft() ? 6 - day : day;
}

QRectF YearGlanceView::monthRect(int month) const
{
    const Metrics m = metricsFor(width());
    int column = month % m.columns;
    // Months are mirrored too: with 3 columns, month 0 sits in the rightmost column.
    if (m_state.readsRightToLeft())
        column = m.columns - 1 - column;
    const int row = month / m.columns;
    return QRectF(column * (m.monthWidth + m.gapX), row * (m.monthHeight + m.gapY), m.monthWidth,
                  m.monthHeight);
}

int YearGlanceView::cellCount() const
{
    return int(m_days.size());
}

const GlanceCell& YearGlanceView::cellAt(int index) const
{
    // The index must be in 0 to cellCount() - 1; the other public methods check this before
    // calling.
    const QPair<int, int> at = m_days.at(index);
    return m_state.months().at(at.first).cells.at(at.second);
}

QRect YearGlanceView::cellRect(int index) const
{
    if (index < 0 || index >= cellCount())
        return {};
    const Metrics m = metricsFor(width());
    const QPair<int, int> at = m_days.at(index);
    const QRectF box = monthRect(at.first);
    // The days in a band as wide as seven cells, centred in the month's box.
    const double left = box.left() + (box.width() - 7 * m.cell) / 2;
    const int column = weekdayColumn(at.second % 7);
    const int week = at.second / 7;
    // Rounded edges: neighbouring cells share theirs, and a cell at the view's edge stays in it.
    const double x = left + column * m.cell;
    const double y = box.top() + m.titleRow + m.dayRow + week * m.cell;
    // Each cell ends one pixel before the next one's rounded start, so neighbours neither overlap
    // nor leave a gap. With cell 31.81, cell 0 spans 0–31 and cell 1 spans 32–63.
    return QRect(QPoint(qRound(x), qRound(y)),
                 QPoint(qRound(x + m.cell) - 1, qRound(y + m.cell) - 1));
}

int YearGlanceView::cellIndexAt(QPoint pos) const
{
    // A linear search through every day cell; the first cell that holds the point wins.
    for (int i = 0; i < cellCount(); ++i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return -1;
}

int YearGlanceView::indexOfDate(QDate date) const
{
    // Gives -1 when the date is not among this year's days.
    for (int i = 0; i < cellCount(); ++i) {
        if (cellAt(i).date == date)
            return i;
    }
    return -1;
}

QString YearGlanceView::accessibleCellName(int index) const
{
    if (index < 0 || index >= cellCount())
        return {};
    return m_state.cellName(cellAt(index).date);
}

void YearGlanceView::chooseCell(int index)
{
    // An out-of-range index is ignored, so a click between days, or Enter with the selection
    // outside the year, does nothing.
    if (index < 0 || index >= cellCount())
        return;
    const QDate date = cellAt(index).date;
    // The state is selected before the signal, so listeners see the new selection.
    m_state.select(date);
    Q_EMIT dayChosen(date);
}

// A year shows the same 31 day numbers and 7 weekday initials hundreds of times: each is
// shaped once and drawn from its laid-out glyphs (shaping every cell's text took most of the
// view's first paint). The texts are kept for the run, for every view alike: each visit to the
// year makes a new view, and the numbers come in three digit sets at a few sizes only.
const QStaticText& YearGlanceView::laidOut(const QString& text, const QFont& font)
{
    // One cache for every view, never emptied; it grows only with distinct font and text pairs.
    static QHash<QString, QStaticText> texts;
    if (font != m_textFont) {
        m_textFont = font;
        m_textFontKey = font.key();
    }
    // The NUL keeps the font key and the text apart in the hash key.
    const QString key = m_textFontKey + QChar(0) + text;
    auto it = texts.find(key);
    if (it == texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // Shapes the text now, at identity scale, so later draws reuse the glyphs.
        laid.prepare(QTransform(), font);
        it = texts.insert(key, laid);
    }
    return *it;
}

void YearGlanceView::drawCentred(QPainter& painter, const QRectF& box, const QStaticText& text)
{
    const QSizeF size = text.size();
    painter.drawStaticText(
        QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), text);
}

void YearGlanceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the exposed rectangle is repainted, and the loops below skip whatever lies outside it.
    painter.fillRect(event->rect(), Qt::white);
    const Metrics m = metricsFor(width());
    const bool rtl = m_state.readsRightToLeft();

    QFont title = font();
    // Font sizes scale with the rows but keep a floor. At cell 31.81: title 18, weekday initials
    // 12, numbers 13.
    title.setPixelSize(qMax(12, qRound(m.titleRow * 0.62)));
    title.setBold(true);
    QFont dayName = font();
    dayName.setPixelSize(qMax(9, qRound(m.dayRow * 0.62)));
    QFont number = font();
    number.setPixelSize(qMax(9, qRound(m.cell * 0.4)));

    const QList<GlanceMonth>& months = m_state.months();
    const QStringList& initials = m_state.weekdays();

    for (int month = 0; month < months.size(); ++month) {
        const QRectF box = monthRect(month);
        if (!event->rect().intersects(box.toAlignedRect()))
            continue;
        const double left = box.left() + (box.width() - 7 * m.cell) / 2;
        const QRectF band(left, box.top(), 7 * m.cell, m.titleRow);
        painter.setFont(title);
        painter.setPen(Qt::black);
        // AlignAbsolute makes Left and Right mean the physical sides, so the month name starts at
        // the reading side whatever the widget's layout direction.
        painter.drawText(
            band, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
            months.at(month).title);
        painter.setFont(dayName);
        painter.setPen(QColor(0, 0, 0, 0x99));
        for (int day = 0; day < 7; ++day) {
            const QRectF cell(left + weekdayColumn(day) * m.cell, band.bottom(), m.cell, m.dayRow);
            drawCentred(painter, cell, laidOut(initials.value(day), dayName));
        }
    }

    const QDate today = m_state.today();
    const QDate selected = m_state.selected();
    // Icons stay between 7 and 14 px; at cell 31.81 they are 9.54.
    const double iconSide = qBound(7.0, m.cell * 0.3, 14.0);
    painter.setFont(number);
    const QFontMetricsF numberMetrics(number);
    for (int i = 0; i < cellCount(); ++i) {
        const QRect rect = cellRect(i);
        // Widened by 2 so the focus ring, which spills past the cell, is repainted with it.
        if (!event->rect().intersects(rect.adjusted(-2, -2, 2, 2)))
            continue;
        const GlanceCell& cell = cellAt(i);
        const double diameter = m.cell * 0.9;
        const QRectF circle(rect.center().x() + 0.5 - diameter / 2,
                            rect.center().y() + 0.5 - diameter / 2, diameter, diameter);
        painter.setPen(Qt::NoPen);
        // The selected fill wins over the feast fill on the same day.
        if (cell.date == selected)
            painter.setBrush(QColor::fromRgba(MyColor::selectedCircle));
        else if (cell.feast)
            painter.setBrush(kFeastFill);
        else
            painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        // The today ring is drawn inside the circle and the focus ring outside it, so both can
        // show on the selected today.
        if (cell.date == today) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kTodayRing, 2));
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        }
        if (cell.date == selected && hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawEllipse(circle.adjusted(-1.5, -1.5, 1.5, 1.5));
        }
        // The number's line, plus an icon row when there are icons, is centred as one block in the
        // circle.
        const double content =
            numberMetrics.height() * 0.8 + (cell.icons.isEmpty() ? 0 : iconSide * 0.9);
        const double top = circle.center().y() - content / 2;
        painter.setPen(cell.date == selected ? Qt::white : Qt::black);
        drawCentred(painter,
                    QRectF(circle.left(), top, circle.width(), numberMetrics.height() * 0.8),
                    laidOut(cell.dayText, number));
        const MyIcon icons(iconSide / 15);
        // The icon row is centred under the number: two icons of 9.54 start 9.54 left of the
        // centre.
        const double rowLeft = circle.center().x() - cell.icons.size() * iconSide / 2;
        for (int k = 0; k < cell.icons.size(); ++k) {
            // The reading start's icon first, as the month table orders them.
            const int slot = rtl ? int(cell.icons.size()) - 1 - k : k;
            MaterialIcons::paint(painter,
                                 QRectF(rowLeft + slot * iconSide,
                                        top + numberMetrics.height() * 0.8, iconSide, iconSide),
                                 icons.forKind(cell.icons.at(k)));
        }
    }
}

void YearGlanceView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to QWidget's handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Focus is taken even when the click misses every day; chooseCell then ignores the -1.
    chooseCell(cellIndexAt(event->position().toPoint()));
}

void YearGlanceView::keyPressEvent(QKeyEvent* event)
{
    // Left and Right in reading order: Right is the next day in English, the day before in
    // Farsi and Arabic, as the columns run.
    const int forward = m_state.readsRightToLeft() ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Right:
        // Keys move the selection in the state, and the state's changed signal repaints the view.
        m_state.moveSelection(forward);
        break;
    case Qt::Key_Left:
        m_state.moveSelection(-forward);
        break;
    case Qt::Key_Down:
        // Down and Up move by a week, the height of one cell row.
        m_state.moveSelection(7);
        break;
    case Qt::Key_Up:
        m_state.moveSelection(-7);
        break;
    case Qt::Key_PageDown:
        m_state.stepYear(1);
        break;
    case Qt::Key_PageUp:
        m_state.stepYear(-1);
        break;
    case Qt::Key_Home:
        m_state.selectToday();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter, Return and Space choose the selected day. When that day is not in the shown year,
        // indexOfDate gives -1 and nothing happens.
        chooseCell(indexOfDate(m_state.selected()));
        break;
    default:
        // Other keys, Escape among them, go through QWidget's handling and on to the page.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void YearGlanceView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus ring around the selected day appears or goes.
    update();
}

void YearGlanceView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
