// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer: a white panel from the left edge with an entry for each row of a drawer table
// (the application's is DrawerActions::table()), in the table's order: the other screens, the
// About dialog, the dialogs over the home screen and the reminders' switch. The panel only says
// which entry was chosen; it closes with Escape or a click beside it.
// While it is open it keeps the keyboard, as a modal panel does: Tab, Shift+Tab, Up and Down
// cycle through its entries, Home and End go to the first and the last, and no key reaches the
// page behind it.
#pragma once

#include "home/drawer_action.h"
#include "home/drawer_entry.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class DrawerPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DrawerPanel(const QList<DrawerAction>& rows = DrawerActions::table(),
                         QWidget* parent = nullptr);
    // The entries' labels in `lang` from their rows; the panel is 250 × scale wide.
    void topIconDrawer(double width, QStringView lang);
    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    QList<DrawerEntry*> items() const { return m_items; }
    // The entry of `id`, or nullptr when the table has no such row.
    DrawerEntry* entry(DrawerItem id) const;

Q_SIGNALS:
    void itemChosen(DrawerItem item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeItems();
    // Moves the focus `step` entries on from the focused one, round the ends.
    void moveFocus(int step);

    QList<DrawerAction> m_rows;
    QList<DrawerEntry*> m_items; // one for each row, in the same order
    // What had the keyboard before the drawer opened: it has it again when the drawer closes.
    QPointer<QWidget> m_focusBefore;
    int m_panelWidth = 250;
    double m_a = 1;
    // The entries are measured and placed when the drawer is shown: measuring their texts loads
    // a font size of its own, which a start-up that never opens the drawer need not wait for.
    bool m_itemsPlaced = false;
    double m_renderedWidth = -1; // width and language of the last render
    QString m_renderedLang;
};
