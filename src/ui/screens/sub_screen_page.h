// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens the drawer opens share: the title bar with its back arrow, a scrolling body
// with a content column centred in a 700-wide band on wide windows, and the way back, which
// pushes a new root screen and leaves this page below (a page never closes itself). Alt+Left
// and Escape go back too. Sizes follow the page's own width, measured at every resize. The page
// only asks to go back (backRequested); the window decides what that opens.
#pragma once

#include "screens/sub_screen_title_bar.h"

#include <QDate>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

class SubScreenPage : public QWidget
{
    Q_OBJECT
public:
    explicit SubScreenPage(const QString& lang, QWidget* parent = nullptr);

    const QString& lang() const { return m_lang; }
    SubScreenTitleBar* titleBar() const { return m_titleBar; }
    // Asks for the way back: the back arrow, the back button, Alt+Left, Escape.
    void backToMainPage() { Q_EMIT backRequested(); }

Q_SIGNALS:
    void backRequested();
    // A choice made on the page holds for this run but could not be stored.
    void choiceNotRemembered();
    // The month view is wanted with `date` selected in every table.
    void dateRequested(QDate date);

protected:
    // The body's column; subclasses fill it top to bottom.
    QVBoxLayout* column() const { return m_column; }
    // Sets the sizes for a page `width` wide; called once the subclass is built and whenever
    // the width changes.
    virtual void applyWidth(double width) = 0;
    // Chooses sizes now, for the current width; subclasses call it at the end of construction.
    void layOutForWidth();
    // The column is at most `maxWidth` wide and centred; narrower pages keep `narrowMargin` on
    // each side.
    void setColumnBounds(int maxWidth, int narrowMargin);
    // Scrolls the body so that the widgets from `first` down to `last` (of the column) are in
    // view, `first` winning when they do not all fit; after the layout has taken in any change
    // of their sizes.
    void scrollIntoView(QWidget* first, QWidget* last);

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_lang;
    SubScreenTitleBar* m_titleBar;
    QScrollArea* m_scroll;
    QWidget* m_columnWidget;
    QVBoxLayout* m_column;
    QHBoxLayout* m_band;
    double m_width = -1;
};
