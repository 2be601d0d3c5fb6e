#!/usr/bin/env python3
"""Writes the SVG source of every Cookaboo picture into assets/pictures/ and assets/hints/.

Run it after changing a drawing, look at the contact sheet, and commit the SVGs it wrote:
    python3 tools/art/make_pictures.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__ folders

import food  # noqa: E402,F401  (registers the ingredient pictures)
import hints  # noqa: E402,F401  (registers the hint banners)
import kitchen  # noqa: E402,F401  (registers the furniture, buttons and backdrops)
from registry import DRAWINGS, MANIFEST, draw  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def source_path(name):
    folder = "hints" if name.startswith("n_") else "pictures"
    return os.path.join(ASSETS, folder, os.path.splitext(name)[0] + ".svg")


def main():
    pictures = [n for n in MANIFEST if not n.endswith(".mp3")]
    missing = [n for n in pictures if n not in DRAWINGS]
    unknown = [n for n in DRAWINGS if n not in MANIFEST]
    if missing or unknown:
        sys.exit("no drawing for %s; drawings not in the manifest: %s" % (missing, unknown))
    for name in pictures:
        out = source_path(name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        svg = draw(name).svg()
        old = open(out).read() if os.path.exists(out) else None
        if svg != old:
            with open(out, "w") as f:
                f.write(svg)
    print("%d pictures in %s" % (len(pictures), ASSETS))


if __name__ == "__main__":
    main()
