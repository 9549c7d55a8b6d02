#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon data/icons/org.orvel.Calendar.svg into the PNG sizes that menus,
# task bars and software centres ask for (data/icons/hicolor/NxN/apps/), with rsvg-convert
# (Debian package librsvg2-bin). The PNGs are committed, so building needs no SVG renderer; run
# this again after changing the SVG, and look at the 16 px one.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing (Debian package librsvg2-bin)" >&2
  exit 1
}
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" org.orvel.Calendar.svg \
    --output "hicolor/${size}x${size}/apps/org.orvel.Calendar.png"
done
