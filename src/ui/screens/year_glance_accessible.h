// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the year at a glance: the view, named by the year, with one
// child per day named by weekday, date, occasions and whether it is today or selected, and
// choosing the day as its default action.
#pragma once

#include "widgets/painted_cell_accessible.h"

#include <QAccessibleWidget>

class YearGlanceView;

class YearGlanceAccessible : public QAccessibleWidget
{
public:
    explicit YearGlanceAccessible(YearGlanceView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    YearGlanceView* view() const;
    static void installFactory();
};

class YearDayAccessible : public PaintedCellAccessible
{
public:
    YearDayAccessible(YearGlanceView* view, int index);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    int cellCount() const override;
    QString cellName() const override;
    QRect cellRect() const override;
    bool cellSelectable() const override { return true; }
    bool cellSelected() const override;

private:
    YearGlanceView* glance() const;
};
