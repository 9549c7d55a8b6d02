// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/footer_legend.h"

#include "paint/material_icons.h"
#include "screens/home_texts.h"

#include <QPainter>

LegendLayout LegendLayout::setPrometer(double width, QStringView lang, double x)
{
    LegendLayout l;
    l.scale = x;
    const bool en = lang == LangCode::enUS;
    l.iconsBefore = en;
    l.fontSize = (en ? 16 : 17) * x;
    l.textBoxSize = en ? 50 : -10;
    const double c = en ? 6 : 2;
    l.spaceNotEn = en ? QString() : QStringLiteral(" ");
    if (width < 321)
        l.fontSize *= 0.8;
    // The icons are 15 × scale large; a slot narrower than its icon would let it overlap the
    // label beside it or the box's edge, so the slot is never narrower than the icon.
    if (isWide(width)) {
        l.iconWidgetSize = 15 * x;
        l.textWidgetSize = 288;
        l.fontSize *= 0.7;
        l.emptyBox = c * x;
    } else {
        l.iconWidgetSize = 15;
        l.textWidgetSize = width / 2 - 32;
        l.emptyBox = c;
    }
    return l;
}

FooterLegend::FooterLegend(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FooterLegend::footerLine(double width, QStringView lang, double scale)
{
    const QString key =
        QString::number(width) + u'|' + lang.toString() + u'|' + QString::number(scale);
    if (key == m_renderedFor)
        return;
    m_renderedFor = key;
    m_lang = lang.toString();
    m_layout = LegendLayout::setPrometer(width, lang, scale);
    m_side = MainSize(width).sideMargin;
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    m_labels = QStringList(labels.legend.begin(), labels.legend.end());
    setAccessibleName(m_labels.join(QStringLiteral(" · ")).simplified());
    updateGeometry();
    update();
}

QSize FooterLegend::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(m_layout.fontSize)));
    const double line = qMax(QFontMetricsF(f).height(), 15 * m_layout.scale) + 6;
    return QSize(100, qCeil(2 * line + 12));
}

void FooterLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect()).adjusted(m_side, 0, -m_side, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(MyColor::header2));
    painter.drawRect(box);
    const QRectF inner = box.adjusted(0, 6, 0, -6);
    const double lineHeight = inner.height() / 2;
    paintLine(painter, QRectF(inner.left(), inner.top(), inner.width(), lineHeight), 0, true);
    paintLine(painter, QRectF(inner.left(), inner.top() + lineHeight, inner.width(), lineHeight), 1,
              false);
}

void FooterLegend::paintLine(QPainter& painter, const QRectF& box, int line, bool growToFit)
{
    const LegendLayout& l = m_layout;
    const MyIcon icons(l.scale);
    // First line: religious occasion and minor Mbattal; second: first of month and major.
    const IconSpec iconA = line == 0 ? icons.religEvent() : icons.firstMonthEvent();
    const IconSpec iconB = line == 0 ? icons.minorEvent() : icons.majorEvent();
    const QString labelA = m_labels.value(line == 0 ? 0 : 2).trimmed() + l.spaceNotEn;
    const QString labelB = m_labels.value(line == 0 ? 1 : 3).trimmed();

    // The first line is scaled to the box's width either way; the second only shrinks.
    const double natural = l.lineWidth();
    double factor = box.width() / natural;
    if (!growToFit)
        factor = qMin(1.0, factor);
    painter.save();
    painter.translate(box.center().x() - natural * factor / 2, box.top());
    painter.scale(factor, factor);
    const double height = box.height() / factor;

    QFont f = font();
    f.setPixelSize(qMax(1, qRound(l.fontSize)));
    painter.setFont(f);
    const Qt::Alignment align =
        (MyAlignment::textAlig(m_lang).value_or(Qt::AlignLeft) & Qt::AlignHorizontal_Mask) |
        Qt::AlignVCenter;
    double x = 0;
    const auto iconSlot = [&](const std::optional<IconSpec>& icon) {
        if (icon) {
            const double side = icon->size;
            MaterialIcons::paint(
                painter,
                QRectF(x + l.iconWidgetSize / 2 - side / 2, (height - side) / 2, side, side),
                *icon);
        }
        x += l.iconWidgetSize;
    };
    const auto labelSlot = [&](const QString& text, double slotWidth) {
        painter.setPen(Qt::black);
        QTextOption option(align | Qt::AlignAbsolute);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(x, 0, slotWidth, height), text, option);
        x += slotWidth;
    };
    const std::optional<IconSpec> none;
    iconSlot(l.iconsBefore ? std::optional(iconA) : none);
    x += l.emptyBox;
    labelSlot(labelA, l.textWidgetSize + l.textBoxSize);
    x += l.emptyBox;
    iconSlot(l.iconsBefore ? none : std::optional(iconA));
    iconSlot(l.iconsBefore ? std::optional(iconB) : none);
    x += l.emptyBox;
    labelSlot(labelB, l.textWidgetSize);
    x += l.emptyBox;
    iconSlot(l.iconsBefore ? none : std::optional(iconB));
    painter.restore();
}
