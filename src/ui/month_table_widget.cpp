/*
 * Draws one calendar's month as a grid of circles and serves it to the mouse, keyboard and
 * accessibility tools. render() takes the cells, icon kinds, title and weekday names from the
 * shared MyHomePageState, and must run before painting, since paintEvent draws only these copies.
 * cellRect, rowsTop and cellHeight give one geometry to painting, hit testing and sizeHint, so a
 * change to one changes all three. Presses, keys and accessible actions become signals (dayTapped,
 * dayLongPressed, swiped, arrowPressed) or selection moves made through m_state.apply.
 */
#include "month_table_widget.h"

#include "material_icons.h"
#include "screens/home_texts.h"
#include "text/local_number.h"

#include "month_table_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

#include <cstdio>

namespace {
// Vertical space above and below the title row.
constexpr double kGap = 4;

QFont pixelFont(const QFont& base, double size, bool bold = false)
{
    QFont f = base;
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

// The icons of a cell, left to right, by the number of its items: one shows it, two show the
// second first, three show first, third, second; none, or more than three, show nothing.
QList<EventIconKind> iconOrder(const QList<LangText>& items)
{
    QList<EventIconKind> kinds;
    for (const LangText& item : items)
        kinds.append(tableIconKind(item));
    switch (kinds.size()) {
    case 1:
        return kinds;
    case 2:
        return {kinds[1], kinds[0]};
    case 3:
        return {kinds[0], kinds[2], kinds[1]};
    default:
        return {};
    }
}
} // namespace

MonthTableWidget::MonthTableWidget(MyHomePageState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_left(new QToolButton(this)), m_right(new QToolButton(this))
{
    MonthTableAccessible::installFactory();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The background is cleared before each paint, because paintEvent draws circles and text but
    // does not fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    for (QToolButton* arrow : {m_left, m_right}) {
        arrow->setAutoRaise(true);
        // Tab focus only, so clicking an arrow leaves the keyboard focus on the table.
        arrow->setFocusPolicy(Qt::TabFocus);
    }
    // The table's calendar goes with the signal, so one handler can serve several tables; true
    // means the right arrow.
    connect(m_left, &QToolButton::clicked, this,
            [this] { Q_EMIT arrowPressed(m_calendar, false); });
    connect(m_right, &QToolButton::clicked, this,
            [this] { Q_EMIT arrowPressed(m_calendar, true); });
    m_longPress.setSingleShot(true);
    // The platform's press-and-hold delay decides when a held press is a long press.
    m_longPress.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&m_longPress, &QTimer::timeout, this, [this] {
        // A drag already begun, or a press outside any cell, gives no long press; m_longPressed
        // keeps the release from also tapping.
        if (m_pressIndex < 0 || m_dragging)
            return;
        m_longPressed = true;
        Q_EMIT dayLongPressed(m_cells.at(m_pressIndex).date);
    });
}

void MonthTableWidget::setCalendar(CalendarId calendar)
{
    m_calendar = calendar;
}

