// SPDX-License-Identifier: GPL-3.0-or-later
// The drawer: a white panel from the left edge with the four other screens of the application
// and the About dialog. Choosing a screen pushes it as a new page; the panel closes with Escape
// or a click beside it.
#pragma once

#include "home/drawer_entry.h"

#include <QList>
#include <QWidget>

// The drawer's four screens, the About dialog, then three dialogs over the home screen, the
// print preview (printing and exporting) and the reminders' switch, in the drawer's order.
enum class DrawerItem
{
    Mulwasha,
    HolyDays,
    ChooseCalendar,
    Help,
    About,
    GoToDate,
    FindFeast,
    SaveYear,
    Print,
    ExportPdf,
    Reminders
};
inline constexpr int kDrawerItemCount = int(DrawerItem::Reminders) + 1;

class DrawerPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DrawerPanel(QWidget* parent = nullptr);
    // `menu` holds a label for each entry; the panel is 250 × scale wide.
    void topIconDrawer(double width, QStringView lang, const QStringList& menu);
    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    QList<DrawerEntry*> items() const { return m_items; }

Q_SIGNALS:
    void itemChosen(DrawerItem item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItems();

    QList<DrawerEntry*> m_items;
    int m_panelWidth = 250;
    double m_a = 1;
    // The entries are measured and placed when the drawer is shown: measuring their texts loads
    // a font size of its own, which a start-up that never opens the drawer need not wait for.
    bool m_itemsPlaced = false;
    double m_renderedWidth = -1; // width and language of the last render
    QString m_renderedLang;
};
