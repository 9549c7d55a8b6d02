// The height of a line of text at a pixel size, worked out without loading a font: loading one
// costs a match of the system's font configuration and a new face size (about three million
// instructions each), which a box below the window's edge need not pay before the window's
// first frame only to know how tall it is.
#pragma once

namespace LineSpacing {
// The line spacing of the sans-serif faces the screens are drawn in, in ems: Noto Sans has
// 1.36 (ascender 1.069, descender 0.293), DejaVu Sans 1.16; a box this tall holds a line of
// either.
inline constexpr double kEms = 1.4;

// The height of a line at `pixelSize`, in whole pixels.
int estimate(double pixelSize);
} // namespace LineSpacing
