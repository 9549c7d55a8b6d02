// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a horizontal swipe, shared by the month tables and the body around them: a
// press, a move beyond the platform's drag distance, and a release with more horizontal than
// vertical travel; its speed is the horizontal travel over the press's duration.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <cstdlib>
#include <optional>

class SwipeDetector
{
public:
    void press(QPoint at)
    {
        m_at = at;
        m_clock.start();
        m_pressed = true;
        m_dragged = false;
    }
    // True from the first move that leaves the drag distance (a long press stops there).
    bool move(QPoint at)
    {
        if (m_pressed && !m_dragged)
            m_dragged = (at - m_at).manhattanLength() > QApplication::startDragDistance();
        return m_dragged;
    }
    bool dragged() const { return m_dragged; }
    // At the release: the swipe's horizontal speed in pixels a second (negative leftwards), or
    // no value when the press was no swipe.
    std::optional<double> release(QPoint at)
    {
        if (!m_pressed)
            return std::nullopt;
        move(at);
        m_pressed = false;
        const QPoint delta = at - m_at;
        if (!m_dragged || std::abs(delta.x()) <= std::abs(delta.y()))
            return std::nullopt;
        const double seconds = qMax<qint64>(1, m_clock.elapsed()) / 1000.0;
        return delta.x() / seconds;
    }

private:
    QPoint m_at;
    QElapsedTimer m_clock;
    bool m_pressed = false;
    bool m_dragged = false;
};
