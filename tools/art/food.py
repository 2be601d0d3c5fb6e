"""Food, plates, bowls and the things food comes in: every ingredient picture of the three recipes."""
import math
import random

from registry import pic
from svgkit import (
    INK,
    PALETTE as P,
    circ,
    closed_curve,
    dark,
    ell,
    f,
    group,
    light,
    line,
    mix,
    path,
    poly,
    rect,
    rope,
    shine,
    smooth_blob,
    star_points,
)


# ---------------------------------------------------------------- shared pieces


def mound(cx, base, w, h, sag=0.12):
    """Outline of a soft heap: a round dome whose sides turn smoothly into a slightly rounded base."""
    x0, x1, top, low = cx - w / 2, cx + w / 2, base - h, base + h * sag
    return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        f(v)
        for v in (
            x0,
            base,
            x0,
            base - h * 0.6,
            cx - w * 0.3,
            top,
            cx,
            top,
            cx + w * 0.3,
            top,
            x1,
            base - h * 0.6,
            x1,
            base,
            x1,
            base + h * sag * 0.8,
            cx + w * 0.3,
            low,
            cx,
            low,
            cx - w * 0.3,
            low,
            x0,
            base + h * sag * 0.8,
            x0,
            base,
        )
    )


def fluffy_mound(cx, base, w, h, seed):
    """A heap with a bumpy, cloud-like top (boiled rice)."""
    rnd = random.Random(seed)
    n = 14
    pts = []
    for i in range(n + 1):  # from the right end over the top to the left end
        t = math.pi * i / n
        bump = 1.0 if i in (0, n) else (1.05 if i % 2 else 0.99) + rnd.uniform(-0.01, 0.01)
        pts.append((cx + w / 2 * math.cos(t) * bump, base - h * math.sin(t) * bump))
    pts += [(cx - w * 0.3, base + h * 0.1), (cx + w * 0.3, base + h * 0.1)]  # along the base, back to the right
    return closed_curve(pts)


def plate(d, cx, cy, rx, ry, rim, well=None, dots=None):
    """A round plate seen a little from above: its edge, a coloured rim and a white well."""
    depth = max(3.0, ry * 0.16)
    well = well or "#ffffff"
    d.add(ell(cx, cy + depth, rx, ry, dark(rim, 0.25)))
    d.add(ell(cx, cy, rx, ry, d.shade(rim)))
    d.add(
        ell(cx, cy + ry * 0.05, rx * 0.72, ry * 0.66, d.vgrad(mix(well, rim, 0.18), well), sw=2, stroke=dark(rim, 0.15))
    )
    if dots:
        for i in range(14):
            a = math.pi * 2 * i / 14
            d.add(
                circ(cx + rx * 0.86 * math.cos(a), cy + ry * 0.84 * math.sin(a), min(rx, ry) * 0.055 + 1.2, dots, sw=0)
            )
    d.add(shine(cx - rx * 0.55, cy - ry * 0.62, rx * 0.18, ry * 0.09, -8, 0.7))


def plate_fit(d, rim, **kw):
    """The plate filling its whole canvas."""
    depth = max(3.0, (d.h - 5) / 2 * 0.16)
    ry = (d.h - 5 - depth) / 2
    plate(d, d.w / 2, 2 + ry, d.w / 2 - 2, ry, rim, **kw)


def cube(cx, cy, s, colour, rot, d, sw=2):
    """A diced piece: a rounded square with a lit top edge."""
    body = rect(cx - s / 2, cy - s / 2, s, s, s * 0.28, d.shade(colour), sw=sw)
    lit = rect(cx - s / 2 + s * 0.18, cy - s / 2 + s * 0.14, s * 0.5, s * 0.2, s * 0.1, light(colour, 0.5), sw=0)
    return group([body, lit], "rotate(%s %s %s)" % (f(rot), f(cx), f(cy)))


def pea(cx, cy, r, d):
    return circ(cx, cy, r, d.ball(P["pea"]), sw=1.8) + shine(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.2, -30, 0.8)


def strip(cx, cy, length, colour, rot, d):
    """A curved strip of capsicum."""
    half = length / 2
    d_ = "M%s,%s Q%s,%s %s,%s" % tuple(f(v) for v in (cx - half, cy + 2, cx, cy - length * 0.3, cx + half, cy + 2))
    return group(
        [rope(d_, colour, length * 0.28, 1.8), line(d_, light(colour, 0.45), length * 0.07)],
        "rotate(%s %s %s)" % (f(rot), f(cx), f(cy)),
    )


def heap_spots(cx, base, w, h, n, seed, margin=0.8):
    """Spots spread over a heap, from the back (top) to the front (bottom), so front pieces overlap."""
    rnd = random.Random(seed)
    spots = []
    rows = max(1, round(math.sqrt(n * h / w) + 0.5))
    for r in range(rows):
        t = (r + 0.5) / rows
        y = base - h * (1 - t) * 0.85 - h * 0.08
        half = w / 2 * margin * math.sqrt(max(0.08, t))
        count = max(1, round(n * (t + 0.3) / (rows * 0.8 + 0.3 * rows)))
        for i in range(count):
            x = cx - half + (i + 0.5) * 2 * half / count + rnd.uniform(-3, 3)
            spots.append((x, y + rnd.uniform(-2, 2), rnd))
    return spots


def pieces_heap(d, cx, base, w, h, kind, seed, size, mound_colour=None):
    """A heap of diced pieces on a soft mound of the same food."""
    colour = {"carrot": P["carrot"], "potato": "#f6dc7a", "tomato": P["tomato"]}.get(kind)
    mc = mound_colour or dark(colour or P["pea"], 0.12)
    d.add(path(mound(cx, base, w, h * 0.85), mc))
    for x, y, rnd in heap_spots(cx, base, w, h, max(3, int(w * h / (size * size * 1.3))), seed):
        if kind == "pea":
            d.add(pea(x, y, size / 2, d))
        elif kind == "capsicum":
            d.add(strip(x, y, size * 1.6, rnd.choice([P["green"], P["red"], P["leaf"]]), rnd.uniform(-40, 40), d))
        else:
            d.add(cube(x, y, size, colour, rnd.uniform(-25, 25), d))


