// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sub_screen_title_bar.h"

#include "screens/layout_metrics.h"

SubScreenTitleBar::SubScreenTitleBar(QWidget* parent)
    : QWidget(parent), m_back(new GlyphButton(MaterialGlyph::arrowBack, Qt::white, this)),
      m_title(new TextLabel(this))
{
    // A palette fill: no style sheet, which costs far more per widget.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(MyColor::header));
    setPalette(pal);
    setAutoFillBackground(true);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setShrinkToFit(true);
    connect(m_back, &QAbstractButton::clicked, this, &SubScreenTitleBar::backClicked);
    setSizes(56, 25, 18);
}

void SubScreenTitleBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

void SubScreenTitleBar::setBackName(const QString& name)
{
    m_back->setAccessibleName(name);
}

void SubScreenTitleBar::setSizes(double height, double arrowSize, double titleSize)
{
    setFixedHeight(qRound(height));
    m_back->setGlyphSize(arrowSize);
    m_title->setPixelSize(titleSize);
    resizeEvent(nullptr);
}

void SubScreenTitleBar::resizeEvent(QResizeEvent*)
{
    // The arrow at the left; the title centred on the whole bar, kept clear of the arrow on
    // both sides so that it stays centred.
    const QSize arrow = m_back->sizeHint();
    const int side = qMin(arrow.width(), height());
    m_back->setGeometry(4, (height() - side) / 2, side, side);
    const int clear = side + 8;
    m_title->setGeometry(clear, 0, qMax(0, width() - 2 * clear), height());
}
