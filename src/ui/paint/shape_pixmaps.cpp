#include "paint/shape_pixmaps.h"

#include <QHash>
#include <QPixmap>
#include <cmath>

namespace {
// A bound for an unusual run (many window sizes): the tables use a handful of pictures.
constexpr qsizetype kMaxPictures = 200;

struct DiscKey
{
    // Side and offsets in 1/64 of a pixel, the precision of the rasteriser.
    int side;
    int dx;
    int dy;
    QRgb color;
    qreal dpr;
    int pen; // the outline's width in 1/64 of a pixel; 0 for a filled disc

    friend bool operator==(const DiscKey&, const DiscKey&) = default;
    friend size_t qHash(const DiscKey& key, size_t seed)
    {
        return qHashMulti(seed, key.side, key.dx, key.dy, key.color, key.dpr, key.pen);
    }
};

int sixtyFourths(qreal value)
{
    return int(std::lround(value * 64));
}
} // namespace

namespace {
// Draws the circle as the painter would with `pen` (or, when its width is 0, filled), from a
// picture made for the square's size and the fraction of a pixel its corner lies at.
void drawCircle(QPainter& painter, const QRectF& square, QColor color, qreal penWidth)
{
    const auto style = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        if (penWidth > 0) {
            p.setPen(QPen(color, penWidth));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
        }
    };
    const QPaintDevice* device = painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    if (!painter.transform().isIdentity() || square.width() != square.height()) {
        painter.save();
        style(painter);
        painter.drawEllipse(square);
        painter.restore();
        return;
    }
    // The picture's pixel grid is the device's: where the square's corner lies inside its device
    // pixel decides the antialiased edge. A pen reaches half its width outside the square.
    const qreal margin = std::ceil(penWidth / 2);
    const QRectF outer = square.adjusted(-margin, -margin, margin, margin);
    const qreal left = std::floor(outer.x() * dpr) / dpr;
    const qreal top = std::floor(outer.y() * dpr) / dpr;
    const QPointF offset(square.x() - left, square.y() - top);
    const DiscKey key{sixtyFourths(square.width()),
                      sixtyFourths(offset.x()),
                      sixtyFourths(offset.y()),
                      color.rgba(),
                      dpr,
                      sixtyFourths(penWidth)};
    static QHash<DiscKey, QPixmap> pictures;
    auto it = pictures.constFind(key);
    if (it == pictures.cend()) {
        if (pictures.size() >= kMaxPictures)
            pictures.clear();
        const int side = int(std::ceil(outer.width() + 1));
        QPixmap pixmap(QSize(side, side) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        style(p);
        p.drawEllipse(QRectF(offset, square.size()));
        p.end();
        it = pictures.insert(key, pixmap);
    }
    painter.drawPixmap(QPointF(left, top), *it);
}
} // namespace

void ShapePixmaps::drawDisc(QPainter& painter, const QRectF& square, QColor color)
{
    drawCircle(painter, square, color, 0);
}

void ShapePixmaps::drawRing(QPainter& painter, const QRectF& square, QColor color, qreal width)
{
    drawCircle(painter, square, color, width);
}