def noodle_nest(d, cx, base, w, h, seed, colour=None, n=16, clip_key=None):
    """A heap of boiled spaghetti: a soft mound covered in loops of noodle."""
    colour = colour or P["butter"]
    outline = mound(cx, base, w, h)
    d.add(path(outline, d.shade(mix(colour, "#f0b640", 0.35))))
    cid = d.clip(clip_key or ("nest", cx, base, w, h), '<path d="%s"/>' % outline)
    rnd = random.Random(seed)
    loops = []
    for _ in range(n):
        x = cx + rnd.uniform(-w * 0.38, w * 0.38)
        y = base - rnd.uniform(0.1, 0.85) * h
        rx, ry = rnd.uniform(w * 0.08, w * 0.2), rnd.uniform(h * 0.08, h * 0.18)
        a0 = rnd.uniform(0, 360)
        pts = []
        for k in range(9):
            a = math.radians(a0 + k * 33)
            pts.append((x + rx * math.cos(a), y + ry * math.sin(a)))
        dd = "M" + " ".join("%s,%s" % (f(px), f(py)) for px, py in pts[:1])
        for k in range(1, len(pts) - 1, 2):
            dd += " Q%s,%s %s,%s" % (f(pts[k][0]), f(pts[k][1]), f(pts[k + 1][0]), f(pts[k + 1][1]))
        loops.append(rope(dd, colour, max(2.2, h * 0.06), 1.1))
    d.add(group(loops, extra=' clip-path="%s"' % cid))
    d.add(path(outline, "none"))
    # A few strands curling over the edge, so it reads as noodles rather than a loaf.
    for k in range(5):
        t = math.pi * (0.15 + 0.7 * k / 4)
        x, y = cx - w / 2 * 0.92 * math.cos(t), base - h * 0.95 * math.sin(t)
        r = max(3.0, h * 0.09)
        d.add(
            rope(
                "M%s,%s q%s,%s %s,0 q%s,%s %s,0"
                % tuple(
                    f(v) for v in (x - r * 1.5, y + r * 0.3, r * 0.75, -r * 1.4, r * 1.5, r * 0.75, r * 1.4, r * 1.5)
                ),
                colour,
                max(2.2, h * 0.06),
                1.1,
            )
        )
    d.add(shine(cx - w * 0.18, base - h * 0.75, w * 0.1, h * 0.06, -15, 0.55))


def rice_heap(d, cx, base, w, h, seed, bits=None, clip_key=None):
    """A fluffy heap of boiled rice, grains drawn in; bits adds vegetables for the fried rice."""
    outline = fluffy_mound(cx, base, w, h, seed)
    d.add(path(outline, d.vgrad("#ffffff", "#efe6d2")))
    cid = d.clip(clip_key or ("rice", cx, base, w, h), '<path d="%s"/>' % outline)
    rnd = random.Random(seed)
    grains = []
    for _ in range(int(w * h / 26)):
        x, y = cx + rnd.uniform(-w / 2, w / 2), base - rnd.uniform(0, h)
        grains.append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" stroke="#d8c9a8" stroke-width="1" '
            'transform="rotate(%s %s %s)"/>'
            % (f(x), f(y), f(max(2.4, w * 0.018)), f(max(1.3, w * 0.009)), f(rnd.uniform(0, 180)), f(x), f(y))
        )
    d.add(group(grains, extra=' clip-path="%s"' % cid))
    if bits:
        veg = []
        for i in range(bits):
            x = cx + rnd.uniform(-w * 0.36, w * 0.36)
            y = base - rnd.uniform(0.12, 0.8) * h
            # Keep bits inside the dome.
            top = base - h * (1 - ((x - cx) / (w / 2)) ** 2) ** 0.5
            if y < top + 4:
                y = top + 4
            s = max(5.0, w * 0.055)
            kind = i % 4
            if kind == 0:
                veg.append(cube(x, y, s, P["carrot"], rnd.uniform(-30, 30), d, 1.6))
            elif kind == 1:
                veg.append(pea(x, y, s * 0.5, d))
            elif kind == 2:
                veg.append(cube(x, y, s * 0.9, "#f6dc7a", rnd.uniform(-30, 30), d, 1.6))
            else:
                veg.append(
                    rect(
                        x - s * 0.7,
                        y - s * 0.25,
                        s * 1.4,
                        s * 0.5,
                        s * 0.25,
                        rnd.choice([P["green"], P["red"]]),
                        sw=1.6,
                        extra=' transform="rotate(%s %s %s)"' % (f(rnd.uniform(-40, 40)), f(x), f(y)),
                    )
                )
        d.add(group(veg))
    d.add(path(outline, "none"))
    d.add(shine(cx - w * 0.2, base - h * 0.72, w * 0.1, h * 0.07, -15, 0.8))


def chunk(cx, cy, rx, ry, colour, seed, d, sw=2.2, glossy=False, specks=None):
    """One bite-size lump (chicken, cornflour), softly irregular."""
    rnd = random.Random(seed)
    out = [path(smooth_blob(cx, cy, rx, ry, 7, 0.13, seed), d.rgrad(light(colour, 0.35), dark(colour, 0.08)), sw=sw)]
    if specks:
        for _ in range(int(rx * ry / 14) + 2):
            a, r = rnd.uniform(0, 6.3), rnd.uniform(0, 0.7)
            out.append(circ(cx + rx * r * math.cos(a), cy + ry * r * math.sin(a), max(0.9, rx * 0.07), specks, sw=0))
    else:
        out.append(
            line(
                "M%s,%s q%s,%s %s,%s"
                % tuple(f(v) for v in (cx - rx * 0.4, cy + ry * 0.1, rx * 0.4, -ry * 0.25, rx * 0.8, 0)),
                dark(colour, 0.12),
                max(1.2, rx * 0.08),
            )
        )
    out.append(shine(cx - rx * 0.35, cy - ry * 0.4, rx * 0.28, ry * 0.16, -20, 0.85 if glossy else 0.55))
    return "".join(out)


def chunk_heap(d, cx, base, w, h, colour, seed, n, size, **kw):
    d.add(path(mound(cx, base, w * 0.96, h * 0.8), dark(colour, 0.1)))
    for i, (x, y, rnd) in enumerate(heap_spots(cx, base, w, h, n, seed)):
        d.add(chunk(x, y, size * rnd.uniform(0.9, 1.1), size * 0.72, colour, seed * 31 + i, d, **kw))


def pineapple_bit(cx, cy, s, rot, d):
    """A yellow wedge of pineapple."""
    pts = [
        (cx - s * 0.6, cy + s * 0.35),
        (cx + s * 0.6, cy + s * 0.35),
        (cx + s * 0.35, cy - s * 0.4),
        (cx - s * 0.35, cy - s * 0.4),
    ]
    return group(
        [
            path(poly(pts), d.shade("#ffd93b"), sw=1.8),
            line(
                "M%s,%s L%s,%s" % (f(cx - s * 0.3), f(cy - s * 0.1), f(cx + s * 0.3), f(cy - s * 0.1)), "#f2b61c", 1.4
            ),
        ],
        "rotate(%s %s %s)" % (f(rot), f(cx), f(cy)),
    )


