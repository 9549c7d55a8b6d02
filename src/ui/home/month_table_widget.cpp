// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/month_table_widget.h"

#include "paint/material_icons.h"
#include "paint/text_pixmaps.h"
#include "screens/home_texts.h"
#include "state/trace.h"
#include "text/local_number.h"

#include "home/month_table_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

namespace {
constexpr double kGap = 4;

QFont pixelFont(const QFont& base, double size, bool bold = false)
{
    QFont f = base;
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

// Day numbers and weekday names, laid out once for every table and page that shows them in the
// same font (a laid-out text is shared, not copied).
QStaticText sharedText(const QString& text, const QFont& font)
{
    static QHash<QString, QStaticText> cache;
    const QString key = font.key() + u'|' + text;
    auto it = cache.find(key);
    if (it == cache.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        it = cache.insert(key, laid);
    }
    return *it;
}
} // namespace

MonthTableWidget::MonthTableWidget(MyHomePageState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_left(new QToolButton(this)), m_right(new QToolButton(this))
{
    MonthTableAccessible::installFactory();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    for (QToolButton* arrow : {m_left, m_right}) {
        arrow->setAutoRaise(true);
        arrow->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_left, &QToolButton::clicked, this,
            [this] { Q_EMIT arrowPressed(m_calendar, false); });
    connect(m_right, &QToolButton::clicked, this,
            [this] { Q_EMIT arrowPressed(m_calendar, true); });
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&m_longPress, &QTimer::timeout, this, [this] {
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
    m_state.keepGridsCurrent();
    m_lang = m_state.lang();
    m_width = m_state.data().divec.width.value_or(width());
    m_size = TableSize(m_width, m_lang);

    traceLine("CALLBACK: _onCalendarCreated");

    // A 43rd record or more would never be drawn; the grids hold 28, 35 or 42.
    const Grid& grid = m_state.grid(m_calendar);
    m_cells = grid.values().mid(0, 42);
    m_icons.clear();
    for (const CellRecord& cell : m_cells)
        m_icons.append(cell.isDayCell() ? cellIconOrder(m_state.todayHolidayEvents(cell.date))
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

    measure();
    updateGeometry();
    placeArrows();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

double MonthTableWidget::left() const
{
    return (width() - 7 * m_size.cellWidth) / 2;
}

void MonthTableWidget::measure()
{
    const QFont base = font();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(m_lang, base.key())
                            .arg(m_size.headerFontSize)
                            .arg(m_size.dayNameFontSize)
                            .arg(m_size.dayFontSize)
                            .arg(m_size.cellWidth);
    if (key != m_measuredFor) {
        m_measuredFor = key;
        // Full Farsi weekday names are wider than a cell of a narrow window: shrink, never cut.
        const QFont dayName = pixelFont(base, m_size.dayNameFontSize, true);
        const QFontMetricsF dayNameMetrics(dayName);
        const double room = m_size.cellWidth - 6;
        for (std::size_t i = 0; i < 7; ++i) {
            const QString name = m_weekdays.value(qsizetype(i));
            QFont f = dayName;
            const double width = dayNameMetrics.horizontalAdvance(name);
            if (width > room)
                f.setPixelSize(qMax(1, int(f.pixelSize() * room / width)));
            m_weekdayFonts[i] = f;
            m_weekdayTexts[i] = sharedText(name, f);
        }
        m_numberFont = pixelFont(base, m_size.dayFontSize);
        m_numberFontKey = m_numberFont.key();
        m_numberHeight = QFontMetricsF(m_numberFont).height();
    }

    QFont title = pixelFont(base, m_size.headerFontSize);
    const QFontMetricsF titleMetrics(title);
    m_titleRow = qMax(m_size.chevronSize + 8, titleMetrics.height());
    // A title wider than its box is shrunk to fit.
    const double natural = titleMetrics.horizontalAdvance(m_title);
    if (natural > m_size.headerWidth)
        title.setPixelSize(qMax(1, int(title.pixelSize() * m_size.headerWidth / natural)));
    m_titleFont = title;
    m_titleText = QStaticText(m_title);
    m_titleText.setTextFormat(Qt::PlainText);
    m_titleText.prepare(QTransform(), m_titleFont);

    // Day numbers are 1 to 35 in one of three digit sets: each is laid out once.
    m_numberTexts.clear();
    for (const CellRecord& cell : m_cells) {
        const QString text = LocalNum::convertEntoFaAr(cell.dayText, m_lang);
        m_numberTexts.append(sharedText(text, m_numberFont));
    }
    m_cellHeight = qMax(m_size.cellMinHeight, m_numberHeight + 15 * m_size.iconScale);
    m_rowsTop = kGap + m_titleRow + kGap + m_size.cellMinHeight;
}

QSize MonthTableWidget::sizeHint() const
{
    const int rows = int(m_cells.size()) / 7;
    const double height = m_rowsTop + rows * (m_cellHeight + 2 * m_size.cellMargin);
    return QSize(qCeil(7 * m_size.cellWidth), qCeil(height));
}

void MonthTableWidget::resizeEvent(QResizeEvent*)
{
    placeArrows();
}

void MonthTableWidget::placeArrows()
{
    const double titleRow = m_titleRow;
    const int side = qRound(m_size.chevronSize + 8);
    const double centre = width() / 2.0;
    const double top = kGap + (titleRow - side) / 2;
    m_left->setGeometry(qRound(centre - m_size.headerWidth / 2 - side), qRound(top), side, side);
    m_right->setGeometry(qRound(centre + m_size.headerWidth / 2), qRound(top), side, side);
}

int MonthTableWidget::columnOf(int index) const
{
    const int day = index % 7;
    return m_lang == LangCode::enUS ? day : 6 - day;
}

QRect MonthTableWidget::cellRect(int index) const
{
    const double rowHeight = m_cellHeight + 2 * m_size.cellMargin;
    const double x = left() + columnOf(index) * m_size.cellWidth;
    const double y = m_rowsTop + (index / 7) * rowHeight;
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
    return m_icons.value(index);
}

void MonthTableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The title, centred in its box between the arrows.
    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    const QSizeF titleSize = m_titleText.size();
    painter.drawStaticText(
        QPointF((width() - titleSize.width()) / 2, kGap + (m_titleRow - titleSize.height()) / 2),
        m_titleText);

    // Weekday row, in the order of the week rows.
    const double weekTop = kGap + m_titleRow + kGap;
    for (std::size_t i = 0; i < 7; ++i) {
        const QRectF box(left() + columnOf(int(i)) * m_size.cellWidth, weekTop, m_size.cellWidth,
                         m_size.cellMinHeight);
        const QSizeF size = m_weekdayTexts[i].size();
        painter.setFont(m_weekdayFonts[i]);
        painter.drawStaticText(
            QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2),
            m_weekdayTexts[i]);
    }

    const MyIcon icons(m_size.iconScale);
    const double iconSide = 15 * m_size.iconScale;
    const QDate selected = m_state.selectedDate();
    const QDate startup = m_state.startupDate();
    const bool whitePage = palette().color(backgroundRole()) == Qt::white;
    for (int i = 0; i < m_cells.size(); ++i) {
        const CellRecord& cell = m_cells.at(i);
        const QRectF slot = cellRect(i);
        const QRectF box = slot.adjusted(0, m_size.cellMargin, 0, -m_size.cellMargin);
        const double diameter = qMin(box.width(), box.height());
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        quint32 fill = MyColor::otherCircle;
        if (cell.date == selected)
            fill = MyColor::selectedCircle;
        else if (cell.date == startup && cell.isDayCell())
            fill = MyColor::startupCircle;
        // White at 12 % over the white page changes no pixel: the most common circle is not
        // drawn at all, which halves the cost of a paint.
        if (fill != MyColor::otherCircle || !whitePage) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(fill));
            painter.drawEllipse(circle);
        }
        if (cell.date == selected && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(-2, -2, 2, 2));
        }

        const double contentHeight = m_numberHeight + iconSide;
        const double top = box.center().y() - contentHeight / 2;
        const QStaticText& number = m_numberTexts.at(i);
        TextPixmaps::drawStatic(painter,
                                QPointF(box.center().x() - number.size().width() / 2,
                                        top + (m_numberHeight - number.size().height()) / 2),
                                number, m_numberFont, m_numberFontKey,
                                cell.date == selected ? Qt::white : Qt::black);

        const QList<EventIconKind>& kinds = m_icons.at(i);
        const double rowLeft = box.center().x() - kinds.size() * iconSide / 2;
        for (int k = 0; k < kinds.size(); ++k) {
            const QRectF iconBox(rowLeft + k * iconSide, top + m_numberHeight, iconSide, iconSide);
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
            const double seconds = qMax<qint64>(1, m_pressClock.elapsed()) / 1000.0;
            Q_EMIT swiped(delta.x() / seconds);
        }
    } else if (!m_longPressed && m_pressIndex >= 0 &&
               cellIndexAt(event->position().toPoint()) == m_pressIndex) {
        Q_EMIT dayTapped(m_cells.at(m_pressIndex));
    }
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

bool MonthTableWidget::pagingKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // Through the arrows' own operations, so the trace is the same as for a click.
        const bool forward = key == Qt::Key_PageDown;
        m_state.apply([&] { m_state.pageMonth(m_calendar, forward); });
        return true;
    }
    case Qt::Key_Home:
        m_state.apply([&] { m_state.goToStartupDate(m_calendar); });
        return true;
    default:
        return false;
    }
}

void MonthTableWidget::keyPressEvent(QKeyEvent* event)
{
    // Handled here and not left to the page: the scroll area around the tables would take
    // Page Up and Page Down for scrolling.
    if (pagingKey(event->key()))
        return;
    const bool rtl = MyAlignment::readsRightToLeft(m_lang);
    switch (event->key()) {
    case Qt::Key_Left:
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
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        if (const int index = indexOfDate(m_state.selectedDate()); index >= 0)
            Q_EMIT dayTapped(m_cells.at(index));
        return;
    default:
        break;
    }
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
    const QList<LangText> items =
        cell.isDayCell() ? m_state.todayHolidayEvents(cell.date) : QList<LangText>{};
    return HomeTexts::cellAccessibleName(cell, m_calendar, m_state.grids(), items, m_lang);
}

bool MonthTableWidget::isCellSelected(int index) const
{
    return m_cells.at(index).date == m_state.selectedDate();
}

void MonthTableWidget::tapCell(int index)
{
    Q_EMIT dayTapped(m_cells.at(index));
}

void MonthTableWidget::longPressCell(int index)
{
    Q_EMIT dayLongPressed(m_cells.at(index).date);
}
