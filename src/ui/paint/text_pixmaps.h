// SPDX-License-Identifier: GPL-3.0-or-later
// Short texts drawn many times a frame (the day numbers of the month tables, the event icons)
// kept as pixmaps of their pixels: blending a premultiplied pixmap takes the painter's vector
// path, while each glyph drawn as text goes through the slower blend of its coverage mask, which
// was a third of the time of a month change.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QStaticText>

namespace TextPixmaps {
// Draws `text` (prepared for `font`) with its top left at `topLeft` in `color`, as
// painter.drawStaticText(topLeft, text) would with that font and pen. `fontKey` is font.key(),
// which the caller works out once for all the texts of a font.
void drawStatic(QPainter& painter, const QPointF& topLeft, const QStaticText& text,
                const QFont& font, const QString& fontKey, QColor color);
// A picture of glyph `index` of `font` (the icon font at `side` pixels) in `color`, centred in a
// square of `side` pixels as a line of that one glyph would be, at the pixel ratio `dpr`;
// shared by every caller that asks for it.
QPixmap glyph(quint32 index, const QRawFont& font, int side, QColor color, qreal dpr);
// Draws glyph(...) centred on `center`.
void drawGlyph(QPainter& painter, const QPointF& center, quint32 index, const QRawFont& font,
               int side, QColor color);
} // namespace TextPixmaps
