#include "paint/rounded_frame.h"

#include <QHash>
#include <QPixmap>

namespace {
struct CornerKey
{
    int radius;
    QRgb border;
    QRgb fill;
    qreal dpr;

    friend bool operator==(const CornerKey&, const CornerKey&) = default;
    friend size_t qHash(const CornerKey& key, size_t seed)
    {
        return qHashMulti(seed, key.radius, key.border, key.fill, key.dpr);
    }
};

void drawDirectly(QPainter& painter, const QRectF& box, int radius, QColor border, QColor fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.alpha() ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    const qreal inset = border.alpha() ? 0.5 : 0;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

// A rounded box 2c + 1 pixels square, drawn exactly as a box of any size would be: its four
// c-by-c quarters are the corners of every box with that radius and those colours.
const QPixmap& corners(int c, int radius, QColor border, QColor fill, qreal dpr)
{
    static QHash<CornerKey, QPixmap> pictures;
    const CornerKey key{radius, border.rgba(), fill.rgba(), dpr};
    if (const auto it = pictures.constFind(key); it != pictures.cend())
        return *it;
    const int side = 2 * c + 1;
    QPixmap pixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawDirectly(painter, QRectF(0, 0, side, side), radius, border, fill);
    painter.end();
    return *pictures.insert(key, pixmap);
}
} // namespace

void RoundedFrame::paint(QPainter& painter, const QRect& box, int radius, QColor border,
                         QColor fill)
{
    // The curve of a corner stays within radius + 1 pixels of it (the outline's half pixel and
    // the antialiased edge).
    const int c = radius + 1;
    const QPaintDevice* device = painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    if (box.width() < 2 * c + 1 || box.height() < 2 * c + 1 || !painter.transform().isIdentity()) {
        drawDirectly(painter, box, radius, border, fill);
        return;
    }
    const int x = box.x();
    const int y = box.y();
    const int w = box.width();
    const int h = box.height();
    // The cross between the corners, then its outline along the four straight edges.
    painter.fillRect(QRect(x + c, y, w - 2 * c, h), fill);
    painter.fillRect(QRect(x, y + c, c, h - 2 * c), fill);
    painter.fillRect(QRect(x + w - c, y + c, c, h - 2 * c), fill);
    if (border.alpha()) {
        painter.fillRect(QRect(x + c, y, w - 2 * c, 1), border);
        painter.fillRect(QRect(x + c, y + h - 1, w - 2 * c, 1), border);
        painter.fillRect(QRect(x, y + c, 1, h - 2 * c), border);
        painter.fillRect(QRect(x + w - 1, y + c, 1, h - 2 * c), border);
    }
    const QPixmap& picture = corners(c, radius, border, fill, dpr);
    const int far = c + 1; // where the right and lower quarters start in the picture
    painter.drawPixmap(QRect(x, y, c, c), picture, QRectF(0, 0, c * dpr, c * dpr));
    painter.drawPixmap(QRect(x + w - c, y, c, c), picture, QRectF(far * dpr, 0, c * dpr, c * dpr));
    painter.drawPixmap(QRect(x, y + h - c, c, c), picture, QRectF(0, far * dpr, c * dpr, c * dpr));
    painter.drawPixmap(QRect(x + w - c, y + h - c, c, c), picture,
                       QRectF(far * dpr, far * dpr, c * dpr, c * dpr));
}
