"""The hint banners "n_1.png" to "n_27.png", drawn without a word, since many players cannot read yet:
the thing to tap as large as the banner holds, the one pointing hand tapping it, and a drawn mark for what
follows the tap (a stir circle, pour drops, shake lines, an arrow to the pot, the bowl or the plate)."""
import math

from registry import MANIFEST, pic, place
from svgkit import INK, PALETTE as P, circ, dark, f, group, light, line, path, poly, rect, rope

SKIN = "#ffd3ab"
HAND_SCALE, HAND_TURN = 1.05, -62  # one hand, one size, one angle in every banner
COLOURS = {  # the ring round the banner and the motion mark, one colour per kind of step
    "stir": P["orange"],
    "serve": P["red"],
    "pour": P["blue"],
    "add": P["green"],
    "tap": P["purple"],
    "shake": "#1fa89a",
    "garnish": P["leaf"],
}

# Where each kind of hint puts things in the 800 x 170 banner (the ring runs at y 16 and 132; items may lie on it):
# the box (x, y, w, h) the item fills, its largest scale, the tilt it gets (degrees, clockwise), and the box and
# largest scale of what it goes into, if anything. Things go into the pot, the bowl or the dish on the left, as they
# do at the stove, and bottles tip to the left as they pour there; the hand comes from the right.
LAYOUTS = {
    "tap": ((210, 14, 330, 120), 2.4, 0, None),
    "add": ((320, 14, 290, 120), 2.2, -12, ((46, 50, 176, 80), 0.72)),
    "garnish": ((340, 14, 250, 120), 2.4, -12, ((46, 42, 200, 88), 0.8)),
    "serve": ((60, 20, 260, 114), 1.2, 0, ((556, 56, 200, 66), 0.8)),
    "stir": ((220, 24, 300, 106), 1.4, 0, None),
    "pour": ((250, 14, 300, 86), 1.4, -100, None),
    "shake": ((350, 16, 140, 100), 1.4, -120, None),
}

POT = [("a_pot_back.png", 0, 0), ("a_pot_front.png", 0, 0)]
BOWL = [("r2S1_bowlBack.png", 0, 40), ("r2S1_bowlFront.png", 0, 0)]
PLATE = [("r3S3_plate.png", 0, 0)]
DISH = [("r3S3_plate.png", 0, 0), ("r1S3_dish.png", 0, 20)]
# The ladle leans a little further over in the hints than at the stove, so the pot can be drawn larger.
POT_AND_LADLE = [("a_pot_back.png", 0, 0), ("a_spoon.png", 52, 20, 22), ("a_pot_front.png", 0, 0)]

