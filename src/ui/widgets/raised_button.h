// SPDX-License-Identifier: GPL-3.0-or-later
// The light brown button of the sub-screens (find, convert, back to the calendar, OK), or a flat
// coloured caption (the OK of the message dialogs). The caption is laid out like TextLabel, so
// a caption such as "<< بازگشت به تقویم" keeps its arrows on the left. Enter activates it.
#pragma once

#include <QAbstractButton>
#include <QColor>

class RaisedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit RaisedButton(QWidget* parent = nullptr);
    // Sets the caption; the accessible name is the caption without its arrows and blanks.
    void setCaption(const QString& caption);
    void setPixelSize(double size);
    // Flat: no fill or border, the caption in `color`.
    void setFlat(bool flat, QColor color = Qt::black);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_flat = false;
    QColor m_color = Qt::black;
};
