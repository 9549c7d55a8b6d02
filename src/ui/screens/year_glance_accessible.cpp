// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_glance_accessible.h"

#include "screens/year_glance_view.h"

namespace {
// Qt calls this for each object that needs an accessible interface. Only a widget whose class name
// is YearGlanceView gets one here. Any other object gets nullptr, so Qt goes on to its other
// factories.
QAccessibleInterface* viewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("YearGlanceView") && object && object->isWidgetType())
        return new YearGlanceAccessible(static_cast<YearGlanceView*>(object));
    return nullptr;
}
} // namespace

void YearGlanceAccessible::installFactory()
{
    // The function-local static runs the lambda once per process, so the factory is registered
    // only once however many views are built.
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
    // Only the name is the view's own: the year title, kept current by the state. Every other text
    // comes from QAccessibleWidget.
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
    // Children are the day cells only, indexed 0 to cellCount() - 1; filler cells have no child.
    if (index < 0 || index >= view()->cellCount())
        return nullptr;
    YearGlanceView* glance = view();
    return paintedCellInterface(glance, index,
                                [glance, index] { return new YearDayAccessible(glance, index); });
}

int YearGlanceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Any child with the Cell role is taken to be a YearDayAccessible of this view; other roles
    // get -1.
    if (child && child->role() == QAccessible::Cell)
        return static_cast<const YearDayAccessible*>(child)->index();
    return -1;
}

QAccessibleInterface* YearGlanceAccessible::childAt(int x, int y) const
{
    // x and y are global screen coordinates, so they are mapped into the view first. A point in a
    // month title or between days gives -1 and so nullptr.
    const int day = view()->cellIndexAt(view()->mapFromGlobal(QPoint(x, y)));
    return day >= 0 ? child(day) : nullptr;
}

YearDayAccessible::YearDayAccessible(YearGlanceView* view, int index)
    : PaintedCellAccessible(view, index)
{
}

YearGlanceView* YearDayAccessible::glance() const
{
    return static_cast<YearGlanceView*>(view());
}

int YearDayAccessible::cellCount() const
{
    return glance()->cellCount();
}

QString YearDayAccessible::cellName() const
{
    return glance()->accessibleCellName(index());
}

QRect YearDayAccessible::cellRect() const
{
    return glance()->cellRect(index());
}

bool YearDayAccessible::cellSelected() const
{
    // Compared by date rather than by index, so the selection made by keys or in the state shows
    // here too.
    return glance()->cellAt(index()).date == glance()->state().selected();
}

QStringList YearDayAccessible::actionNames() const
{
    return {QAccessibleActionInterface::pressAction()};
}

void YearDayAccessible::doAction(const QString& actionName)
{
    // Pressing a day does what a click does: chooseCell selects it and emits dayChosen.
    if (isValid() && actionName == QAccessibleActionInterface::pressAction())
        glance()->chooseCell(index());
}
