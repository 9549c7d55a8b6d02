// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/zoom_view.h"

#include <QGestureEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

ZoomView::ZoomView(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);
    grabGesture(Qt::PinchGesture);
}

QStringList ZoomView::setSources(const QStringList& paths)
{
    m_paths.clear();
    m_sizes.clear();
    m_images.clear();
    for (const QString& path : paths) {
        const QSize size = QImageReader(path).size();
        if (!size.isValid() || size.isEmpty())
            continue;
        m_paths.append(path);
        m_sizes.append(size);
        m_images.append(QImage());
    }
    m_zoom = 1;
    m_offset = {};
    updateGeometry();
    update();
    return m_paths;
}

int ZoomView::decodedCount() const
{
    return int(std::count_if(m_images.begin(), m_images.end(),
                             [](const QImage& image) { return !image.isNull(); }));
}

const QImage& ZoomView::decoded(int index)
{
    QImage& image = m_images[index];
    if (image.isNull()) {
        // Premultiplied ARGB is what the painter draws fastest; converted in place where the
        // decoded format allows it, so that no second copy of the picture is made.
        image = QImage(m_paths.at(index));
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        m_decodedAny = true;
    }
    return image;
}

namespace {
// Gives the heap's free memory back to the system (see hideEvent).
void releaseFreeHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

ZoomView::~ZoomView()
{
    // The page around the view goes with it, after the pictures: what it held is returned too.
    if (m_decodedAny) {
        m_images.clear();
        releaseFreeHeap();
    }
}

void ZoomView::hideEvent(QHideEvent* event)
{
    const bool released = decodedCount() > 0;
    for (QImage& image : m_images)
        image = QImage();
    // A decoded picture is several megabytes. glibc serves the first such block by mmap and
    // returns it on release, but that release raises its thresholds (M_MMAP_THRESHOLD, and
    // M_TRIM_THRESHOLD to twice it) so that the next pictures come from the heap and stay
    // resident after they are freed: about 8 MB kept for the rest of the session after a
    // first visit to help. Giving the free heap back here keeps a visit from costing anything
    // once it is over.
    if (released)
        releaseFreeHeap();
    QWidget::hideEvent(event);
}

int ZoomView::heightForWidth(int width) const
{
    double height = 0;
    for (const QSize& size : m_sizes)
        height += double(size.height()) * width / size.width();
    return qCeil(height);
}

QSize ZoomView::sizeHint() const
{
    const int width = m_sizes.isEmpty() ? 0 : m_sizes.first().width();
    return {width, heightForWidth(width)};
}

void ZoomView::zoomBy(double factor, QPointF focus)
{
    if (!(factor > 0))
        return;
    const double zoom = qBound(minZoom, m_zoom * factor, maxZoom);
    // The content point under the focus stays under it.
    const QPointF content = (focus - m_offset) / m_zoom;
    m_offset = focus - content * zoom;
    m_zoom = zoom;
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
            zoomBy(0.8, centre);
            return;
        case Qt::Key_0:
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
    clampOffset();
}

void ZoomView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(event->rect());
    painter.translate(m_offset);
    painter.scale(m_zoom, m_zoom);
    // Only the pictures that reach into the area to paint are decoded and drawn; the painter
    // scales only the part inside the clip.
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));
    qreal y = 0;
    for (int i = 0; i < m_sizes.size(); ++i) {
        const QSize size = m_sizes.at(i);
        const QRectF target(0, y, width(), qreal(size.height()) * width() / size.width());
        if (target.intersects(exposed))
            painter.drawImage(target, decoded(i));
        y += target.height();
    }
}
