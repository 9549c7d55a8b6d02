// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/scrolling_ticker.h"

#include "paint/line_spacing.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int kMargin = 10;
constexpr int kBoxHeight = 35;
} // namespace

ScrollingTicker::ScrollingTicker(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A pixel every 50 ms is the whole speed; finer steps would only cost repaints.
    m_timer.setInterval(50);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ScrollingTicker::tick);
}

void ScrollingTicker::myScrollingText(const QString& text, double scale)
{
    QFont f = font();
    f.setPixelSize(qRound(15 * scale));
    const bool changed = text != m_text || f != font();
    setFont(f);
    // English always holds "Next" and runs leftwards; Farsi and Arabic run the other way.
    m_velocity = text.contains(u"Next") ? kSpeed : -kSpeed;
    setAccessibleName(text.simplified());
    if (!changed)
        return;
    m_text = text;
    m_laidOut = false;
    // A new text starts its five rounds afresh.
    m_round = 0;
    m_elapsedBefore = 0;
    m_clock.restart();
    m_timer.stop();
    followView();
    updateGeometry();
    update();
}

void ScrollingTicker::layOut() const
{
    // Laid out when first painted or timed: a ticker below the window's edge loads no font and
    // shapes no text before the window's first frame.
    if (m_laidOut)
        return;
    m_laidOut = true;
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    m_static = QStaticText(m_text);
    m_static.setTextOption(option);
    m_static.setTextFormat(Qt::PlainText);
    m_static.prepare(QTransform(), font());
    m_textWidth = m_static.size().width();
}

qint64 ScrollingTicker::roundMs() const
{
    layOut();
    return qint64((m_textWidth + kBlank) / kSpeed * 1000) + kPauseMs;
}

double ScrollingTicker::offset() const
{
    layOut();
    if (m_round >= kRounds)
        return 0;
    const qint64 run = m_elapsedBefore + (m_timer.isActive() ? m_clock.elapsed() : 0);
    return qMin(m_textWidth + kBlank, run * kSpeed / 1000.0);
}

void ScrollingTicker::tick()
{
    // Not painted yet (below the window's edge, or before the first frame): there is nothing to
    // move, and laying the text out would only cost the frame that is being waited for.
    if (!m_laidOut) {
        update();
        return;
    }
    if (m_elapsedBefore + m_clock.elapsed() >= roundMs()) {
        ++m_round;
        m_elapsedBefore = 0;
        m_clock.restart();
        if (m_round >= kRounds)
            m_timer.stop();
    }
    update();
}

bool ScrollingTicker::seen() const
{
    const QWidget* top = window();
    // visibleRegion() clips the ticker by every ancestor: empty when it lies below the edge of
    // the scrolling body or outside the window.
    return isVisible() && !top->isMinimized() && !visibleRegion().isEmpty();
}

void ScrollingTicker::followView()
{
    const bool run = !m_text.isEmpty() && m_round < kRounds && seen();
    if (run && !m_timer.isActive()) {
        m_clock.restart();
        m_timer.start();
    } else if (!run && m_timer.isActive()) {
        m_elapsedBefore += m_clock.elapsed();
        m_timer.stop();
    }
}

// Scrolling moves the body's content, not the ticker inside it, and a resized window resizes
// the ancestors: their moves and resizes, and the window's minimising, are what bring the
// ticker into view or out of it.
void ScrollingTicker::watchAncestors()
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Installing a filter twice keeps one.
        ancestor->installEventFilter(this);
        if (ancestor->isWindow())
            break;
    }
}

bool ScrollingTicker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
        followView();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollingTicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchAncestors();
    followView();
}

void ScrollingTicker::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followView();
}

void ScrollingTicker::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followView();
}

void ScrollingTicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followView();
}

QSize ScrollingTicker::sizeHint() const
{
    // The box is 35 high, or as tall as a line of the text where that is taller (see
    // LineSpacing).
    const int line = LineSpacing::estimate(font().pixelSize());
    return QSize(100, qMax(kBoxHeight, line) + 2 * kMargin);
}

void ScrollingTicker::paintEvent(QPaintEvent*)
{
    layOut();
    QPainter painter(this);
    const QRect box = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.fillRect(box, Qt::white);
    painter.setClipRect(box);
    painter.setPen(Qt::black);
    const double y = box.top() + (box.height() - m_static.size().height()) / 2;
    const double period = m_textWidth + kBlank;
    const double moved = offset();
    // Two copies: the text and the one that follows it after the blank space.
    if (m_velocity > 0) {
        const double x = box.left() - moved;
        painter.drawStaticText(QPointF(x, y), m_static);
        painter.drawStaticText(QPointF(x + period, y), m_static);
    } else {
        const double x = box.right() - m_textWidth + moved;
        painter.drawStaticText(QPointF(x, y), m_static);
        painter.drawStaticText(QPointF(x - period, y), m_static);
    }
}
