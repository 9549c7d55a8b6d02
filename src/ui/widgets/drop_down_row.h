// SPDX-License-Identifier: GPL-3.0-or-later
// Drop-downs side by side in one row (the Mulwasha screen's "at / after" and hour): they share
// one text size, the largest up to their own at which the widest item of each fits, and each
// takes the width its items need at that size. Boxes that split the row in fixed parts shrink
// one text and not the other: "14:00" came out smaller than "at" beside it.
#pragma once

#include "widgets/drop_down.h"

#include <QList>
#include <QWidget>

class DropDownRow : public QWidget
{
    Q_OBJECT
public:
    DropDownRow(const QList<DropDown*>& drops, int spacing, QWidget* parent = nullptr);

    // The text size the boxes use when the row is wide enough, and the smallest they may take
    // when it is not (below it each box shrinks only the text that still does not fit).
    void setPixelSizes(double size, double smallest);
    // The size the boxes use now.
    int shownPixelSize() const { return m_shown; }
    // Each box's part of the row's width, in the order of the boxes.
    QList<int> shares() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The boxes have new sizes or places.
    void refitted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QList<DropDown*> m_drops;
    int m_spacing;
    double m_size = 20;
    double m_smallest = 14;
    int m_shown = 0;
};
