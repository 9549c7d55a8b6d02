// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_pages.h"

SubScreenPage* ScreenPages::create(DrawerItem item, AppState& state)
{
    const DrawerAction* row = DrawerActions::find(item);
    // Missing rows, rows of another kind and rows without a builder all give nullptr.
    if (!row || row->kind != DrawerAction::Kind::Screen || !row->page)
        return nullptr;
    return row->page(state);
}
