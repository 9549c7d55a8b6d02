/*
 * Builds the root screen: resets the shared state, then fills the widget edge to edge with the
 * home page, which also takes keyboard focus.
 */
#include "orvel_calendar.h"

#include "my_home_page.h"

#include <QVBoxLayout>

OrvelCalendar::OrvelCalendar(AppState& state, OrvelCalendarWindow& window, QWidget* parent)
    : QWidget(parent)
{
    // Comes first so the home page is built from the freshly reset state.
    state.resetForRootBuild();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_home = new MyHomePage(state, window, this);
    layout->addWidget(m_home);
    setFocusProxy(m_home);
}
