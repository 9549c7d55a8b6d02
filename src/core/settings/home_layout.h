// SPDX-License-Identifier: GPL-3.0-or-later
// How the home screen arranges its month tables (`layout` in [General]): "stacked", one table
// under another with the day's items below them (the default), or "side-by-side", the tables in
// one row with the items beside or below the row. Any other stored value reads as stacked: a
// file edited by hand never leaves the window without its tables in a readable arrangement.
#pragma once

#include <QSettings>
#include <QString>

enum class HomeLayout
{
    Stacked,
    SideBySide
};

namespace HomeLayoutSetting {
inline const QString kKey = QStringLiteral("layout");

// The stored text of a layout.
QString text(HomeLayout layout);
// The layout a stored value names; stacked for anything but the two texts.
HomeLayout fromValue(const QVariant& value);
// The layout the store holds (stacked when it holds none, or one it cannot read).
HomeLayout stored(const QSettings& store);
// Stores `layout`; true when the store holds it afterwards.
bool write(HomeLayout layout, QSettings& store);
} // namespace HomeLayoutSetting