def glazed_heap(d, cx, base, w, h, seed, n):
    """Sweet-and-sour chicken: glossy golden pieces with pineapple wedges."""
    d.add(path(mound(cx, base, w * 0.96, h * 0.8), "#c8611c"))
    for i, (x, y, rnd) in enumerate(heap_spots(cx, base, w, h, n, seed)):
        if i % 3 == 2:
            d.add(pineapple_bit(x, y, h * 0.36, rnd.uniform(-30, 30), d))
        else:
            d.add(chunk(x, y, h * 0.25, h * 0.19, "#e8892a", seed * 17 + i, d, glossy=True))
    rnd = random.Random(seed)
    for _ in range(int(w / 12)):
        x, y = cx + rnd.uniform(-w * 0.3, w * 0.3), base - rnd.uniform(0.2, 0.8) * h
        d.add(ell(x, y, 1.8, 1.0, "#fff6dc", sw=0.8, stroke=dark("#e88a2a", 0.3)))


def sauce_top(d, cx, cy, rx, ry, seed):
    """A dollop of red tomato sauce over pasta, running down in a few drips, with tomato bits."""
    shape = [
        (cx - rx, cy + ry * 0.15),
        (cx - rx * 0.65, cy - ry * 0.75),
        (cx, cy - ry),
        (cx + rx * 0.65, cy - ry * 0.75),
        (cx + rx, cy + ry * 0.15),
        (cx + rx * 0.75, cy + ry * 1.15),
        (cx + rx * 0.45, cy + ry * 0.6),
        (cx + rx * 0.12, cy + ry * 1.45),
        (cx - rx * 0.2, cy + ry * 0.65),
        (cx - rx * 0.55, cy + ry * 1.2),
        (cx - rx * 0.82, cy + ry * 0.65),
    ]
    d.add(path(closed_curve(shape), d.rgrad(light(P["tomato"], 0.3), dark(P["tomato"], 0.12))))
    rnd = random.Random(seed)
    for i in range(4):
        x, y = cx + (i - 1.5) * rx * 0.38 + rnd.uniform(-2, 2), cy + rnd.uniform(-ry * 0.35, ry * 0.3)
        d.add(cube(x, y, rx * 0.2, dark(P["tomato"], 0.08), rnd.uniform(-30, 30), d, 1.6))
    d.add(shine(cx - rx * 0.4, cy - ry * 0.5, rx * 0.2, ry * 0.14, -15, 0.9))


def small_bowl(d, colour, inside, contents=None, seed=1):
    """A small round bowl, its rim near the top; contents draws a heap standing in it."""
    w, h = d.w, d.h
    cx, rim, rx, ry = w / 2, h * 0.33, w / 2 - 3, h * 0.2
    body = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        f(v)
        for v in (
            cx - rx,
            rim,
            cx - rx + 2,
            h * 0.95,
            cx - rx * 0.5,
            h - 2.5,
            cx,
            h - 2.5,
            cx + rx * 0.5,
            h - 2.5,
            cx + rx - 2,
            h * 0.95,
            cx + rx,
            rim,
        )
    )
    d.add(path(body, d.shade(colour)))
    for i in range(5):
        d.add(
            circ(
                cx - rx * 0.6 + i * rx * 0.3,
                rim + (h - rim) * 0.42 + (abs(i - 2) * -1.5 + 2),
                2.8,
                light(colour, 0.6),
                sw=0,
            )
        )
    d.add(ell(cx, rim, rx, ry, light(colour, 0.2)))
    d.add(ell(cx, rim + 1, rx - 6, ry - 4, inside, sw=1.5))
    if contents:
        contents(d, cx, rim + 2, rx - 8, rim - 2, seed)
    d.add(shine(cx - rx * 0.7, rim + (h - rim) * 0.45, 4, 8, 20, 0.5))


def bits_dome(d, cx, base, half, height, colour, seed, make_bit, n):
    """Contents heaped above a bowl's rim: a dome of the food, then its bits."""
    outline = mound(cx, base, half * 2, height, sag=0.05)
    d.add(path(outline, d.shade(colour), sw=2.5))
    rnd = random.Random(seed)
    for i in range(n):
        t = rnd.uniform(-0.82, 0.82)
        x = cx + t * half
        top = base - height * (1 - t * t) ** 0.5
        y = rnd.uniform(top + 3, base - 1)
        d.add(make_bit(x, y, rnd))


def garlic_bit(x, y, rnd, s=3.4):
    pts = [
        (x + s * math.cos(a) * rnd.uniform(0.6, 1.1), y + s * 0.8 * math.sin(a) * rnd.uniform(0.6, 1.1))
        for a in (0.3, 1.9, 3.3, 4.8)
    ]
    return path(poly(pts), "#fffbea", sw=1.3, stroke="#b89a66")


def chili_bit(x, y, rnd, s=3.4):
    pts = [
        (x + s * math.cos(a) * rnd.uniform(0.5, 1.2), y + s * 0.7 * math.sin(a) * rnd.uniform(0.5, 1.2))
        for a in (0.2, 2.0, 4.1)
    ]
    colour = rnd.choice(["#d62f24", "#e8483a", "#b81f1a", "#f0662c"])
    if rnd.random() < 0.2:
        return ell(x, y, 1.6, 1.1, "#ffd86a", sw=0.8, stroke="#b08020")
    return path(poly(pts), colour, sw=1.1, stroke="#7a1a10")


def leaf(x, y, length, rot, colour="#48b040", sw=1.8):
    """A basil leaf with its midrib."""
    half = length / 2
    body = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        f(v) for v in (x - half, y, x, y - length * 0.45, x + half, y, x, y + length * 0.45, x - half, y)
    )
    rib = "M%s,%s Q%s,%s %s,%s" % tuple(f(v) for v in (x - half * 0.8, y, x, y - length * 0.05, x + half * 0.75, y))
    return group(
        [path(body, colour, sw=sw), line(rib, dark(colour, 0.3), max(1, sw * 0.6))],
        "rotate(%s %s %s)" % (f(rot), f(x), f(y)),
    )


def flip_h(d):
    """Mirrors everything drawn so far left to right."""
    d.parts = [group(d.parts, "translate(%s 0) scale(-1 1)" % d.w)]


# ---------------------------------------------------------------- recipe one: spaghetti


@pic("r2S1_chickenPlate_empty.png")
def oval_plate(d):
    plate_fit(d, P["blue"])


@pic("r1S1_spaghetti.png")
def raw_spaghetti(d):
    # A bundle of dry sticks lying flat, tied with a red band.
    rnd = random.Random(4)
    for i in range(9):
        y0 = 10 + i * 2.2
        tilt = rnd.uniform(-3, 3)
        d.add(
            rope(
                "M%s,%s L%s,%s"
                % (f(6 + rnd.uniform(0, 8)), f(y0 + tilt), f(174 - rnd.uniform(0, 8)), f(y0 + 6 - tilt)),
                "#f7dc84" if i % 2 else "#f3d06a",
                2.6,
                1.0,
            )
        )
    d.add(rect(78, 5, 22, 28, 5, d.shade(P["red"]), sw=2.2))
    d.add(rect(81, 8, 6, 20, 3, light(P["red"], 0.45), sw=0))


