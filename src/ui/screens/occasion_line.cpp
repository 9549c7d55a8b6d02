// SPDX-License-Identifier: GPL-3.0-or-later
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

void OccasionLine::setLine(const QString& text, const OccasionLineLayout& shown,
                           const std::optional<IconSpec>& leading,
                           const std::optional<IconSpec>& trailing, double iconWidth, bool error)
{
    m_text = text;
    m_shown = shown;
    m_leading = leading;
    m_trailing = trailing;
    m_iconWidth = iconWidth;
    m_error = error;
    // Read in the order the line is read: the isolates only steer the layout.
    QString spoken = shown.text;
    spoken.remove(QChar(0x2066)).remove(QChar(0x2069));
    setAccessibleName(spoken.simplified());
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

QRectF OccasionLine::textRect(const QSizeF& size) const
{
    // The box is inset by half a pixel for its border; the icon places at both ends.
    const qreal slot = m_iconWidth + 2 * kPadX;
    const QRectF box = QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5);
    return box.adjusted(slot, 0, -slot, 0);
}

Qt::LayoutDirection OccasionLine::direction() const
{
    return m_shown.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

QList<QRectF> OccasionLine::shownRange(int from, int length) const
{
    return LtrText::rangeBoxes(textRect(size()), m_shown.text, font(), m_alignment, true,
                               direction(), from, length);
}

QSize OccasionLine::sizeHint() const
{
    const QSizeF text = LtrText::size(m_shown.text, font(), -1, false, direction());
    return {qCeil(text.width() + 2 * (m_iconWidth + 2 * kPadX)) + 1, heightForWidth(width())};
}

QSize OccasionLine::minimumSizeHint() const
{
    return {100, kMinHeight};
}

int OccasionLine::heightForWidth(int width) const
{
    // Measured at the width the text is painted at, so that a line never wraps once more when
    // it is painted than when its height was chosen.
    const qreal textWidth = qMax<qreal>(20, textRect(QSizeF(width, kMinHeight)).width());
    const QSizeF text = LtrText::size(m_shown.text, font(), textWidth, true, direction());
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

    const QRectF text = textRect(size());
    const QRectF left(box.left(), box.top(), text.left() - box.left(), box.height());
    const QRectF right(text.right(), box.top(), box.right() - text.right(), box.height());
    if (m_leading)
        MaterialIcons::paint(painter, left, *m_leading);
    if (m_trailing)
        MaterialIcons::paint(painter, right, *m_trailing);
    // White on the red of the error lines, which black would barely be read on.
    painter.setPen(m_error ? QColor(Qt::white) : QColor(Qt::black));
    LtrText::draw(painter, text, m_shown.text, font(), m_alignment, true, direction());
}
