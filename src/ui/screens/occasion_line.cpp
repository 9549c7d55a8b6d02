#include "screens/occasion_line.h"

#include "paint/ltr_text.h"
#include "paint/material_icons.h"

#include <QPainter>

namespace {
constexpr quint32 kErrorRed = 0xFFC62828; // red 800
constexpr int kPadX = 8;
constexpr int kPadY = 4;
constexpr int kMinHeight = 30;
} // namespace

OccasionLine::OccasionLine(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OccasionLine::setLine(const QString& text, const std::optional<IconSpec>& leading,
                           const std::optional<IconSpec>& trailing, double iconWidth, bool error)
{
    m_text = text;
    m_leading = leading;
    m_trailing = trailing;
    m_iconWidth = iconWidth;
    m_error = error;
    setAccessibleName(text.simplified());
    updateGeometry();
    update();
}

void OccasionLine::setPixelSize(double size)
{
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(size)));
    setFont(f);
    updateGeometry();
}

void OccasionLine::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

qreal OccasionLine::textWidth(int width) const
{
    return qMax<qreal>(20, width - 2 * (m_iconWidth + 2 * kPadX));
}

QSize OccasionLine::sizeHint() const
{
    const QSizeF text = LtrText::size(m_text, font());
    return {qCeil(text.width() + 2 * (m_iconWidth + 2 * kPadX)), heightForWidth(width())};
}

QSize OccasionLine::minimumSizeHint() const
{
    return {100, kMinHeight};
}

int OccasionLine::heightForWidth(int width) const
{
    const QSizeF text = LtrText::size(m_text, font(), textWidth(width), true);
    return qMax(kMinHeight, qCeil(text.height()) + 2 * kPadY);
}

void OccasionLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(m_error ? QColor::fromRgba(kErrorRed) : QColor(Qt::white));
    painter.drawRoundedRect(box, 12, 12);

    const qreal slot = m_iconWidth + 2 * kPadX;
    const QRectF left(box.left(), box.top(), slot, box.height());
    const QRectF right(box.right() - slot, box.top(), slot, box.height());
    if (m_leading)
        MaterialIcons::paint(painter, left, *m_leading);
    if (m_trailing)
        MaterialIcons::paint(painter, right, *m_trailing);
    // White on the red of the error lines, which black would barely be read on.
    painter.setPen(m_error ? QColor(Qt::white) : QColor(Qt::black));
    const QRectF text(left.right(), box.top(), right.left() - left.right(), box.height());
    LtrText::draw(painter, text, m_text, font(), m_alignment, true);
}
