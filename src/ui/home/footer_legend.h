// SPDX-License-Identifier: GPL-3.0-or-later
// The legend under the day's items: what the four event icons of the month table mean, two
// pairs on two lines in a pale brown box, and a third line for the family mark while family
// dates are stored. Painted in one piece from the layout values below.
#pragma once

#include "screens/layout_metrics.h"

#include <QWidget>

// The legend's layout values for a window width, a language and the general scale.
struct LegendLayout
{
    bool iconsBefore = true;
    double fontSize = 16;
    double iconWidgetSize = 8;
    double textWidgetSize = 0;
    double textBoxSize = 50;
    double emptyBox = 6;
    QString spaceNotEn;
    double scale = 1;

    static LegendLayout setPrometer(double width, QStringView lang, double scale);
    // The natural width of one line: four icon slots, four gaps, two label slots.
    double lineWidth() const
    {
        return 4 * iconWidgetSize + 4 * emptyBox + 2 * textWidgetSize + textBoxSize;
    }
};

class FooterLegend : public QWidget
{
    Q_OBJECT
public:
    explicit FooterLegend(QWidget* parent = nullptr);
    // `family`: whether the family mark's line is shown. It follows whether any family date is
    // stored, not whether one falls in the months in view: the legend keeps its height while
    // the months change, and the mark is explained before the first one is met.
    void footerLine(double width, QStringView lang, double scale, bool family = false);
    bool familyShown() const { return m_family; }
    const LegendLayout& layoutValues() const { return m_layout; }
    QStringList labels() const { return m_labels; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLegend(QPainter& painter);
    void paintLine(QPainter& painter, const QRectF& box, int line, bool growToFit);

    LegendLayout m_layout;
    QStringList m_labels; // religious occasion, minor, first of month, major (, family)
    bool m_family = false;
    QString m_lang;
    double m_side = 0;
    double m_renderedWidth = -1; // with m_lang and m_layout.scale: what the last render was for
};
