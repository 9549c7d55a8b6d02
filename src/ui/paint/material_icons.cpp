// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/material_icons.h"

#include "paint/text_pixmaps.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>

namespace {
QString family()
{
    static const QString name = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OrvelIcons.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Orvel Icons") : families.first();
    }();
    return name;
}
} // namespace

QFont MaterialIcons::font(double pixelSize)
{
    // A font per size, made once: looking a font up is dearer than drawing a glyph with it.
    static QHash<int, QFont> fonts;
    const int size = qMax(1, qRound(pixelSize));
    if (const auto it = fonts.constFind(size); it != fonts.cend())
        return *it;
    QFont f(family());
    f.setPixelSize(size);
    f.setStyleStrategy(QFont::NoFontMerging);
    fonts.insert(size, f);
    return f;
}

QColor MaterialIcons::color(quint32 argb)
{
    return QColor::fromRgba(argb);
}

namespace {
// The icon font read straight from its file at a pixel size, for the pictures of the icons. A
// font of the font database costs a match of the system's font configuration for every size
// (each was worth about two million instructions at start-up, where the screens ask for three
// or four sizes); a raw font is made once and copied at other sizes.
const QRawFont& rawFont(int pixelSize)
{
    static QHash<int, QRawFont> fonts;
    if (const auto it = fonts.constFind(pixelSize); it != fonts.cend())
        return *it;
    QRawFont raw;
    if (fonts.isEmpty()) {
        QFile file(QStringLiteral(":/fonts/OrvelIcons.ttf"));
        if (file.open(QIODevice::ReadOnly))
            raw = QRawFont(file.readAll(), pixelSize);
    } else {
        raw = fonts.cbegin().value();
        raw.setPixelSize(pixelSize);
    }
    return *fonts.insert(pixelSize, raw);
}

// A glyph's index is the same at every size: looked up once.
quint32 glyphIndex(const QRawFont& font, QChar glyph)
{
    static QHash<char16_t, quint32> indexes;
    if (const auto it = indexes.constFind(glyph.unicode()); it != indexes.cend())
        return *it;
    const QList<quint32> found = font.glyphIndexesForString(QString(glyph));
    return *indexes.insert(glyph.unicode(), found.isEmpty() ? 0 : found.first());
}
} // namespace

void MaterialIcons::paint(QPainter& painter, const QRectF& rect, const IconSpec& icon)
{
    const int side = qMax(1, qRound(icon.size));
    const QRawFont& raw = rawFont(side);
    TextPixmaps::drawGlyph(painter, rect.center(), glyphIndex(raw, icon.glyph), raw, side,
                           color(icon.argb));
}

QIcon MaterialIcons::icon(char16_t glyph, QColor color, int pixelSize)
{
    // Every page asks for the same few icons: the picture is the one TextPixmaps shares, drawn
    // at the screen's pixel ratio only.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QRawFont& raw = rawFont(pixelSize);
    return QIcon(TextPixmaps::glyph(glyphIndex(raw, QChar(glyph)), raw, pixelSize, color, dpr));
}
