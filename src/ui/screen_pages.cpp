#include "screen_pages.h"

QWidget* ScreenPages::create(DrawerItem item, AppState& state, OrvelCalendarWindow& window)
{
    Q_UNUSED(item);
    Q_UNUSED(state);
    Q_UNUSED(window);
    // The four screens are built on their own; until then the drawer opens nothing.
    return nullptr;
}
