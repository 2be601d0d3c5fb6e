"""The hint banners "n_1.png" to "n_27.png": the thing to tap, a pointing hand, an action sign and one short word."""
import math

from registry import MANIFEST, pic, place
from svgkit import INK, PALETTE as P, circ, dark, f, group, light, line, path, poly, rect, rope, text

SKIN = "#ffd3ab"
WORDS = {  # action -> (word, colour)
    "stir": ("Stir!", P["orange"]), "serve": ("Serve!", P["red"]), "pour": ("Pour!", P["blue"]),
    "add": ("Add!", P["green"]), "tap": ("Tap!", P["purple"]), "shake": ("Shake!", "#1fa89a"),
    "garnish": ("Garnish!", P["leaf"]),
}

POT = [("a_pot_back.png", 0, 0), ("a_pot_front.png", 0, 0)]
BOWL = [("r2S1_bowlBack.png", 0, 40), ("r2S1_bowlFront.png", 0, 0)]

# Each hint: action, the items as the stage lays them out (name, x, y up, rotation), the point the finger touches
# (an item's name and a point on its canvas), and where an arrow leads (a picture group at the right), if anywhere.
HINTS = {
    1: ("stir", [("a_pot_back.png", 0, 0), ("a_spoon.png", 40, 70), ("a_pot_front.png", 0, 0)],
        ("a_spoon.png", 132, 40), None),
    2: ("serve", [("a_pot_back.png", 0, 0), ("a_spoon.png", 40, 70), ("a_pot_front.png", 0, 0)],
        ("a_pot_front.png", 150, 30), [("r3S3_plate.png", 0, 0)]),
    3: ("pour", [("r3S1_bottle.png", 0, 0, -35)], ("r3S1_bottle.png", 45, 140), None),
    4: ("add", [("r2S1_chickenPlate_empty.png", 0, 0), ("r1S1_spaghetti.png", 0, 20)],
        ("r1S1_spaghetti.png", 120, 12), POT),
    5: ("add", [("r2S1_chickenPlate_empty.png", 0, 0), ("r1S1_spaghettiBoiled.png", 0, 20)],
        ("r1S1_spaghettiBoiled.png", 110, 30), POT),
    6: ("tap", [("r1S2_redChilliPlate.png", 0, 0)], ("r1S2_redChilliPlate.png", 72, 14), None),
    7: ("tap", [("r1S2_tomato.png", 10, 25), ("r1S2_tomatoPlate.png", 0, 0)], ("r1S2_tomato.png", 32, 16), None),
    8: ("tap", [("r1S2_garlicPlate.png", 0, 0)], ("r1S2_garlicPlate.png", 72, 14), None),
    9: ("garnish", [("r1S2_garnishPlate.png", 0, 0)], ("r1S2_garnishPlate.png", 72, 14),
        [("r3S3_plate.png", 0, 0), ("r1S3_dish.png", 0, 20)]),
    10: ("tap", [], None, None),
    11: ("add", [("r2S1_chickenPlate_empty.png", 0, 0), ("chicken.png", -3, 12)], ("chicken.png", 90, 18), BOWL),
    12: ("pour", [("r2S1_viniger.png", 0, 0, -35), ("r2S1_vinigerCover.png", 0, 70, -35)],
         ("r2S1_viniger.png", 30, 100), None),
    13: ("pour", [("r3S2_soyaSauce.png", 0, 0, -35)], ("r3S2_soyaSauce.png", 30, 100), None),
    14: ("shake", [("r3S2_salt.png", 0, 0, -25)], ("r3S2_salt.png", 30, 70), None),
    15: ("tap", [], None, None),
    16: ("add", [("r2S1_cornflourPlate_empty.png", 0, 0), ("cornflour.png", 0, 20)], ("cornflour.png", 74, 14), BOWL),
    17: ("add", [("r2S1_bowlBack.png", 0, 40), ("r2S1_bowlFront.png", 0, 0), ("r2S1_chicken_cornflour.png", 0, 30)],
         ("r2S1_chicken_cornflour.png", 100, 16), POT),
    18: ("pour", [("bottle_back.png", 0, 0, -35), ("bottle_center_full.png", 0, 0, -35),
                  ("bottle_front.png", 0, 0, -35)], ("bottle_front.png", 50, 170), None),
    19: ("tap", [("r2S2_garlicPaste.png", 0, 0)], ("r2S2_garlicPaste.png", 44, 60), None),
    20: ("tap", [("r2S2_gingerPaste.png", 0, 0)], ("r2S2_gingerPaste.png", 44, 60), None),
    21: ("pour", [("r2S2_pineApple.png", 0, 0, -35)], ("r2S2_pineApple.png", 44, 80), None),
    22: ("add", [("r3S1_riceBag.png", 0, 0, -20)], ("r3S1_riceBag.png", 84, 60), POT),
    23: ("add", [("r3S1_plate.png", 0, 0), ("r3S1_boilRice.png", 0, 10)], ("r3S1_boilRice.png", 100, 16), POT),
    24: ("tap", [("r3S2_carrotPlate.png", 0, 0), ("r3S2_carrot.png", 0, 20)], ("r3S2_carrot.png", 62, 12), None),
    25: ("tap", [("r3S2_peaPlate_empty.png", 0, 0), ("r3S2_pea.png", 0, 5)], ("r3S2_pea.png", 56, 10), None),
    26: ("tap", [("r3S2_potatoPlate_empty.png", 0, 0), ("r3S2_potato.png", 0, 10)], ("r3S2_potato.png", 56, 12),
         None),
    27: ("tap", [("r3S2_capciumPlate_empty.png", 0, 0), ("r3S2_capcium.png", 0, 10)], ("r3S2_capcium.png", 62, 12),
         None),
}
DROPS = {3: P["sky"], 12: "#f5ecb8", 13: P["soy"], 18: P["yellow"], 21: "#ffe27a"}


