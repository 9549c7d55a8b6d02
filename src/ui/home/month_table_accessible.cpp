// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/month_table_accessible.h"

#include "home/month_table_widget.h"
#include "screens/home_texts.h"

#include <QPointer>

namespace {
// Qt asks each installed factory for an interface. This one answers only for MonthTableWidget
// widgets, and its nullptr lets Qt look further for any other object.
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MonthTableWidget") && object && object->isWidgetType())
        return new MonthTableAccessible(static_cast<MonthTableWidget*>(object));
    return nullptr;
}
} // namespace

void MonthTableAccessible::installFactory()
{
    // The static's initializer runs only once, so the factory is installed a single time, however
    // many tables call installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

MonthTableAccessible::MonthTableAccessible(MonthTableWidget* table)
    : QAccessibleWidget(table, QAccessible::Table)
{
}

MonthTableWidget* MonthTableAccessible::table() const
{
    return static_cast<MonthTableWidget*>(widget());
}

// With two arrows and 35 cells, the count is 37.
int MonthTableAccessible::childCount() const
{
    // The two arrows first, as their own widgets; then the cells.
    return QAccessibleWidget::childCount() + table()->cellCount();
}

QAccessibleInterface* MonthTableAccessible::child(int index) const
{
    // Indexes below the number of widget children are the arrows, and the rest are cells shifted
    // by that number. With two arrows, index 5 is cell 3.
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const int cell = index - widgets;
    if (cell < 0 || cell >= table()->cellCount())
        return nullptr;
    MonthTableWidget* view = table();
    // The lambda builds the cell's interface when paintedCellInterface needs a new one.
    return paintedCellInterface(view, cell,
                                [view, cell] { return new MonthCellAccessible(view, cell); });
}

int MonthTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Any child with the Cell role is taken to be a MonthCellAccessible, and its index gets the
    // same shift by the widget count that child() undoes.
    if (child && child->role() == QAccessible::Cell) {
        const auto* cell = static_cast<const MonthCellAccessible*>(child);
        return QAccessibleWidget::childCount() + cell->index();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* MonthTableAccessible::childAt(int x, int y) const
{
    // Screen coordinates are mapped into the table before the hit test. A point inside a cell
    // answers with that cell, and any other point is left to the widget children.
    const QPoint local = table()->mapFromGlobal(QPoint(x, y));
    const int cell = table()->cellIndexAt(local);
    if (cell >= 0)
        return child(QAccessibleWidget::childCount() + cell);
    return QAccessibleWidget::childAt(x, y);
}

MonthCellAccessible::MonthCellAccessible(MonthTableWidget* table, int index)
    : PaintedCellAccessible(table, index)
{
}

MonthTableWidget* MonthCellAccessible::table() const
{
    return static_cast<MonthTableWidget*>(view());
}

int MonthCellAccessible::cellCount() const
{
    return table()->cellCount();
}

QString MonthCellAccessible::cellName() const
{
    return table()->accessibleCellName(index());
}

QRect MonthCellAccessible::cellRect() const
{
    return table()->cellRect(index());
}

bool MonthCellAccessible::cellSelectable() const
{
    // Only day cells can be selected, while filler cells cannot.
    return table()->cellAt(index()).isDayCell();
}

bool MonthCellAccessible::cellSelected() const
{
    return table()->isCellSelected(index());
}

QStringList MonthCellAccessible::actionNames() const
{
    // Press comes first, followed by show-menu.
    return {QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::showMenuAction()};
}

void MonthCellAccessible::doAction(const QString& actionName)
{
    // An interface that is no longer valid does nothing.
    if (!isValid())
        return;
    // Press is a tap; show-menu is the long press that opens the day's documents.
    if (actionName == QAccessibleActionInterface::pressAction())
        table()->tapCell(index());
    else if (actionName == QAccessibleActionInterface::showMenuAction())
        table()->longPressCell(index());
}
