"""Cookaboo's little SVG kit: one ink colour, one palette and the shared shapes every picture is built from.

Pictures are drawn in their own pixel canvas (y down). A Doc collects the shapes and the gradients they use.
"""
import math
import random

INK = "#4a2a1c"  # the warm dark-brown outline of every shape
FONT = "Cherry Bomb"  # from Debian's fonts-cherrybomb; the only font our pictures use

PALETTE = {
    "tomato": "#ec4b3c",
    "red": "#e8413c",
    "orange": "#f7902c",
    "carrot": "#f7861f",
    "yellow": "#ffc83a",
    "gold": "#f9b51c",
    "cream": "#fff4d8",
    "butter": "#ffe58a",
    "green": "#5bbb4a",
    "leaf": "#3fa63a",
    "lime": "#9bd63f",
    "pea": "#6cc43c",
    "blue": "#3c9be6",
    "sky": "#9fdcf7",
    "water": "#bfe9fb",
    "navy": "#2f6db5",
    "purple": "#9a6ad4",
    "pink": "#f6a2a0",
    "chicken": "#f9b3a6",
    "wood": "#d2914f",
    "woodDark": "#9b5f2e",
    "steel": "#c9d3dc",
    "white": "#ffffff",
    "rice": "#fffaf0",
    "soy": "#5a2e17",
    "brown": "#a8642e",
    "glaze": "#e08a2a",
}


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.25):
    return mix(c, "#3a1a0c", t)


def f(x):
    """Numbers as short text: 12.0 -> 12, 3.14159 -> 3.14."""
    s = "%.2f" % x
    return s.rstrip("0").rstrip(".") if "." in s else s


class Doc:
    """One picture: its canvas size, its shapes and the gradients they refer to."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.parts = []
        self.title = None  # what the picture stands for, where something reads it (the icons' games)

    def add(self, *shapes):
        self.parts.extend(shapes)

    def _def(self, key, text):
        gid = "g%d" % (len(self.defs) + 1) if key not in self.defs else self.defs[key][0]
        self.defs.setdefault(key, (gid, text.replace("@ID", gid)))
        return "url(#%s)" % self.defs[key][0]

    def vgrad(self, top, bottom, mid=None):
        """A top-to-bottom gradient (the usual soft shading: light above, darker below)."""
        stops = [(0, top)] + ([(0.5, mid)] if mid else []) + [(1, bottom)]
        body = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
        return self._def(
            ("v", top, bottom, mid), '<linearGradient id="@ID" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % body
        )

    def hgrad(self, left, right, mid=None):
        stops = [(0, left)] + ([(0.5, mid)] if mid else []) + [(1, right)]
        body = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
        return self._def(
            ("h", left, right, mid), '<linearGradient id="@ID" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % body
        )

    def rgrad(self, inner, outer, cx=0.38, cy=0.32, r=0.75):
        """A ball-like gradient with its light spot up and to the left."""
        return self._def(
            ("r", inner, outer, cx, cy, r),
            '<radialGradient id="@ID" cx="%s" cy="%s" r="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
            % (cx, cy, r, inner, outer),
        )

    def shade(self, base):
        """The standard body fill: a base colour lit from above."""
        return self.vgrad(light(base, 0.28), dark(base, 0.12), base)

    def ball(self, base):
        return self.rgrad(light(base, 0.45), dark(base, 0.1))

    def clip(self, key, shape):
        gid = self._def(("c", key), '<clipPath id="@ID">%s</clipPath>' % shape)
        return gid

    def svg(self):
        defs = "".join(text for _, text in self.defs.values())
        title = "<title>%s</title>\n" % self.title if self.title else ""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "%s<defs>%s</defs>\n%s\n</svg>\n" % (self.w, self.h, self.w, self.h, title, defs, "\n".join(self.parts))
        )


def _stroke(sw, stroke=INK):
    if not sw:
        return ' stroke="none"'
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))


def ell(cx, cy, rx, ry, fill, sw=3, stroke=INK, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
        f(cx),
        f(cy),
        f(rx),
        f(ry),
        fill,
        _stroke(sw, stroke),
        extra,
    )


def circ(cx, cy, r, fill, sw=3, stroke=INK, extra=""):
    return ell(cx, cy, r, r, fill, sw, stroke, extra)


def rect(x, y, w, h, r, fill, sw=3, stroke=INK, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        f(x),
        f(y),
        f(w),
        f(h),
        f(r),
        fill,
        _stroke(sw, stroke),
        extra,
    )


def path(d, fill, sw=3, stroke=INK, extra=""):
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, _stroke(sw, stroke), extra)


def line(d, colour, width, extra=""):
    """An open stroke (no fill) along a path."""
    return '<path d="%s" fill="none"%s%s/>' % (d, _stroke(width, colour), extra)


def rope(d, colour, width, sw=2.5):
    """A thick outlined stroke, like a noodle or a handle: dark edge, coloured core."""
    return line(d, INK, width + 2 * sw) + line(d, colour, width)


def shine(cx, cy, rx, ry, rot=0, op=0.6):
    """The white highlight that makes a shape look glossy."""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>' % (
        f(cx),
        f(cy),
        f(rx),
        f(ry),
        op,
        f(rot),
        f(cx),
        f(cy),
    )


def group(body, transform="", extra=""):
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, body)


def text(x, y, s, size, fill, sw=0, stroke=INK, anchor="middle", extra=""):
    """Lettering in our one font. A stroked copy goes under the fill so the outline stays outside."""
    common = 'x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="%s"' % (f(x), f(y), FONT, f(size), anchor)
    out = ""
    if sw:
        out += '<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s>%s</text>' % (
            common,
            stroke,
            stroke,
            f(sw * 2),
            extra,
            s,
        )
    out += '<text %s fill="%s"%s>%s</text>' % (common, fill, extra, s)
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly(pts, close=True):
    s = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return s + (" Z" if close else "")


def smooth_blob(cx, cy, rx, ry, n, wobble, seed):
    """A closed, softly irregular blob (food heaps, chunks) through n points."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return closed_curve(pts)


def closed_curve(pts):
    """A smooth closed path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    d = "M%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (*c1, *c2, *p2))
    return d + " Z"
