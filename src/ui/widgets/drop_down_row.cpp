// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drop_down_row.h"

#include <QResizeEvent>

DropDownRow::DropDownRow(const QList<DropDown*>& drops, int spacing, QWidget* parent)
    : QWidget(parent), m_drops(drops), m_spacing(spacing)
{
    // The boxes are placed by fit(), not by a layout: a box layout short of room shrinks each
    // box from its own preferred width and ignores what the texts need.
    for (DropDown* drop : m_drops)
        drop->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DropDownRow::setPixelSizes(double size, double smallest)
{
    m_size = size;
    m_smallest = qMin(smallest, size);
    fit();
}

QSize DropDownRow::sizeHint() const
{
    QSize hint(m_spacing * int(m_drops.size() - 1), 0);
    for (const DropDown* drop : m_drops)
        hint = QSize(hint.width() + drop->sizeHint().width(),
                     qMax(hint.height(), drop->sizeHint().height()));
    return hint;
}

QSize DropDownRow::minimumSizeHint() const
{
    QSize hint(m_spacing * int(m_drops.size() - 1), 0);
    for (const DropDown* drop : m_drops)
        hint = QSize(hint.width() + drop->minimumSizeHint().width(),
                     qMax(hint.height(), drop->minimumSizeHint().height()));
    return hint;
}

void DropDownRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

QList<int> DropDownRow::shares() const
{
    QList<int> out;
    for (const DropDown* drop : m_drops)
        out.append(drop->width());
    return out;
}

void DropDownRow::fit()
{
    if (m_drops.isEmpty())
        return;
    // The texts' widths at the full size, and the room the row leaves them.
    QFont font = m_drops.first()->font();
    font.setPixelSize(qMax(1, qRound(m_size)));
    QList<qreal> texts;
    qreal allTexts = 0;
    const int boxes = width() - m_spacing * int(m_drops.size() - 1);
    int room = boxes;
    for (const DropDown* drop : m_drops) {
        texts.append(qMax<qreal>(1, drop->widestText(font)));
        allTexts += texts.last();
        room -= drop->chromeWidth();
    }
    // Text widths scale with the font's size, closely enough to choose one.
    const qreal scale = room > 0 ? qMin<qreal>(1, room / allTexts) : 1;
    const int size = qMax(qRound(m_smallest), int(m_size * scale));
    // Each box gets its chrome and a part of the room for text in proportion to its widest
    // text, so that where even the smallest size does not fit, every box shrinks its text by
    // the same factor.
    int x = 0;
    for (int i = 0; i < m_drops.size(); ++i) {
        DropDown* drop = m_drops.at(i);
        if (drop->font().pixelSize() != size)
            drop->setPixelSize(size);
        const bool last = i == m_drops.size() - 1;
        const int w = last ? width() - x
                           : drop->chromeWidth() + qRound(qMax(0, room) * texts.at(i) / allTexts);
        drop->setGeometry(x, 0, qMax(0, w), height());
        x += w + m_spacing;
    }
    if (size != m_shown) {
        m_shown = size;
        updateGeometry(); // the boxes' height follows their text
    }
    Q_EMIT refitted();
}
