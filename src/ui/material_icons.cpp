/*
 * Draws Material Icons glyphs as text, from a font loaded once out of the application's resources.
 * font() sizes that face, paint() draws one glyph into a rectangle with a painter's state restored
 * afterwards, and icon() renders a glyph into pixmaps for a QIcon.
 */
#include "material_icons.h"

#include <QFontDatabase>
#include <QPixmap>

namespace {
QString family()
{
    // Loaded on the first call only; each later call returns the same family name.
    static const QString name = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // When the resource cannot be loaded, the font is asked for by this family name instead.
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return name;
}
} // namespace

QFont MaterialIcons::font(double pixelSize)
{
    QFont f(family());
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    // No merging: a code point the face lacks is not drawn from another font.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QColor MaterialIcons::color(quint32 argb)
{
    return QColor::fromRgba(argb);
}

void MaterialIcons::paint(QPainter& painter, const QRectF& rect, const IconSpec& icon)
{
    painter.save();
    painter.setFont(font(icon.size));
    painter.setPen(color(icon.argb));
    painter.drawText(rect, Qt::AlignCenter, QString(icon.glyph));
    painter.restore();
}

QIcon MaterialIcons::icon(char16_t glyph, QColor color, int pixelSize)
{
    QIcon result;
    // One pixmap at ratio 1 and one at 2, so QIcon can pick the sharp one on high-density screens.
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(pixelSize, pixelSize) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font(pixelSize));
        painter.setPen(color);
        painter.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter,
                         QString(QChar(glyph)));
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}
