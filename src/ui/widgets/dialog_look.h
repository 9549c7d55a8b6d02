// SPDX-License-Identifier: GPL-3.0-or-later
// One look for the window and every dialog over it: the fixed light palette of the pages (white,
// black text, the title bars' browns) whatever the desktop's theme, and in dialogs the window's
// text size at its width instead of the toolkit's small default, with a width that holds the
// dialog's title. Applied as each dialog is first polished, so that no dialog does it itself.
#pragma once

#include <QPalette>

class QDialog;

namespace DialogLook {
// The application's palette: the pages' colours in every colour group.
QPalette palette();
// Sets `dialog`'s palette, its font to the text size of a window `windowWidth` wide, and a
// minimum width that shows its title (at most the screen's width).
void apply(QDialog& dialog, double windowWidth);
// Makes the palette the application's and applies the look to every dialog when it is first
// polished, sized by the window it opens over. The filter is installed once; each call sets the
// palette again.
void install();
} // namespace DialogLook