@pic("noodle.png")
def noodle(d):
    d.add(rope("M4,6 Q40,1 70,5 T136,4", "#f5d46e", 3.4, 1.3))


@pic("r1S1_spaghettiBoiled.png")
def boiled_spaghetti(d):
    noodle_nest(d, d.w / 2, 70, 178, 64, seed=11, n=22)


@pic("r1S1_spaghettiBoiled_used.png")
def boiled_spaghetti_spoonful(d):
    noodle_nest(d, d.w / 2, 38, 64, 34, seed=12, n=9)


@pic("a_smallspoon.png")
def teaspoon(d):
    # Bowl at the left end, handle to the right, lying almost flat.
    d.add(rope("M22,24 Q60,19 104,16", P["steel"], 7, 2.2))
    d.add(line("M30,21 Q60,17 100,14", "#ffffff", 1.8, ' opacity="0.8"'))
    d.add(ell(12, 25, 11.5, 8.5, d.vgrad("#eef3f7", "#a9b6c2")))
    d.add(ell(12, 24, 7.5, 5, d.vgrad("#b9c5cf", "#eef3f7"), sw=0))
    d.add(shine(9, 21.5, 3, 1.6, -15, 0.9))


@pic("r1S2_garlic.png")
def garlic_spoonful(d):
    bits_dome(d, d.w / 2, 30, 22, 24, "#f6ecc8", 21, garlic_bit, 22)


@pic("r1S2_garlicPlate.png")
def garlic_bowl(d):
    small_bowl(
        d,
        P["purple"],
        "#f3e6c0",
        lambda d, cx, base, half, height, seed: bits_dome(d, cx, base, half, height, "#f6ecc8", seed, garlic_bit, 40),
        seed=22,
    )


@pic("r1S2_redChilli_spoon.png")
def chili_spoonful(d):
    bits_dome(d, d.w / 2, 25, 27, 20, "#d8402c", 31, chili_bit, 30)


@pic("r1S2_redChilliPlate.png")
def chili_bowl(d):
    small_bowl(
        d,
        P["yellow"],
        "#c8321f",
        lambda d, cx, base, half, height, seed: bits_dome(d, cx, base, half, height, "#d8402c", seed, chili_bit, 55),
        seed=32,
    )


@pic("r1S2_tomato.png")
def diced_tomato(d):
    pieces_heap(d, d.w / 2, 46, 52, 42, "tomato", seed=41, size=11, mound_colour="#c8321f")


@pic("r1S2_tomatoPlate.png")
def tomato_bowl(d):
    small_bowl(d, P["green"], "#d8402c", seed=42)


@pic("r1S2_garnishPlate.png")
def herb_bowl(d):
    def herbs(d, cx, base, half, height, seed):
        d.add(path(mound(cx, base, half * 2, height * 0.8, 0.05), "#2f8f30", sw=2.5))
        rnd = random.Random(seed)
        for i in range(16):
            t = -0.8 + 1.6 * i / 15
            top = base - height * 0.8 * (1 - t * t) ** 0.5
            d.add(
                leaf(
                    cx + t * half,
                    rnd.uniform(top + 2, base - 2),
                    rnd.uniform(13, 17),
                    rnd.uniform(-50, 50),
                    rnd.choice(["#4cb944", "#3fa63a", "#62c850"]),
                )
            )

    small_bowl(d, P["orange"], "#2f8f30", herbs, seed=52)


@pic("r1S2_garnish.png")
def herb_sprig(d):
    d.add(rope("M20,28 Q19,18 20,10", "#3b8f2f", 2, 1.2))
    d.add(leaf(11, 15, 16, -35, "#4cb944"))
    d.add(leaf(29, 15, 16, 35, "#3fa63a"))
    d.add(leaf(20, 8, 15, -90, "#62c850"))


@pic("r3S3_plate.png")
def serving_plate(d):
    plate_fit(d, "#26b0a0", dots="#ffe066")


@pic("r1S3_dish.png")
def spaghetti_dish(d):
    noodle_nest(d, d.w / 2, 82, 196, 74, seed=61, n=26)
    sauce_top(d, d.w / 2 + 4, 34, 46, 18, seed=62)


@pic("r1s3_dish_used.png")
def spaghetti_dish_spoonful(d):
    noodle_nest(d, d.w / 2, 38, 64, 34, seed=63, n=9)
    sauce_top(d, d.w / 2 + 2, 17, 20, 8, seed=64)


# ---------------------------------------------------------------- recipe two: sweet-and-sour chicken

BOWL_RX, BOWL_RY = 87, 24  # the mixing bowl's rim, shared by its two halves


@pic("r2S1_bowlBack.png")
def bowl_back(d):
    # The far half of the rim and the inside; the rim's centre line is 45 px below the top.
    cx, cy = d.w / 2, 45
    inside = "M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % tuple(
        f(v) for v in (cx - BOWL_RX, cy, BOWL_RX, BOWL_RY, cx + BOWL_RX, cy, cx + BOWL_RX - 8, d.h - 4)
    )
    d.add(
        path(
            "M%s,%s A%s,%s 0 0 1 %s,%s C%s,%s %s,%s %s,%s Z"
            % tuple(
                f(v)
                for v in (
                    cx - BOWL_RX,
                    cy,
                    BOWL_RX,
                    BOWL_RY,
                    cx + BOWL_RX,
                    cy,
                    cx + BOWL_RX - 4,
                    d.h - 10,
                    cx - BOWL_RX + 4,
                    d.h - 10,
                    cx - BOWL_RX,
                    cy,
                )
            ),
            d.vgrad(light(P["sky"], 0.1), light(P["sky"], 0.6)),
        )
    )
    d.add(
        line(
            "M%s,%s A%s,%s 0 0 1 %s,%s"
            % tuple(f(v) for v in (cx - BOWL_RX + 3, cy, BOWL_RX - 3, BOWL_RY - 3, cx + BOWL_RX - 3, cy)),
            P["blue"],
            6,
        )
    )
    d.add(
        line(
            "M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(f(v) for v in (cx - BOWL_RX, cy, BOWL_RX, BOWL_RY, cx + BOWL_RX, cy)),
            INK,
            3,
        )
    )
    del inside


