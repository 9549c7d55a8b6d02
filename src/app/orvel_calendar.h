// SPDX-License-Identifier: GPL-3.0-or-later
// The root screen: each build links the shared state afresh, empties the month records,
// returns to the start-up date and shows English until the home screen has read the stored
// language; its only content is the home screen.
#pragma once

#include "state/setter_getter.h"

#include <QWidget>

class MyHomePage;

class OrvelCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit OrvelCalendar(AppState& state, QWidget* parent = nullptr);
    MyHomePage* home() const { return m_home; }

private:
    MyHomePage* m_home;
};
