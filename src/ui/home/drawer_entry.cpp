// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/drawer_entry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

DrawerEntry::DrawerEntry(QWidget* parent) : QAbstractButton(parent)
{
    // Strong focus lets both Tab and a click focus the entry; WA_Hover repaints it on mouse enter
    // and leave, so the underMouse shade follows the pointer.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void DrawerEntry::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Repaints, because alignment decides both where the text goes and where the switch sits.
    update();
}

QSize DrawerEntry::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A switch adds two font heights plus 12 px; with a font height of 20 the entry is text + 24 +
    // 52 px wide and 32 px high.
    const int track = isCheckable() ? metrics.height() * 2 + 12 : 0;
    return QSize(metrics.horizontalAdvance(text()) + 24 + track, metrics.height() + 12);
}

QRectF DrawerEntry::switchRect() const
{
    const double h = QFontMetricsF(font()).height() * 0.8;
    const double w = h * 1.8;
    // Right-aligned text puts the track 12 px from the left edge, otherwise it sits 12 px from the
    // right; with a font height of 20 the track is 16 × 28.8.
    const double x = (m_alignment & Qt::AlignRight) ? 12 : width() - 12 - w;
    return QRectF(x, (height() - h) / 2, w, h);
}

void DrawerEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDown() || underMouse())
        painter.fillRect(rect(), QColor(0, 0, 0, 0x14));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Inset by 1 so the 2 px pen lies wholly inside the entry.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    QRectF textRect = QRectF(rect()).adjusted(12, 0, -12, 0);
    if (isCheckable()) {
        // Drawn in black and grey, so the state reads without colour: filled with the knob at
        // the far end when on, an outline with the knob at the near end when off.
        const QRectF track = switchRect();
        const double r = track.height() / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(isChecked() ? Qt::black : Qt::darkGray, 1.5));
        painter.setBrush(isChecked() ? QColor(Qt::black) : QColor(Qt::white));
        painter.drawRoundedRect(track, r, r);
        // When on, the knob sits at the track's reading end: on the right for left-aligned text,
        // on the left for right-aligned; when off, it sits at the other end.
        const bool knobRight = isChecked() == !(m_alignment & Qt::AlignRight);
        // The knob's diameter is the track height less 6, inset 3 px from the track's edge.
        const QRectF knob(knobRight ? track.right() - 2 * r + 3 : track.left() + 3, track.top() + 3,
                          2 * r - 6, 2 * r - 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isChecked() ? QColor(Qt::white) : QColor(Qt::darkGray));
        painter.drawEllipse(knob);
        // The text stops 8 px short of the track, on whichever side the track is.
        if (m_alignment & Qt::AlignRight)
            textRect.setLeft(track.right() + 8);
        else
            textRect.setRight(track.left() - 8);
    }
    painter.setPen(Qt::black);
    // Left-to-right paragraphs, aligned absolutely: the catalog's labels carry leading blanks.
    QTextOption option(m_alignment | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(textRect, text(), option);
}

void DrawerEntry::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than the keypad flag, which the keypad's Enter carries, is left to the
    // base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    // Space and all other keys keep the button's usual handling.
    QAbstractButton::keyPressEvent(event);
}
