// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/icon_glyph.h"

#include "paint/material_icons.h"

IconGlyph::IconGlyph(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IconGlyph::setIcon(const std::optional<IconSpec>& icon, double size)
{
    m_icon = icon;
    // Only a new size moves the layout, since sizeHint depends on the size alone; a new icon just
    // repaints.
    if (size != m_size) {
        m_size = size;
        updateGeometry();
    }
    update();
}

QSize IconGlyph::sizeHint() const
{
    const int side = qCeil(m_size);
    return QSize(side, side);
}

void IconGlyph::paintEvent(QPaintEvent*)
{
    // With no icon the square stays blank but keeps the room its sizeHint asks for.
    if (!m_icon)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    MaterialIcons::paint(painter, rect(), *m_icon);
}