void MonthTableWidget::render()
{
    // The grids are brought up to date before any of them is read.
    m_state.keepGridsCurrent();
    m_lang = m_state.lang();
    // The width stored in the state wins; the widget's own width is used only when none is stored.
    m_width = m_state.data().divec.width.value_or(width());
    m_size = TableSize(m_width, m_lang);

    std::fputs("CALLBACK: _onCalendarCreated\n", stdout);
    std::fflush(stdout);

    // A 43rd record or more would never be drawn; the grids hold 28, 35 or 42.
    const Grid& grid = m_state.grid(m_calendar);
    m_cells = grid.values().mid(0, 42);
    m_icons.clear();
    for (const CellRecord& cell : m_cells)
        m_icons.append(cell.isDayCell() ? iconOrder(m_state.itemsOf(cell.date))
                                        : QList<EventIconKind>{});
    m_title = HomeTexts::tableTitle(m_calendar, m_state.grids(), m_lang);
    m_weekdays = HomeTexts::weekdayNames(m_lang);
    setAccessibleName(m_title);

    const HomeLabels labels = HomeLabels::forLanguage(m_lang);
    const int arrow = qRound(m_size.chevronSize);
    m_left->setIcon(MaterialIcons::icon(MaterialGlyph::chevronLeft, Qt::black, arrow));
    m_right->setIcon(MaterialIcons::icon(MaterialGlyph::chevronRight, Qt::black, arrow));
    m_left->setIconSize(QSize(arrow, arrow));
    m_right->setIconSize(QSize(arrow, arrow));
    // The left arrow goes back in English and forward in Farsi and Arabic.
    const bool rtl = MyAlignment::readsRightToLeft(m_lang);
    m_left->setToolTip(rtl ? labels.nextTip : labels.previousTip);
    m_right->setToolTip(rtl ? labels.previousTip : labels.nextTip);
    m_left->setAccessibleName(m_left->toolTip());
    m_right->setAccessibleName(m_right->toolTip());

    // The number of rows may have changed (28, 35 or 42 cells), and with it sizeHint.
    updateGeometry();
    placeArrows();
    update();
    // NameChanged is sent only while an accessibility client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

double MonthTableWidget::left() const
{
    // The seven columns centred: a width of 400 and cells 50 wide leave 25 on the left.
    return (width() - 7 * m_size.cellWidth) / 2;
}

double MonthTableWidget::cellHeight() const
{
    const QFontMetricsF number(pixelFont(font(), m_size.dayFontSize));
    // At least the minimum height; otherwise the number's line plus a 15-pixel icon row at the
    // icon scale.
    return qMax(m_size.cellMinHeight, number.height() + 15 * m_size.iconScale);
}

double MonthTableWidget::rowsTop() const
{
    const QFontMetricsF title(pixelFont(font(), m_size.headerFontSize));
    const double titleRow = qMax(m_size.chevronSize + 8, title.height());
    // Gap, title row (never lower than an arrow button), gap, then the weekday row, cellMinHeight
    // high.
    return kGap + titleRow + kGap + m_size.cellMinHeight;
}

QSize MonthTableWidget::sizeHint() const
{
    // 35 cells give 5 rows; each row adds both cell margins.
    const int rows = int(m_cells.size()) / 7;
    const double height = rowsTop() + rows * (cellHeight() + 2 * m_size.cellMargin);
    return QSize(qCeil(7 * m_size.cellWidth), qCeil(height));
}

void MonthTableWidget::resizeEvent(QResizeEvent*)
{
    placeArrows();
}

void MonthTableWidget::placeArrows()
{
    const QFontMetricsF title(pixelFont(font(), m_size.headerFontSize));
    const double titleRow = qMax(m_size.chevronSize + 8, title.height());
    // The arrows are squares chevronSize + 8 wide, on both sides of the title box and centred in
    // the title row.
    const int side = qRound(m_size.chevronSize + 8);
    const double centre = width() / 2.0;
    const double top = kGap + (titleRow - side) / 2;
    m_left->setGeometry(qRound(centre - m_size.headerWidth / 2 - side), qRound(top), side, side);
    m_right->setGeometry(qRound(centre + m_size.headerWidth / 2), qRound(top), side, side);
}

int MonthTableWidget::columnOf(int index) const
{
    const int day = index % 7;
    // Farsi and Arabic mirror the week: index 0 goes to column 6.
    return m_lang == LangCode::enUS ? day : 6 - day;
}

QRect MonthTableWidget::cellRect(int index) const
{
    const double rowHeight = cellHeight() + 2 * m_size.cellMargin;
    const double x = left() + columnOf(index) * m_size.cellWidth;
    const double y = rowsTop() + (index / 7) * rowHeight;
    // Rounded outwards to whole pixels, so neighbouring cells can share a pixel; cellIndexAt then
    // gives the lower index.
    return QRectF(x, y, m_size.cellWidth, rowHeight).toAlignedRect();
}

int MonthTableWidget::cellIndexAt(QPoint pos) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (cellRect(i).contains(pos))
            return i;
    }
    return -1;
}

int MonthTableWidget::indexOfDate(QDate date) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i).date == date)
            return i;
    }
    return -1;
}

