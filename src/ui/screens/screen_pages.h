// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the drawer opens, each built as a new page for the current language.
#pragma once

#include "home/drawer_action.h"
#include "screens/sub_screen_page.h"
#include "state/setter_getter.h"

namespace ScreenPages {
// A new page for `item` in the current language of `state`, or nullptr when that screen
// cannot be built and for an entry that opens no page (a dialog or a switch): the page of its
// row in the drawer's table.
SubScreenPage* create(DrawerItem item, AppState& state);
} // namespace ScreenPages
