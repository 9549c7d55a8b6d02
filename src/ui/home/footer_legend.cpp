// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/footer_legend.h"

#include "family/family_texts.h"
#include "paint/line_spacing.h"
#include "paint/material_icons.h"
#include "screens/home_texts.h"

#include <QPainter>

namespace {
// The box's corners, as the equivalent box and the lines of the day list have them.
constexpr double kCornerRadius = 8;
} // namespace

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

void FooterLegend::footerLine(double width, QStringView lang, double scale, bool family)
{
    if (width == m_renderedWidth && lang == m_lang && scale == m_layout.scale && family == m_family)
        return;
    m_renderedWidth = width;
    m_family = family;
    m_lang = lang.toString();
    m_layout = LegendLayout::setPrometer(width, lang, scale);
    m_side = MainSize(width).sideMargin;
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    m_labels = QStringList(labels.legend.begin(), labels.legend.end());
    if (family)
        m_labels.append(FamilyTexts::legend(lang));
    QStringList parts;
    for (const QString& label : m_labels)
        parts.append(label.simplified());
    setAccessibleName(HomeTexts::spokenList(parts, lang));
    updateGeometry();
    update();
}

QSize FooterLegend::sizeHint() const
{
    // Each line holds a label and icons 15 × scale large; the label's height is estimated, so
    // that a legend below the window's edge loads no font before the first frame.
    const double text = LineSpacing::estimate(qMax(1, qRound(m_layout.fontSize)));
    const double line = qMax(text, 15 * m_layout.scale) + 6;
    return QSize(100, qCeil((m_family ? 3 : 2) * line + 12));
}

void FooterLegend::paintEvent(QPaintEvent*)
{
    // The legend shows the same for every month: it is drawn once for a size, language and
    // scale, and a later paint (the day list above it grew, and the legend moved) copies that
    // picture. One picture serves the legends of every page: the pages kept below the top one
    // hold none of their own.
    struct Shared
    {
        QSize size;
        qreal dpr = 0;
        QString lang;
        double scale = 0;
        double side = 0;
        bool family = false;
        QPixmap picture;
    };
    static Shared shared;
    const qreal dpr = devicePixelRatioF();
    if (shared.picture.isNull() || shared.size != size() || shared.dpr != dpr ||
        shared.lang != m_lang || shared.scale != m_layout.scale || shared.side != m_side ||
        shared.family != m_family) {
        QPixmap picture(size() * dpr);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintLegend(painter);
        painter.end();
        shared = {size(), dpr, m_lang, m_layout.scale, m_side, m_family, picture};
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shared.picture);
}

void FooterLegend::paintLegend(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect()).adjusted(m_side, 0, -m_side, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(MyColor::header2));
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    const QRectF inner = box.adjusted(0, 6, 0, -6);
    const int lines = m_family ? 3 : 2;
    const double lineHeight = inner.height() / lines;
    for (int line = 0; line < lines; ++line)
        paintLine(painter,
                  QRectF(inner.left(), inner.top() + line * lineHeight, inner.width(), lineHeight),
                  line, line == 0);
}

void FooterLegend::paintLine(QPainter& painter, const QRectF& box, int line, bool growToFit)
{
    const LegendLayout& l = m_layout;
    const MyIcon icons(l.scale);
    // First line: religious occasion and minor Mbattal; second: first of month and major;
    // third: the family mark alone.
    const IconSpec iconA = line == 0   ? icons.religEvent()
                           : line == 1 ? icons.firstMonthEvent()
                                       : icons.familyEvent();
    const std::optional<IconSpec> iconB = line == 0   ? std::optional(icons.minorEvent())
                                          : line == 1 ? std::optional(icons.majorEvent())
                                                      : std::nullopt;
    const QString labelA = m_labels.value(2 * line).trimmed() + l.spaceNotEn;
    const QString labelB = m_labels.value(2 * line + 1).trimmed();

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
    iconSlot(l.iconsBefore ? iconB : none);
    x += l.emptyBox;
    labelSlot(labelB, l.textWidgetSize);
    x += l.emptyBox;
    iconSlot(l.iconsBefore ? none : iconB);
    painter.restore();
}
