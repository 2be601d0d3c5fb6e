"""Which function draws which picture, and the sizes the asset list gives them."""
import os

from svgkit import Doc, group

DRAWINGS = {}


def pic(*names):
    """Registers a drawing for one or more picture file names (variants get the name as an argument)."""

    def register(fn):
        for name in names:
            DRAWINGS[name] = fn
        return fn

    return register


def read_manifest(path):
    sizes = {}
    with open(path) as f:
        for row in f:
            if row.startswith("#") or not row.strip():
                continue
            name, w, h = row.rstrip("\n").split("\t")
            sizes[name] = (int(w), int(h))
    return sizes


MANIFEST = read_manifest(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "manifest.tsv"))


def draw(name, doc=None):
    """Draws a picture into a new Doc of its own size (or into one sharing doc's gradients)."""
    w, h = MANIFEST[name]
    d = Doc(w, h)
    if doc is not None:
        d.defs = doc.defs
    fn = DRAWINGS[name]
    fn(d, name) if fn.__code__.co_argcount == 2 else fn(d)
    return d


def place(doc, name, cx, cy, scale=1.0, rotate=0, extra=""):
    """Draws another picture into doc, centred at (cx, cy): how the hints show the item to tap."""
    sub = draw(name, doc)
    t = "translate(%g %g) rotate(%g) scale(%g) translate(%g %g)" % (cx, cy, rotate, scale, -sub.w / 2, -sub.h / 2)
    doc.add(group(sub.parts, t, extra))
