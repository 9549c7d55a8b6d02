// SPDX-License-Identifier: GPL-3.0-or-later
#include "callouts.h"

#include "paint/ltr_text.h"
#include "screens/layout_metrics.h"
#include "text/local_number.h"

#include <QLineF>
#include <QPainter>
#include <QTextLayout>

#include <limits>

namespace {
constexpr quint32 kMark = 0xFFC62828; // the red of the error lines: stands out on every screen
constexpr double kMarker = 28;        // marker diameter, logical pixels
constexpr double kGap = 16;
// Beside the panels: room for a number wholly outside the shot, next to what it points at.
constexpr double kSide = kMarker + 6;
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

// How much of a picture's detail a marker centred at `centre` would hide: the number of edge
// pixels (a pixel whose colour differs clearly from its right or lower neighbour) under its
// disc. Flat areas have none; a boundary between two flat areas has a line of them; a word has
// several times as many as the disc is wide.
int detailUnder(const QImage& picture, QPointF centre)
{
    const double dpr = picture.devicePixelRatio();
    // The disc and a little room around it, so a number does not touch a letter either.
    const double radius = (kMarker / 2 + 3) * dpr;
    const QPointF c = centre * dpr;
    const auto differs = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) >
               90;
    };
    int edges = 0;
    const int top = qMax(0, int(c.y() - radius));
    const int bottom = qMin(picture.height() - 2, int(c.y() + radius));
    const int left = qMax(0, int(c.x() - radius));
    const int right = qMin(picture.width() - 2, int(c.x() + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (QLineF(c, QPointF(x, y)).length() > radius)
                continue;
            const QRgb here = picture.pixel(x, y);
            if (differs(here, picture.pixel(x + 1, y)) || differs(here, picture.pixel(x, y + 1)))
                ++edges;
        }
    }
    // In logical pixels, so that the limit below reads the same at every scale.
    return qRound(edges / dpr);
}

// A marker that hides more detail than a few straight boundaries across it (a box's edges, a
// panel's frame: each about its diameter) covers part of something the picture shows.
constexpr int kMostDetailHidden = int(kMarker * 2.5);

// Where the number of `ring` goes: just outside the ring, inside `room`, clear of the other
// numbers and, where possible, of the other rings, at the place where it hides the least of
// `picture` (the panels as shot, before any mark is drawn): never a word the ring points at or
// one beside it. Among places that hide nothing, the first in reading order of the ring's
// corners and sides wins.
QPointF markerPlace(const QImage& picture, const QRectF& ring, const QList<QRectF>& rings,
                    const QList<QPointF>& placed, const QRectF& room, bool fromRight)
{
    const double out = kMarker / 2 - 6;
    const double startX = fromRight ? ring.right() + out : ring.left() - out;
    const double endX = fromRight ? ring.left() - out : ring.right() + out;
    const double outStartX =
        fromRight ? ring.right() + kMarker / 2 + 2 : ring.left() - kMarker / 2 - 2;
    const double outEndX =
        fromRight ? ring.left() - kMarker / 2 - 2 : ring.right() + kMarker / 2 + 2;
    const double above = ring.top() - out;
    const double below = ring.bottom() + out;
    const double clearAbove = ring.top() - kMarker / 2 - 2;
    const double clearBelow = ring.bottom() + kMarker / 2 + 2;
    const double midY = ring.center().y();
    const double midX = ring.center().x();
    // The ring's top corners first, then beside its sides, its lower corners, over and under
    // its middle, then the corners a little farther out.
    const QList<QPointF> wanted{
        {startX, above},      {endX, above},      {outStartX, midY},    {outEndX, midY},
        {startX, below},      {endX, below},      {midX, clearAbove},   {midX, clearBelow},
        {outStartX, above},   {outEndX, above},   {outStartX, below},   {outEndX, below},
        {startX, clearAbove}, {endX, clearAbove}, {startX, clearBelow}, {endX, clearBelow},
    };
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
    // A number inside another ring would seem to name it, which is worse than hiding a word;
    // one touching another ring is ambiguous.
    const auto otherRingsCost = [&](QPointF c) {
        const QRectF disc(c.x() - kMarker / 2, c.y() - kMarker / 2, kMarker, kMarker);
        int cost = 0;
        for (const QRectF& other : rings) {
            if (other == ring)
                continue;
            if (other.adjusted(6, 6, -6, -6).intersects(disc))
                cost = qMax(cost, 4 * kMostDetailHidden);
            else if (other.adjusted(-2, -2, 2, 2).intersects(disc))
                cost = qMax(cost, kMostDetailHidden);
        }
        return cost;
    };
    QPointF best = clamp(wanted.first());
    int bestCost = std::numeric_limits<int>::max();
    for (const QPointF& w : wanted) {
        const QPointF c = clamp(w);
        if (!clearOfNumbers(c))
            continue;
        const int cost = detailUnder(picture, c) + otherRingsCost(c);
        if (cost < bestCost) {
            best = c;
            bestCost = cost;
        }
        if (cost == 0)
            break;
    }
    return best;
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

// The shot without the rows at its bottom that show nothing but the page's background (a short
// screen on a tall window), down to `keep` logical pixels under its last detail and never above
// the lowest call-out target.
QImage withoutBlankTail(const QImage& shot, const QList<Callouts::Callout>& callouts)
{
    const double dpr = shot.devicePixelRatio();
    double lowest = 0;
    for (const Callouts::Callout& c : callouts) {
        for (const QRectF& t : c.targets)
            lowest = qMax(lowest, t.bottom());
    }
    constexpr double keep = 24;
    const auto blank = [&](int y) {
        const QRgb first = shot.pixel(0, y);
        for (int x = 1; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != first)
                return false;
        }
        return true;
    };
    int last = shot.height() - 1;
    while (last > 0 && blank(last))
        --last;
    const int height =
        qMin(shot.height(), qCeil(qMax(lowest, (last + 1) / dpr) * dpr + keep * dpr));
    return height < shot.height() ? shot.copy(0, 0, shot.width(), height) : shot;
}
} // namespace

