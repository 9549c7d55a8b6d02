// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the home screen's two layouts, as the calendar-order screen's drop-down lists them
// and the title bar's toggle and its screen-reader name say them, in the three languages.
#pragma once

#include "settings/home_layout.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace LayoutTexts {
// A layout's name: "One under another", "Side by side".
QString name(HomeLayout layout, QStringView lang);
// The drop-down's items, stacked first.
QStringList items(QStringView lang);
// The drop-down's label.
QString label(QStringView lang);
// The title bar's toggle: its name (the side-by-side layout, which it turns on and off).
QString toggleName(QStringView lang);
} // namespace LayoutTexts