QList<EventIconKind> MonthTableWidget::iconsOf(int index) const
{
    // An index out of range gives an empty list.
    return m_icons.value(index);
}

void MonthTableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Title, shrunk when the month name and years are wider than their box.
    const QFontMetricsF titleMetrics(pixelFont(font(), m_size.headerFontSize));
    const double titleRow = qMax(m_size.chevronSize + 8, titleMetrics.height());
    QFont titleFont = pixelFont(font(), m_size.headerFontSize);
    const double natural = titleMetrics.horizontalAdvance(m_title);
    if (natural > m_size.headerWidth)
        titleFont.setPixelSize(qMax(1, int(titleFont.pixelSize() * m_size.headerWidth / natural)));
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QRectF titleBox((width() - m_size.headerWidth) / 2, kGap, m_size.headerWidth, titleRow);
    painter.drawText(titleBox, Qt::AlignCenter, m_title);

    // Weekday row, in the order of the week rows.
    const double weekTop = kGap + titleRow + kGap;
    const QFont dayNameFont = pixelFont(font(), m_size.dayNameFontSize, true);
    // With fewer than seven names only those are drawn.
    for (int i = 0; i < 7 && i < m_weekdays.size(); ++i) {
        const QRectF box(left() + columnOf(i) * m_size.cellWidth, weekTop, m_size.cellWidth,
                         m_size.cellMinHeight);
        // Full Farsi names are wider than a cell of a narrow window: shrink, never cut.
        QFont f = dayNameFont;
        const double natural = QFontMetricsF(f).horizontalAdvance(m_weekdays.at(i));
        // Three pixels of room kept on each side of the name.
        const double room = box.width() - 6;
        if (natural > room)
            f.setPixelSize(qMax(1, int(f.pixelSize() * room / natural)));
        painter.setFont(f);
        painter.drawText(box, Qt::AlignCenter, m_weekdays.at(i));
    }

    const QFont numberFont = pixelFont(font(), m_size.dayFontSize);
    const QFontMetricsF numberMetrics(numberFont);
    const MyIcon icons(m_size.iconScale);
    const double iconSide = 15 * m_size.iconScale;
    const QDate selected = m_state.selectedDate();
    const QDate startup = m_state.startupDate();
    for (int i = 0; i < m_cells.size(); ++i) {
        const CellRecord& cell = m_cells.at(i);
        const QRectF slot = cellRect(i);
        const QRectF box = slot.adjusted(0, m_size.cellMargin, 0, -m_size.cellMargin);
        // The circle's diameter is the smaller side of the box, and it is centred in the box.
        const double diameter = qMin(box.width(), box.height());
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        quint32 fill = MyColor::otherCircle;
        // The selected date's colour wins over the startup date's, which only day cells show.
        if (cell.date == selected)
            fill = MyColor::selectedCircle;
        else if (cell.date == startup && cell.isDayCell())
            fill = MyColor::startupCircle;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(fill));
        painter.drawEllipse(circle);
        // The ring only while the table has focus; focusInEvent and focusOutEvent repaint to add
        // or remove it.
        if (cell.date == selected && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(-2, -2, 2, 2));
        }

        // Number and icon row are centred as one block; three 15-pixel icons start 22.5 pixels
        // left of the cell's centre.
        const double contentHeight = numberMetrics.height() + iconSide;
        const double top = box.center().y() - contentHeight / 2;
        painter.setFont(numberFont);
        painter.setPen(cell.date == selected ? Qt::white : Qt::black);
        painter.drawText(QRectF(box.left(), top, box.width(), numberMetrics.height()),
                         Qt::AlignCenter, LocalNum::convertEntoFaAr(cell.dayText, m_lang));

        const QList<EventIconKind>& kinds = m_icons.at(i);
        const double rowLeft = box.center().x() - kinds.size() * iconSide / 2;
        for (int k = 0; k < kinds.size(); ++k) {
            const QRectF iconBox(rowLeft + k * iconSide, top + numberMetrics.height(), iconSide,
                                 iconSide);
            MaterialIcons::paint(painter, iconBox, icons.forKind(kinds.at(k)));
        }
    }
}

void MonthTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Position, time and cell are kept for the release; the long-press timer starts only on a
    // cell.
    m_pressPos = event->position().toPoint();
    m_pressClock.start();
    m_pressIndex = cellIndexAt(m_pressPos);
    m_dragging = false;
    m_longPressed = false;
    if (m_pressIndex >= 0)
        m_longPress.start();
}

void MonthTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = event->position().toPoint() - m_pressPos;
    // Movement past the platform's drag distance makes the press a drag and cancels the long
    // press.
    if (!m_dragging && delta.manhattanLength() > QApplication::startDragDistance()) {
        m_dragging = true;
        m_longPress.stop();
    }
}

void MonthTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_longPress.stop();
    const QPoint delta = event->position().toPoint() - m_pressPos;
    if (m_dragging) {
        // A drag ends in a swipe when it is mostly horizontal; its speed in pixels a second.
        if (std::abs(delta.x()) > std::abs(delta.y())) {
            // At least one millisecond, so the division is defined; 120 pixels in 300 ms give 400
            // a second, negative to the left.
            const double seconds = qMax<qint64>(1, m_pressClock.elapsed()) / 1000.0;
            Q_EMIT swiped(delta.x() / seconds);
        }
    } else if (!m_longPressed && m_pressIndex >= 0 &&
               cellIndexAt(event->position().toPoint()) == m_pressIndex) {
        Q_EMIT dayTapped(m_cells.at(m_pressIndex));
    }
    // No cell is pressed until the next press.
    m_pressIndex = -1;
}

void MonthTableWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click, Shift+F10 or the Menu key is the desktop's long press.
    int index = event->reason() == QContextMenuEvent::Mouse ? cellIndexAt(event->pos())
                                                            : indexOfDate(m_state.selectedDate());
    if (index >= 0)
        Q_EMIT dayLongPressed(m_cells.at(index).date);
}

void MonthTableWidget::keyPressEvent(QKeyEvent* event)
{
    const bool rtl = MyAlignment::readsRightToLeft(m_lang);
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and right swap in right-to-left languages; up and down move by a week of 7 days.
        m_state.apply([&] { m_state.moveSelection(rtl ? 1 : -1, m_calendar); });
        return;
    case Qt::Key_Right:
        m_state.apply([&] { m_state.moveSelection(rtl ? -1 : 1, m_calendar); });
        return;
    case Qt::Key_Up:
        m_state.apply([&] { m_state.moveSelection(-7, m_calendar); });
        return;
    case Qt::Key_Down:
        m_state.apply([&] { m_state.moveSelection(7, m_calendar); });
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // Through the arrows' own operations, so the trace is the same as for a click.
        const bool forward = event->key() == Qt::Key_PageDown;
        m_state.apply([&] { m_state.pageMonth(m_calendar, forward); });
        return;
    }
    case Qt::Key_Home:
        m_state.apply([&] { m_state.goToStartupDate(m_calendar); });
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        // Enter, Return and Space tap the selected date's cell, when it is in the grid.
        if (const int index = indexOfDate(m_state.selectedDate()); index >= 0)
            Q_EMIT dayTapped(m_cells.at(index));
        return;
    default:
        break;
    }
    // Keys not handled above go to the base class.
    QWidget::keyPressEvent(event);
}

void MonthTableWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void MonthTableWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QString MonthTableWidget::accessibleCellName(int index) const
{
    const CellRecord& cell = m_cells.at(index);
    // Cells that are not days are named without occasions.
    const QList<LangText> items = cell.isDayCell() ? m_state.itemsOf(cell.date) : QList<LangText>{};
    return HomeTexts::cellAccessibleName(cell, m_calendar, m_state.grids(), items, m_lang);
}

bool MonthTableWidget::isCellSelected(int index) const
{
    return m_cells.at(index).date == m_state.selectedDate();
}

void MonthTableWidget::tapCell(int index)
{
    // The accessible actions emit the same signals as a tap or long press; the index must be a
    // valid cell.
    Q_EMIT dayTapped(m_cells.at(index));
}

void MonthTableWidget::longPressCell(int index)
{
    Q_EMIT dayLongPressed(m_cells.at(index).date);
}
