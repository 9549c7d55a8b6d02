// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/glyph_button.h"

#include "paint/material_icons.h"

#include <QKeyEvent>
#include <QPainter>

GlyphButton::GlyphButton(char16_t glyph, QColor color, QWidget* parent)
    : QAbstractButton(parent), m_glyph(glyph), m_color(color)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// A new size changes sizeHint, so the layout is told before the button repaints.
void GlyphButton::setGlyphSize(double size)
{
    m_size = size;
    updateGeometry();
    update();
}

QSize GlyphButton::sizeHint() const
{
    // A touch target a little larger than the glyph.
    const int side = qRound(m_size) + 16;
    return {side, side};
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // While pressed, a translucent dark disc is drawn inset 2 pixels; a focus ring, if any, goes
    // on the same ellipse.
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
    if (hasFocus()) {
        // A white glyph gets a black ring; a glyph of any other colour is ringed in its own
        // colour.
        painter.setPen(QPen(m_color == QColor(Qt::white) ? QColor(Qt::black) : m_color, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
    painter.setFont(MaterialIcons::font(m_size));
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, QString(QChar(m_glyph)));
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // Other keys, Space among them, keep QAbstractButton's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
