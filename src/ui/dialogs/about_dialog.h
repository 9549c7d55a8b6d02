// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: the application's name, version, calendars and licence in the language.
#pragma once

#include <QString>

class QWidget;

namespace AboutDialog {
// Opens the dialog over `parent`, its text sized for a window `width` wide; false for a language
// without an About text (none is opened).
bool show(QWidget* parent, const QString& lang, double width);
} // namespace AboutDialog
