// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve months of the year at a glance, painted in one piece: four months across on a wide
// page, three, two or one as it narrows, in reading order (from the right in Farsi and Arabic),
// each with its name, the weekday initials and its days: feasts in the month table's green,
// first days and Mbattal days by their icons, today outlined, the selected day filled. A click
// or Enter chooses a day; the arrows move the selection, Page Up/Down the year, Home to today.
#pragma once

#include "screens/year_glance_state.h"

#include <QStaticText>
#include <QWidget>

class QPainter;

class YearGlanceView : public QWidget
{
    Q_OBJECT
public:
    explicit YearGlanceView(YearGlanceState& state, QWidget* parent = nullptr);

    YearGlanceState& state() const { return m_state; }
    // Months across for a view `width` wide: 4, 3, 2 or 1.
    static int columnsFor(double width);
    int columns() const { return columnsFor(width()); }

    // Geometry, for hit-testing, the screen reader and the tests. The days are counted through
    // the months in date order; the fillers that keep the weeks whole have no index.
    QRectF monthRect(int month) const;
    int cellCount() const;
    QRect cellRect(int index) const;
    const GlanceCell& cellAt(int index) const;
    int cellIndexAt(QPoint pos) const;
    int indexOfDate(QDate date) const;
    QString accessibleCellName(int index) const;
    void chooseCell(int index);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(200, heightForWidth(200)); }

Q_SIGNALS:
    // A day was chosen: the month view is to show it.
    void dayChosen(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // `text` shaped once in `font`, kept for the view's later paints.
    const QStaticText& laidOut(const QString& text, const QFont& font);
    static void drawCentred(QPainter& painter, const QRectF& box, const QStaticText& text);
    // The last font asked of laidOut and its key (QFont::key() is dear for every cell).
    QFont m_textFont;
    QString m_textFontKey;
    struct Metrics
    {
        int columns;
        double monthWidth;
        double monthHeight;
        double gapX;
        double gapY;
        double cell;     // side of a day's square
        double titleRow; // the month's name
        double dayRow;   // the weekday initials
    };
    static Metrics metricsFor(double width);
    // Column of weekday `day` (0 Sunday): Saturday at the left in Farsi and Arabic.
    int weekdayColumn(int day) const;

    YearGlanceState& m_state;
    void index();

    // The days in the running count (fillers have no index): month and cell of each.
    QList<QPair<int, int>> m_days;
};
