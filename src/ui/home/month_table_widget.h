// SPDX-License-Identifier: GPL-3.0-or-later
// One month table of the home screen, painted in one piece: the title row with its two arrows,
// the weekday row and the week rows of date cells with their circles, day numbers and event
// icons. A tap selects a day, a long press (or a right click) opens its feast documents, and a
// horizontal drag ends in a swipe. The table reads everything from the home screen's state.
#pragma once

#include "screens/home_state.h"
#include "screens/layout_metrics.h"

#include "widgets/swipe_detector.h"

#include <QHash>
#include <QStaticText>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>

class MonthTableWidget : public QWidget
{
    Q_OBJECT
public:
    MonthTableWidget(MyHomePageState& state, QWidget* parent = nullptr);

    void setCalendar(CalendarId calendar);
    CalendarId calendar() const { return m_calendar; }
    // The width the table's sizes are taken for (TableSize): the window's width when there is
    // none, as in the stacked layout; a table in a row of tables has its own share.
    void setSizingWidth(std::optional<double> width) { m_sizingWidth = width; }
    // The least height of a date cell, for a row of tables that fills the window's height;
    // a cell is never lower than its day number and icons need.
    void setCellHeight(double height) { m_cellHeightAtLeast = height; }
    // Re-reads the state (language, width, grids) and repaints once.
    void render();

    // Hit-testing and geometry, also used by the screen-reader interface and the tests.
    int cellCount() const { return int(m_cells.size()); }
    const CellRecord& cellAt(int index) const { return m_cells.at(index); }
    QRect cellRect(int index) const;
    int cellIndexAt(QPoint pos) const;
    int indexOfDate(QDate date) const;
    QString titleText() const { return m_title; }
    // The weekday names as the row shows them, Sunday first, and their one font.
    QStringList weekdayRow() const { return m_weekdays; }
    QFont weekdayFont() const { return m_weekdayFont; }
    // The icons drawn in a cell, left to right.
    QList<EventIconKind> iconsOf(int index) const;
    QToolButton* leftArrow() const { return m_left; }
    // For screen readers: a cell's name in the current language, its selection, its actions.
    QString accessibleCellName(int index) const;
    bool isCellSelected(int index) const;
    void tapCell(int index);
    void longPressCell(int index);
    QToolButton* rightArrow() const { return m_right; }
    // Page Up and Page Down move this table's month, Home returns to the start-up date; false
    // for any other key. The one place these keys are handled, wherever the focus is.
    bool pagingKey(int key);

    // The height of the table with `weekRows` rows of days at its current sizes: a row of
    // tables side by side keeps the height of six, so that what lies below it stays in place
    // from month to month.
    int heightForWeeks(int weekRows) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void dayTapped(const CellRecord& record);
    void dayLongPressed(QDate date);
    void arrowPressed(CalendarId calendar, bool right);
    void swiped(double velocityX);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void placeArrows();
    // Column of a record on screen: reversed for Farsi and Arabic, Saturday at the left.
    int columnOf(int index) const;
    double left() const;
    // Fonts and row geometry of the current size and texts, measured when they change: font
    // lookups are the dearest part of a paint.
    void measure();
    void measureWeekdays(const QFont& base);
    void layOutTitle();

    MyHomePageState& m_state;
    CalendarId m_calendar = CalendarId::Greg;
    QList<CellRecord> m_cells;
    QList<QList<EventIconKind>> m_icons;
    QString m_title;
    QStringList m_weekdays;
    QString m_lang;
    double m_width = 0;
    TableSize m_size{0, u"en_US"};

    // What the fonts and weekday texts were measured for; they are kept while it holds.
    QFont m_measuredFont;
    QString m_measuredLang;
    TableSize m_measuredSize{0, u"en_US"};
    QFont m_titleFont;     // the title's font at the table's size
    QFont m_titleTextFont; // the same, shrunk where the title is wider than its box
    QStaticText m_titleText;
    bool m_titleLaidOut = false;
    QFont m_weekdayFont;
    QString m_weekdayFontKey; // m_weekdayFont.key(), for the pictures of the names
    std::array<QStaticText, 7> m_weekdayTexts;
    QFont m_numberFont;
    QList<QStaticText> m_numberTexts;
    QList<CellRecord> m_numberTextsFor; // the cells m_numberTexts were laid out for
    QString m_numberFontKey;            // m_numberFont.key(), for the pictures of the numbers
    double m_titleRow = 0;
    double m_rowsTop = 0;
    double m_cellHeight = 0;
    double m_numberHeight = 0;

    QToolButton* m_left;
    QToolButton* m_right;

    // Tap, long press and swipe from one mouse press.
    QTimer m_longPress;
    SwipeDetector m_swipe;
    int m_pressIndex = -1;
    bool m_longPressed = false;
    std::optional<double> m_sizingWidth;
    double m_cellHeightAtLeast = 0;
};
