// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvel_calendar.h"

#include "home/my_home_page.h"

#include <QVBoxLayout>

OrvelCalendar::OrvelCalendar(AppState& state, QWidget* parent) : QWidget(parent)
{
    state.resetForRootBuild();
    auto* layout = new QVBoxLayout(this);
    // No margins, so the home screen fills the root.
    layout->setContentsMargins(0, 0, 0, 0);
    m_home = new MyHomePage(state, this);
    layout->addWidget(m_home);
    // Focus given to the root, as pushPage gives it, passes to the home screen.
    setFocusProxy(m_home);
}
