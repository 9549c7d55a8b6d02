// SPDX-License-Identifier: GPL-3.0-or-later
// The stored whole-day adjustment of the lunar Hijri calendar (`hijri_adjust` in [General],
// -2 .. 2, default 0): read and written on its own, so every other value of the store stays
// as it is. Kept apart from UserSetting so that it moves into a settings service unchanged.
#pragma once

#include <QSettings>
#include <optional>

namespace LunarAdjustment {
inline const QString kKey = QStringLiteral("hijri_adjust");

// The stored value, or no value when nothing usable is stored: a value that is not a whole
// number written in ASCII digits (an optional minus sign), or one outside -2 .. 2.
std::optional<int> stored(const QSettings& store);
// The stored value from the application's store, 0 when there is none.
int read();
// Stores `days` (precondition: -2 .. 2); true when the store holds it.
bool write(int days, QSettings& store);
bool write(int days);
} // namespace LunarAdjustment