# Each hint: its kind, the items as the stage lays them out (name, x, y up, rotation), the point the finger
# touches (an item's name and a point on its canvas), and what the item goes into, if anything.
HINTS = {
    1: ("stir", POT_AND_LADLE, ("a_spoon.png", 166, 20), None),
    2: ("serve", POT_AND_LADLE, ("a_pot_front.png", 168, 40), PLATE),
    3: ("pour", [("r3S1_bottle.png", 0, 0)], ("r3S1_bottle.png", 45, 186), None),
    4: (
        "add",
        [("r2S1_chickenPlate_empty.png", 0, 0), ("r1S1_spaghetti.png", 0, 20)],
        ("r1S1_spaghetti.png", 130, 14),
        POT,
    ),
    5: (
        "add",
        [("r2S1_chickenPlate_empty.png", 0, 0), ("r1S1_spaghettiBoiled.png", 0, 20)],
        ("r1S1_spaghettiBoiled.png", 120, 26),
        POT,
    ),
    6: ("tap", [("r1S2_redChilliPlate.png", 0, 0)], ("r1S2_redChilliPlate.png", 96, 20), None),
    7: ("tap", [("r1S2_tomato.png", 10, 25), ("r1S2_tomatoPlate.png", 0, 0)], ("r1S2_tomato.png", 34, 18), None),
    8: ("tap", [("r1S2_garlicPlate.png", 0, 0)], ("r1S2_garlicPlate.png", 96, 20), None),
    9: ("garnish", [("r1S2_garnishPlate.png", 0, 0)], ("r1S2_garnishPlate.png", 96, 20), DISH),
    10: ("tap", [], None, None),
    11: ("add", [("r2S1_chickenPlate_empty.png", 0, 0), ("chicken.png", -3, 12)], ("chicken.png", 118, 20), BOWL),
    12: ("pour", [("r2S1_viniger.png", 0, 0)], ("r2S1_viniger.png", 30, 128), None),
    13: ("pour", [("r3S2_soyaSauce.png", 0, 0)], ("r3S2_soyaSauce.png", 30, 128), None),
    14: ("shake", [("r3S2_salt.png", 0, 0)], ("r3S2_salt.png", 30, 82), None),
    15: ("tap", [], None, None),
    16: ("add", [("r2S1_cornflourPlate_empty.png", 0, 0), ("cornflour.png", 0, 20)], ("cornflour.png", 96, 16), BOWL),
    17: (
        "add",
        [("r2S1_bowlBack.png", 0, 40), ("r2S1_bowlFront.png", 0, 0), ("r2S1_chicken_cornflour.png", 0, 30)],
        ("r2S1_chicken_cornflour.png", 120, 18),
        POT,
    ),
    18: (
        "pour",
        [("bottle_back.png", 0, 0), ("bottle_center_full.png", 0, 0), ("bottle_front.png", 0, 0)],
        ("bottle_front.png", 50, 232),
        None,
    ),
    19: ("tap", [("r2S2_garlicPaste.png", 0, 0)], ("r2S2_garlicPaste.png", 56, 50), None),
    20: ("tap", [("r2S2_gingerPaste.png", 0, 0)], ("r2S2_gingerPaste.png", 56, 50), None),
    21: ("pour", [("r2S2_pineApple.png", 0, 0)], ("r2S2_pineApple.png", 38, 116), None),
    22: ("add", [("r3S1_riceBag.png", 0, 0)], ("r3S1_riceBag.png", 108, 56), POT),
    23: ("add", [("r3S1_plate.png", 0, 0), ("r3S1_boilRice.png", 0, 10)], ("r3S1_boilRice.png", 130, 22), POT),
    24: ("tap", [("r3S2_carrotPlate.png", 0, 0), ("r3S2_carrot.png", 0, 20)], ("r3S2_carrot.png", 78, 16), None),
    25: ("tap", [("r3S2_peaPlate_empty.png", 0, 0), ("r3S2_pea.png", 0, 5)], ("r3S2_pea.png", 70, 12), None),
    26: ("tap", [("r3S2_potatoPlate_empty.png", 0, 0), ("r3S2_potato.png", 0, 10)], ("r3S2_potato.png", 70, 14), None),
    27: (
        "tap",
        [("r3S2_capciumPlate_empty.png", 0, 0), ("r3S2_capcium.png", 0, 10)],
        ("r3S2_capcium.png", 78, 14),
        None,
    ),
}
DROPS = {3: P["sky"], 12: "#eedd8a", 13: P["soy"], 18: P["yellow"], 21: "#ffd84a"}
# Pictures whose drawing fills much less than their canvas once turned: the outline that counts for the fit.
HULLS = {"a_spoon.png": [(2, 178), (164, 2), (170, 24), (30, 208)]}


def tilted(items, deg):
    """The items turned together by deg (clockwise on screen) round their shared origin."""
    a = math.radians(deg)
    out = []
    for name, x, y, *rot in items:
        sx, sy = x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
        out.append((name, sx, sy, (rot[0] if rot else 0) + deg))
    return out


def on_item(where, s, name, px, py):
    """A point of an item's own canvas, in the banner."""
    w, h = MANIFEST[name]
    cx, cy, rot = where[name]
    a = math.radians(rot)
    lx, ly = (px - w / 2) * s, (py - h / 2) * s
    return cx + lx * math.cos(a) - ly * math.sin(a), cy + lx * math.sin(a) + ly * math.cos(a)


def layout(items, box, max_scale=1.0):
    """Fits items (laid out in stage points, y up) into a box of the banner.

    Returns a point mapper, the scale and the box (x0, y0, x1, y1) the items take up in the banner."""
    xs, ys = [], []
    for name, x, y, *rot in items:
        w, h = MANIFEST[name]
        a = math.radians(rot[0] if rot else 0)
        for px, py in HULLS.get(name, ((0, 0), (w, 0), (w, h), (0, h))):
            cx, cy = px - w / 2, py - h / 2
            xs.append(x + cx * math.cos(a) - cy * math.sin(a))
            ys.append(-y + cx * math.sin(a) + cy * math.cos(a))
    bx, by, bw, bh = box
    s = min(bw / (max(xs) - min(xs)), bh / (max(ys) - min(ys)), max_scale)
    ox = bx + bw / 2 - s * (max(xs) + min(xs)) / 2
    oy = by + bh / 2 - s * (max(ys) + min(ys)) / 2
    taken = (ox + s * min(xs), oy + s * min(ys), ox + s * max(xs), oy + s * max(ys))
    return (lambda x, y: (ox + s * x, oy - s * y)), s, taken


