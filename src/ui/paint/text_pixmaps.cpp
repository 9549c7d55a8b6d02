// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/text_pixmaps.h"

#include <QHash>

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

QHash<PictureKey, QPixmap>& cache()
{
    static QHash<PictureKey, QPixmap> pictures;
    return pictures;
}

qreal ratioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

template <typename Draw>
const QPixmap& picture(const PictureKey& key, QSize size, qreal dpr, Draw draw)
{
    QHash<PictureKey, QPixmap>& pictures = cache();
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
    return *pictures.insert(key, pixmap);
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
    const QSize size(qCeil(text.size().width()) + 2 * kPad, qCeil(text.size().height()) + 2 * kPad);
    const QPixmap& pixmap = picture(key, size, dpr, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawStaticText(QPointF(kPad, kPad), text);
    });
    painter.drawPixmap(QPointF(qRound(topLeft.x()) - kPad, qRound(topLeft.y()) - kPad), pixmap);
}

QPixmap TextPixmaps::glyph(QChar glyph, const QFont& font, int side, QColor color, qreal dpr)
{
    // The icon font at `side` pixels: its family and the side tell it apart (font.key() would
    // cost more than drawing the picture).
    const PictureKey key{font.family(), QString(glyph), color.rgba(), dpr, side};
    return picture(key, QSize(side, side), dpr, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QString(glyph));
    });
}

void TextPixmaps::drawGlyph(QPainter& painter, const QPointF& center, QChar glyph,
                            const QFont& font, int side, QColor color)
{
    const QRectF square(center.x() - side / 2.0, center.y() - side / 2.0, side, side);
    if (!painter.transform().isIdentity()) {
        painter.save();
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(square, Qt::AlignCenter, QString(glyph));
        painter.restore();
        return;
    }
    painter.drawPixmap(QPointF(qRound(square.x()), qRound(square.y())),
                       TextPixmaps::glyph(glyph, font, side, color, ratioOf(painter)));
}
