// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the year at a glance: the view, named by the year, with one
// child per day named by weekday, date, occasions and whether it is today or selected, and
// choosing the day as its default action.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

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

class YearDayAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    YearDayAccessible(YearGlanceView* view, int index);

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
    QPointer<YearGlanceView> m_view;
    int m_index;
};