@pic("r2S1_bowlFront.png")
def bowl_front(d):
    # The near half: its top edge is the rim's centre line.
    cx = d.w / 2
    lip = "M%s,0 A%s,%s 0 0 0 %s,0" % (f(cx - BOWL_RX), BOWL_RX, BOWL_RY, f(cx + BOWL_RX))
    body = "M%s,0 C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,0 A%s,%s 0 0 1 %s,0 Z" % tuple(
        f(v)
        for v in (
            cx - BOWL_RX,
            cx - BOWL_RX + 2,
            d.h * 0.7,
            cx - 50,
            d.h - 3,
            cx - 30,
            d.h - 3,
            cx + 30,
            d.h - 3,
            cx + 50,
            d.h - 3,
            cx + BOWL_RX - 2,
            d.h * 0.7,
            cx + BOWL_RX,
            BOWL_RX,
            BOWL_RY,
            cx - BOWL_RX,
        )
    )
    d.add(path(body, d.shade(P["blue"])))
    # White dots on the bowl, under the lip.
    for i in range(7):
        x = cx - 60 + i * 20
        d.add(
            circ(
                x,
                BOWL_RY * (1 - ((x - cx) / BOWL_RX) ** 2) ** 0.5 + 24 + abs(x - cx) * -0.08,
                4.2,
                light(P["blue"], 0.75),
                sw=0,
            )
        )
    d.add(line(lip, light(P["blue"], 0.35), 7))
    d.add(line(lip, INK, 2.5, ' transform="translate(0 4)"'))
    d.add(line(lip, INK, 2.5, ' transform="translate(0 -3)"'))
    d.add(shine(cx - 58, 40, 7, 14, 25, 0.45))


@pic("chicken.png")
def raw_chicken_heap(d):
    chunk_heap(d, d.w / 2, 55, 146, 52, P["chicken"], seed=71, n=11, size=15)


@pic("r2S1_chickenPiece.png")
def raw_chicken_piece(d):
    d.add(chunk(22, 18, 19, 14.5, P["chicken"], 72, d))


@pic("r2S1_chicken_cornflour.png")
def coated_chicken_heap(d):
    # Sits in front of the bowl's near rim, so its lower edge follows the rim's curve.
    cx, base = d.w / 2, d.h
    edge = [(cx + x, 17 + BOWL_RY * (1 - (x / BOWL_RX) ** 2) ** 0.5) for x in range(-75, 76, 5)]
    outline = "M%s,%s " % (f(edge[0][0]), f(edge[0][1] - 8))
    outline += "C%s,%s %s,%s %s,%s " % (f(cx - 70), f(4), f(cx - 30), f(0), f(cx), f(1))
    outline += "C%s,%s %s,%s %s,%s " % (f(cx + 30), f(0), f(cx + 70), f(4), f(edge[-1][0]), f(edge[-1][1] - 8))
    outline += " ".join("L%s,%s" % (f(x), f(y)) for x, y in reversed(edge)) + " Z"
    cid = d.clip("coated", '<path d="%s"/>' % outline)
    d.add(path(outline, "#e9c48a"))
    inner = []
    rnd = random.Random(73)
    for i, (x, y, r) in enumerate(heap_spots(cx, 40, 140, 40, 12, 74)):
        inner.append(chunk(x, y, 15, 11, "#f3d7a0", 75 + i, d, specks="#ffffff"))
    d.add(group(inner, extra=' clip-path="%s"' % cid))
    d.add(path(outline, "none"))
    del base, rnd


@pic("r2S1_chickenPiece_cornflour.png")
def coated_chicken_piece(d):
    d.add(chunk(22, 18, 19, 14.5, "#f3d7a0", 76, d, specks="#ffffff"))


def slim_bottle(d, glass, liquid, label, cap_band=None, symbol=None):
    """A slim bottle whose neck top is the top edge of the canvas."""
    w, h = d.w, d.h
    cx = w / 2
    outline = (
        "M%s,2 L%s,%s C%s,%s %s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s " "C%s,%s %s,%s %s,%s L%s,2 Z"
    ) % tuple(
        f(v)
        for v in (
            cx - 9,
            cx - 9,
            h * 0.22,
            cx - 9,
            h * 0.3,
            4,
            h * 0.32,
            4,
            h * 0.42,
            4,
            h - 10,
            4,
            h - 2,
            14,
            h - 2,
            w - 14,
            h - 2,
            w - 4,
            h - 2,
            w - 4,
            h - 10,
            w - 4,
            h * 0.42,
            w - 4,
            h * 0.32,
            cx + 9,
            h * 0.3,
            cx + 9,
            h * 0.22,
            cx + 9,
        )
    )
    d.add(path(outline, glass))
    cid = d.clip(("bottle", w, h), '<path d="%s"/>' % outline)
    d.add(group([rect(0, h * 0.36, w, h, 0, liquid, sw=0)], extra=' clip-path="%s"' % cid))
    d.add(line("M4,%s L%s,%s" % (f(h * 0.36 + 1), f(w - 4), f(h * 0.36 + 1)), light(liquid, 0.4), 2))
    d.add(path(outline, "none"))
    d.add(rect(3, h * 0.52, w - 6, h * 0.26, 5, d.shade(label), sw=2.5))
    if symbol:
        symbol(d, cx, h * 0.65)
    if cap_band:
        d.add(rect(cx - 11, h * 0.12, 22, 6, 3, cap_band, sw=2))
    d.add(rect(9, h * 0.4, 5, h * 0.5, 2.5, "#ffffff", sw=0, extra=' opacity="0.45"'))


@pic("r2S1_viniger.png")
def vinegar_bottle(d):
    def grapes(d, x, y):
        for gx, gy in ((-6, -5), (0, -5), (6, -5), (-3, 1), (3, 1), (0, 7)):
            d.add(circ(x + gx, y + gy, 3.6, d.ball(P["purple"]), sw=1.4))
        d.add(leaf(x + 5, y - 11, 9, -20, P["green"], 1.3))

    slim_bottle(d, "#f1f8f4", "#f5ecb8", "#fff8e6", symbol=grapes)


@pic("r3S2_soyaSauce.png")
def soy_bottle(d):
    def bean(d, x, y):
        d.add(
            path(
                "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
                % tuple(f(v) for v in (x - 13, y + 3, x, y - 12, x + 13, y + 3, x, y - 2, x - 13, y + 3)),
                P["lime"],
                sw=1.6,
            )
        )
        for k in (-6, 0, 6):
            d.add(circ(x + k, y - 2 - (2 if k == 0 else 0), 2.6, P["green"], sw=1.2))

    slim_bottle(d, "#6e3a1e", P["soy"], P["cream"], symbol=bean)


def cap(d, colour, ridges=True):
    """A screw cap filling its canvas, seen from the side."""
    w, h = d.w, d.h
    d.add(rect(3, 4, w - 6, h - 7, 5, d.shade(colour)))
    d.add(ell(w / 2, 5, w / 2 - 4, 3, light(colour, 0.3), sw=2))
    if ridges:
        for x in range(8, w - 5, 5):
            d.add(line("M%s,%s L%s,%s" % (x, 10, x, h - 6), dark(colour, 0.2), 1.6))
    d.add(rect(6, 9, 5, h - 17, 2.5, "#ffffff", sw=0, extra=' opacity="0.5"'))


