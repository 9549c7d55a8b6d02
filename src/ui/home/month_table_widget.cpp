// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/month_table_widget.h"

#include "paint/material_icons.h"
#include "paint/shape_pixmaps.h"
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
#include <algorithm>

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
// same font (a laid-out text is shared, not copied). `fontKey` is font.key(), worked out once
// for all the texts of a font: building it formats the whole font description.
QStaticText sharedText(const QString& text, const QFont& font, const QString& fontKey)
{
    // By font, then by text; the font of the last call is looked up once for a row of calls.
    static QHash<QString, QHash<QString, QStaticText>> cache;
    static QString lastKey;
    static QHash<QString, QStaticText>* last = nullptr;
    if (!last || fontKey != lastKey) {
        lastKey = fontKey;
        last = &cache[fontKey];
    }
    QHash<QString, QStaticText>& texts = *last;
    auto it = texts.find(text);
    if (it == texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        it = texts.insert(text, laid);
    }
    return *it;
}

// Below this many pixels a weekday name is hard to read; the row takes shorter names instead.
constexpr int kMinimumWeekdayPixels = 11;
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
        if (m_pressIndex < 0 || m_swipe.dragged())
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
    const QSize hint = sizeHint();
    m_state.keepGridsCurrent();
    m_lang = m_state.lang();
    m_width = m_sizingWidth.value_or(m_state.data().divec.width.value_or(width()));
    m_size = TableSize(m_width, m_lang);

    traceLine("CALLBACK: _onCalendarCreated");

    // A 43rd record or more would never be drawn; the grids hold 28, 35 or 42.
    const Grid& grid = m_state.grid(m_calendar);
    m_cells = grid.values().mid(0, 42);
    m_icons.clear();
    for (const CellRecord& cell : m_cells) {
        QList<EventIconKind> kinds;
        if (cell.isDayCell()) {
            kinds = cellIconOrder(m_state.todayHolidayEvents(cell.date));
            // The family mark after the calendar's own, once however many fall on the day.
            if (!m_state.familyOn(cell.date).isEmpty())
                kinds.append(EventIconKind::Family);
        }
        m_icons.append(kinds);
    }
    m_title = HomeTexts::tableTitle(m_calendar, m_state.grids(), m_lang);
    setAccessibleName(m_title);

    const HomeLabels labels = HomeLabels::forLanguage(m_lang);
    const int arrow = qRound(m_size.chevronSize);
    if (m_left->iconSize() != QSize(arrow, arrow) || m_left->icon().isNull()) {
        m_left->setIcon(MaterialIcons::icon(MaterialGlyph::chevronLeft, Qt::black, arrow));
        m_right->setIcon(MaterialIcons::icon(MaterialGlyph::chevronRight, Qt::black, arrow));
        m_left->setIconSize(QSize(arrow, arrow));
        m_right->setIconSize(QSize(arrow, arrow));
    }
    // The left arrow goes back in English and forward in Farsi and Arabic. At the first or last
    // supported month the arrow that would leave the range is off, and its description says why
    // (a screen reader reads the name, "unavailable" and the description).
    const bool rtl = MyAlignment::readsRightToLeft(m_lang);
    const auto setArrow = [&](QToolButton* arrow, bool right) {
        const bool forward = right != rtl;
        const bool enabled = m_state.canMove(m_calendar, right);
        arrow->setEnabled(enabled);
        arrow->setAccessibleName(forward ? labels.nextTip : labels.previousTip);
        const QString why = enabled ? QString() : forward ? labels.noLaterTip : labels.noEarlierTip;
        arrow->setAccessibleDescription(why);
        arrow->setToolTip(enabled ? arrow->accessibleName() : why);
    };
    setArrow(m_left, false);
    setArrow(m_right, true);

    measure();
    // Most months keep the table's size: the column around it is laid out again only when the
    // table gained or lost a week row (or its sizes changed), not for every new month.
    if (sizeHint() != hint)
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
    const bool changed = base != m_measuredFont || m_lang != m_measuredLang ||
                         m_size.dayNameFontSize != m_measuredSize.dayNameFontSize ||
                         m_size.dayFontSize != m_measuredSize.dayFontSize ||
                         m_size.cellWidth != m_measuredSize.cellWidth ||
                         m_size.headerFontSize != m_measuredSize.headerFontSize ||
                         m_size.headerWidth != m_measuredSize.headerWidth ||
                         m_size.chevronSize != m_measuredSize.chevronSize;
    if (changed) {
        m_measuredFont = base;
        m_measuredLang = m_lang;
        m_measuredSize = m_size;
        // The tables of a page (and of the pages after it) share font, language and sizes: the
        // first to measure them does it for all.
        struct Fonts
        {
            QFont base;
            QString lang;
            double dayNameFontSize = 0;
            double dayFontSize = 0;
            double cellWidth = 0;
            QStringList weekdays;
            QFont weekdayFont;
            QString weekdayFontKey;
            std::array<QStaticText, 7> weekdayTexts;
            QFont numberFont;
            QString numberFontKey;
            double numberHeight = 0;
        };
        static Fonts last;
        if (last.base != base || last.lang != m_lang ||
            last.dayNameFontSize != m_size.dayNameFontSize ||
            last.dayFontSize != m_size.dayFontSize || last.cellWidth != m_size.cellWidth ||
            last.weekdays.isEmpty()) {
            measureWeekdays(base);
            last = {base,
                    m_lang,
                    m_size.dayNameFontSize,
                    m_size.dayFontSize,
                    m_size.cellWidth,
                    m_weekdays,
                    m_weekdayFont,
                    m_weekdayFontKey,
                    m_weekdayTexts,
                    pixelFont(base, m_size.dayFontSize),
                    {},
                    0};
            last.numberFontKey = last.numberFont.key();
            last.numberHeight = QFontMetricsF(last.numberFont).height();
        }
        m_weekdays = last.weekdays;
        m_weekdayFont = last.weekdayFont;
        m_weekdayFontKey = last.weekdayFontKey;
        m_weekdayTexts = last.weekdayTexts;
        m_numberFont = last.numberFont;
        m_numberFontKey = last.numberFontKey;
        m_numberHeight = last.numberHeight;
        m_numberTextsFor.clear();
    }

    // The title changes with the month; it is laid out anew, shrunk when wider than its box.
    // The title row is as tall as a line of the title's font; the title itself is laid out
    // when it is painted (see layOutTitle).
    if (changed) {
        m_titleFont = pixelFont(base, m_size.headerFontSize);
        m_titleRow = qMax(m_size.chevronSize + 8, QFontMetricsF(m_titleFont).height());
    }
    if (changed || m_title != m_titleText.text())
        m_titleLaidOut = false;

    // Day numbers are 1 to 35 in one of three digit sets: each is laid out once.
    if (m_numberTextsFor != m_cells) {
        m_numberTextsFor = m_cells;
        m_numberTexts.clear();
        for (const CellRecord& cell : m_cells) {
            const QString text = LocalNum::convertEntoFaAr(cell.dayText, m_lang);
            m_numberTexts.append(sharedText(text, m_numberFont, m_numberFontKey));
        }
    }
    m_cellHeight = std::max(
        {m_size.cellMinHeight, m_numberHeight + 15 * m_size.iconScale, m_cellHeightAtLeast});
    m_rowsTop = kGap + m_titleRow + kGap + m_size.cellMinHeight;
}

