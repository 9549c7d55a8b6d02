// SPDX-License-Identifier: GPL-3.0-or-later
// The help pictures one under the other, fitted to the view's width, which the user can enlarge
// up to twice their size and shrink back, never below: with a pinch, Ctrl and the wheel, or
// Ctrl with +, - and 0. Dragging does not pan; a zoom keeps the point under the fingers or the
// pointer in place, and the pictures may move at most 100 pixels beyond the view's edges.
//
// A picture is decoded only when a part of it is painted, and every decoded picture is dropped
// when the view is hidden: the help page stays on the page stack after the user leaves it, and
// three decoded pictures take tens of megabytes.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class ZoomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double minZoom = 1;
    static constexpr double maxZoom = 2;
    static constexpr double boundaryMargin = 100;

    explicit ZoomView(QWidget* parent = nullptr);
    ~ZoomView() override;

    // The pictures to show, by path; returns the paths that name a readable picture (the
    // others are left out).
    QStringList setSources(const QStringList& paths);
    int imageCount() const { return int(m_paths.size()); }
    // How many pictures are decoded now.
    int decodedCount() const;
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
    void hideEvent(QHideEvent* event) override;

private:
    void clampOffset();
    const QImage& decoded(int index);

    QStringList m_paths;
    QList<QSize> m_sizes;   // known without decoding
    QList<QImage> m_images; // null until painted
    bool m_decodedAny = false;
    double m_zoom = 1;
    QPointF m_offset;
};
