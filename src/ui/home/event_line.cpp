// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/event_line.h"

#include "paint/rounded_frame.h"

#include <QHBoxLayout>
#include <QPainter>

EventLine::EventLine(QWidget* parent)
    : QWidget(parent), m_icon(new IconGlyph(this)), m_empty(new IconGlyph(this)),
      m_text(new TextLabel(this))
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    m_text->setWordWrap(true);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1);
    row->addWidget(m_empty, 0, Qt::AlignVCenter);
    setMinimumHeight(30 + 8);
}

void EventLine::render(const LangText& item, const MainSize& size, QStringView lang)
{
    render(item.lookup(lang).value_or(QString()), iconKindOf(item), size, lang);
}

void EventLine::render(const QString& text, EventIconKind kind, const MainSize& size,
                       QStringView lang)
{
    // A month change renders the selected day's list again, mostly with the same items: moving
    // the icons in the row would lay the line out anew and repaint it for nothing.
    const std::array<double, 3> sizes{size.textSize, size.sideMargin, size.eventIconScale};
    if (text == m_renderedText && lang == m_renderedLang && sizes == m_renderedSizes &&
        kind == m_kind)
        return;
    m_renderedText = text;
    m_renderedLang = lang.toString();
    m_renderedSizes = sizes;
    m_kind = kind;
    const double iconSize = 15 * size.eventIconScale;
    m_icon->setIcon(MyIcon(size.eventIconScale).forKind(m_kind), iconSize);
    m_empty->setIcon(std::nullopt, iconSize);
    m_text->setPixelSize(size.textSize);
    m_text->setAlignment(MyAlignment::textAlig(lang).value_or(Qt::AlignLeft));
    // The item's text and one blank, so the text never touches the empty icon place.
    m_text->setText(text + u' ');
    auto* row = static_cast<QHBoxLayout*>(layout());
    const bool rtl = MyAlignment::readsRightToLeft(lang);
    row->removeWidget(m_icon);
    row->removeWidget(m_empty);
    row->insertWidget(0, rtl ? m_empty : m_icon, 0, Qt::AlignVCenter);
    row->addWidget(rtl ? m_icon : m_empty, 0, Qt::AlignVCenter);
    m_side = size.sideMargin;
    const int side = qRound(m_side);
    row->setContentsMargins(side + 8, 4 + 4, side + 8, 4 + 4);
}

void EventLine::paintEvent(QPaintEvent*)
{
    // A white box with a thin black outline and corners of radius 8, between the side margins
    // and 4 above and below.
    QPainter painter(this);
    const int side = qRound(m_side);
    RoundedFrame::paint(painter, rect().adjusted(side, 4, -side, -4), 8, Qt::black,
                        QColor::fromRgba(MyColor::minor));
}