@pic("r2S1_vinigerCover.png", "r3S2_soyaSauce_cover.png")
def red_cap(d):
    cap(d, P["red"])


@pic("r3S2_salt.png")
def salt_shaker(d):
    w, h = d.w, d.h
    # Glass body with salt, a silver dome top with holes at the top edge.
    d.add(
        path(
            "M10,36 L8,%s Q8,%s 16,%s L%s,%s Q%s,%s %s,%s L%s,36 Z"
            % tuple(f(v) for v in (h - 10, h - 2, h - 2, w - 16, h - 2, w - 8, h - 2, w - 8, h - 10, w - 10)),
            "#eef8fb",
        )
    )
    d.add(
        path(
            "M11,52 L9.5,%s Q9.5,%s 16,%s L%s,%s Q%s,%s %s,%s L%s,52 Z"
            % tuple(f(v) for v in (h - 10, h - 4, h - 4, w - 16, h - 4, w - 9.5, h - 4, w - 9.5, h - 10, w - 11)),
            "#ffffff",
            sw=1.5,
            stroke="#c9d6dc",
        )
    )
    for x, y in ((18, 60), (30, 70), (42, 62), (22, 80), (38, 84), (28, 90), (46, 76)):
        d.add(circ(x, y, 1.3, "#c9d6dc", sw=0))
    d.add(rect(7, 64, w - 14, 14, 4, d.shade(P["blue"]), sw=2.2))
    d.add(
        path(
            "M6,38 L6,28 C6,8 %s,3 %s,3 C%s,3 %s,8 %s,28 L%s,38 Z"
            % (f(w / 2 - 14), f(w / 2), f(w / 2 + 14), f(w - 6), f(w - 6), f(w - 6)),
            d.vgrad("#f4f7fa", "#9aa8b4"),
        )
    )
    for x, y in ((w / 2, 8), (w / 2 - 9, 12), (w / 2 + 9, 12), (w / 2 - 4, 18), (w / 2 + 5, 18)):
        d.add(circ(x, y, 1.9, INK, sw=0))
    d.add(rect(6, 33, w - 12, 6, 3, "#b8c4ce", sw=2))
    d.add(rect(12, 42, 4, 40, 2, "#ffffff", sw=0, extra=' opacity="0.7"'))


@pic("r2S1_cornflourPlate_empty.png")
def cornflour_plate(d):
    plate_fit(d, "#9fcdf2", well="#e6f4fd")


@pic("cornflour.png")
def cornflour_heap(d):
    outline = mound(d.w / 2, 40, 114, 36, 0.1)
    d.add(path(outline, d.vgrad("#ffffff", "#e8e4dc")))
    rnd = random.Random(81)
    for _ in range(9):
        x, y = d.w / 2 + rnd.uniform(-40, 40), rnd.uniform(18, 36)
        d.add(line("M%s,%s q4,-2 8,0" % (f(x), f(y)), "#d8d2c6", 1.4))
    d.add(shine(d.w / 2 - 18, 13, 12, 4, -10, 0.9))


@pic("cornflour_used.png")
def cornflour_puff(d):
    d.add(path(smooth_blob(18, 15, 15, 11, 8, 0.18, 82), d.vgrad("#ffffff", "#e8e4dc"), sw=2.2))
    d.add(shine(13, 10, 4, 2, -15, 0.9))


@pic("salt_spread.png")
def salt_glaze(d):
    # The top of the chicken heap, glazed: its lower edge bows down like the bowl's rim.
    w = d.w
    outline = "M4,28 C6,10 40,3 %s,3 C%s,3 %s,10 %s,28 Q%s,40 4,28 Z" % (
        f(w / 2),
        f(w - 40),
        f(w - 6),
        f(w - 4),
        f(w / 2),
    )
    d.add(path(outline, d.vgrad("#d9822c", "#9c4f18", "#c0661f"), sw=2.5))
    rnd = random.Random(91)
    for _ in range(30):
        x, y = rnd.uniform(14, w - 14), rnd.uniform(9, 30)
        d.add(circ(x, y, rnd.uniform(1.0, 1.8), "#ffffff", sw=0))
    d.add(shine(w / 2 - 30, 11, 22, 3.5, -4, 0.6))


OIL_OUTLINE = (
    "M40,4 L40,52 C40,66 12,76 12,100 L12,232 Q12,246 26,246 L74,246 Q88,246 88,232 L88,100 "
    "C88,76 60,66 60,52 L60,4 Z"
)
OIL = "#f9c623"


def oil_contents(d, top):
    """Oil inside the bottle, clipped to its inside, up to a given level (or a polygon)."""
    cid = d.clip("oil", '<path d="%s"/>' % OIL_OUTLINE)
    shape = top if top.startswith("M") else "M0,%s L100,%s L100,250 L0,250 Z" % (top, top)
    d.add(
        group(
            [
                path(shape, d.vgrad(light(OIL, 0.25), dark(OIL, 0.12)), sw=0),
                line(shape.split(" L")[0] + " L" + shape.split(" L")[1], light(OIL, 0.55), 3),
            ],
            extra=' clip-path="%s"' % cid,
        )
    )


@pic("bottle_back.png")
def oil_bottle_back(d):
    d.add(path(OIL_OUTLINE, "#fbf6e4"))
    d.add(path(OIL_OUTLINE, "none", sw=3.5))


@pic("bottle_center_full.png")
def oil_full(d):
    oil_contents(d, "78")


@pic("bottle_center_half.png")
def oil_half(d):
    oil_contents(d, "168")


@pic("bottle_center_cut.png")
def oil_pouring(d):
    # Tipped over toward the neck: the oil fills the neck and runs down the left wall.
    oil_contents(d, "M30,0 L70,0 L62,70 L48,150 L36,250 L0,250 L0,0 Z")


@pic("bottle_front.png")
def oil_bottle_front(d):
    # Shine, a label with a drop and the yellow cap; the glass stays clear around the label.
    d.add(rect(16, 136, 68, 56, 10, d.shade("#fff4d0"), sw=3))
    d.add(path("M50,146 C50,146 36,162 36,171 A14,14 0 0 0 64,171 C64,162 50,146 50,146 Z", d.shade(OIL), sw=2.5))
    d.add(shine(44, 168, 3, 5, 15, 0.8))
    d.add(rect(18, 96, 7, 34, 3.5, "#ffffff", sw=0, extra=' opacity="0.7"'))
    d.add(rect(18, 200, 7, 34, 3.5, "#ffffff", sw=0, extra=' opacity="0.7"'))
    d.add(path(OIL_OUTLINE, "none", sw=3.5))
    d.add(rect(36, 2, 28, 24, 5, d.shade(P["yellow"]), sw=3))
    for x in (42, 48, 54):
        d.add(line("M%d,8 L%d,21" % (x, x), dark(P["yellow"], 0.25), 1.6))


