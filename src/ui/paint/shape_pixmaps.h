// Antialiased shapes that the month tables draw many times a frame, kept as pixmaps of their
// pixels: an ellipse goes through the path filler each time (about a tenth of a month change's
// instructions went to the few circles of the selected and start-up days and the focus ring),
// a picture is copied.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ShapePixmaps {
// Fills the circle inscribed in `square` with `color`, as painter.drawEllipse(square) with
// antialiasing, no pen and that brush would. The picture is made for the square's size and the
// fraction of a pixel its corner lies at, so the pixels are the same.
void drawDisc(QPainter& painter, const QRectF& square, QColor color);
// Outlines the same circle with a pen of `width` pixels in `color`, as painter.drawEllipse with
// that pen and no brush would.
void drawRing(QPainter& painter, const QRectF& square, QColor color, qreal width);
} // namespace ShapePixmaps