def layout(items, box, max_scale=1.0):
    """Fits items (laid out in stage points, y up) into a box of the banner; returns a point mapper and the scale."""
    xs, ys = [], []
    for name, x, y, *rot in items:
        w, h = MANIFEST[name]
        a = math.radians(rot[0] if rot else 0)
        for cx, cy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
            xs.append(x + cx * math.cos(a) - cy * math.sin(a))
            ys.append(-y + cx * math.sin(a) + cy * math.cos(a))
    bx, by, bw, bh = box
    s = min(bw / (max(xs) - min(xs)), bh / (max(ys) - min(ys)), max_scale)
    ox = bx + bw / 2 - s * (max(xs) + min(xs)) / 2
    oy = by + bh / 2 - s * (max(ys) + min(ys)) / 2
    return (lambda x, y: (ox + s * x, oy - s * y)), s


def draw_items(d, items, box, max_scale=1.0):
    to_banner, s = layout(items, box, max_scale)
    where = {}
    for name, x, y, *rot in items:
        cx, cy = to_banner(x, y)
        place(d, name, cx, cy, s, rot[0] if rot else 0)
        where[name] = (cx, cy, rot[0] if rot else 0)
    return where, s


def hand(d, tx, ty, s=1.0, rot=-28):
    """A pointing hand whose fingertip is at (tx, ty), the hand below and to the right."""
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
    d.add(group(parts, "translate(%s %s) rotate(%s) scale(%s)" % (f(tx), f(ty), f(rot), f(s))))
    # Little "tap" marks round the fingertip.
    for a in (-150, -115, -80):
        r = math.radians(a + rot * 0.5)
        d.add(line("M%s,%s L%s,%s" % tuple(f(v) for v in (
            tx + 12 * math.cos(r), ty + 12 * math.sin(r), tx + 24 * math.cos(r), ty + 24 * math.sin(r))),
            INK, 4.5))


def arrow(d, x0, y0, x1, y1, colour, lift=36):
    """A curved fat arrow from one thing to another."""
    mx, my = (x0 + x1) / 2, min(y0, y1) - lift
    d.add(rope("M%s,%s Q%s,%s %s,%s" % tuple(f(v) for v in (x0, y0, mx, my, x1 - 8, y1 - 6)), colour, 9, 3))
    a = math.atan2(y1 - my, x1 - mx)
    tip = (x1 + 6 * math.cos(a), y1 + 6 * math.sin(a))
    left = (x1 - 16 * math.cos(a) + 12 * math.sin(a), y1 - 16 * math.sin(a) - 12 * math.cos(a))
    right = (x1 - 16 * math.cos(a) - 12 * math.sin(a), y1 - 16 * math.sin(a) + 12 * math.cos(a))
    d.add(path(poly([tip, left, right]), colour, sw=3))


def drop(cx, cy, r, colour):
    return path("M%s,%s C%s,%s %s,%s %s,%s A%s,%s 0 0 0 %s,%s C%s,%s %s,%s %s,%s Z" % tuple(f(v) for v in (
        cx, cy - r * 1.8, cx, cy - r * 1.8, cx - r, cy - r * 0.4, cx - r, cy, r, r, cx + r, cy, cx + r,
        cy - r * 0.4, cx, cy - r * 1.8, cx, cy - r * 1.8)), colour, sw=2.5) + \
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="0.7"/>' % (
            f(cx - r * 0.35), f(cy - r * 0.2), f(r * 0.22), f(r * 0.35))


