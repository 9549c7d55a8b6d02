// SPDX-License-Identifier: GPL-3.0-or-later
// The Material Icons font, embedded in the binary as a resource, and the event icons drawn with
// it. The font is never looked up on the system: the binary runs the same anywhere.
#pragma once

#include "screens/layout_metrics.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>

namespace MaterialIcons {
// The icon font at a pixel size; loads the embedded font on first use.
QFont font(double pixelSize);
// Draws `icon` centred in `rect`.
void paint(QPainter& painter, const QRectF& rect, const IconSpec& icon);
// A button icon of one glyph.
QIcon icon(char16_t glyph, QColor color, int pixelSize);
QColor color(quint32 argb);
} // namespace MaterialIcons
