// SPDX-License-Identifier: GPL-3.0-or-later
// One event icon (or the empty place of MyIcon::noEvent) as a small painted widget.
#pragma once

#include "screens/layout_metrics.h"

#include <QWidget>
#include <optional>

class IconGlyph : public QWidget
{
    Q_OBJECT
public:
    explicit IconGlyph(QWidget* parent = nullptr);
    // No value shows the empty place, as wide as the icon would be.
    void setIcon(const std::optional<IconSpec>& icon, double size);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<IconSpec> m_icon;
    double m_size = 15;
};
