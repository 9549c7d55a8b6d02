// SPDX-License-Identifier: GPL-3.0-or-later
// The ticker: next month's occasions on one line that scrolls sideways at 20 pixels a second
// (right to left in English, left to right in Farsi and Arabic), with 150 pixels of blank space
// before the text comes round again, a one-second pause after each round, and stillness after
// five rounds. It runs only while a part of it can be seen: its timer stops while it is hidden
// (a page below the top one), scrolled out of view or below the window's edge, or while the
// window is minimised, and its rounds resume where they stopped once it is seen again. An idle
// window then takes no wake-ups for it.
#pragma once

#include <QElapsedTimer>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

class ScrollingTicker : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollingTicker(QWidget* parent = nullptr);

    // The text of the current language; `scale` is 1, or 2 on wide windows.
    void myScrollingText(const QString& text, double scale);
    QString text() const { return m_text; }
    // Pixels a second: positive scrolls the text to the left.
    double velocity() const { return m_velocity; }
    bool isRunning() const { return m_timer.isActive(); }
    // How far the text has moved in the current round, in pixels.
    double offset() const;

    static constexpr double kSpeed = 20;
    static constexpr double kBlank = 150;
    static constexpr int kPauseMs = 1000;
    static constexpr int kRounds = 5;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    // Starts or stops the timer as the ticker can be seen and has rounds left to run.
    void followView();
    bool seen() const;
    void watchAncestors();
    qint64 roundMs() const;
    void layOut() const;

    QString m_text;
    mutable QStaticText m_static;
    mutable double m_textWidth = 0;
    mutable bool m_laidOut = false;
    double m_velocity = kSpeed;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_elapsedBefore = 0; // time run in this round before the last hide
    int m_round = 0;
};
