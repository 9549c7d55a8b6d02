// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/drawer_entry.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

DrawerEntry::DrawerEntry(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void DrawerEntry::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize DrawerEntry::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 24, metrics.height() + 12);
}

void DrawerEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDown() || underMouse())
        painter.fillRect(rect(), QColor(0, 0, 0, 0x14));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    painter.setPen(Qt::black);
    // Left-to-right paragraphs, aligned absolutely: the catalog's labels carry leading blanks.
    QTextOption option(m_alignment | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(rect()).adjusted(12, 0, -12, 0), text(), option);
}

void DrawerEntry::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
