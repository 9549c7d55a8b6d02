// Boxes with rounded corners and a one-pixel outline, painted from pictures of their corners:
// an antialiased rounded rectangle goes through the path stroker and the path filler for the
// whole outline, which cost a day-list line more than its text; the straight parts are plain
// rectangles, and only the corners need the antialiased curve.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace RoundedFrame {
// Fills `box` with `fill` and outlines it with a line one pixel wide of `border` on its
// outermost pixels, with corners of `radius`, as QPainter::drawRoundedRect(QRectF(box) shrunk
// by half a pixel, radius, radius) draws with antialiasing and a cosmetic pen of width 1.
// A transparent `border` draws no outline. Precondition: box at least 2 * radius + 2 wide and
// high (smaller boxes are drawn directly).
void paint(QPainter& painter, const QRect& box, int radius, QColor border, QColor fill);
} // namespace RoundedFrame
