// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_glance_accessible.h"

#include "screens/year_glance_view.h"

#include <QHash>

namespace {
QAccessibleInterface* viewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("YearGlanceView") && object && object->isWidgetType())
        return new YearGlanceAccessible(static_cast<YearGlanceView*>(object));
    return nullptr;
}
} // namespace

void YearGlanceAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(viewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

YearGlanceAccessible::YearGlanceAccessible(YearGlanceView* view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

YearGlanceView* YearGlanceAccessible::view() const
{
    return static_cast<YearGlanceView*>(widget());
}

QString YearGlanceAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return view()->state().yearTitle();
    return QAccessibleWidget::text(t);
}

int YearGlanceAccessible::childCount() const
{
    return view()->cellCount();
}

QAccessibleInterface* YearGlanceAccessible::child(int index) const
{
    if (index < 0 || index >= view()->cellCount())
        return nullptr;
    // Days have no object of their own; the cache keeps one interface per view and day.
    static QHash<QPair<const QObject*, int>, QAccessible::Id> ids;
    const auto key = qMakePair(static_cast<const QObject*>(view()), index);
    if (const auto it = ids.constFind(key); it != ids.cend()) {
        // A view at the address of a destroyed one must not inherit its days.
        QAccessibleInterface* known = QAccessible::accessibleInterface(*it);
        if (known && known->isValid())
            return known;
        if (known)
            QAccessible::deleteAccessibleInterface(*it);
        ids.erase(it);
    }
    auto* iface = new YearDayAccessible(view(), index);
    ids.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

int YearGlanceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child->role() == QAccessible::Cell)
        return static_cast<const YearDayAccessible*>(child)->index();
    return -1;
}

QAccessibleInterface* YearGlanceAccessible::childAt(int x, int y) const
{
    const int day = view()->cellIndexAt(view()->mapFromGlobal(QPoint(x, y)));
    return day >= 0 ? child(day) : nullptr;
}

YearDayAccessible::YearDayAccessible(YearGlanceView* view, int index) : m_view(view), m_index(index)
{
}

bool YearDayAccessible::isValid() const
{
    return m_view && m_index < m_view->cellCount();
}

QWindow* YearDayAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* YearDayAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString YearDayAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    return m_view->accessibleCellName(m_index);
}

QRect YearDayAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_view->cellRect(m_index);
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State YearDayAccessible::state() const
{
    QAccessible::State s;
    if (!isValid())
        return s;
    s.selectable = true;
    s.selected = m_view->cellAt(m_index).date == m_view->state().selected();
    s.focusable = true;
    s.focused = s.selected && m_view->hasFocus();
    return s;
}

void* YearDayAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList YearDayAccessible::actionNames() const
{
    return {QAccessibleActionInterface::pressAction()};
}

void YearDayAccessible::doAction(const QString& actionName)
{
    if (isValid() && actionName == QAccessibleActionInterface::pressAction())
        m_view->chooseCell(m_index);
}
