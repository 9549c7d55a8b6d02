// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and measuring a text the way TextLabel lays it out: a left-to-right paragraph with
// absolute alignment, so that the catalog's Farsi and Arabic texts (punctuation stored in
// display order) keep their brackets and stops where they were written. Used by the widgets
// that paint their own captions (buttons, drop-downs, occasion lines). A text written in its
// natural order (with its parts isolated where needed) may ask for a right-to-left paragraph.
#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace LtrText {
// The size of `text` laid out at `width` (unbounded when width <= 0; wrapping only when
// `wrap` and a width is given).
QSizeF size(const QString& text, const QFont& font, qreal width = -1, bool wrap = false,
            Qt::LayoutDirection direction = Qt::LeftToRight);
// Draws `text` in `rect`, horizontally by `alignment` (left, right or centre, made absolute)
// and centred vertically.
void draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
          Qt::Alignment alignment, bool wrap = false,
          Qt::LayoutDirection direction = Qt::LeftToRight);
// Where draw() puts the characters [from, from + length) of `text`: one box for each line they
// are on, in `rect`'s coordinates, top line first.
QList<QRectF> rangeBoxes(const QRectF& rect, const QString& text, const QFont& font,
                         Qt::Alignment alignment, bool wrap, Qt::LayoutDirection direction,
                         int from, int length);
// `font` made smaller, if needed, so that the text fits `width` on one line.
QFont shrunkToFit(const QString& text, QFont font, qreal width);
} // namespace LtrText
