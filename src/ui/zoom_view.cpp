/*
 * Stacks a list of images vertically at the view's width and paints them through one zoom factor
 * and one offset. setImages resets the zoom, the offset and the cache of width-fitted pixmaps.
 * resizeEvent empties that cache, and paintEvent rebuilds it on the next paint. Pinches, native
 * zoom gestures, Ctrl with the wheel and Ctrl with keys all end in zoomBy, which bounds the zoom,
 * moves the offset and calls clampOffset.
 */
#include "zoom_view.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>
#include <cmath>

ZoomView::ZoomView(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag the layout never asks heightForWidth, so the stack's height would not
    // follow the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);
    // Without the grab, no QEvent::Gesture carrying a pinch reaches event().
    grabGesture(Qt::PinchGesture);
}

void ZoomView::setImages(const QList<QImage>& images)
{
    m_images = images;
    // An empty cache makes the next paintEvent rebuild the pixmaps from the new images.
    m_fitted.clear();
    m_zoom = 1;
    m_offset = {};
    updateGeometry();
    update();
}

int ZoomView::heightForWidth(int width) const
{
    double height = 0;
    for (const QImage& image : m_images) {
        // Each image's height at `width` keeps its aspect ratio: an 800×1200 image at width 400
        // adds 600. Images of zero width add nothing.
        if (image.width() > 0)
            height += double(image.height()) * width / image.width();
    }
    // Rounded up, so 600.4 gives 601 and the last row is never cut off.
    return qCeil(height);
}

QSize ZoomView::sizeHint() const
{
    const int width = m_images.isEmpty() ? 0 : m_images.first().width();
    return {width, heightForWidth(width)};
}

void ZoomView::zoomBy(double factor, QPointF focus)
{
    // The condition is negated so that NaN, zero and negative factors all return without changing
    // anything.
    if (!(factor > 0))
        return;
    // For example, zoom 1.8 times 1.25 is 2.25, which is bounded to 2.
    const double zoom = qBound(minZoom, m_zoom * factor, maxZoom);
    // The content point under the focus stays under it.
    const QPointF content = (focus - m_offset) / m_zoom;
    // Painting maps a content point p to offset + p·zoom. With focus (100, 50), offset 0 and zoom
    // going from 1 to 1.25, the content point is (100, 50) and the new offset is (-25, -12.5),
    // which puts that point at (100, 50) again.
    m_offset = focus - content * zoom;
    m_zoom = zoom;
    // The clamp may move the offset again, so near the bounds the focus point can drift.
    clampOffset();
    update();
}

void ZoomView::clampOffset()
{
    if (m_zoom <= minZoom) {
        // At the normal size nothing can pan the pictures back, so they sit where they belong.
        m_offset = {};
        return;
    }
    // This is the view's size times (zoom − 1). Width 400 at zoom 1.5 gives 200, so x stays within
    // -300 to 100.
    const double spareX = width() * m_zoom - width();
    const double spareY = height() * m_zoom - height();
    m_offset.setX(qBound(-spareX - boundaryMargin, m_offset.x(), boundaryMargin));
    m_offset.setY(qBound(-spareY - boundaryMargin, m_offset.y(), boundaryMargin));
}

bool ZoomView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomBy(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint().toPoint()));
            gestures->accept(pinch);
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        auto* native = static_cast<QNativeGestureEvent*>(event);
        if (native->gestureType() == Qt::ZoomNativeGesture) {
            // The native value is a change in scale, so 0.05 enlarges by 5 %.
            zoomBy(1 + native->value(), native->position());
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the page scrolls
        return;
    }
    // One notch (120) zooms by about 20 %.
    zoomBy(std::pow(1.2, event->angleDelta().y() / 120.0), event->position());
    event->accept();
}

void ZoomView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const QPointF centre = QRectF(rect()).center();
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(1.25, centre);
            return;
        case Qt::Key_Minus:
            // 0.8 undoes 1.25, so + followed by - restores the zoom unless a bound cut in.
            zoomBy(0.8, centre);
            return;
        case Qt::Key_0:
            // This factor makes the product exactly minZoom, so clampOffset then puts the offset
            // back to zero.
            zoomBy(minZoom / m_zoom, centre);
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void ZoomView::resizeEvent(QResizeEvent*)
{
    m_fitted.clear();
    // The spare room depends on the size, so the old offset may now lie outside the bounds.
    clampOffset();
}

void ZoomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    if (m_fitted.isEmpty()) {
        const qreal dpr = devicePixelRatioF();
        for (const QImage& image : m_images) {
            QPixmap fitted = QPixmap::fromImage(
                image.scaledToWidth(qMax(1, qRound(width() * dpr)), Qt::SmoothTransformation));
            fitted.setDevicePixelRatio(dpr);
            m_fitted.append(fitted);
        }
    }
    painter.translate(m_offset);
    // Translating before scaling gives the mapping that zoomBy's arithmetic assumes.
    painter.scale(m_zoom, m_zoom);
    qreal y = 0;
    for (int i = 0; i < m_images.size(); ++i) {
        const QImage& image = m_images.at(i);
        const qreal height =
            image.width() > 0 ? qreal(image.height()) * width() / image.width() : 0;
        const QRectF target(0, y, width(), height);
        if (m_zoom > minZoom)
            painter.drawImage(target, image); // sharper than the fitted copy enlarged
        else
            painter.drawPixmap(target.topLeft(), m_fitted.at(i));
        y += height;
    }
}
