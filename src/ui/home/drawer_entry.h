// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the drawer: its label at the reading start of the panel (the left in English,
// the right in Farsi and Arabic), black on white, with a focus mark for the keyboard. A
// checkable entry is a switch: a track with a knob at the reading end, filled while it is on.
#pragma once

#include <QAbstractButton>

class DrawerEntry : public QAbstractButton
{
    Q_OBJECT
public:
    explicit DrawerEntry(QWidget* parent = nullptr);
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter open the entry, as Space does (a button takes Space only).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The switch's track, at the end opposite the text's start.
    QRectF switchRect() const;

    Qt::Alignment m_alignment = Qt::AlignLeft;
};
