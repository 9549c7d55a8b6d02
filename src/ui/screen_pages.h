// The screens the drawer opens, each built as a new page for the current language.
#pragma once

#include "orvel_calendar_window.h"

namespace ScreenPages {
// A new page for `item`, or nullptr when that screen does not exist yet.
QWidget* create(DrawerItem item, AppState& state, OrvelCalendarWindow& window);
} // namespace ScreenPages
