// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/material_icons.h"

#include "paint/text_pixmaps.h"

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

void MaterialIcons::paint(QPainter& painter, const QRectF& rect, const IconSpec& icon)
{
    const int side = qMax(1, qRound(icon.size));
    TextPixmaps::drawGlyph(painter, rect.center(), icon.glyph, font(side), side, color(icon.argb));
}

QIcon MaterialIcons::icon(char16_t glyph, QColor color, int pixelSize)
{
    // Every page asks for the same few icons: the picture is the one TextPixmaps shares, drawn
    // at the screen's pixel ratio only.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    return QIcon(TextPixmaps::glyph(QChar(glyph), font(pixelSize), pixelSize, color, dpr));
}