def draw_items(d, items, box, max_scale=1.0):
    to_banner, s, taken = layout(items, box, max_scale)
    where = {}
    for name, x, y, *rot in items:
        cx, cy = to_banner(x, y)
        place(d, name, cx, cy, s, rot[0] if rot else 0)
        where[name] = (cx, cy, rot[0] if rot else 0)
    return where, s, taken


def hand(d, tx, ty, s=HAND_SCALE, rot=HAND_TURN):
    """The pointing hand: fingertip at (tx, ty), the hand to the right, little tap marks round the tip."""
    parts = [
        rect(-9, -2, 18, 50, 9, SKIN, sw=3.5),
        rect(-8, 30, 46, 42, 17, SKIN, sw=3.5),
        line("M38,40 q-8,2 -12,0 M38,52 q-8,2 -12,0 M36,63 q-8,2 -11,0", dark(SKIN, 0.35), 3),
        rect(-5, 29, 26, 20, 9, SKIN, sw=0),
        rect(-16, 44, 30, 14, 7, SKIN, sw=3.5, extra=' transform="rotate(-20 -2 50)"'),
        rect(-4, 68, 44, 20, 7, "#ffffff", sw=3.5),
        rect(2, 72, 10, 12, 4, light(P["blue"], 0.3), sw=0),
        '<ellipse cx="-3" cy="8" rx="3" ry="5" fill="#ffffff" opacity="0.7"/>',
    ]
    for a in (-150, -115, -80):
        r = math.radians(a)
        parts.append(
            line(
                "M%s,%s L%s,%s"
                % tuple(f(v) for v in (13 * math.cos(r), 13 * math.sin(r), 26 * math.cos(r), 26 * math.sin(r))),
                "#ffffff",
                10,
            )
        )
        parts.append(
            line(
                "M%s,%s L%s,%s"
                % tuple(f(v) for v in (13 * math.cos(r), 13 * math.sin(r), 26 * math.cos(r), 26 * math.sin(r))),
                INK,
                5,
            )
        )
    d.add(group(parts, "translate(%s %s) rotate(%s) scale(%s)" % (f(tx), f(ty), f(rot), f(s))))


def head(d, x1, y1, a, colour, size=1.0):
    """An arrowhead with its tip just past (x1, y1), pointing along angle a."""
    c, n = math.cos(a) * size, math.sin(a) * size
    tip = (x1 + 8 * c, y1 + 8 * n)
    left = (x1 - 16 * c + 14 * n, y1 - 16 * n - 14 * c)
    right = (x1 - 16 * c - 14 * n, y1 - 16 * n + 14 * c)
    d.add(path(poly([tip, left, right]), colour, sw=3))


def arrow(d, x0, y0, x1, y1, colour, top=28, size=1.0):
    """A fat arrow arching from one thing over to another, its highest point at y = top."""
    mx, my = (x0 + x1) / 2, 2 * top - (y0 + y1) / 2
    d.add(rope("M%s,%s Q%s,%s %s,%s" % tuple(f(v) for v in (x0, y0, mx, my, x1, y1)), colour, 10 * size, 3))
    head(d, x1, y1, math.atan2(y1 - my, x1 - mx), colour, size)


def drop(cx, cy, r, colour):
    """One falling drop, round below and pointed above."""
    return path(
        "M%s,%s C%s,%s %s,%s %s,%s A%s,%s 0 0 0 %s,%s C%s,%s %s,%s %s,%s Z"
        % tuple(
            f(v)
            for v in (
                cx,
                cy - r * 1.8,
                cx,
                cy - r * 1.8,
                cx - r,
                cy - r * 0.4,
                cx - r,
                cy,
                r,
                r,
                cx + r,
                cy,
                cx + r,
                cy - r * 0.4,
                cx,
                cy - r * 1.8,
                cx,
                cy - r * 1.8,
            )
        ),
        colour,
        sw=2.5,
    ) + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.7"/>' % (
        f(cx - r * 0.35),
        f(cy - r * 0.2),
        f(r * 0.22),
        f(r * 0.35),
    )


