// SPDX-License-Identifier: GPL-3.0-or-later
#include "callouts.h"

#include "paint/ltr_text.h"
#include "screens/layout_metrics.h"
#include "text/local_number.h"

#include <QLineF>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr quint32 kMark = 0xFFC62828; // the red of the error lines: stands out on every screen
constexpr double kMarker = 28;        // marker diameter, logical pixels
constexpr double kGap = 16;
constexpr double kCaptionSize = 17;
constexpr double kHeadingSize = 24;

QFont pixelFont(double size, bool bold)
{
    QFont f;
    f.setPixelSize(qRound(size));
    f.setBold(bold);
    return f;
}

// The captions are written here in their natural order (unlike the catalog's texts, which store
// their punctuation in display order), so a Farsi or Arabic caption is a right-to-left
// paragraph: "(یا Alt+Left)" then keeps its brackets around the shortcut.
QTextLayout* laidOut(QTextLayout& layout, bool rtl, Qt::Alignment align, double width,
                     double* height)
{
    QTextOption option;
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(align | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    *height = y;
    return &layout;
}

double paragraphHeight(const QString& text, const QFont& font, bool rtl, double width)
{
    QTextLayout layout(text, font);
    double height = 0;
    laidOut(layout, rtl, Qt::AlignLeft, width, &height);
    return height;
}

// Draws the paragraph centred vertically in `rect`.
void drawParagraph(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                   bool rtl, Qt::Alignment align)
{
    QTextLayout layout(text, font);
    double height = 0;
    laidOut(layout, rtl, align, rect.width(), &height);
    layout.draw(&painter, QPointF(rect.left(), rect.top() + (rect.height() - height) / 2));
}

// Where the number of `ring` goes: just outside one of its corners (the starting top corner
// first), inside `room`, clear of the other numbers and, if possible, of the other rings, so
// that it hides as little as possible of what the picture points at.
QPointF markerPlace(const QRectF& ring, const QList<QRectF>& rings, const QList<QPointF>& placed,
                    const QRectF& room, bool fromRight)
{
    const double out = kMarker / 2 - 6;
    const QPointF start =
        fromRight ? ring.topRight() + QPointF(out, -out) : ring.topLeft() + QPointF(-out, -out);
    const QPointF end =
        fromRight ? ring.topLeft() + QPointF(-out, -out) : ring.topRight() + QPointF(out, -out);
    const QPointF startLow =
        fromRight ? ring.bottomRight() + QPointF(out, out) : ring.bottomLeft() + QPointF(-out, out);
    const QPointF endLow =
        fromRight ? ring.bottomLeft() + QPointF(-out, out) : ring.bottomRight() + QPointF(out, out);
    const auto clamp = [&](QPointF c) {
        return QPointF(qBound(room.left() + kMarker / 2, c.x(), room.right() - kMarker / 2),
                       qBound(room.top() + kMarker / 2, c.y(), room.bottom() - kMarker / 2));
    };
    const auto clearOfNumbers = [&](QPointF c) {
        for (const QPointF& p : placed) {
            if (QLineF(p, c).length() < kMarker + 2)
                return false;
        }
        return true;
    };
    const auto clearOfRings = [&](QPointF c) {
        const QRectF disc(c.x() - kMarker / 2, c.y() - kMarker / 2, kMarker, kMarker);
        for (const QRectF& other : rings) {
            if (other != ring && other.adjusted(6, 6, -6, -6).intersects(disc))
                return false;
        }
        return true;
    };
    const QList<QPointF> candidates{clamp(start), clamp(end), clamp(startLow), clamp(endLow)};
    for (const QPointF& c : candidates) {
        if (clearOfNumbers(c) && clearOfRings(c))
            return c;
    }
    for (const QPointF& c : candidates) {
        if (clearOfNumbers(c))
            return c;
    }
    return candidates.first();
}

void drawMarker(QPainter& painter, QPointF centre, int number, QStringView lang)
{
    const QRectF disc(centre.x() - kMarker / 2, centre.y() - kMarker / 2, kMarker, kMarker);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor::fromRgba(kMark));
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    LtrText::draw(painter, disc, LocalNum::convertEntoFaAr(QString::number(number), lang),
                  pixelFont(15, true), Qt::AlignHCenter);
}
} // namespace

