// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the holy-days list: a box with a thin border and rounded corners holding the
// kind's icon, the line's text and the blank place at the other end; or one of the error lines,
// white on red with the error icon at both ends. The text wraps on narrow windows rather than
// being cut; it is laid out as the screen's rule says (HolyDaysState::lineLayout).
#pragma once

#include "screens/holy_days_state.h"
#include "screens/layout_metrics.h"

#include <QWidget>
#include <optional>

class OccasionLine : public QWidget
{
    Q_OBJECT
public:
    explicit OccasionLine(QWidget* parent = nullptr);

    // `text` is the line of the list, `shown` how it is laid out; `leading` and `trailing` are
    // icons or, when absent, the blank place as wide as `iconWidth`.
    void setLine(const QString& text, const OccasionLineLayout& shown,
                 const std::optional<IconSpec>& leading, const std::optional<IconSpec>& trailing,
                 double iconWidth, bool error);
    void setPixelSize(double size);
    void setTextAlignment(Qt::Alignment alignment);

    QString text() const { return m_text; }
    const OccasionLineLayout& shown() const { return m_shown; }
    // Where the characters [from, from + length) of shown().text are drawn at the current size:
    // one box per line, top line first, in the widget's coordinates.
    QList<QRectF> shownRange(int from, int length) const;
    bool isError() const { return m_error; }
    const std::optional<IconSpec>& leadingIcon() const { return m_leading; }
    const std::optional<IconSpec>& trailingIcon() const { return m_trailing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text's box inside a line `size` big: between the two icon places.
    QRectF textRect(const QSizeF& size) const;
    Qt::LayoutDirection direction() const;

    QString m_text;
    OccasionLineLayout m_shown;
    std::optional<IconSpec> m_leading;
    std::optional<IconSpec> m_trailing;
    double m_iconWidth = 15;
    bool m_error = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
