// SPDX-License-Identifier: GPL-3.0-or-later
// A day cell that a widget paints itself (a month table's, the year view's) as a screen reader
// finds it: a child of the widget's interface, with no object of its own, named, placed and
// selected as the widget says. The month tables and the year view differ only in what their
// cells answer and what pressing one does, which their subclasses give.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWidget>
#include <functional>

class PaintedCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PaintedCellAccessible(QWidget* view, int index);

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
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

protected:
    // Asked only while the view lives (isValid() holds for the index).
    virtual int cellCount() const = 0;
    virtual QString cellName() const = 0;
    virtual QRect cellRect() const = 0; // in the view's coordinates
    virtual bool cellSelectable() const = 0;
    virtual bool cellSelected() const = 0;
    QWidget* view() const { return m_view; }

private:
    QPointer<QWidget> m_view;
    int m_index;
};

// The interface of cell `index` of `view`: made by `make` the first time and registered, so that
// a screen reader asking twice gets the same one; a view at the address of a destroyed one makes
// its own cells afresh.
QAccessibleInterface* paintedCellInterface(const QObject* view, int index,
                                           const std::function<PaintedCellAccessible*()>& make);
