// The help pictures one under the other, fitted to the view's width, which the user can enlarge
// up to twice their size and shrink back, never below: with a pinch, Ctrl and the wheel, or
// Ctrl with +, - and 0. Dragging does not pan; a zoom keeps the point under the fingers or the
// pointer in place, and the pictures may move at most 100 pixels beyond the view's edges.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

class ZoomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double minZoom = 1;
    static constexpr double maxZoom = 2;
    static constexpr double boundaryMargin = 100;

    explicit ZoomView(QWidget* parent = nullptr);

    void setImages(const QList<QImage>& images);
    int imageCount() const { return int(m_images.size()); }
    double zoom() const { return m_zoom; }
    QPointF offset() const { return m_offset; }
    // Multiplies the zoom by `factor` around `focus` (in the view's coordinates), within bounds.
    void zoomBy(double factor, QPointF focus);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clampOffset();

    QList<QImage> m_images;
    QList<QPixmap> m_fitted; // the images at the view's width, made once per width
    double m_zoom = 1;
    QPointF m_offset;
};
