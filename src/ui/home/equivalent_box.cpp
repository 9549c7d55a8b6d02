// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/equivalent_box.h"

#include <QHBoxLayout>
#include <QPainter>

// Both kinds share one horizontal row in which the label takes all spare width (stretch 1). Only a
// Date box creates an icon, so in a Year box m_icon stays nullptr, and render returns before it
// would touch the icon.
EquivalentBox::EquivalentBox(Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_label(new TextLabel(this))
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    if (kind == Kind::Date) {
        m_icon = new IconGlyph(this);
        row->addWidget(m_icon);
        m_label->setWordWrap(true);
    } else {
        // The years shrink to fit on a single centred line, while the date text wraps instead.
        m_label->setShrinkToFit(true);
        m_label->setAlignment(Qt::AlignHCenter);
    }
    row->addWidget(m_label, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void EquivalentBox::render(const QString& text, const TableSize& size, QStringView lang)
{
    m_label->setText(text);
    m_label->setPixelSize(size.equivalentFontSize);
    const int side = qRound(size.sideMargin);
    m_side = side;
    auto* row = static_cast<QHBoxLayout*>(layout());
    if (m_kind == Kind::Year) {
        // The 4 of each vertical margin is the gap outside the frame that paintEvent leaves, and
        // the other 8 is padding inside it. For example, sideMargin 16 gives 24 on each side.
        row->setContentsMargins(side + 8, 8 + 4, side + 8, 8 + 4);
        // The box is never shorter than an arrow plus 16, so a chevronSize of 24 gives a minimum
        // height of 40.
        setMinimumHeight(qRound(size.chevronSize) + 16);
        return;
    }
    // The three blanks after (or before) the text keep it off the frame's edge.
    const bool rtl = MyAlignment::readsRightToLeft(lang);
    m_label->setAlignment(MyAlignment::textAlig(lang).value_or(Qt::AlignLeft));
    const double iconSize = 24 * size.iconScale;
    m_icon->setIcon(IconSpec{QChar(MaterialGlyph::dateRange), 0xFF000000, iconSize}, iconSize);
    // Taking the icon out and inserting it again puts it after the label (index 1) for a
    // right-to-left language and before it otherwise, so a change of language flips its side.
    row->removeWidget(m_icon);
    row->insertWidget(rtl ? 1 : 0, m_icon, 0, Qt::AlignVCenter);
    const int blanks = QFontMetrics(m_label->font()).horizontalAdvance(QStringLiteral("   "));
    // The width of the blanks goes on the side where the text ends. With side 16 and blanks 12, a
    // left-to-right box gets 22 on the left and 34 on the right.
    row->setContentsMargins(side + 6 + (rtl ? blanks : 0), 4 + 4, side + 6 + (rtl ? 0 : blanks),
                            4 + 4);
    row->setSpacing(6);
}

void EquivalentBox::paintEvent(QPaintEvent*)
{
    // The frame stands at the band's margins; the layout's margins add the padding inside it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::Year) {
        // 8 above and below; rounded corners of radius 8.
        const QRectF box = QRectF(rect()).adjusted(m_side, 4, -m_side, -4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(MyColor::header2));
        painter.drawRoundedRect(box, 8, 8);
        return;
    }
    // The half-pixel inset puts the 1-pixel pen on pixel centres, and the frame stands 4 inside
    // the top and bottom edges.
    const QRectF box = QRectF(rect()).adjusted(m_side + 0.5, 4.5, -m_side - 0.5, -4.5);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 4, 4);
}