def jar(d, paste, lid, symbol):
    w, h = d.w, d.h
    d.add(
        path(
            "M8,26 Q4,26 4,34 L4,%s Q4,%s 14,%s L%s,%s Q%s,%s %s,%s L%s,34 Q%s,26 %s,26 Z"
            % tuple(
                f(v) for v in (h - 12, h - 2, h - 2, w - 14, h - 2, w - 4, h - 2, w - 4, h - 12, w - 4, w - 4, w - 8)
            ),
            "#eef7fa",
        )
    )
    d.add(
        path(
            "M7,40 L7,%s Q7,%s 15,%s L%s,%s Q%s,%s %s,%s L%s,40 Q%s,34 %s,34 L12,34 Q7,34 7,40 Z"
            % tuple(
                f(v) for v in (h - 12, h - 5, h - 5, w - 15, h - 5, w - 7, h - 5, w - 7, h - 12, w - 7, w - 7, w - 12)
            ),
            d.shade(paste),
            sw=1.5,
            stroke=dark(paste, 0.2),
        )
    )
    d.add(rect(6, 46, w - 12, 30, 6, "#fffaf0", sw=2.5))
    symbol(d, w / 2, 61)
    d.add(rect(2, 6, w - 4, 22, 7, d.shade(lid)))
    d.add(rect(7, 10, w - 14, 5, 2.5, light(lid, 0.45), sw=0))
    d.add(rect(9, 38, 4, 8, 2, "#ffffff", sw=0, extra=' opacity="0.8"'))


@pic("r2S2_gingerPaste.png")
def ginger_jar(d):
    def root(d, x, y):
        d.add(
            path(
                closed_curve(
                    [
                        (x - 16, y + 2),
                        (x - 10, y - 5),
                        (x - 4, y - 2),
                        (x + 1, y - 9),
                        (x + 7, y - 4),
                        (x + 15, y - 6),
                        (x + 16, y + 3),
                        (x + 4, y + 7),
                        (x - 8, y + 7),
                    ]
                ),
                d.shade("#e2b469"),
                sw=1.8,
            )
        )
        d.add(line("M%s,%s l4,1 M%s,%s l3,-1" % (f(x - 6), f(y + 1), f(x + 6), f(y + 1)), "#b47f33", 1.2))

    jar(d, "#f0d7a2", P["orange"], root)


@pic("r2S2_garlicPaste.png")
def garlic_jar(d):
    def bulb(d, x, y):
        d.add(
            path(
                "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        x,
                        y - 12,
                        x - 4,
                        y - 4,
                        x - 14,
                        y - 4,
                        x - 12,
                        y + 6,
                        x - 8,
                        y + 12,
                        x + 8,
                        y + 12,
                        x + 12,
                        y + 6,
                    )
                )
                + "",
                "#ffffff",
                sw=0,
            )
        )
        d.add(
            path(
                "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        x,
                        y - 12,
                        x - 3,
                        y - 5,
                        x - 14,
                        y - 3,
                        x - 12,
                        y + 6,
                        x - 9,
                        y + 12,
                        x + 9,
                        y + 12,
                        x + 12,
                        y + 6,
                        x + 14,
                        y - 3,
                        x + 3,
                        y - 5,
                        x,
                        y - 12,
                    )
                ),
                d.shade("#fbf5ea"),
                sw=1.8,
            )
        )
        d.add(
            line(
                "M%s,%s Q%s,%s %s,%s M%s,%s Q%s,%s %s,%s"
                % tuple(
                    f(v) for v in (x - 3, y - 4, x - 6, y + 4, x - 3, y + 10, x + 3, y - 4, x + 6, y + 4, x + 3, y + 10)
                ),
                "#c9b3d9",
                1.3,
            )
        )

    jar(d, "#fbf3e0", P["purple"], bulb)


def tin(d, inside):
    """The pineapple tin: open top, yellow label with a pineapple."""
    w, h = d.w, d.h
    d.add(
        path(
            "M4,7 L4,%s A%s,7 0 0 0 %s,%s L%s,7 Z" % (f(h - 9), f(w / 2 - 4), f(w - 4), f(h - 9), f(w - 4)),
            d.hgrad("#a9b5bf", "#8d9aa6", "#eef2f5"),
        )
    )
    d.add(
        path(
            "M4,24 L4,%s A%s,7 0 0 0 %s,%s L%s,24 A%s,7 0 0 1 4,24 Z"
            % (f(h - 22), f(w / 2 - 4), f(w - 4), f(h - 22), f(w - 4), f(w / 2 - 4)),
            d.shade("#5cbf4a"),
            sw=2.5,
        )
    )
    d.add(rect(8, 34, w - 16, h - 64, 8, d.shade(P["yellow"]), sw=2))
    x, y = w / 2, h / 2 + 4
    for a in (-30, 0, 30):
        d.add(leaf(x + a * 0.12, y - 18, 14, -90 + a, P["leaf"], 1.4))
    d.add(ell(x, y, 11, 15, d.shade("#f7a928"), sw=2))
    for k in (-6, 0, 6):
        d.add(line("M%s,%s L%s,%s" % (f(x - 9), f(y + k - 5), f(x + 9), f(y + k + 5)), "#c97d1a", 1.2))
        d.add(line("M%s,%s L%s,%s" % (f(x - 9), f(y + k + 5), f(x + 9), f(y + k - 5)), "#c97d1a", 1.2))
    d.add(ell(w / 2, 7, w / 2 - 4, 5.5, "#dfe5ea"))
    d.add(ell(w / 2, 7.5, w / 2 - 9, 3.4, inside, sw=1.8))
    d.add(rect(8, 14, 4, h - 30, 2, "#ffffff", sw=0, extra=' opacity="0.55"'))


@pic("r2S2_pineApple.png")
def pineapple_tin(d):
    tin(d, "#ffd93b")


@pic("r2S2_pineApple_empty.png")
def pineapple_tin_empty(d):
    tin(d, "#6f6257")


@pic("r2S2_pineApple_cover.png")
def tin_lid(d):
    d.add(path("M3,9 L3,14 A37,6 0 0 0 77,14 L77,9 Z", d.vgrad("#dfe5ea", "#8d9aa6")))
    d.add(ell(40, 9, 37, 6, d.vgrad("#f4f7fa", "#c3ccd4")))
    d.add(ell(40, 9, 26, 3.4, "none", sw=1.4, stroke="#9aa6b0"))
    d.add(rect(34, 6, 12, 4, 2, "#b8c3cc", sw=1.4))


@pic("r2S3_dish.png")
def chicken_dish(d):
    glazed_heap(d, d.w / 2, 60, 160, 56, seed=101, n=15)


@pic("r2S3_dish_used.png")
def chicken_dish_spoonful(d):
    glazed_heap(d, d.w / 2, 36, 56, 33, seed=102, n=5)


