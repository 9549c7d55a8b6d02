#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts an icon font down to the given code points and gives it a family name of its own.

Usage: cut-icon-font.py SOURCE OUTPUT FAMILY U+XXXX [U+XXXX ...]

The application embeds the result. Kept whole, the Material Icons font costs a fontconfig scan
of about 2,000 glyphs when it is added at start-up; and under its own family name the system's
copy of the same family (Debian ships it as WOFF2 too) wins the match, so every start decoded
that file instead of using the embedded one. The glyph outlines are left as they are; the
layout tables (the icon-name ligatures) and hinting are dropped, as the screens draw the icons
by code point.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__.split("\n\n")[1])
    source, output, family = argv[1:4]
    codes = [int(code.removeprefix("U+"), 16) for code in argv[4:]]

    font = TTFont(source)
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # copyright and licence names kept
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)

    cmap = font.getBestCmap() or {}
    missing = ", ".join("U+%04X" % code for code in codes if code not in cmap)
    if missing:
        sys.exit("cut-icon-font.py: not in %s: %s" % (source, missing))

    postscript = family.replace(" ", "") + "-Regular"
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family + " Regular"
        elif record.nameID == 3:
            record.string = family + ";Regular"
        elif record.nameID == 6:
            record.string = postscript
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
