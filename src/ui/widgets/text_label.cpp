// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_label.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

// Lays the text out at `width` (unbounded when width <= 0). Every line of the text is a
// paragraph of its own, as in a text document: a bracketed heading after another paragraph keeps
// its order only when its own paragraph starts afresh in the forced direction.
TextLabel::Laid TextLabel::layOut(int width, const QFont& font) const
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(m_alignment | Qt::AlignAbsolute);
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    const qreal lineWidth = width > 0 ? width : 1e6;
    // The lines a paragraph wraps into start under its first letter, not under its leading
    // blanks, in left-aligned text (right-aligned lines all end at the right edge).
    const bool hang = m_hangingIndent && m_wrap && (m_alignment & Qt::AlignLeft);
    const QFontMetricsF metrics(font);
    Laid laid{width, font, {}, std::make_shared<std::vector<std::unique_ptr<QTextLayout>>>()};
    qreal y = 0;
    qreal widest = 0;
    const QStringList paragraphs = m_text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        qsizetype blanks = 0;
        while (hang && blanks < paragraph.size() && paragraph.at(blanks) == u' ')
            ++blanks;
        const qreal indent =
            blanks > 0 && blanks < paragraph.size()
                ? qMin(metrics.horizontalAdvance(paragraph.left(blanks)), lineWidth / 2)
                : 0;
        layout->beginLayout();
        for (bool first = true;; first = false) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            const qreal x = first ? 0 : indent;
            line.setLineWidth(lineWidth - x);
            line.setPosition(QPointF(x, y));
            y += line.height();
            widest = qMax(widest, x + line.naturalTextWidth());
        }
        layout->endLayout();
        laid.layouts->push_back(std::move(layout));
    }
    laid.size = QSizeF(widest, y);
    return laid;
}

TextLabel::TextLabel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TextLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    forget();
    setAccessibleName(text.simplified());
    updateGeometry();
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == m_alignment)
        return;
    m_alignment = horizontal;
    forget();
    update();
}

void TextLabel::setHangingIndent(bool hang)
{
    m_hangingIndent = hang;
    forget();
    updateGeometry();
}

void TextLabel::forget()
{
    m_measured.clear();
    m_laid = Laid();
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
    forget();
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
    for (const Measured& m : m_measured) {
        if (m.width == width && m.font == f)
            return m.size;
    }
    // The last layout made is kept whole: the paint that follows a measurement at the width the
    // layout then gives draws it without shaping the text again.
    m_laid = layOut(width, f);
    if (m_measured.size() >= 8)
        m_measured.removeFirst();
    m_measured.append({width, f, m_laid.size});
    return m_laid.size;
}

void TextLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forget();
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
    const QFont f = effectiveFont(width());
    // A left-aligned text that does not wrap lies the same at any width: the layout its size
    // was measured with is drawn as it is.
    const bool anyWidth = !m_wrap && (m_alignment & Qt::AlignLeft);
    const bool fits = anyWidth ? m_laid.width <= 0 : m_laid.width == width();
    if (!m_laid.layouts || !fits || m_laid.font != f)
        m_laid = layOut(anyWidth ? -1 : width(), f);
    // The block centred vertically in the label.
    const qreal top = qMax<qreal>(0, (height() - m_laid.size.height()) / 2);
    for (const std::unique_ptr<QTextLayout>& layout : *m_laid.layouts)
        layout->draw(&painter, QPointF(0, top));
}
