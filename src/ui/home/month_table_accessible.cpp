// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/month_table_accessible.h"

#include "home/month_table_widget.h"
#include "screens/home_texts.h"

#include <QPointer>

namespace {
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MonthTableWidget") && object && object->isWidgetType())
        return new MonthTableAccessible(static_cast<MonthTableWidget*>(object));
    return nullptr;
}
} // namespace

void MonthTableAccessible::installFactory()
{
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

int MonthTableAccessible::childCount() const
{
    // The two arrows first, as their own widgets; then the cells.
    return QAccessibleWidget::childCount() + table()->cellCount();
}

QAccessibleInterface* MonthTableAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const int cell = index - widgets;
    if (cell < 0 || cell >= table()->cellCount())
        return nullptr;
    // Cells have no object of their own; the cache keeps one interface per table and cell.
    static QHash<QPair<const QObject*, int>, QAccessible::Id> ids;
    const auto key = qMakePair(static_cast<const QObject*>(table()), cell);
    if (const auto it = ids.constFind(key); it != ids.cend()) {
        // A table at the address of a destroyed one must not inherit its cells.
        QAccessibleInterface* known = QAccessible::accessibleInterface(*it);
        if (known && known->isValid())
            return known;
        if (known)
            QAccessible::deleteAccessibleInterface(*it);
        ids.erase(it);
    }
    auto* iface = new MonthCellAccessible(table(), cell);
    ids.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

int MonthTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child->role() == QAccessible::Cell) {
        const auto* cell = static_cast<const MonthCellAccessible*>(child);
        return QAccessibleWidget::childCount() + cell->index();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* MonthTableAccessible::childAt(int x, int y) const
{
    const QPoint local = table()->mapFromGlobal(QPoint(x, y));
    const int cell = table()->cellIndexAt(local);
    if (cell >= 0)
        return child(QAccessibleWidget::childCount() + cell);
    return QAccessibleWidget::childAt(x, y);
}

MonthCellAccessible::MonthCellAccessible(MonthTableWidget* table, int index)
    : m_table(table), m_index(index)
{
}

bool MonthCellAccessible::isValid() const
{
    return m_table && m_index < m_table->cellCount();
}

QWindow* MonthCellAccessible::window() const
{
    return m_table ? m_table->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MonthCellAccessible::parent() const
{
    return m_table ? QAccessible::queryAccessibleInterface(m_table.data()) : nullptr;
}

QString MonthCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return m_table->accessibleCellName(m_index);
}

QRect MonthCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_table->cellRect(m_index);
    return QRect(m_table->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State MonthCellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid())
        return s;
    s.selectable = m_table->cellAt(m_index).isDayCell();
    s.selected = m_table->isCellSelected(m_index);
    s.focusable = true;
    s.focused = s.selected && m_table->hasFocus();
    return s;
}

void* MonthCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList MonthCellAccessible::actionNames() const
{
    return {QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::showMenuAction()};
}

void MonthCellAccessible::doAction(const QString& actionName)
{
    if (!isValid())
        return;
    // Press is a tap; show-menu is the long press that opens the day's documents.
    if (actionName == QAccessibleActionInterface::pressAction())
        m_table->tapCell(m_index);
    else if (actionName == QAccessibleActionInterface::showMenuAction())
        m_table->longPressCell(m_index);
}
