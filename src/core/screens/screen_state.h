// SPDX-License-Identifier: GPL-3.0-or-later
// What every screen's state shares: one way to say "I changed, redraw me". A control runs its
// action through apply(); the view listens to changed() and re-renders from the state.
#pragma once

#include <QObject>
#include <functional>

class ScreenState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs `action` on the state, then tells the view to re-render.
    void apply(const std::function<void()>& action)
    {
        action();
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();
};
