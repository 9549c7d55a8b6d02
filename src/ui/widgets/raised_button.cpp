// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/raised_button.h"

#include "paint/ltr_text.h"
#include "screens/layout_metrics.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// The caption's padding in the size hint. Only half of kPadX is kept as a margin when the caption
// is painted.
constexpr int kPadX = 16;
constexpr int kPadY = 8;
} // namespace

RaisedButton::RaisedButton(QWidget* parent) : QAbstractButton(parent)
{
    // StrongFocus lets both Tab and a click give the button focus, which Enter needs.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The height stays at the size hint, while the width may follow the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RaisedButton::setCaption(const QString& caption)
{
    setText(caption);
    QString name = caption;
    // For example, "<< Back" becomes " Back" here and then "Back" after simplified().
    name.remove(QStringLiteral("<<"));
    setAccessibleName(name.simplified());
    updateGeometry();
}

void RaisedButton::setPixelSize(double size)
{
    QFont f = font();
    // The pixel size is rounded and kept at least 1, since a font cannot have a pixel size of 0 or
    // less.
    f.setPixelSize(qMax(1, qRound(size)));
    setFont(f);
    updateGeometry();
}

void RaisedButton::setFlat(bool flat, QColor color)
{
    m_flat = flat;
    m_color = color;
    update();
}

QSize RaisedButton::sizeHint() const
{
    const QSizeF text = LtrText::size(this->text(), font());
    // For example, a caption measuring 100.3 by 20 gives a hint of 133 by 36.
    return {qCeil(text.width()) + 2 * kPadX, qCeil(text.height()) + 2 * kPadY};
}

QSize RaisedButton::minimumSizeHint() const
{
    // Narrower than the caption is allowed: the caption then shrinks rather than being cut.
    return {qMin(sizeHint().width(), 60), sizeHint().height()};
}

void RaisedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by one pixel so the 2-pixel focus pen is not clipped at the edges.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (!m_flat) {
        QColor fill = QColor::fromRgba(MyColor::header2); // brown 100
        if (isDown())
            fill = fill.darker(115);
        // A focused button gets a darker, thicker border than the faint 1-pixel border it has
        // otherwise.
        painter.setPen(QPen(QColor(0, 0, 0, hasFocus() ? 200 : 60), hasFocus() ? 2 : 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 4, 4);
    } else if (hasFocus() || isDown()) {
        painter.setPen(hasFocus() ? QPen(m_color, 2) : Qt::NoPen);
        painter.setBrush(isDown() ? QColor(0, 0, 0, 30) : QColor(Qt::transparent));
        painter.drawRoundedRect(box, 4, 4);
    }
    painter.setPen(m_color);
    // With 8 pixels of margin on each side, a 60-pixel-wide button leaves 44 pixels for the
    // caption, and the font shrinks until the caption fits that width.
    const QRectF inner = QRectF(rect()).adjusted(kPadX / 2.0, 0, -kPadX / 2.0, 0);
    const QFont f = LtrText::shrunkToFit(text(), font(), inner.width());
    LtrText::draw(painter, inner, text(), f, Qt::AlignHCenter);
}

void RaisedButton::keyPressEvent(QKeyEvent* event)
{
    // Enter and Return click the button. Other keys, such as Space, go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