def swirl(d, cx, cy, rx, ry, colour):
    """A round "stir" arrow."""
    a0, a1 = math.radians(200), math.radians(500)
    pts = [(cx + rx * math.cos(a0 + (a1 - a0) * k / 24), cy + ry * math.sin(a0 + (a1 - a0) * k / 24))
           for k in range(25)]
    d.add(rope("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts), colour, 8, 3))
    (x1, y1), (x0, y0) = pts[-1], pts[-3]
    a = math.atan2(y1 - y0, x1 - x0)
    tip = (x1 + 14 * math.cos(a), y1 + 14 * math.sin(a))
    left = (x1 + 11 * math.sin(a), y1 - 11 * math.cos(a))
    right = (x1 - 11 * math.sin(a), y1 + 11 * math.cos(a))
    d.add(path(poly([tip, left, right]), colour, sw=3))


def bubble(d, colour):
    """The banner: a white speech bubble with a ring in the action's colour and a little tail."""
    w = d.w
    d.add(path("M384,140 L404,166 L426,140 Z", "#ffffff", sw=4))
    d.add(rect(6, 6, w - 12, 136, 58, "#ffffff", sw=4))
    d.add(rect(382, 128, 46, 12, 0, "#ffffff", sw=0))
    d.add(rect(16, 16, w - 32, 116, 48, "none", sw=5, stroke=light(colour, 0.2)))


def word(d, s, colour, left):
    """The action word, centred in what is left of the banner on the right."""
    right = 770
    size = min(80, (right - left) / (0.5 * len(s)))
    x, y = (left + right) / 2, 74 + size * 0.36
    d.add(text(x, y, s, size, "#ffffff", sw=8, stroke=light(colour, 0.75)))
    d.add(text(x, y, s, size, colour, sw=4.5))


@pic(*("n_%d.png" % k for k in HINTS))
def hint(d, name):
    number = int(name[2:-4])
    action, items, target, goal = HINTS[number]
    label, colour = WORDS[action]
    bubble(d, colour)
    if not items:
        # The two spare hints: just a hand tapping, with rings.
        for r, op in ((40, 0.35), (26, 0.6)):
            d.add(circ(200, 66, r, "none", sw=5, stroke=colour, extra=' opacity="%s"' % op))
        d.add(circ(200, 66, 10, colour, sw=3))
        hand(d, 204, 70, 0.8)
        word(d, label, colour, 330)
        return
    box = (34, 16, 236, 118) if goal else (50, 16, 300, 118)
    where, s = draw_items(d, items, box, max_scale=1.0 if goal else 1.5)
    if goal:
        draw_items(d, goal, (318, 58, 96, 66), 0.5)
        arrow(d, box[0] + box[2] - 30, 44, 350, 62, colour)
    # Where the finger goes: a point on one item, turned with it.
    tname, px, py = target
    w, h = MANIFEST[tname]
    cx, cy, rot = where[tname]
    a = math.radians(rot)
    lx, ly = (px - w / 2) * s, (py - h / 2) * s
    tx, ty = cx + lx * math.cos(a) - ly * math.sin(a), cy + lx * math.sin(a) + ly * math.cos(a)
    if action == "pour":
        # Drops falling from the bottle's mouth, which points up and to the left.
        name0 = items[0][0]
        w0, h0 = MANIFEST[name0]
        mx, my, mrot = where[name0]
        ma = math.radians(mrot)
        top = (mx + (h0 / 2) * s * math.sin(ma), my - (h0 / 2) * s * math.cos(ma))
        for k, (dx, dy) in enumerate(((-14, 16), (-22, 46), (-8, 70))):
            d.add(drop(top[0] + dx, top[1] + dy, 7 - k * 0.5, DROPS[number]))
    if action == "stir":
        pcx, pcy, _ = where["a_pot_front.png"]
        swirl(d, pcx, pcy - 58 * s, 80 * s, 22 * s, colour)
    if action == "shake":
        for k in (-1, 1):
            d.add(line("M%s,%s q%s,%s 0,%s" % tuple(f(v) for v in (
                tx + k * 56, ty - 10, k * 10, 14, 28)), colour, 6))
            d.add(line("M%s,%s q%s,%s 0,%s" % tuple(f(v) for v in (
                tx + k * 70, ty - 4, k * 8, 10, 20)), colour, 5))
        for dx, dy in ((-46, -30), (-60, -10), (-40, -46), (-70, -34), (-54, -56)):
            d.add(circ(tx + dx + 20, ty + dy + 14, 3.2, "#ffffff", sw=2))
    hand(d, tx, ty, 0.72)
    word(d, label, colour, 430 if goal else 380)