def swirl(d, cx, cy, rx, ry, colour):
    """A round "stir" arrow: most of an ellipse, with a head."""
    a0, a1 = math.radians(150), math.radians(470)
    pts = [
        (cx + rx * math.cos(a0 + (a1 - a0) * k / 32), cy + ry * math.sin(a0 + (a1 - a0) * k / 32)) for k in range(33)
    ]
    d.add(rope("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts), colour, 9, 3))
    (x1, y1), (x0, y0) = pts[-1], pts[-2]
    head(d, x1, y1, math.atan2(y1 - y0, x1 - x0), colour)


def bubble(d, colour):
    """The banner: a white speech bubble with a ring in the step's colour and a little tail."""
    w = d.w
    d.add(path("M384,140 L404,166 L426,140 Z", "#ffffff", sw=4))
    d.add(rect(6, 6, w - 12, 136, 58, "#ffffff", sw=4))
    d.add(rect(382, 128, 46, 12, 0, "#ffffff", sw=0))
    d.add(rect(16, 16, w - 32, 116, 48, "none", sw=5, stroke=light(colour, 0.2)))


def pour_marks(d, number, where, s, items):
    """Drops falling from the tipped bottle's mouth."""
    name = items[0][0]
    w, _ = MANIFEST[name]
    mx, my = on_item(where, s, name, w / 2, 0)
    for k, (dx, dy) in enumerate(((-11, 12), (-19, 32), (-24, 52))):
        if my + dy + 9 < 133:  # the drops stay inside the ring
            d.add(drop(mx + dx, my + dy, 8 - k * 0.5, DROPS[number]))


def shake_marks(d, where, s, items, colour):
    """Shake lines along both sides of the tipped shaker and salt falling from its holes."""
    name = items[0][0]
    w, h = MANIFEST[name]
    cx, cy, rot = where[name]
    lines = []
    for k in (-1, 1):  # drawn in the shaker's own frame: its axis is y, its holes at the top
        for gap, tall in ((w / 2 + 12, 0.5 * h), (w / 2 + 26, 0.3 * h)):
            lines.append(
                line(
                    "M%s,%s q%s,%s 0,%s" % tuple(f(v) for v in (k * gap, -tall / 2 - 0.1 * h, k * 10, tall / 2, tall)),
                    colour,
                    6 / s,
                )
            )
    d.add(group(lines, "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s))))
    hx, hy = on_item(where, s, name, w / 2, 0)
    for dx, dy in ((-10, 8), (-20, 16), (-8, 22), (-28, 28), (-16, 34), (-34, 42), (-22, 46)):
        if hy + dy < 126:  # the salt stays inside the ring
            d.add(circ(hx + dx, hy + dy, 3.8, "#ffffff", sw=2))


def spare(d, colour):
    """The two hints no stage shows: just the hand tapping, with rings round the fingertip."""
    for r, op in ((44, 0.35), (28, 0.6)):
        d.add(circ(380, 74, r, "none", sw=6, stroke=colour, extra=' opacity="%s"' % op))
    d.add(circ(380, 74, 11, colour, sw=3))
    hand(d, 384, 76)


@pic(*("n_%d.png" % k for k in HINTS))
def hint(d, name):
    number = int(name[2:-4])
    action, items, target, goal = HINTS[number]
    colour = COLOURS[action]
    bubble(d, colour)
    if not items:
        spare(d, colour)
        return
    box, most, tilt, into = LAYOUTS[action]
    items = tilted(items, tilt) if tilt else items
    where, s, taken = draw_items(d, items, box, most)
    if goal:
        _, _, goal_taken = draw_items(d, goal, *into)
        if goal_taken[0] < taken[0]:  # into the pot on the left
            arrow(d, taken[0] + 30, taken[1] + 16, goal_taken[2] - 40, goal_taken[1] - 2, colour)
        else:  # onto the plate on the right
            arrow(d, taken[2] - 30, taken[1] + 16, goal_taken[0] + 40, goal_taken[1] - 2, colour)
    if action == "pour":
        pour_marks(d, number, where, s, items)
    if action == "stir":
        pcx, pcy, _ = where["a_pot_front.png"]
        swirl(d, pcx, pcy - 25 * s, 110 * s, 26 * s, colour)
    if action == "shake":
        shake_marks(d, where, s, items, colour)
    hand(d, *on_item(where, s, *target))