QImage Callouts::compose(const QString& heading, const QList<Panel>& shotPanels, int columns,
                         QStringView lang, QStringList* warnings)
{
    QList<Panel> panels;
    for (const Panel& p : shotPanels)
        panels.append({withoutBlankTail(p.shot, p.callouts), p.callouts});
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
    const double width = columns * cellWidth + (columns - 1) * kGap + 2 * kSide;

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

    // The panels first; Farsi and Arabic pictures read from the right, so there the first panel
    // of a row is at the right.
    QList<QPointF> places;
    double top = kGap + headingHeight + kGap;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns && r * columns + c < panels.size(); ++c) {
            const Panel& p = panels.at(r * columns + c);
            const int column = fromRight ? columns - 1 - c : c;
            const QPointF at(kSide + column * (cellWidth + kGap), top);
            painter.drawImage(at, p.shot);
            places.append(at);
        }
        top += rowHeights.at(r) + kGap;
    }
    // What the marks are placed to hide the least of.
    painter.end();
    QImage plain = picture.copy();
    plain.setDevicePixelRatio(dpr);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Then each panel's frame and the marks on it, rings first and the numbers on top,
    // numbered across all panels.
    int number = 1;
    for (int i = 0; i < panels.size(); ++i) {
        const Panel& p = panels.at(i);
        const QPointF at = places.at(i);
        painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(at, p.shot.size() / dpr));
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
            QRectF(at, p.shot.size() / dpr).adjusted(-kSide + 2, -kGap + 2, kSide - 2, kGap - 2);
        QList<QPointF> placed;
        int ringIndex = 0;
        for (const Callout& call : p.callouts) {
            for (int t = 0; t < call.targets.size(); ++t, ++ringIndex) {
                const QRectF ring = rings.at(ringIndex);
                const QPointF centre = markerPlace(plain, ring, rings, placed, room, fromRight);
                const int hidden = detailUnder(plain, centre);
                if (hidden > kMostDetailHidden && warnings)
                    warnings->append(QStringLiteral("number %1 hides %2 edge pixels of its panel")
                                         .arg(number)
                                         .arg(hidden));
                placed.append(centre);
                drawMarker(painter, centre, number, lang);
            }
            ++number;
        }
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
