#!/usr/bin/env python3
# Records the pixels ImageMagick (Debian's convert-im6.q16) decodes from every valid picture here, as RGBA with
# 8 bits a channel (a 16-bit sample's high byte, as the game's decoder keeps it; no gamma applied, as the game
# applies none), one line a file:
# "PATH WIDTHxHEIGHT CRC32". Run once when the corpus changes; PngCorpus_test.cpp holds the game to it.
import pathlib, subprocess, zlib

here = pathlib.Path(__file__).parent
valid = sorted(p for p in here.rglob("*.png") if p.parent.name not in ("crashers", "badpal"))
with open(here / "pixels.txt", "w") as out:
    for png in valid:
        size = subprocess.run(
            ["identify-im6.q16", "-format", "%wx%h", str(png) + "[0]"], check=True, capture_output=True, text=True
        ).stdout
        rgba16 = subprocess.run(
            ["convert-im6.q16", str(png), "-set", "colorspace", "sRGB", "-depth", "16", "-endian", "MSB", "rgba:-"],
            check=True,
            capture_output=True,
        ).stdout
        high = rgba16[0::2]  # big-endian samples: the high byte first
        out.write(f"{png.relative_to(here)} {size} {zlib.crc32(high):08x}\n")