QImage Callouts::compose(const QString& heading, const QList<Panel>& panels, int columns,
                         QStringView lang)
{
    const double dpr = panels.isEmpty() ? 1 : panels.first().shot.devicePixelRatio();
    const bool fromRight = MyAlignment::readsRightToLeft(lang);
    const Qt::Alignment align = fromRight ? (Qt::AlignRight | Qt::AlignAbsolute) : Qt::AlignLeft;

    // Panel cells: as wide as the widest shot, each row as tall as its tallest.
    double cellWidth = 0;
    for (const Panel& p : panels)
        cellWidth = qMax(cellWidth, p.shot.width() / dpr);
    const int rows = (int(panels.size()) + columns - 1) / columns;
    QList<double> rowHeights(rows, 0);
    for (int i = 0; i < panels.size(); ++i)
        rowHeights[i / columns] = qMax(rowHeights[i / columns], panels.at(i).shot.height() / dpr);
    const double width = columns * cellWidth + (columns + 1) * kGap;

    const QFont headingFont = pixelFont(kHeadingSize, true);
    const QFont captionFont = pixelFont(kCaptionSize, false);
    const double headingHeight = paragraphHeight(heading, headingFont, fromRight, width - 2 * kGap);
    const double captionWidth = width - 2 * kGap - kMarker - 10;
    QStringList captions;
    for (const Panel& p : panels)
        for (const Callout& c : p.callouts)
            captions.append(c.caption);
    double captionsHeight = 0;
    for (const QString& c : captions)
        captionsHeight +=
            qMax(kMarker, paragraphHeight(c, captionFont, fromRight, captionWidth)) + 8;
    double panelsHeight = 0;
    for (double h : rowHeights)
        panelsHeight += h + kGap;

    const double height = kGap + headingHeight + kGap + panelsHeight + captionsHeight + kGap;
    QImage picture(qCeil(width * dpr), qCeil(height * dpr), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(dpr);
    picture.fill(QColor::fromRgba(MyColor::header2));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    drawParagraph(painter, QRectF(kGap, kGap, width - 2 * kGap, headingHeight), heading,
                  headingFont, fromRight, Qt::AlignHCenter);

    // The panels, then the marks on them (numbered across all panels).
    double top = kGap + headingHeight + kGap;
    int number = 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int i = r * columns + c;
            if (i >= panels.size())
                break;
            const Panel& p = panels.at(i);
            // Farsi and Arabic pictures read from the right: the first panel is at the right.
            const int column = fromRight ? columns - 1 - c : c;
            const QPointF at(kGap + column * (cellWidth + kGap), top);
            painter.drawImage(at, p.shot);
            painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(at, p.shot.size() / dpr));
            // Rings first, then the numbers on top of them.
            QList<QRectF> rings;
            for (const Callout& call : p.callouts) {
                for (const QRectF& t : call.targets)
                    rings.append(t.translated(at).adjusted(-3, -3, 3, 3));
            }
            painter.setPen(QPen(QColor::fromRgba(kMark), 3));
            painter.setBrush(Qt::NoBrush);
            for (const QRectF& ring : rings)
                painter.drawRoundedRect(ring, 6, 6);
            const QRectF room =
                QRectF(at, p.shot.size() / dpr).adjusted(-kGap + 2, -kGap + 2, kGap - 2, kGap - 2);
            QList<QPointF> placed;
            int ringIndex = 0;
            for (const Callout& call : p.callouts) {
                for (int t = 0; t < call.targets.size(); ++t, ++ringIndex) {
                    const QRectF ring = rings.at(ringIndex);
                    const QPointF centre = markerPlace(ring, rings, placed, room, fromRight);
                    placed.append(centre);
                    drawMarker(painter, centre, number, lang);
                }
                ++number;
            }
        }
        top += rowHeights.at(r) + kGap;
    }

    // The captions, one numbered line each.
    for (int i = 0; i < captions.size(); ++i) {
        const double h =
            qMax(kMarker, paragraphHeight(captions.at(i), captionFont, fromRight, captionWidth));
        const double markerX = fromRight ? width - kGap - kMarker / 2 : kGap + kMarker / 2;
        drawMarker(painter, QPointF(markerX, top + kMarker / 2), i + 1, lang);
        const double textLeft = fromRight ? kGap : kGap + kMarker + 10;
        painter.setPen(Qt::black);
        drawParagraph(painter, QRectF(textLeft, top, captionWidth, h), captions.at(i), captionFont,
                      fromRight, align);
        top += h + 8;
    }
    return picture;
}
