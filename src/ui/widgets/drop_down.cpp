// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drop_down.h"

#include "paint/ltr_text.h"
#include "paint/material_icons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {
constexpr quint32 kBoxColor = 0xFFEEEEEE; // grey 200
constexpr int kPad = 10;
// The arrow_drop_down glyph inks only the middle of its square (a triangle 10 units wide in a
// 24-unit box): the place kept for it is narrower than the glyph's size, so the text gets the
// rest.
constexpr double kArrowPlace = 0.6;
constexpr int kTextToArrow = 4;

// The items of the open list, laid out as the closed box lays out its text: a left-to-right
// paragraph, aligned (absolutely) by the item's alignment. The style's own delegate for combo
// box lists draws every item as a menu entry from the left and ignores the alignment.
class ItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        const bool picked = opt.state.testFlag(QStyle::State_Selected);
        painter->setPen(opt.palette.color(picked ? QPalette::HighlightedText : QPalette::Text));
        const QRectF place = QRectF(opt.rect).adjusted(kPad, 0, -kPad, 0);
        LtrText::draw(*painter, place, text, opt.font, opt.displayAlignment);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QSizeF text = LtrText::size(opt.text, opt.font);
        return {qCeil(text.width()) + 2 * kPad, qCeil(text.height()) + kPad};
    }
};
} // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItemDelegate(new ItemDelegate(this));
}

void DropDown::setItems(const QStringList& items)
{
    clear();
    addItems(items);
    setTextAlignment(m_alignment);
    setCurrentIndex(-1);
}

void DropDown::setHint(const QString& hint)
{
    m_hint = hint;
    if (accessibleName().isEmpty())
        setAccessibleName(hint.simplified());
    update();
}

void DropDown::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    // The items of the list: the view lays each out in the widget's (left-to-right) direction,
    // so an absolute right alignment puts Farsi and Arabic items at the right.
    for (int i = 0; i < count(); ++i)
        setItemData(i, QVariant::fromValue(m_alignment | Qt::AlignAbsolute | Qt::AlignVCenter),
                    Qt::TextAlignmentRole);
    update();
}

void DropDown::setPixelSize(double size)
{
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(size)));
    setFont(f);
    view()->setFont(f);
    updateGeometry();
}

void DropDown::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    view()->setFont(f);
}

void DropDown::setArrowSize(double size)
{
    m_arrowSize = size;
    updateGeometry();
    update();
}

void DropDown::showItem(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index);
    update();
}

QString DropDown::shownText() const
{
    return currentIndex() < 0 ? m_hint : currentText();
}

qreal DropDown::widestText(const QFont& font) const
{
    qreal widest = LtrText::size(m_hint.trimmed(), font).width();
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, LtrText::size(itemText(i).trimmed(), font).width());
    return widest;
}

int DropDown::chromeWidth() const
{
    // As paintEvent lays the box out: 1 for each edge, the padding before the text, a gap, the
    // arrow's place and half a padding after it.
    return qCeil(2 + kPad + kTextToArrow + m_arrowSize * kArrowPlace + kPad / 2.0);
}

QSize DropDown::sizeHint() const
{
    const QFontMetrics fm(font());
    const int height = qMax(fm.height() + 2 * kPad, qRound(m_arrowSize) + 8);
    qreal widest = LtrText::size(m_hint, font()).width();
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, LtrText::size(itemText(i), font()).width());
    return {qCeil(widest) + chromeWidth() + kPad / 2, height};
}

QSize DropDown::minimumSizeHint() const
{
    // The shown text shrinks to fit a narrower box rather than being cut.
    return {chromeWidth() + 3 * kPad, sizeHint().height()};
}

void DropDown::showPopup()
{
    // The list may be wider than the box: its items are never cut.
    view()->setMinimumWidth(qMax(width(), sizeHint().width()));
    QComboBox::showPopup();
    // A list wider than a right-aligned box grows to the left, so that its items stand under
    // the box's text, as the box's own edge, where the language reads from.
    QWidget* popup = view()->window();
    if (m_alignment.testFlag(Qt::AlignRight) && popup != window()) {
        const int right = mapToGlobal(QPoint(width(), 0)).x();
        int left = right - popup->width();
        if (const QScreen* screen = this->screen())
            left = qMax(left, screen->availableGeometry().left());
        popup->move(left, popup->y());
    }
}

void DropDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(hasFocus() ? QPen(QColor(0, 0, 0, 170), 2) : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgba(kBoxColor));
    painter.drawRoundedRect(box, 10, 10);

    const double place = m_arrowSize * kArrowPlace;
    const QRectF arrow(box.right() - place - kPad / 2.0, box.top(), place, box.height());
    painter.setFont(MaterialIcons::font(m_arrowSize));
    painter.setPen(QColor(0, 0, 0, 138));
    // The glyph's square, centred on its place, is wider than the place; its ink is not.
    const QRectF glyph = arrow.adjusted((place - m_arrowSize) / 2, 0, (m_arrowSize - place) / 2, 0);
    painter.drawText(glyph, Qt::AlignCenter, QString(QChar(MaterialGlyph::arrowDropDown)));

    const QRectF textRect(box.left() + kPad, box.top(),
                          arrow.left() - kTextToArrow - box.left() - kPad, box.height());
    // The catalog pads its items with blanks; where the box is too narrow for them, the blanks
    // go before the font gets smaller.
    QString text = shownText();
    if (LtrText::size(text, font()).width() > textRect.width())
        text = text.trimmed();
    // Black at 45 % for the hint, black for a picked value.
    painter.setPen(currentIndex() < 0 ? QColor(0, 0, 0, 115) : QColor(Qt::black));
    LtrText::draw(painter, textRect, text, LtrText::shrunkToFit(text, font(), textRect.width()),
                  m_alignment);
}

void DropDown::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
