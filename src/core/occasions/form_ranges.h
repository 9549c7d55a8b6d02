// SPDX-License-Identifier: GPL-3.0-or-later
// The years the forms accept (holy-days year field, Mulwasha converter, orvelcal occasions):
// the two centuries around today that the occasion tables were checked over, in each calendar.
#pragma once

namespace FormRange {
inline constexpr int minGregorianYear = 1921;
inline constexpr int maxGregorianYear = 2121;
inline constexpr int minSolarYear = 1300;
inline constexpr int maxSolarYear = 1500;
} // namespace FormRange
