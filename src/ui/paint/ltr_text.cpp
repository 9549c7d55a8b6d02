#include "paint/ltr_text.h"

#include <QTextLayout>

namespace {
// QTextLayout breaks lines only at U+2028; every paragraph becomes a line of one layout and
// takes the same forced direction.
QString forLayout(QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

qreal layOut(QTextLayout& layout, Qt::Alignment alignment, qreal width, bool wrap, qreal* widest)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
    option.setWrapMode(wrap && width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                         : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal most = 0;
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

QSizeF LtrText::size(const QString& text, const QFont& font, qreal width, bool wrap)
{
    QTextLayout layout(forLayout(text), font);
    qreal widest = 0;
    const qreal height = layOut(layout, Qt::AlignLeft, width, wrap, &widest);
    return {widest, height};
}

void LtrText::draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                   Qt::Alignment alignment, bool wrap)
{
    QTextLayout layout(forLayout(text), font);
    const qreal height = layOut(layout, alignment, rect.width(), wrap, nullptr);
    const qreal top = rect.top() + (rect.height() - height) / 2;
    layout.draw(&painter, QPointF(rect.left(), top));
}

QFont LtrText::shrunkToFit(const QString& text, QFont font, qreal width)
{
    const qreal natural = size(text, font).width();
    if (width > 0 && natural > width && font.pixelSize() > 0) {
        font.setPixelSize(qMax(1, int(font.pixelSize() * width / natural)));
    }
    return font;
}
