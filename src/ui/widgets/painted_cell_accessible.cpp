// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/painted_cell_accessible.h"

#include <QHash>
#include <QPair>

PaintedCellAccessible::PaintedCellAccessible(QWidget* view, int index)
    : m_view(view), m_index(index)
{
}

// A cell is valid only while its view still exists (the QPointer becomes null when the view is
// destroyed) and its index is below the subclass's cellCount(). Every answer below checks this
// first, so the cell hooks are asked only in that case.
bool PaintedCellAccessible::isValid() const
{
    return m_view && m_index >= 0 && m_index < cellCount();
}

QWindow* PaintedCellAccessible::window() const
{
    // The cell has no window of its own, so it reports the native window of the view's top-level
    // widget.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedCellAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString PaintedCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return cellName();
}

QRect PaintedCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = cellRect();
    // Screen readers expect screen coordinates, so only the corner is mapped. For example, a cell
    // at (10, 20) in a view whose origin is at (300, 400) on screen becomes (310, 420) with the
    // same size.
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PaintedCellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid())
        return s;
    s.selectable = cellSelectable();
    s.selected = cellSelected();
    s.focusable = true;
    // The view has no keyboard focus per cell, so the selected cell is reported as focused while
    // the view holds focus.
    s.focused = s.selected && m_view->hasFocus();
    return s;
}

void* PaintedCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QAccessibleInterface* paintedCellInterface(const QObject* view, int index,
                                           const std::function<PaintedCellAccessible*()>& make)
{
    // Remembers the id of each registered cell, keyed by the view's address and the cell index.
    // The hash lives for the whole run, so entries of destroyed views stay until their key is
    // asked for again.
    static QHash<QPair<const QObject*, int>, QAccessible::Id> ids;
    const auto key = qMakePair(view, index);
    if (const auto it = ids.constFind(key); it != ids.cend()) {
        QAccessibleInterface* known = QAccessible::accessibleInterface(*it);
        if (known && known->isValid())
            return known;
        // The old interface is no longer valid because its view is gone or its index is past the
        // count. It is deleted and its id is dropped, so the cell is made afresh below.
        if (known)
            QAccessible::deleteAccessibleInterface(*it);
        ids.erase(it);
    }
    PaintedCellAccessible* made = make();
    // From here the accessibility registry owns the interface, and deleteAccessibleInterface above
    // is what frees it.
    ids.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}
