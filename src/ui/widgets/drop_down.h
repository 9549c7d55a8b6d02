// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down list of the sub-screens: a light grey box with rounded corners, a hint while
// nothing is picked, and texts laid out like TextLabel (left-to-right paragraphs, absolute
// alignment by language). A pick is reported by QComboBox::activated. The wheel scrolls the page
// instead of changing the pick, so a pick is always deliberate.
#pragma once

#include <QComboBox>

class DropDown : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);

    // Replaces the items; nothing is picked afterwards.
    void setItems(const QStringList& items);
    void setHint(const QString& hint);
    QString hint() const { return m_hint; }
    // Horizontal alignment of the hint, the shown value and the items.
    void setTextAlignment(Qt::Alignment alignment);
    void setPixelSize(double size);
    void setBold(bool bold);
    void setArrowSize(double size);
    // Shows item `index`, or the hint for -1, without reporting a pick.
    void showItem(int index);
    // The text shown in the box: the picked item, or the hint.
    QString shownText() const;
    // The width of the widest item (or the hint) without its padding blanks, in `font`.
    qreal widestText(const QFont& font) const;
    // What the box takes besides its text: its edges, padding and arrow.
    int chromeWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString m_hint;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    double m_arrowSize = 24;
};
