// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in a painted month table: the table, with its title as name, and
// one child per date cell named by weekday, date in the table's calendar and the day's items,
// with its selected state and a tap as its default action.
#pragma once

#include "widgets/painted_cell_accessible.h"

#include <QAccessibleWidget>

class MonthTableWidget;

class MonthTableAccessible : public QAccessibleWidget
{
public:
    explicit MonthTableAccessible(MonthTableWidget* table);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    MonthTableWidget* table() const;

    // Installed once by the application: makes every MonthTableWidget answer with this class.
    static void installFactory();
};

class MonthCellAccessible : public PaintedCellAccessible
{
public:
    MonthCellAccessible(MonthTableWidget* table, int index);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    int cellCount() const override;
    QString cellName() const override;
    QRect cellRect() const override;
    bool cellSelectable() const override;
    bool cellSelected() const override;

private:
    MonthTableWidget* table() const;
};