void MonthTableWidget::measureWeekdays(const QFont& base)
{
    // One size for the whole row, the largest at which every name fits its cell (up to the size
    // the table's sizes give). Full Farsi weekday names are wider than a cell of a narrow
    // window; rather than shrink them past reading, the row takes the locale's shorter names.
    // The names are measured as laid out for painting, so each is shaped once for a size.
    const double room = m_size.cellWidth - 6;
    const int largest = qMax(1, qRound(m_size.dayNameFontSize));
    std::array<QStaticText, 7> texts;
    QFont f;
    QString key;
    const auto layOut = [&](const QStringList& names, int size) {
        f = pixelFont(base, size, true);
        key = f.key();
        double widest = 0;
        for (std::size_t i = 0; i < 7; ++i) {
            texts[i] = sharedText(names.value(qsizetype(i)), f, key);
            widest = qMax(widest, texts[i].size().width());
        }
        return widest;
    };
    const QList<QStringList> forms = HomeTexts::weekdayNameForms(m_lang);
    for (const QStringList& names : forms) {
        int size = largest;
        const double natural = layOut(names, size);
        if (natural > room) {
            // Glyph advances grow about in proportion to the size; the layout has the last word.
            size = qMax(1, int(largest * room / natural));
            while (layOut(names, size) > room && size > 1)
                --size;
        }
        m_weekdays = names;
        if (size >= kMinimumWeekdayPixels)
            break;
    }
    m_weekdayFont = f;
    m_weekdayFontKey = key;
    m_weekdayTexts = texts;
}

void MonthTableWidget::layOutTitle()
{
    // Laid out when first painted: a table below the window's edge at start-up shapes no title
    // before the first frame.
    if (m_titleLaidOut)
        return;
    m_titleLaidOut = true;
    QFont title = m_titleFont;
    m_titleText = QStaticText(m_title);
    m_titleText.setTextFormat(Qt::PlainText);
    m_titleText.prepare(QTransform(), title);
    // A title wider than its box is shrunk to fit (the laid-out text gives its width).
    const double natural = m_titleText.size().width();
    if (natural > m_size.headerWidth) {
        title.setPixelSize(qMax(1, int(title.pixelSize() * m_size.headerWidth / natural)));
        m_titleText.prepare(QTransform(), title);
    }
    m_titleTextFont = title;
}

