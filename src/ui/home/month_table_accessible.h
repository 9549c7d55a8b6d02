// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in a painted month table: the table, with its title as name, and
// one child per date cell named by weekday, date in the table's calendar and the day's items,
// with its selected state and a tap as its default action.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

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

class MonthCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MonthCellAccessible(MonthTableWidget* table, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<MonthTableWidget> m_table;
    int m_index;
};
