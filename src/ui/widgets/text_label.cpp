// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_label.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace {
// Lays `text` out at `width` (unbounded when width <= 0) and returns its size; draws it when a
// painter is given. Every line of the text is a paragraph of its own, as in a text document: a
// bracketed heading after another paragraph keeps its order only when its own paragraph starts
// afresh in the forced direction.
QSizeF layoutText(const QString& text, const QFont& font, int width, Qt::Alignment alignment,
                  bool wrap, QPainter* painter, const QRectF& rect)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(alignment | Qt::AlignAbsolute);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    const qreal lineWidth = width > 0 ? width : 1e6;
    QList<QTextLayout*> layouts;
    qreal y = 0;
    qreal widest = 0;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        auto* layout = new QTextLayout(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        while (true) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        layouts.append(layout);
    }
    if (painter) {
        // Centre the block vertically in the rectangle.
        const qreal top = rect.top() + qMax<qreal>(0, (rect.height() - y) / 2);
        for (QTextLayout* layout : layouts)
            layout->draw(painter, QPointF(rect.left(), top));
    }
    qDeleteAll(layouts);
    return QSizeF(widest, y);
}
} // namespace

TextLabel::TextLabel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TextLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_measured.clear();
    setAccessibleName(text.simplified());
    updateGeometry();
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TextLabel::setPixelSize(double pixelSize)
{
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    setFont(f);
    updateGeometry();
}

void TextLabel::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TextLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TextLabel::setWordWrap(bool wrap)
{
    m_wrap = wrap;
    m_measured.clear();
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

void TextLabel::setShrinkToFit(bool shrink)
{
    m_shrink = shrink;
    updateGeometry();
}

QSizeF TextLabel::layoutSize(int width, const QFont& f) const
{
    const QString key = f.key();
    for (const Measured& m : m_measured) {
        if (m.width == width && m.fontKey == key)
            return m.size;
    }
    const QSizeF size = layoutText(m_text, f, width, m_alignment, m_wrap, nullptr, {});
    if (m_measured.size() >= 8)
        m_measured.removeFirst();
    m_measured.append({width, key, size});
    return size;
}

void TextLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_measured.clear();
    QWidget::changeEvent(event);
}

QFont TextLabel::effectiveFont(int width) const
{
    QFont f = font();
    if (!m_shrink || width <= 0)
        return f;
    const qreal natural = layoutSize(-1, f).width();
    if (natural > width && natural > 0) {
        const int size = qMax(1, int(f.pixelSize() * width / natural));
        f.setPixelSize(size);
    }
    return f;
}

QSize TextLabel::sizeHint() const
{
    const QSizeF s = layoutSize(m_wrap ? qMax(width(), 50) : -1, font());
    return QSize(qCeil(s.width()) + 1, qCeil(s.height()));
}

QSize TextLabel::minimumSizeHint() const
{
    if (m_wrap || m_shrink)
        return QSize(10, QFontMetrics(font()).height());
    return sizeHint();
}

int TextLabel::heightForWidth(int width) const
{
    return qCeil(layoutSize(width, effectiveFont(width)).height());
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_color);
    layoutText(m_text, effectiveFont(width()), width(), m_alignment, m_wrap, &painter, rect());
}
