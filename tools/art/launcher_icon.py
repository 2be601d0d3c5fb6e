#!/usr/bin/env python3
"""Writes the SVG sources of the phone's launcher icon into assets/launcher/, from the game's own
finished dish (assets/pictures/r2S3_dish.svg) on a plate, over a warm dotted backdrop:
the adaptive icon's layers (108 x 108 dp, the art inside the middle 66 dp that every
launcher's mask keeps: the background, the foreground, and the monochrome one a themed launcher
tints from Android 13), the square and round icons of phones before Android 8 (48 x 48 dp), and
the store's icon (512 x 512 px, a full square: the store rounds its corners itself).

Run it after changing the dish or this drawing, and commit the SVGs it wrote:
    python3 tools/art/launcher_icon.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
LAYER = 108  # dp, an adaptive icon layer
SHOWN = 72  # dp of a layer that a launcher shows at most
LEGACY = 48  # dp, an icon of the phones before adaptive icons
STORE = 512  # px, the store listing's icon
OUTLINE = "#3a2a20"


def dish():
    """The dish picture's drawing, as a nested SVG whose size the caller sets."""
    with open(os.path.join(ASSETS, "pictures", "r2S3_dish.svg")) as f:
        text = f.read()
    body = re.sub(r"^<svg[^>]*>", "", text.strip()).rsplit("</svg>", 1)[0]
    view = re.search(r'viewBox="([^"]+)"', text).group(1)
    return view, body


def background():
    dots = []
    for row in range(7):
        for col in range(7):
            x, y = 9 + col * 15 + (7 if row % 2 else 0), 9 + row * 15
            dots.append('<circle cx="%d" cy="%d" r="2.6" fill="#ffffff" opacity="0.35"/>' % (x, y))
    return (
        '<defs><radialGradient id="bg" cx="0.5" cy="0.42" r="0.7"><stop offset="0" stop-color="#ffd66b"/>'
        '<stop offset="1" stop-color="#f08a2c"/></radialGradient></defs>'
        '<rect width="%d" height="%d" fill="url(#bg)"/>%s' % (LAYER, LAYER, "".join(dots))
    )


def foreground():
    view, body = dish()
    width = 50
    height = width * 80 / 190
    return (
        '<ellipse cx="54" cy="60" rx="30" ry="11" fill="%s" opacity="0.25"/>'
        '<circle cx="54" cy="54" r="29" fill="#fffaf0" stroke="%s" stroke-width="2.5"/>'
        '<circle cx="54" cy="54" r="21" fill="none" stroke="#e9dcc4" stroke-width="1.6"/>'
        '<svg x="%.2f" y="%.2f" width="%d" height="%.2f" viewBox="%s">%s</svg>'
        % (OUTLINE, OUTLINE, 54 - width / 2, 56 - height / 2 - 4, width, height, view, body)
    )


def monochrome():
    """The plate's rim and the dish in one colour: a themed launcher keeps only their shape and tints it."""
    view, body = dish()
    width = 50
    height = width * 80 / 190
    return (
        '<defs><filter id="shape"><feColorMatrix type="matrix" '
        'values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></filter></defs>'
        '<circle cx="54" cy="54" r="29" fill="none" stroke="#000000" stroke-width="4"/>'
        '<g filter="url(#shape)"><svg x="%.2f" y="%.2f" width="%d" height="%.2f" viewBox="%s">%s</svg></g>'
        % (54 - width / 2, 56 - height / 2 - 4, width, height, view, body)
    )


def store():
    """Both layers as a launcher shows them, over the whole square."""
    inset = (LAYER - SHOWN) / 2
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %d %d">%s%s</svg>\n' % (
        STORE,
        STORE,
        inset,
        inset,
        SHOWN,
        SHOWN,
        background(),
        foreground(),
    )


def layer(content):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n' % (
        LAYER,
        LAYER,
        LAYER,
        LAYER,
        content,
    )


def legacy(clip):
    """Both layers, cut to what a launcher shows, in a 48 dp icon clipped to `clip`."""
    inset = (LAYER - SHOWN) / 2
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        '<defs><clipPath id="shape">%s</clipPath></defs><g clip-path="url(#shape)">'
        '<svg width="%d" height="%d" viewBox="%g %g %d %d">%s%s</svg></g></svg>\n'
        % (LEGACY, LEGACY, LEGACY, LEGACY, clip, LEGACY, LEGACY, inset, inset, SHOWN, SHOWN, background(), foreground())
    )


def main():
    folder = os.path.join(ASSETS, "launcher")
    os.makedirs(folder, exist_ok=True)
    files = {
        "ic_launcher_background.svg": layer(background()),
        "ic_launcher_foreground.svg": layer(foreground()),
        "ic_launcher_monochrome.svg": layer(monochrome()),
        "store_icon.svg": store(),
        "ic_launcher.svg": legacy('<rect x="1" y="1" width="46" height="46" rx="9"/>'),
        "ic_launcher_round.svg": legacy('<circle cx="24" cy="24" r="23"/>'),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    print("wrote %d launcher icon sources to %s" % (len(files), folder))


if __name__ == "__main__":
    main()
