// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/text_pixmaps.h"

#include <QGlyphRun>
#include <QHash>
#include <QSet>

namespace {

// Room around the text for antialiased edges and glyphs that reach past their advance.
constexpr int kPad = 2;

// Every page and table asks for the same few dozen pictures (day numbers in three digit
// scripts, two colours, a size or two; four icons): they are kept for the whole run. A bound
// keeps an unusual run (many window sizes) from growing without end.
constexpr qsizetype kMaxPictures = 2000;

struct PictureKey
{
    QString font; // QFont::key()
    QString text;
    QRgb color;
    qreal dpr;
    int side; // 0 for a text, else the square of a glyph

    friend bool operator==(const PictureKey&, const PictureKey&) = default;
    friend size_t qHash(const PictureKey& key, size_t seed)
    {
        return qHashMulti(seed, key.font, key.text, key.color, key.dpr, key.side);
    }
};

// A picture and where its top left lies in the square or text box it was drawn for.
struct Picture
{
    QPixmap pixmap;
    QPoint offset;
};

QHash<PictureKey, Picture>& cache()
{
    static QHash<PictureKey, Picture> pictures;
    return pictures;
}

// The part of `pixmap` that holds ink, in whole logical pixels. A day number covers little more
// than a third of its text box (the line's height holds room for accents and descenders), and
// blending a picture costs by its area.
Picture cropped(const QPixmap& pixmap, qreal dpr)
{
    const int step = int(dpr);
    if (step != dpr)
        return {pixmap, {}};
    const QImage image = pixmap.toImage();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return {QPixmap(), {}};
    // Out to whole logical pixels.
    left -= left % step;
    top -= top % step;
    right += step - 1 - right % step;
    bottom += step - 1 - bottom % step;
    const QRect ink(left, top, right - left + 1, bottom - top + 1);
    QPixmap part = pixmap.copy(ink);
    part.setDevicePixelRatio(dpr);
    return {part, QPoint(left / step, top / step)};
}

qreal ratioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

template <typename Draw>
const Picture& picture(const PictureKey& key, QSize size, qreal dpr, bool crop, Draw draw)
{
    QHash<PictureKey, Picture>& pictures = cache();
    if (const auto it = pictures.constFind(key); it != pictures.cend())
        return *it;
    if (pictures.size() >= kMaxPictures)
        pictures.clear();
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    painter.end();
    return *pictures.insert(key, crop ? cropped(pixmap, dpr) : Picture{pixmap, {}});
}

} // namespace

void TextPixmaps::drawStatic(QPainter& painter, const QPointF& topLeft, const QStaticText& text,
                             const QFont& font, const QString& fontKey, QColor color)
{
    // Only an untransformed painter gets the same pixels from the picture as from the text.
    if (!painter.transform().isIdentity()) {
        painter.save();
        painter.setFont(font);
        painter.setPen(color);
        painter.drawStaticText(topLeft, text);
        painter.restore();
        return;
    }
    const qreal dpr = ratioOf(painter);
    const PictureKey key{fontKey, text.text(), color.rgba(), dpr, 0};
    // A text is drawn directly the first time and kept as a picture from the second: making a
    // picture costs about four times drawing the text once, and the start-up frame draws every
    // day number and weekday once, while month changes draw them again and again. Drawn at the
    // whole pixel the picture would be placed at, the pixels are the same.
    const QPointF place(qRound(topLeft.x()), qRound(topLeft.y()));
    // The common case, a picture made before, looks its key up once: each lookup hashes the
    // font's key and the text, about a seventh of the cost of blending the picture.
    const QHash<PictureKey, Picture>& pictures = cache();
    if (const auto kept = pictures.constFind(key); kept != pictures.cend()) {
        if (!kept->pixmap.isNull())
            painter.drawPixmap(place - QPointF(kPad, kPad) + kept->offset, kept->pixmap);
        return;
    }
    static QSet<PictureKey> drawnOnce;
    if (!drawnOnce.contains(key)) {
        if (drawnOnce.size() >= kMaxPictures)
            drawnOnce.clear();
        drawnOnce.insert(key);
        painter.save();
        painter.setFont(font);
        painter.setPen(color);
        painter.drawStaticText(place, text);
        painter.restore();
        return;
    }
    const QSize size(qCeil(text.size().width()) + 2 * kPad, qCeil(text.size().height()) + 2 * kPad);
    const Picture& shown = picture(key, size, dpr, true, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawStaticText(QPointF(kPad, kPad), text);
    });
    if (!shown.pixmap.isNull())
        painter.drawPixmap(place - QPointF(kPad, kPad) + shown.offset, shown.pixmap);
}

namespace {
// One glyph centred in `square`: its advance across, its line (ascent and descent) down, as a
// one-letter text centred in the square is placed.
void drawCentred(QPainter& painter, const QRectF& square, quint32 index, const QRawFont& font)
{
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({index});
    const QList<QPointF> advances = font.advancesForGlyphIndexes(run.glyphIndexes());
    const qreal advance = advances.isEmpty() ? 0 : advances.first().x();
    const qreal x = square.x() + (square.width() - advance) / 2;
    const qreal baseline =
        square.y() + (square.height() - font.ascent() - font.descent()) / 2 + font.ascent();
    run.setPositions({QPointF(x, baseline)});
    painter.drawGlyphRun(QPointF(0, 0), run);
}
} // namespace

QPixmap TextPixmaps::glyph(quint32 index, const QRawFont& font, int side, QColor color, qreal dpr)
{
    // The icon font at `side` pixels: its family and the side tell it apart.
    const PictureKey key{font.familyName(), QString::number(index), color.rgba(), dpr, side};
    return picture(key, QSize(side, side), dpr, false,
                   [&](QPainter& p) {
                       p.setPen(color);
                       drawCentred(p, QRectF(0, 0, side, side), index, font);
                   })
        .pixmap;
}

void TextPixmaps::drawGlyph(QPainter& painter, const QPointF& center, quint32 index,
                            const QRawFont& font, int side, QColor color)
{
    const QRectF square(center.x() - side / 2.0, center.y() - side / 2.0, side, side);
    if (!painter.transform().isIdentity()) {
        painter.save();
        painter.setPen(color);
        drawCentred(painter, square, index, font);
        painter.restore();
        return;
    }
    painter.drawPixmap(QPointF(qRound(square.x()), qRound(square.y())),
                       TextPixmaps::glyph(index, font, side, color, ratioOf(painter)));
}