# ---------------------------------------------------------------- recipe three: vegetable rice


@pic("r3S1_bottle.png")
def water_bottle(d):
    w, h = d.w, d.h
    outline = (
        "M31,2 L31,30 C31,42 8,50 8,72 L8,184 Q8,198 22,198 L68,198 Q82,198 82,184 L82,72 " "C82,50 59,42 59,30 L59,2 Z"
    )
    d.add(path(outline, "#eefaff"))
    cid = d.clip("water", '<path d="%s"/>' % outline)
    d.add(
        group(
            [
                rect(0, 76, w, h, 0, d.vgrad(light(P["water"], 0.1), "#8fd1f2"), sw=0),
                line("M0,77 L90,77", "#ffffff", 2.5),
            ],
            extra=' clip-path="%s"' % cid,
        )
    )
    d.add(path(outline, "none"))
    for y in (46, 52):
        d.add(line("M%s,%s Q45,%s %s,%s" % (f(y * 0 + 20), f(y + 6), f(y + 10), f(70), f(y + 6)), "#cfeefa", 2))
    d.add(rect(8, 110, 74, 46, 6, d.shade(P["blue"]), sw=2.5))
    d.add(path("M45,118 C45,118 35,130 35,137 A10,10 0 0 0 55,137 C55,130 45,118 45,118 Z", "#ffffff", sw=2))
    d.add(ell(45, 4, 14, 3.5, "#cfe8f2", sw=2))
    d.add(rect(14, 82, 6, 24, 3, "#ffffff", sw=0, extra=' opacity="0.8"'))
    d.add(rect(14, 162, 6, 24, 3, "#ffffff", sw=0, extra=' opacity="0.8"'))


@pic("r3S1_bottleCover.png")
def water_bottle_cap(d):
    cap(d, P["blue"])


@pic("r3S1_riceBag.png")
def rice_sack(d):
    w, h = d.w, d.h
    # A squat sack with its mouth rolled open at the top edge, full of rice.
    d.add(
        path(
            "M18,26 C6,40 6,80 10,96 Q14,108 40,108 L100,108 Q126,108 130,96 C134,80 134,40 122,26 Z",
            d.shade("#e3c38d"),
        )
    )
    d.add(line("M26,40 C22,60 22,80 26,98 M114,40 C118,60 118,80 114,98", "#c9a46a", 2))
    d.add(ell(w / 2, 16, 58, 13, "#ffffff"))
    for x, y, r in (
        (50, 14, 10),
        (64, 12, 20),
        (80, 13, -15),
        (94, 16, 35),
        (58, 19, 60),
        (74, 19, 5),
        (88, 20, -40),
        (44, 19, 20),
        (100, 13, 0),
    ):
        d.add(ell(x, y, 4, 2, "#ffffff", sw=1, stroke="#d8c9a8", extra=' transform="rotate(%d %d %d)"' % (r, x, y)))
    d.add(path("M10,22 Q%s,42 130,22 L132,30 Q%s,50 8,30 Z" % (f(w / 2), f(w / 2)), d.shade("#d4ac6e"), sw=2.5))
    d.add(rect(40, 48, 60, 44, 10, d.shade(P["red"]), sw=2.5))
    d.add(ell(70, 70, 9, 16, "#ffffff", sw=2, extra=' transform="rotate(25 70 70)"'))
    d.add(line("M66,60 Q72,70 70,80", "#e7d9bc", 1.6))


@pic("r3S1_plate.png")
def rice_plate(d):
    plate_fit(d, "#8fd36a")


@pic("r3S1_boilRice.png")
def boiled_rice(d):
    rice_heap(d, d.w / 2, 50, 160, 48, seed=111)


@pic("r3S1rice1a.png")
def raw_rice_clump(d):
    rnd = random.Random(112)
    for _ in range(13):
        x, y = rnd.uniform(8, 42), rnd.uniform(7, 23)
        d.add(
            ell(
                x,
                y,
                5,
                2.4,
                "#fffdf6",
                sw=1.5,
                stroke="#a89a7c",
                extra=' transform="rotate(%s %s %s)"' % (f(rnd.uniform(0, 180)), f(x), f(y)),
            )
        )


@pic("r3S1_boilRice_used.png")
def boiled_rice_spoonful(d):
    rice_heap(d, d.w / 2, 32, 56, 30, seed=113)


VEG_RIMS = {
    "r3S2_carrotPlate.png": P["orange"],
    "r3S2_potatoPlate_empty.png": P["yellow"],
    "r3S2_peaPlate_empty.png": P["green"],
    "r3S2_capciumPlate_empty.png": P["red"],
}


@pic(*VEG_RIMS)
def vegetable_plate(d, name):
    plate_fit(d, VEG_RIMS[name])


@pic("r3S2_carrot.png")
def carrot_heap(d):
    pieces_heap(d, d.w / 2, 36, 92, 34, "carrot", seed=121, size=11)


@pic("r3S2_carrotPiece.png")
def carrot_pieces(d):
    for x, y, r in ((15, 26, 10), (35, 27, -15), (25, 13, 20)):
        d.add(cube(x, y, 16, P["carrot"], r, d))


@pic("r3S2_potato.png")
def potato_heap(d):
    pieces_heap(d, d.w / 2, 36, 84, 34, "potato", seed=131, size=11, mound_colour="#e5c25a")


@pic("r3S2_potato_piece.png")
def potato_pieces(d):
    for x, y, r in ((18, 40, 12), (42, 40, -10), (30, 19, 25)):
        d.add(cube(x, y, 24, "#f6dc7a", r, d, 2.5))


@pic("r3S2_pea.png")
def pea_heap(d):
    pieces_heap(d, d.w / 2, 31, 84, 28, "pea", seed=141, size=10, mound_colour="#4aa52e")


@pic("r3S2_pea_piece.png")
def pea_pieces(d):
    for x, y in ((12, 27), (28, 27), (20, 13), (30, 12)):
        d.add(pea(x, y, 8, d))


@pic("r3S2_capcium.png")
def capsicum_heap(d):
    pieces_heap(d, d.w / 2, 35, 92, 32, "capsicum", seed=151, size=12, mound_colour="#3d9b34")


@pic("r3S2_capciumPiece.png")
def capsicum_pieces(d):
    d.add(strip(17, 22, 26, P["green"], -25, d))
    d.add(strip(32, 26, 26, P["red"], 20, d))
    d.add(strip(25, 14, 24, P["leaf"], 5, d))


@pic("r3S3_dish.png")
def fried_rice_dish(d):
    rice_heap(d, d.w / 2, 60, 160, 56, seed=161, bits=26)


@pic("r3S3_dish_used.png")
def fried_rice_spoonful(d):
    rice_heap(d, d.w / 2, 36, 56, 33, seed=162, bits=7)
