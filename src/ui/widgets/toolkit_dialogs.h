// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own dialogs (the file chooser, the print dialog and their buttons) in the
// window's language and direction. Qt translates them from its own catalogs, which Debian ships
// in qt6-translations-l10n; this loads the one of the language in use.
#pragma once

#include <QString>

class QWidget;

namespace ToolkitDialogs {
// Qt's own texts in `lang` ("fa_IR", "ar"; English, or a language Qt has no catalog for, is
// Qt's untranslated text) from now on, in place of the language followed before. Cheap when
// the language is the one already followed: the month view calls it on every rebuild.
void followLanguage(const QString& lang);

// The language whose catalog is in use (empty before the first call).
QString followedLanguage();

// A chooser of a file to save, over `parent` and laid out in its direction (a dialog of its own
// takes the application's direction, which the window never mirrors). The chosen path, or an
// empty text when the chooser was cancelled.
QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                     const QString& filter);
} // namespace ToolkitDialogs
