// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/ltr_text.h"

#include <QTextLayout>

#include <limits>

namespace {
// QTextLayout breaks lines only at U+2028; every paragraph becomes a line of one layout and
// takes the same forced direction.
QString forLayout(QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// Stacks every line from y = 0 at the same width, returns the summed line heights and, when
// `widest` is given, stores the widest natural line width there.
qreal layOut(QTextLayout& layout, Qt::Alignment alignment, qreal width, bool wrap, qreal* widest,
             Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QTextOption option;
    option.setTextDirection(direction);
    // AlignAbsolute keeps left meaning the left edge even when the paragraph direction is
    // right-to-left.
    option.setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
    // Wrapping needs a real width; with no width every paragraph stays one line.
    option.setWrapMode(wrap && width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                         : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal most = 0;
    // A width of zero or less stands for an unbounded line, so no line is ever cut short.
    const qreal lineWidth = width > 0 ? width : 1e6;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        most = qMax(most, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widest)
        *widest = most;
    return y;
}
} // namespace

QSizeF LtrText::size(const QString& text, const QFont& font, qreal width, bool wrap,
                     Qt::LayoutDirection direction)
{
    QTextLayout layout(forLayout(text), font);
    qreal widest = 0;
    // Alignment moves lines within the width but changes neither the widest line nor the height,
    // so left serves for measuring.
    const qreal height = layOut(layout, Qt::AlignLeft, width, wrap, &widest, direction);
    return {widest, height};
}

void LtrText::draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                   Qt::Alignment alignment, bool wrap, Qt::LayoutDirection direction)
{
    QTextLayout layout(forLayout(text), font);
    const qreal height = layOut(layout, alignment, rect.width(), wrap, nullptr, direction);
    // Centres the block vertically: a 30-pixel block in a 40-pixel rect starts 5 pixels down; a
    // block taller than the rect starts above its top.
    const qreal top = rect.top() + (rect.height() - height) / 2;
    layout.draw(&painter, QPointF(rect.left(), top));
}

QList<QRectF> LtrText::rangeBoxes(const QRectF& rect, const QString& text, const QFont& font,
                                  Qt::Alignment alignment, bool wrap, Qt::LayoutDirection direction,
                                  int from, int length)
{
    QTextLayout layout(forLayout(text), font);
    const qreal height = layOut(layout, alignment, rect.width(), wrap, nullptr, direction);
    const QPointF origin(rect.left(), rect.top() + (rect.height() - height) / 2);
    QList<QRectF> boxes;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Clips the wanted range to this line's characters; a line holding none of them gives no
        // box.
        const int start = qMax(from, line.textStart());
        const int end = qMin(from + length, line.textStart() + line.textLength());
        if (start >= end)
            continue;
        // Both edges of every character of the range: a range that bidi reordering splits
        // still gets the box that holds all of it.
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        for (int p = start; p < end; ++p) {
            for (const auto edge : {QTextLine::Leading, QTextLine::Trailing}) {
                const qreal x = line.cursorToX(p, edge);
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        // Line positions are relative to the layout, so the same origin that draw() uses moves
        // them into `rect`'s coordinates.
        boxes.append(QRectF(left, line.y(), right - left, line.height()).translated(origin));
    }
    return boxes;
}

QFont LtrText::shrunkToFit(const QString& text, QFont font, qreal width)
{
    const qreal natural = size(text, font).width();
    // Fonts sized in points (pixel size not positive) and texts that already fit come back
    // unchanged.
    if (width > 0 && natural > width && font.pixelSize() > 0) {
        // Scales the pixel size by the shortfall, truncating and keeping at least 1: a 200-pixel
        // text in 150 pixels turns 20 px into 15 px.
        font.setPixelSize(qMax(1, int(font.pixelSize() * width / natural)));
    }
    return font;
}