int MonthTableWidget::heightForWeeks(int weekRows) const
{
    return qCeil(m_rowsTop + weekRows * (m_cellHeight + 2 * m_size.cellMargin));
}

QSize MonthTableWidget::sizeHint() const
{
    return QSize(qCeil(7 * m_size.cellWidth), heightForWeeks(int(m_cells.size()) / 7));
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

void MonthTableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Only the rows the event exposes are drawn: a table that lies mostly below the window's
    // edge (the second one at start-up) costs only its visible rows.
    const QRect exposed = event->rect();

    // The title, centred in its box between the arrows.
    painter.setPen(Qt::black);
    if (exposed.top() < kGap + m_titleRow) {
        layOutTitle();
        const QSizeF titleSize = m_titleText.size();
        const QPointF at((width() - titleSize.width()) / 2,
                         kGap + (m_titleRow - titleSize.height()) / 2);
        // A strip of the title row that holds none of the letters' ink (the top of the second
        // table at the window's lower edge) draws nothing: rasterising the letters would cost
        // more than the rest of that paint.
        bool inked = true;
        if (!exposed.contains(QRectF(at, titleSize).toAlignedRect())) {
            const QFontMetricsF metrics(m_titleTextFont);
            const QRectF ink =
                metrics.tightBoundingRect(m_title).translated(at.x(), at.y() + metrics.ascent());
            inked = exposed.intersects(ink.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
        if (inked) {
            painter.setFont(m_titleTextFont);
            painter.drawStaticText(at, m_titleText);
        }
    }

    // Weekday row, in the order of the week rows.
    const double weekTop = kGap + m_titleRow + kGap;
    const bool weekdaysExposed =
        exposed.intersects(QRectF(0, weekTop, width(), m_size.cellMinHeight).toAlignedRect());
    for (std::size_t i = 0; i < 7 && weekdaysExposed; ++i) {
        const QRectF box(left() + columnOf(int(i)) * m_size.cellWidth, weekTop, m_size.cellWidth,
                         m_size.cellMinHeight);
        const QSizeF size = m_weekdayTexts[i].size();
        TextPixmaps::drawStatic(
            painter,
            QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2),
            m_weekdayTexts[i], m_weekdayFont, m_weekdayFontKey, Qt::black);
    }

    const MyIcon icons(m_size.iconScale);
    const double iconSide = 15 * m_size.iconScale;
    const QDate selected = m_state.selectedDate();
    const QDate startup = m_state.startupDate();
    const bool whitePage = palette().color(backgroundRole()) == Qt::white;
    for (int i = 0; i < m_cells.size(); ++i) {
        const CellRecord& cell = m_cells.at(i);
        const QRect slotRect = cellRect(i);
        // The focus ring reaches two pixels past the cell.
        if (!exposed.intersects(slotRect.adjusted(-3, -3, 3, 3)))
            continue;
        const QRectF slot = slotRect;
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
        if (fill != MyColor::otherCircle || !whitePage)
            ShapePixmaps::drawDisc(painter, circle, QColor::fromRgba(fill));
        if (cell.date == selected && hasFocus())
            ShapePixmaps::drawRing(painter, circle.adjusted(-2, -2, 2, 2),
                                   palette().color(QPalette::Highlight), 2);

        const double contentHeight = m_numberHeight + iconSide;
        const double top = box.center().y() - contentHeight / 2;
        // A filler cell shows no number.
        const QStaticText& number = m_numberTexts.at(i);
        if (!cell.dayText.isEmpty())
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
    const QPoint at = event->position().toPoint();
    m_swipe.press(at);
    m_pressIndex = cellIndexAt(at);
    m_longPressed = false;
    if (m_pressIndex >= 0)
        m_longPress.start();
}

void MonthTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_swipe.move(event->position().toPoint()))
        m_longPress.stop();
}

void MonthTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_longPress.stop();
    const bool dragged = m_swipe.dragged();
    if (const std::optional<double> velocity = m_swipe.release(event->position().toPoint())) {
        Q_EMIT swiped(*velocity);
    } else if (dragged) {
        // A drag that is no swipe (mostly vertical) taps nothing.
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
    case Qt::Key_F10:
        // Shift+F10 is the keyboard's context menu, as the Menu key is; the Menu key comes as a
        // context-menu event from the platform, Shift+F10 only as this key.
        if (event->modifiers() == Qt::ShiftModifier) {
            if (const int index = indexOfDate(m_state.selectedDate()); index >= 0)
                Q_EMIT dayLongPressed(m_cells.at(index).date);
            return;
        }
        break;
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
    QList<LangText> items;
    if (cell.isDayCell()) {
        items = m_state.todayHolidayEvents(cell.date);
        for (const FamilyAnniversary& family : m_state.familyOn(cell.date))
            items.append({family.textIn(LangCode::enUS), family.textIn(LangCode::faIR),
                          family.textIn(LangCode::ar)});
    }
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
