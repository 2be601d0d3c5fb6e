"""The kitchen itself: stove, flames, pot and ladle, the buttons, the title, the cards and the backdrops."""
import math
import random

from registry import pic, place
from svgkit import (
    FONT,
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
    star_points,
    text,
)
from food import leaf, plate, rice_heap, small_bowl


# ---------------------------------------------------------------- glyphs (white on a button)


def white(d_, sw=3):
    return path(d_, "#ffffff", sw=sw)


def house(cx, cy, s):
    pts = [
        (cx, cy - s),
        (cx + s * 1.05, cy - s * 0.05),
        (cx + s * 0.72, cy - s * 0.05),
        (cx + s * 0.72, cy + s * 0.85),
        (cx + s * 0.22, cy + s * 0.85),
        (cx + s * 0.22, cy + s * 0.35),
        (cx - s * 0.22, cy + s * 0.35),
        (cx - s * 0.22, cy + s * 0.85),
        (cx - s * 0.72, cy + s * 0.85),
        (cx - s * 0.72, cy - s * 0.05),
        (cx - s * 1.05, cy - s * 0.05),
    ]
    return white(poly(pts))


def arrow_right(cx, cy, s):
    pts = [
        (cx - s * 0.9, cy - s * 0.3),
        (cx, cy - s * 0.3),
        (cx, cy - s * 0.8),
        (cx + s * 0.95, cy),
        (cx, cy + s * 0.8),
        (cx, cy + s * 0.3),
        (cx - s * 0.9, cy + s * 0.3),
    ]
    return white(poly(pts))


def triangle(cx, cy, s):
    return white(poly([(cx - s * 0.6, cy - s), (cx + s * 0.95, cy), (cx - s * 0.6, cy + s)]), 4)


def star(cx, cy, s, fill="#ffffff", sw=3, rot=-90):
    return path(poly(star_points(cx, cy, s, s * 0.48, 5, rot)), fill, sw=sw)


def tick(cx, cy, s):
    d_ = "M%s,%s L%s,%s L%s,%s" % tuple(f(v) for v in (cx - s, cy, cx - s * 0.3, cy + s * 0.65, cx + s, cy - s * 0.7))
    return line(d_, INK, s * 0.55 + 6) + line(d_, "#ffffff", s * 0.55)


def cross(cx, cy, s, colour="#ffffff"):
    d_ = "M%s,%s L%s,%s M%s,%s L%s,%s" % tuple(
        f(v) for v in (cx - s, cy - s, cx + s, cy + s, cx + s, cy - s, cx - s, cy + s)
    )
    return line(d_, INK, s * 0.5 + 6) + line(d_, colour, s * 0.5)


def speaker(cx, cy, s):
    body = poly(
        [
            (cx - s, cy - s * 0.38),
            (cx - s * 0.45, cy - s * 0.38),
            (cx + s * 0.15, cy - s * 0.9),
            (cx + s * 0.15, cy + s * 0.9),
            (cx - s * 0.45, cy + s * 0.38),
            (cx - s, cy + s * 0.38),
        ]
    )
    return white(body)


def waves(cx, cy, s):
    out = ""
    for k, r in enumerate((0.45, 0.85)):
        a = "M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(
            f(v)
            for v in (cx + s * 0.35 + s * r * 0.5, cy - s * r, s * r, s * r, cx + s * 0.35 + s * r * 0.5, cy + s * r)
        )
        out += line(a, INK, 9) + line(a, "#ffffff", 4)
    return out


def grid4(cx, cy, s):
    g = s * 0.95
    return "".join(
        rect(cx + dx * g - s * 0.42, cy + dy * g - s * 0.42, s * 0.84, s * 0.84, s * 0.22, c, sw=3)
        for (dx, dy), c in zip(
            ((-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5), (0.5, 0.5)), ("#ffffff", P["yellow"], P["sky"], "#ffffff")
        )
    )


# ---------------------------------------------------------------- buttons


def round_button(d, colour, glyph):
    cx, r = d.w / 2, d.w / 2 - 3
    d.add(circ(cx, cx + 1.5, r - 0.5, dark(colour, 0.35)))
    d.add(circ(cx, cx - 1.5, r - 2, d.shade(colour)))
    d.add(circ(cx, cx - 1.5, r - 8, "none", sw=2.5, stroke=light(colour, 0.35)))
    d.add(glyph)
    d.add(shine(cx - r * 0.42, cx - r * 0.55, r * 0.22, r * 0.1, -35, 0.7))


def pill_button(d, colour, glyph, pressed=False):
    """A rounded button with a little depth; pressed: darker, 2 px lower, no glow."""
    w, h = d.w, d.h
    depth = 2 if pressed else 6
    top = 4 + (2 if pressed else 0)
    face = dark(colour, 0.18) if pressed else colour
    if not pressed:
        d.add(rect(0.5, 0.5, w - 1, h - 1, h * 0.42, "#ffffff", sw=0, extra=' opacity="0.55"'))
    r = (h - 10) * 0.42
    d.add(rect(4, top + depth, w - 8, h - 10 - depth + 2, r, dark(colour, 0.38)))
    d.add(rect(4, top, w - 8, h - 10 - depth + 2, r, d.shade(face)))
    d.add(rect(11, top + 5, w - 22, (h - 10 - depth) * 0.3, r * 0.5, light(face, 0.4), sw=0, extra=' opacity="0.7"'))
    d.add(group(glyph(w / 2, top + (h - 10 - depth + 2) / 2), ""))


@pic("h_play.png")
def play_button(d):
    pill_button(d, P["green"], lambda x, y: triangle(x + 4, y, 30))


@pic("h_moreGames.png")
def more_games_button(d):
    pill_button(d, P["orange"], lambda x, y: grid4(x, y, 22))


@pic("h_rateUs.png")
def rate_button(d):
    pill_button(d, P["yellow"], lambda x, y: star(x, y + 2, 30, "#ffffff", 3.5))


@pic("e_btn_yes.png", "e_btn_yes_p.png")
def yes_button(d, name):
    pill_button(d, P["green"], lambda x, y: tick(x, y, 18), pressed=name.endswith("_p.png"))


@pic("e_btn_no.png", "e_btn_no_p.png")
def no_button(d, name):
    pill_button(d, P["red"], lambda x, y: cross(x, y, 15), pressed=name.endswith("_p.png"))


@pic("sound_on.png")
def sound_on(d):
    round_button(d, P["purple"], speaker(33, 38, 17) + waves(37, 38, 15))


@pic("sound_off.png")
def sound_off(d):
    round_button(d, P["purple"], speaker(33, 38, 17) + cross(55, 38, 8, "#ff6b5e"))


@pic("a_home.png")
def home_button(d):
    round_button(d, P["blue"], house(45, 44, 22))


@pic("next.png")
def next_button(d):
    round_button(d, P["green"], arrow_right(46, 43, 24))


@pic("a_right.png")
def done_button(d):
    round_button(d, P["gold"], arrow_right(44, 47, 22) + star(62, 26, 11, P["red"], 2.5))


# ---------------------------------------------------------------- the cooking place

POT = P["red"]
POT_RX, POT_RY, POT_RIM = 96, 16, 30  # the pot's rim ellipse, shared by its back and front halves


@pic("a_stove.png")
def stove(d):
    w, h = d.w, d.h
    body = "#4fbfae"
    d.add(path("M8,16 L292,16 L292,86 Q292,97 281,97 L19,97 Q8,97 8,86 Z", d.shade(body)))
    d.add(rect(2, 3, w - 4, 22, 9, d.vgrad("#6f7a86", "#3e4650")))
    for x in range(26, w - 20, 31):
        d.add(line("M%d,9 L%d,19" % (x, x), "#1f252b", 3))
    d.add(rect(8, 6, w - 16, 4, 2, "#9aa6b2", sw=0))
    d.add(rect(96, 36, 108, 52, 10, "#2e3540"))
    d.add(rect(103, 42, 94, 40, 7, d.vgrad("#4b5563", "#2b3038"), sw=2, stroke="#1f252b"))
    d.add(shine(122, 52, 12, 4, -20, 0.35))
    d.add(rect(110, 30, 80, 6, 3, "#c9d3dc", sw=2))
    for x in (50, 250):
        d.add(circ(x, 58, 19, dark(body, 0.35)))
        d.add(circ(x, 56, 17, d.ball("#fff4d8")))
        d.add(rect(x - 3, 42, 6, 15, 3, P["red"], sw=2))
    d.add(rect(14, 22, 6, 60, 3, "#ffffff", sw=0, extra=' opacity="0.35"'))


def tongue(cx, base, w, h, lean):
    return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        f(v)
        for v in (
            cx - w / 2,
            base,
            cx - w / 2,
            base - h * 0.45,
            cx + lean - w * 0.15,
            base - h * 0.7,
            cx + lean,
            base - h,
            cx + lean + w * 0.05,
            base - h * 0.62,
            cx + w / 2,
            base - h * 0.45,
            cx + w / 2,
            base,
            cx,
            base + w * 0.2,
            cx - w / 2,
            base,
        )
    )


@pic("s2_fire1.png", "s2_fire2.png")
def flames(d, name):
    # Tongues stand on the middle line (the lower half stays empty); the outer thirds burn strongest.
    lean = 1 if name == "s2_fire1.png" else -1
    base = 50  # with the rounded foot of each tongue this keeps the lower half of the canvas empty
    rnd = random.Random(7)
    xs = [22 + i * 39.6 for i in range(12)]
    for i, x in enumerate(xs):
        outer = x < 160 or x > 320
        h = (44 if outer else 26) + rnd.uniform(-3, 3)
        w = 40 if outer else 30
        lean_px = lean * (9 + rnd.uniform(-2, 2)) * (1 if i % 2 else 0.7)
        d.add(path(tongue(x, base, w, h, lean_px), d.vgrad("#ffd23a", "#f56a1e", "#ff9a22"), sw=2.5))
        # The blue foot of the flame, where the gas burns.
        d.add(path(tongue(x, base - 2, w * 0.5, h * 0.55, lean_px * 0.6), "#fff08a", sw=0))
        d.add(ell(x, base - 2, w * 0.32, 4, "#4fa3f0", sw=0, extra=' opacity="0.9"'))


def rim_point(x):
    """Height of the near half of the pot's rim at x (pot canvas)."""
    dx = (x - 110) / POT_RX
    return POT_RIM + POT_RY * math.sqrt(max(0.0, 1 - dx * dx))


@pic("a_pot_back.png")
def pot_back(d):
    cx = d.w / 2
    d.add(ell(cx, POT_RIM, POT_RX, POT_RY, d.shade(light(POT, 0.1))))
    d.add(ell(cx, POT_RIM + 2, POT_RX - 9, POT_RY - 6, d.vgrad("#3b1c14", "#6b2a1e"), sw=2.5))
    d.add(
        path(
            "M%s,%s A%s,%s 0 0 1 %s,%s L%s,110 L%s,110 Z"
            % tuple(
                f(v)
                for v in (
                    cx - POT_RX + 9,
                    POT_RIM + 2,
                    POT_RX - 9,
                    POT_RY - 6,
                    cx + POT_RX - 9,
                    POT_RIM + 2,
                    cx + POT_RX - 9,
                    cx - POT_RX + 9,
                )
            ),
            "#5a2419",
            sw=0,
            extra=' opacity="0"',
        )
    )


@pic("a_pot_front.png")
def pot_front(d):
    cx, w, h = d.w / 2, d.w, d.h
    x0, x1 = cx - POT_RX, cx + POT_RX
    # Handles first, so the body overlaps their roots.
    for side in (-1, 1):
        hx = cx + side * (POT_RX + 1)
        d.add(rope("M%s,48 Q%s,50 %s,62" % (f(hx - side * 4), f(hx + side * 12), f(hx - side * 2)), "#3f3f46", 7, 2.5))
    body = "M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(
        f(v)
        for v in (
            x0,
            POT_RIM,
            POT_RX,
            POT_RY,
            x1,
            POT_RIM,
            x1 - 2,
            h - 14,
            x1 - 3,
            h,
            x1 - 18,
            h,
            x0 + 18,
            h,
            x0 + 3,
            h,
            x0 + 2,
            h - 14,
        )
    )
    d.add(path(body, d.hgrad(dark(POT, 0.05), dark(POT, 0.22), light(POT, 0.12))))
    for i in range(6):
        x = x0 + 28 + i * 28
        d.add(circ(x, 78 + (i % 2) * 10, 6.5, light(POT, 0.75), sw=0))
    d.add(line("M%s,%s L%s,%s" % (f(x0 + 3), f(h - 10), f(x1 - 3), f(h - 10)), dark(POT, 0.3), 3))
    lip = "M%s,%s A%s,%s 0 0 0 %s,%s" % tuple(f(v) for v in (x0, POT_RIM, POT_RX, POT_RY, x1, POT_RIM))
    d.add(line(lip, INK, 11))
    d.add(line(lip, light(POT, 0.3), 6))
    d.add(rect(x0 + 10, 52, 8, 40, 4, "#ffffff", sw=0, extra=' opacity="0.45"'))


@pic("a_spoon.png")
def ladle(d):
    # A wooden ladle: bowl low on the left (69 px left, 87 px below the centre), handle up to the right.
    bx, by = 16, 192
    d.add(
        rope(
            "M%s,%s C%s,%s %s,%s 156,16" % (f(bx + 8), f(by - 10), f(bx + 40), f(by - 50), f(110), f(70)),
            P["wood"],
            12,
            3,
        )
    )
    d.add(
        line(
            "M%s,%s C%s,%s %s,%s 150,22" % (f(bx + 14), f(by - 18), f(bx + 44), f(by - 54), f(108), f(72)),
            light(P["wood"], 0.4),
            3,
        )
    )
    d.add(circ(156, 16, 11, d.shade(P["wood"])))
    d.add(circ(156, 16, 3.5, dark(P["wood"], 0.45), sw=1.5))
    d.add(ell(bx, by, 15, 15, d.shade(P["wood"]), sw=3))
    d.add(ell(bx + 1, by - 3, 10, 7, dark(P["wood"], 0.2), sw=1.5))


# ---------------------------------------------------------------- characters

SKIN = "#ffd3ab"


def face(d, cx, cy, r, child=False):
    d.add(circ(cx, cy, r, d.rgrad(light(SKIN, 0.35), dark(SKIN, 0.06))))
    ey = cy - r * 0.12
    for s in (-1, 1):
        ex = cx + s * r * 0.36
        d.add(ell(ex, ey, r * 0.1, r * 0.14, INK, sw=0))
        d.add(circ(ex - r * 0.03, ey - r * 0.05, r * 0.04, "#ffffff", sw=0))
        d.add(ell(cx + s * r * 0.6, cy + r * 0.2, r * 0.15, r * 0.09, "#ff8f8f", sw=0, extra=' opacity="0.7"'))
    mouth = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        f(v)
        for v in (
            cx - r * 0.35,
            cy + r * 0.22,
            cx,
            cy + r * 0.32,
            cx + r * 0.35,
            cy + r * 0.22,
            cx,
            cy + r * 0.78,
            cx - r * 0.35,
            cy + r * 0.22,
        )
    )
    d.add(path(mouth, "#b0322b", sw=max(2.5, r * 0.04)))
    d.add(
        path(
            "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % tuple(
                f(v)
                for v in (
                    cx - r * 0.16,
                    cy + r * 0.56,
                    cx,
                    cy + r * 0.46,
                    cx + r * 0.16,
                    cy + r * 0.56,
                    cx,
                    cy + r * 0.72,
                    cx - r * 0.16,
                    cy + r * 0.56,
                )
            ),
            "#ff7a7a",
            sw=0,
        )
    )
    if not child:
        d.add(
            path(
                "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        cx,
                        cy + r * 0.18,
                        cx - r * 0.3,
                        cy + r * 0.02,
                        cx - r * 0.55,
                        cy + r * 0.22,
                        cx - r * 0.28,
                        cy + r * 0.26,
                        cx,
                        cy + r * 0.18,
                        cx + r * 0.28,
                        cy + r * 0.26,
                        cx + r * 0.55,
                        cy + r * 0.22,
                    )
                ),
                "#7a4a2a",
                sw=max(2, r * 0.03),
            )
        )
        d.add(
            path(
                "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        cx,
                        cy + r * 0.18,
                        cx + r * 0.3,
                        cy + r * 0.02,
                        cx + r * 0.55,
                        cy + r * 0.22,
                        cx + r * 0.28,
                        cy + r * 0.26,
                        cx,
                        cy + r * 0.18,
                    )
                ),
                "#7a4a2a",
                sw=max(2, r * 0.03),
            )
        )
    d.add(ell(cx, cy + r * 0.06, r * 0.11, r * 0.09, dark(SKIN, 0.15), sw=0))


def chef_hat(d, cx, bottom, w, h, tilt=0):
    puffs = []
    for k in range(3):
        x = cx + (k - 1) * w * 0.32
        puffs.append(circ(x, bottom - h * 0.62 - (6 if k == 1 else 0), w * 0.3, "#ffffff", sw=3.5))
    band = rect(cx - w * 0.42, bottom - h * 0.38, w * 0.84, h * 0.38, 6, d.vgrad("#ffffff", "#e6e9ef"), sw=3.5)
    folds = "".join(
        line(
            "M%s,%s L%s,%s" % (f(cx + k * w * 0.16), f(bottom - h * 0.55), f(cx + k * w * 0.16), f(bottom - h * 0.4)),
            "#d3d9e2",
            3,
        )
        for k in (-1, 0, 1)
    )
    d.add(
        group(
            puffs + [circ(cx, bottom - h * 0.6, w * 0.32, "#ffffff", sw=0), band, folds],
            "rotate(%s %s %s)" % (f(tilt), f(cx), f(bottom)),
        )
    )


def chef(d, cx, top, s=1.0, child=False, wave=True):
    """Our chef: a round smiling face, tall white hat, red neckerchief. s scales, child is rounder and smaller."""
    hr = 82 * s if not child else 72 * s
    hy = top + 118 * s
    body_w = 210 * s if not child else 160 * s
    by = hy + hr * 0.85
    d.add(
        path(
            "M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z"
            % tuple(
                f(v)
                for v in (
                    cx - body_w * 0.3,
                    by,
                    cx - body_w * 0.55,
                    by + 20 * s,
                    cx - body_w * 0.55,
                    by + 120 * s,
                    cx - body_w * 0.52,
                    by + 240 * s,
                    cx + body_w * 0.52,
                    by + 240 * s,
                    cx + body_w * 0.52,
                    by + 240 * s,
                    cx + body_w * 0.55,
                    by + 120 * s,
                    cx + body_w * 0.55,
                    by + 20 * s,
                    cx + body_w * 0.3,
                    by,
                )
            ),
            d.vgrad("#ffffff", "#e3e7ee"),
        )
    )
    for k in range(3):
        for side in (-1, 1):
            d.add(circ(cx + side * 22 * s, by + 55 * s + k * 40 * s, 6 * s, "#d9dee6", sw=2))
    d.add(
        path(
            "M%s,%s L%s,%s L%s,%s Z"
            % tuple(f(v) for v in (cx - 50 * s, by + 4 * s, cx + 50 * s, by + 4 * s, cx, by + 48 * s)),
            d.shade(P["red"]),
        )
    )
    d.add(circ(cx, by + 8 * s, 13 * s, d.shade(P["red"])))
    face(d, cx, hy, hr, child)
    if not child:
        chef_hat(d, cx, hy - hr * 0.72, 140 * s, 120 * s, -4)
    else:
        chef_hat(d, cx, hy - hr * 0.7, 120 * s, 96 * s, 6)
    if wave:
        # A raised arm waving a wooden spoon.
        ax, ay = cx - body_w * 0.5, by + 50 * s
        d.add(
            rope(
                "M%s,%s Q%s,%s %s,%s"
                % tuple(f(v) for v in (ax + 10 * s, ay, ax - 60 * s, ay - 10 * s, ax - 70 * s, ay - 90 * s)),
                "#ffffff",
                38 * s,
                3.5,
            )
        )
        d.add(
            rope(
                "M%s,%s L%s,%s" % tuple(f(v) for v in (ax - 70 * s, ay - 95 * s, ax - 40 * s, ay - 215 * s)),
                P["wood"],
                12 * s,
                3,
            )
        )
        d.add(
            ell(
                ax - 36 * s,
                ay - 228 * s,
                17 * s,
                24 * s,
                d.shade(P["wood"]),
                extra=' transform="rotate(15 %s %s)"' % (f(ax - 36 * s), f(ay - 228 * s)),
            )
        )
        d.add(circ(ax - 70 * s, ay - 92 * s, 21 * s, d.rgrad(light(SKIN, 0.3), SKIN)))


def steam_puffs(d, cx, cy, s):
    for k, (dx, dy) in enumerate(((-24, 0), (4, -30), (-10, -64))):
        d.add(
            path(
                "M%s,%s q%s,%s 0,%s q%s,%s 0,%s"
                % tuple(f(v) for v in (cx + dx * s, cy + dy * s, -14 * s, -12 * s, -26 * s, 14 * s, -12 * s, -26 * s)),
                "none",
                sw=8 * s,
                stroke="#ffffff",
                extra=' opacity="0.9"',
            )
        )


# ---------------------------------------------------------------- title and cards

TITLE_COLOURS = [P["red"], P["orange"], P["yellow"], P["green"], P["blue"], P["purple"], P["red"], P["orange"]]


def title_word(x, y, size, word="Cookaboo", outer="#ffffff"):
    """The game's name in bubbly letters: a white halo, a dark outline, then one colour per letter."""
    spans = lambda colours: "".join(
        '<tspan%s dy="%s">%s</tspan>'
        % (' fill="%s"' % c if c else "", f(size * (0.06 if i % 2 else -0.06) * (1 if i else 0.5)), ch)
        for i, (ch, c) in enumerate(zip(word, colours))
    )
    common = 'x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="middle"' % (f(x), f(y), FONT, f(size))
    outline = '<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s>%s</text>'
    return (
        outline
        % (common, outer, outer, f(size * 0.17), ' transform="translate(0 %s)"' % f(size * 0.04), spans([None] * 8))
        + outline
        % (common, INK, INK, f(size * 0.065), ' transform="translate(0 %s)"' % f(size * 0.045), spans([None] * 8))
        + outline % (common, INK, INK, f(size * 0.065), "", spans([None] * 8))
        + "<text %s>%s</text>" % (common, spans(TITLE_COLOURS))
    )


@pic("h_text.png")
def title(d):
    # A wooden spoon behind the word, then the letters, then the chef's hat on the C.
    d.add(rope("M150,148 Q380,138 610,146", P["wood"], 10, 3))
    d.add(ell(646, 146, 38, 11, d.shade(P["wood"]), sw=3))
    d.add(ell(648, 144, 26, 6, dark(P["wood"], 0.2), sw=1.5))
    d.add(title_word(360, 124, 124))
    chef_hat(d, 86, 52, 66, 54, -18)


def card(d, frame, inner):
    w, h = d.w, d.h
    d.add(rect(3, 7, w - 6, h - 10, 30, dark(frame, 0.4)))
    d.add(rect(3, 3, w - 6, h - 10, 30, d.shade(frame)))
    d.add(rect(16, 16, w - 32, h - 36, 20, d.vgrad("#ffffff", inner), sw=2.5))
    d.add(shine(40, 11, 22, 3.5, 0, 0.6))


def steam(d, cx, y):
    """Three soft curls of steam: the food is hot and ready."""
    for dx in (-34, 0, 34):
        rise = 30 if dx else 40
        d.add(
            line(
                "M%s,%s q-10,-%s 0,-%s q10,-%s 0,-%s"
                % (f(cx + dx), f(y + 20), f(rise / 4), f(rise / 2), f(rise / 4), f(rise / 2)),
                "#bcd3e6",
                6,
            )
        )


def ingredient_row(d, y, items):
    n = len(items)
    for i, fn in enumerate(items):
        fn(d, d.w / 2 + (i - (n - 1) / 2) * 56, y)


def tomato_icon(d, x, y):
    d.add(circ(x, y, 19, d.ball(P["tomato"])))
    d.add(path(poly(star_points(x, y - 16, 10, 4, 5, -90)), P["leaf"], sw=2))


def pasta_icon(d, x, y):
    for k in range(5):
        d.add(rope("M%s,%s L%s,%s" % (f(x - 22), f(y + 8 - k * 4), f(x + 22), f(y - 4 - k * 4)), "#f7dc84", 2.6, 1))
    d.add(rect(x - 5, y - 18, 10, 24, 3, P["red"], sw=2, extra=' transform="rotate(-15 %s %s)"' % (f(x), f(y))))


def drumstick_icon(d, x, y):
    d.add(rope("M%s,%s L%s,%s" % (f(x + 4), f(y + 2), f(x + 18), f(y + 16)), "#fff4e0", 7, 2.2))
    d.add(circ(x + 20, y + 19, 5, "#fff4e0", sw=2.2))
    d.add(path(smooth_blob_egg(x - 5, y - 5, 17, 13), d.rgrad("#f7b659", "#d9782a")))
    d.add(shine(x - 10, y - 11, 6, 3, -30, 0.8))


def smooth_blob_egg(cx, cy, rx, ry):
    return closed_curve(
        [
            (cx + rx * math.cos(a) * (1.15 if 0.5 < a < 2.5 else 1), cy + ry * math.sin(a))
            for a in [i * math.pi / 4 for i in range(8)]
        ]
    )


def pineapple_icon(d, x, y):
    for a in (-30, 0, 30):
        d.add(leaf(x + a * 0.15, y - 20, 16, -90 + a, P["leaf"], 1.8))
    d.add(ell(x, y + 2, 14, 18, d.shade("#f7b52a")))
    for k in (-7, 0, 7):
        d.add(line("M%s,%s L%s,%s" % (f(x - 11), f(y + k - 6), f(x + 11), f(y + k + 6)), "#c97d1a", 1.5))


def carrot_icon(d, x, y):
    d.add(
        path(
            "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % tuple(f(v) for v in (x - 8, y - 12, x - 2, y + 10, x + 10, y + 20, x + 12, y - 4, x - 8, y - 12)),
            d.shade(P["carrot"]),
        )
    )
    d.add(leaf(x - 10, y - 18, 14, -120, P["leaf"], 1.8))
    d.add(leaf(x - 2, y - 20, 14, -70, P["green"], 1.8))


def peapod_icon(d, x, y):
    d.add(
        path(
            "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % tuple(f(v) for v in (x - 24, y + 4, x, y - 22, x + 24, y + 2, x, y + 14, x - 24, y + 4)),
            d.shade(P["lime"]),
        )
    )
    for k in (-11, 0, 11):
        d.add(circ(x + k, y - 1, 6, d.ball(P["pea"]), sw=2))


def rice_icon(d, x, y):
    d.add(
        path("M%s,%s Q%s,%s %s,%s Z" % (f(x - 22), f(y - 2), f(x), f(y + 30), f(x + 22), f(y - 2)), d.shade(P["sky"]))
    )
    d.add(path("M%s,%s Q%s,%s %s,%s Z" % (f(x - 19), f(y - 2), f(x), f(y - 22), f(x + 19), f(y - 2)), "#ffffff"))
    for dx, dy in ((-7, -8), (2, -12), (9, -6), (-1, -5)):
        d.add(ell(x + dx, y + dy, 3, 1.6, "#ffffff", sw=1, stroke="#cdbd9b"))


@pic("s_button_1.png")
def card_spaghetti(d):
    card(d, P["red"], "#ffe9d6")
    # The plate and dish as Play2 lays them out, a little smaller.
    steam(d, 120, 78)
    place(d, "r3S3_plate.png", 120, 168, 0.88)
    place(d, "r1S3_dish.png", 120, 168 - 20 * 0.88, 0.88)
    for dx, dy in ((44, 44), (0, 30), (-36, 44)):
        place(d, "r1S2_garnish.png", 120 + dx * 0.88, 168 - dy * 0.88, 1.0)
    ingredient_row(
        d,
        262,
        [
            tomato_icon,
            pasta_icon,
            lambda d, x, y: d.add(leaf(x - 6, y, 22, -30, "#4cb944", 2.5) + leaf(x + 8, y - 2, 22, 40, "#3fa63a", 2.5)),
        ],
    )


@pic("s_button_2.png")
def card_chicken(d):
    card(d, P["orange"], "#fff1c9")
    steam(d, 120, 90)
    place(d, "r3S3_plate.png", 120, 172, 0.88)
    place(d, "r2S3_dish.png", 120, 164, 0.9)
    ingredient_row(d, 262, [drumstick_icon, pineapple_icon])


@pic("s_button_3.png")
def card_rice(d):
    card(d, P["green"], "#e7f7d2")
    # A deep bowl of vegetable rice.
    cx = 120
    steam(d, 120, 70)
    d.add(path("M24,150 C26,210 70,226 120,226 C170,226 214,210 216,150 Z", d.shade(P["blue"])))
    for i in range(5):
        d.add(circ(64 + i * 28, 192 - (abs(i - 2) * -3 + 6), 6, light(P["blue"], 0.75), sw=0))
    d.add(ell(cx, 150, 96, 16, light(P["blue"], 0.3)))
    place(d, "r3S3_dish.png", cx, 126, 1.0)
    d.add(path("M24,150 A96,16 0 0 0 216,150", "none", sw=0))
    d.add(line("M24,150 A96,16 0 0 0 216,150", INK, 9))
    d.add(line("M24,150 A96,16 0 0 0 216,150", light(P["blue"], 0.35), 4))
    ingredient_row(d, 262, [carrot_icon, peapod_icon, rice_icon])


@pic("success.png")
def well_done(d):
    w, h = d.w, d.h
    rnd = random.Random(9)
    colours = [P["red"], P["yellow"], P["blue"], P["green"], P["purple"], P["orange"]]
    for _ in range(46):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(8, h - 8)
        if 130 < x < 510 and 50 < y < 160:
            continue
        c = rnd.choice(colours)
        if rnd.random() < 0.5:
            d.add(
                rect(
                    x - 6,
                    y - 3,
                    12,
                    6,
                    2,
                    c,
                    sw=1.8,
                    extra=' transform="rotate(%d %s %s)"' % (rnd.randint(0, 180), f(x), f(y)),
                )
            )
        else:
            d.add(circ(x, y, 4.5, c, sw=1.8))
    # Ribbon tails, then the band.
    for s in (-1, 1):
        ox = w / 2 + s * 200
        tail = [(ox, 80), (ox + s * 110, 80), (ox + s * 86, 112), (ox + s * 110, 146), (ox, 146)]
        d.add(path(poly(tail), d.shade(dark(P["red"], 0.2))))
        d.add(path(poly([(ox, 146), (ox + s * 20, 160), (ox + s * 20, 130)]), dark(P["red"], 0.45)))
    d.add(
        path(
            "M%s,60 Q%s,40 %s,60 L%s,150 Q%s,130 %s,150 Z"
            % tuple(f(v) for v in (w / 2 - 220, w / 2, w / 2 + 220, w / 2 + 220, w / 2, w / 2 - 220)),
            d.shade(P["red"]),
        )
    )
    d.add(line("M%s,70 Q%s,51 %s,70" % (f(w / 2 - 210), f(w / 2), f(w / 2 + 210)), light(P["red"], 0.5), 3))
    d.add(line("M%s,140 Q%s,121 %s,140" % (f(w / 2 - 210), f(w / 2), f(w / 2 + 210)), dark(P["red"], 0.2), 3))
    for dx, s, rot in ((-130, 30, -100), (0, 48, -90), (130, 30, -80)):
        y = 100 - (14 if dx == 0 else 0) + abs(dx) * 0.03
        d.add(star(w / 2 + dx, y, s, d.shade(P["yellow"]), 3.5, rot))
        d.add(shine(w / 2 + dx - s * 0.25, y - s * 0.3, s * 0.16, s * 0.08, -30, 0.8))
    for x, y, s in ((60, 40, 14), (590, 44, 16), (40, 160, 10), (610, 170, 12), (320, 186, 10)):
        d.add(path(poly(star_points(x, y, s, s * 0.3, 4, -90)), "#ffffff", sw=2.5))


# ---------------------------------------------------------------- quit dialog and its icons


def icon_tile(d, colour, art, game):
    """A quit-dialog icon; its title names the game it advertises, as the store id ends."""
    d.title = game
    w = d.w
    d.add(rect(3, 5, w - 6, w - 6, 30, dark(colour, 0.35)))
    d.add(rect(3, 3, w - 6, w - 8, 30, d.shade(colour)))
    d.add(rect(12, 10, w - 24, 14, 7, light(colour, 0.4), sw=0, extra=' opacity="0.6"'))
    for i in range(6):
        d.add(circ(18 + i * 19, w - 16, 3, light(colour, 0.5), sw=0))
    art(d)


@pic("sh_moreGames1.png")
def icon_cupcake(d):
    def art(d):
        d.add(path("M36,70 L94,70 L86,110 L44,110 Z", d.shade("#7ec8f2")))
        for x in (50, 60, 70, 80):
            d.add(line("M%d,74 L%d,106" % (x, x - 1 if x < 65 else x + 1), dark("#7ec8f2", 0.2), 2))
        d.add(
            path(
                closed_curve([(30, 72), (34, 56), (48, 48), (58, 36), (72, 36), (84, 46), (98, 56), (100, 72)]),
                d.shade("#ff8fb8"),
            )
        )
        d.add(circ(66, 30, 9, d.ball(P["red"])))
        d.add(line("M66,22 Q70,12 78,10", INK, 2.5))
        for x, y, c in ((50, 60, P["yellow"]), (64, 52, "#ffffff"), (80, 62, P["blue"]), (72, 66, P["green"])):
            d.add(rect(x - 4, y - 1.5, 8, 3, 1.5, c, sw=0))

    icon_tile(d, P["purple"], art, "bakery")


@pic("sh_moreGames2.png")
def icon_pizza(d):
    def art(d):
        d.add(path("M26,36 Q65,20 104,36 L65,112 Z", d.shade("#ffcf5a")))
        d.add(path("M26,36 Q65,20 104,36 L100,44 Q65,30 30,44 Z", d.shade("#d99a45")))
        for x, y in ((52, 54), (76, 56), (64, 78), (60, 96)):
            d.add(circ(x, y, 7, d.ball(P["tomato"]), sw=2))
        d.add(leaf(80, 76, 14, 30, P["leaf"], 2))

    icon_tile(d, P["blue"], art, "pizzaparty")


@pic("sh_moreGames3.png")
def icon_icecream(d):
    def art(d):
        d.add(path("M44,62 L86,62 L65,114 Z", d.shade("#e3a65a")))
        d.add(line("M52,70 L74,98 M64,64 L80,80 M78,66 L58,96", dark("#e3a65a", 0.3), 2))
        d.add(circ(53, 52, 17, d.ball("#ff9ec4")))
        d.add(circ(77, 52, 17, d.ball("#fff1c8")))
        d.add(circ(65, 34, 17, d.ball("#b88455")))
        d.add(circ(65, 16, 6, d.ball(P["red"])))

    icon_tile(d, P["green"], art, "icecream")


@pic("sh_moreGames4.png")
def icon_juice(d):
    def art(d):
        d.add(rope("M72,40 L84,12 L96,12", "#ff6fa0", 4, 2.2))
        d.add(path("M38,36 L92,36 L86,112 L44,112 Z", "#fff9ec"))
        d.add(path("M40,52 L90,52 L86,110 L44,110 Z", d.shade(P["orange"]), sw=0))
        d.add(path("M38,36 L92,36 L86,112 L44,112 Z", "none"))
        d.add(circ(92, 40, 15, d.ball("#ffb23a")))
        d.add(circ(92, 40, 9, "none", sw=2, stroke="#fff3c4"))
        d.add(rect(48, 58, 5, 44, 2.5, "#ffffff", sw=0, extra=' opacity="0.6"'))

    icon_tile(d, P["yellow"], art, "lunchbox")


def open_hand(d, cx, cy, s, rot=0):
    """A friendly waving hand: palm, four fingers and a thumb."""
    parts = [rect(cx - 22 * s, cy - 8 * s, 44 * s, 44 * s, 18 * s, SKIN, sw=3)]
    for k, (dx, ln) in enumerate(((-16, 30), (-5, 36), (6, 35), (17, 28))):
        parts.append(rect(cx + dx * s - 5.5 * s, cy - (ln + 2) * s, 11 * s, (ln + 14) * s, 5.5 * s, SKIN, sw=3))
    parts.append(
        rect(
            cx + 14 * s,
            cy + 2 * s,
            24 * s,
            11 * s,
            5.5 * s,
            SKIN,
            sw=3,
            extra=' transform="rotate(-35 %s %s)"' % (f(cx + 16 * s), f(cy + 8 * s)),
        )
    )
    parts.append(rect(cx - 20 * s, cy - 4 * s, 40 * s, 30 * s, 14 * s, SKIN, sw=0))
    parts.append(ell(cx - 10 * s, cy + 34 * s, 0.1, 0.1, SKIN, sw=0))
    parts.append(rect(cx - 20 * s, cy + 30 * s, 40 * s, 16 * s, 6 * s, d.shade(P["blue"]), sw=3))
    d.add(group(parts, "rotate(%s %s %s)" % (f(rot), f(cx), f(cy + 40 * s))))


@pic("e_overlay.png")
def quit_panel(d):
    w, h = d.w, d.h
    d.add(rect(4, 10, w - 8, h - 14, 44, dark("#ffd9a0", 0.35), sw=4))
    d.add(rect(4, 4, w - 8, h - 14, 44, d.vgrad("#fffaf0", "#ffe9c4"), sw=4))
    d.add(rect(20, 20, w - 40, h - 46, 32, "none", sw=3, stroke="#f5c98a", extra=' stroke-dasharray="2 12"'))
    # Between the yes and no buttons: a waving hand, "see you soon?".
    for k in (1, 2):
        d.add(
            line(
                "M%s,%s A%s,%s 0 0 1 %s,%s"
                % tuple(
                    f(v)
                    for v in (345 - 36 - k * 10, 70 - k * 6, 40 + k * 12, 40 + k * 12, 345 - 44 - k * 12, 128 + k * 4)
                ),
                "#f0a85a",
                4,
            )
        )
        d.add(
            line(
                "M%s,%s A%s,%s 0 0 0 %s,%s"
                % tuple(
                    f(v)
                    for v in (345 + 36 + k * 10, 70 - k * 6, 40 + k * 12, 40 + k * 12, 345 + 44 + k * 12, 128 + k * 4)
                ),
                "#f0a85a",
                4,
            )
        )
    open_hand(d, 345, 92, 1.0, 15)
    # The "more games" ribbon over the four icons.
    rx0, rx1, ry = 110, 580, 170
    for s, x in ((-1, rx0), (1, rx1)):
        d.add(
            path(
                poly([(x, ry - 14), (x + s * 40, ry - 14), (x + s * 28, ry + 2), (x + s * 40, ry + 18), (x, ry + 18)]),
                dark(P["orange"], 0.2),
            )
        )
    d.add(rect(rx0, ry - 20, rx1 - rx0, 34, 10, d.shade(P["orange"])))
    for i in range(7):
        x = rx0 + 40 + i * (rx1 - rx0 - 80) / 6
        if i == 3:
            d.add(grid4(x, ry - 3, 11))
        else:
            d.add(star(x, ry - 3, 9, "#ffffff" if i % 2 else P["yellow"], 2))


# ---------------------------------------------------------------- backdrops

W, H = 1096, 640


def sky_window(d, x, y, w, h):
    d.add(rect(x - 12, y - 12, w + 24, h + 24, 18, d.shade("#ffffff"), sw=4))
    d.add(rect(x, y, w, h, 8, d.vgrad("#8fd8ff", "#d9f4ff"), sw=3))
    cid = d.clip(("win", x, y), '<rect x="%s" y="%s" width="%s" height="%s" rx="8"/>' % (x, y, w, h))
    inside = [
        circ(x + w * 0.75, y + h * 0.3, h * 0.16, d.ball("#ffd54a"), sw=0),
        path(
            closed_curve(
                [
                    (x + w * 0.1, y + h * 0.5),
                    (x + w * 0.2, y + h * 0.38),
                    (x + w * 0.32, y + h * 0.42),
                    (x + w * 0.42, y + h * 0.5),
                    (x + w * 0.3, y + h * 0.56),
                    (x + w * 0.16, y + h * 0.56),
                ]
            ),
            "#ffffff",
            sw=0,
        ),
        path(
            "M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z"
            % tuple(
                f(v) for v in (x, y + h * 0.8, x + w * 0.4, y + h * 0.62, x + w, y + h * 0.78, x + w, y + h, x, y + h)
            ),
            "#9fdc7a",
            sw=0,
        ),
    ]
    d.add(group(inside, extra=' clip-path="%s"' % cid))
    d.add(
        line(
            "M%s,%s L%s,%s M%s,%s L%s,%s"
            % tuple(f(v) for v in (x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2)),
            "#ffffff",
            8,
        )
    )
    d.add(rect(x, y, w, h, 8, "none", sw=3))
    d.add(rect(x - 20, y + h + 6, w + 40, 16, 6, d.shade(P["wood"]), sw=3))


def tiles(d, top, bottom, colour, size=64):
    d.add(rect(0, top, W, bottom - top, 0, colour, sw=0))
    grout = dark(colour, 0.08)
    lines = []
    y = top + size
    while y < bottom:
        lines.append("M0,%s L%s,%s" % (f(y), W, f(y)))
        y += size
    x = size / 2
    while x < W:
        lines.append("M%s,%s L%s,%s" % (f(x), f(top), f(x), f(bottom)))
        x += size
    d.add(line(" ".join(lines), grout, 3))
    rnd = random.Random(3)
    for _ in range(26):
        tx, ty = rnd.randrange(0, W // size), rnd.randrange(0, int((bottom - top) // size) + 1)
        cx, cy = size / 2 + tx * size, top + ty * size + size / 2
        if cy < bottom - 10:
            d.add(shine(cx - size * 0.18, cy - size * 0.2, size * 0.16, size * 0.05, -30, 0.35))


def worktop(d, top):
    d.add(rect(0, top, W, H - top, 0, d.vgrad("#e7ab6c", "#c98645"), sw=0))
    rnd = random.Random(5)
    y = top + 14
    step = 26
    while y < H:
        d.add(line("M0,%s L%s,%s" % (f(y), W, f(y)), "#b9773c", 2.5))
        for _ in range(5):
            x = rnd.uniform(0, W)
            d.add(line("M%s,%s q%s,-3 %s,0" % (f(x), f(y + step * 0.5), f(30), f(60)), "#d69456", 2))
        y += step
        step *= 1.14
    d.add(rect(0, top - 10, W, 16, 0, d.vgrad("#f3c88f", "#d89a5a"), sw=0))
    d.add(line("M0,%s L%s,%s" % (f(top - 10), W, f(top - 10)), INK, 3))
    d.add(line("M0,%s L%s,%s" % (f(top + 6), W, f(top + 6)), dark("#c98645", 0.25), 3))


def clock(d, cx, cy, r):
    d.add(circ(cx, cy, r + 6, d.shade(P["orange"]), sw=3.5))
    d.add(circ(cx, cy, r, "#fffaf0", sw=3))
    for k in range(12):
        a = math.radians(k * 30)
        d.add(circ(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), 2.5 if k % 3 else 4, INK, sw=0))
    d.add(
        line(
            "M%s,%s L%s,%s M%s,%s L%s,%s"
            % tuple(f(v) for v in (cx, cy, cx, cy - r * 0.6, cx, cy, cx + r * 0.45, cy + r * 0.1)),
            INK,
            5,
        )
    )
    d.add(circ(cx, cy, 4, P["red"], sw=2))


def shelf(d, x0, x1, y, jars):
    d.add(rect(x0, y, x1 - x0, 14, 5, d.shade(P["wood"]), sw=3))
    for x0_, x1_ in ((x0 + 20, x0 + 30), (x1 - 30, x1 - 20)):
        d.add(
            path(
                "M%s,%s L%s,%s L%s,%s Z" % (f(x0_), f(y + 14), f(x1_), f(y + 14), f(x0_), f(y + 34)),
                dark(P["wood"], 0.2),
                sw=2.5,
            )
        )
    x = x0 + 24
    for colour, wj, hj in jars:
        d.add(rect(x, y - hj, wj, hj, 8, d.vgrad(light(colour, 0.35), colour), sw=3))
        d.add(rect(x - 3, y - hj - 10, wj + 6, 12, 5, d.shade(dark(colour, 0.2)), sw=3))
        d.add(rect(x + 6, y - hj + 8, 5, hj - 18, 2.5, "#ffffff", sw=0, extra=' opacity="0.5"'))
        x += wj + 18


@pic("a_bg.png")
def stage_backdrop(d):
    top = 390
    tiles(d, 0, top, "#fff0c8")
    # A soft band of coloured tiles just above the worktop.
    for i in range(W // 32 + 1):
        d.add(
            rect(
                i * 32,
                top - 46,
                32,
                32,
                0,
                [light(P["orange"], 0.45), light(P["yellow"], 0.35)][i % 2],
                sw=1.5,
                stroke=dark("#fff0c8", 0.15),
            )
        )
    sky_window(d, 440, 170, 216, 140)
    clock(d, 150, 220, 46)
    shelf(d, 820, 1060, 230, [(P["red"], 40, 46), (P["green"], 46, 58), (P["blue"], 40, 40), (P["purple"], 36, 50)])
    worktop(d, top)


@pic("h_bg.png")
def home_backdrop(d):
    d.add(rect(0, 0, W, H, 0, d.vgrad("#ffe7a8", "#ffd27f"), sw=0))
    # Soft sunbeams from the upper right.
    for k in range(9):
        a0, a1 = math.radians(100 + k * 20), math.radians(110 + k * 20)
        d.add(
            path(
                "M%s,%s L%s,%s L%s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        1000,
                        -60,
                        1000 + 1600 * math.cos(a0),
                        -60 + 1600 * math.sin(a0),
                        1000 + 1600 * math.cos(a1),
                        -60 + 1600 * math.sin(a1),
                    )
                ),
                "#ffffff",
                sw=0,
                extra=' opacity="0.16"',
            )
        )
    for x in range(40, W, 120):
        for y in range(260, 560, 100):
            d.add(circ(x + (y // 100 % 2) * 60, y, 6, "#ffffff", sw=0, extra=' opacity="0.35"'))
    shelf(d, 570, 720, 430, [(P["green"], 36, 50), (P["red"], 44, 40)])
    shelf(d, 985, 1096, 300, [(P["blue"], 34, 44)])
    chef(d, 860, 262, 0.95)
    d.add(rect(0, 590, W, 50, 0, d.vgrad("#e7ab6c", "#c98645"), sw=0))
    d.add(line("M0,590 L%d,590" % W, INK, 4))
    d.add(line("M0,612 L%d,612" % W, "#b9773c", 2.5))


@pic("s_bg.png")
def selection_backdrop(d):
    d.add(rect(0, 0, W, H, 0, "#ffe2cf", sw=0))
    for x in range(0, W, 48):
        d.add(rect(x, 0, 24, H, 0, "#ffd8c2", sw=0))
    # Bunting across the top.
    d.add(line("M-10,14 Q%s,70 %s,14" % (f(W / 2), f(W + 10)), INK, 3))
    colours = [P["red"], P["yellow"], P["green"], P["blue"], P["orange"], P["purple"]]
    for i in range(15):
        x = 30 + i * 74
        t = x / W
        y = 14 + 4 * 56 * t * (1 - t) * 0.5 * 2 - 4
        if 400 < x < 700:
            continue
        d.add(path(poly([(x - 22, y), (x + 22, y + 2), (x, y + 40)]), d.shade(colours[i % 6]), sw=3))
    # The "pick a dish" crest: fork, chef's hat, spoon and sparkles.
    cx = W / 2
    d.add(rope("M%s,150 L%s,40" % (f(cx - 120), f(cx - 150)), P["steel"], 10, 3))
    for k in (-1, 0, 1):
        d.add(rope("M%s,40 L%s,12" % (f(cx - 150 + k * 9), f(cx - 153 + k * 9)), P["steel"], 4, 2.5))
    d.add(rope("M%s,150 L%s,56" % (f(cx + 120), f(cx + 150)), P["steel"], 10, 3))
    d.add(ell(cx + 154, 40, 17, 26, d.vgrad("#f4f7fa", "#a9b6c2"), extra=' transform="rotate(17 %s 40)"' % f(cx + 154)))
    chef_hat(d, cx, 150, 150, 130)
    for x, y, s in ((cx - 210, 60, 16), (cx + 214, 96, 14), (cx - 80, 30, 10), (cx + 86, 24, 12)):
        d.add(path(poly(star_points(x, y, s, s * 0.3, 4, -90)), P["yellow"], sw=2.5))
    # A gingham table cloth along the bottom.
    top = 586
    d.add(rect(0, top, W, H - top, 0, "#ffffff", sw=0))
    for x in range(0, W, 36):
        d.add(rect(x, top, 18, H - top, 0, "#f7a3a0", sw=0, extra=' opacity="0.7"'))
    for y in range(top, H, 36):
        d.add(rect(0, y, W, 18, 0, "#f7a3a0", sw=0, extra=' opacity="0.7"'))
    d.add(line("M0,%d L%d,%d" % (top, W, top), INK, 4))


@pic("e_overlay_black.png")
def black(d):
    d.add(rect(0, 0, d.w, d.h, 0, "#000000", sw=0))


def sunburst(d, cx, cy, c1, c2):
    d.add(rect(0, 0, W, H, 0, c1, sw=0))
    for k in range(18):
        a0, a1 = math.radians(k * 20), math.radians(k * 20 + 10)
        d.add(
            path(
                "M%s,%s L%s,%s L%s,%s Z"
                % tuple(
                    f(v)
                    for v in (
                        cx,
                        cy,
                        cx + 1400 * math.cos(a0),
                        cy + 1400 * math.sin(a0),
                        cx + 1400 * math.cos(a1),
                        cy + 1400 * math.sin(a1),
                    )
                ),
                c2,
                sw=0,
            )
        )


@pic("splash.jpg")
def splash(d):
    sunburst(d, 548, 760, "#ffd457", "#ffc53a")
    d.add(title_word(548, 178, 150))
    for x, y, s in ((90, 90, 22), (1010, 70, 20), (140, 250, 14), (960, 250, 16), (548, 30, 12)):
        d.add(path(poly(star_points(x, y, s, s * 0.3, 4, -90)), "#ffffff", sw=3))
    chef(d, 300, 232, 0.8, child=True, wave=False)
    # The table in front, with a checked cloth.
    top = 548
    d.add(rect(0, top, W, H - top, 0, "#ffffff", sw=0))
    for x in range(0, W, 40):
        d.add(rect(x, top, 20, H - top, 0, "#f7a3a0", sw=0, extra=' opacity="0.7"'))
    for y in range(top, H, 40):
        d.add(rect(0, y, W, 20, 0, "#f7a3a0", sw=0, extra=' opacity="0.7"'))
    d.add(line("M0,%d L%d,%d" % (top, W, top), INK, 4))
    # The steaming pot, held by its handles.
    px, py, pw = 300, 468, 104
    for s in (-1, 1):
        d.add(
            rope(
                "M%s,%s q%s,0 %s,%s" % tuple(f(v) for v in (px + s * pw, py + 14, s * 26, s * 30, 18)), "#3f3f46", 8, 3
            )
        )
    for s in (-1, 1):
        d.add(
            rope(
                "M%s,%s Q%s,%s %s,%s"
                % tuple(f(v) for v in (px + s * 52, py - 60, px + s * 112, py - 40, px + s * (pw + 20), py + 24)),
                "#ffffff",
                30,
                3.5,
            )
        )
    d.add(
        path(
            "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z"
            % tuple(
                f(v)
                for v in (
                    px - pw,
                    py,
                    px - pw + 6,
                    py + 100,
                    px - pw + 8,
                    py + 118,
                    px - pw + 30,
                    py + 118,
                    px + pw - 30,
                    py + 118,
                    px + pw - 8,
                    py + 118,
                    px + pw - 6,
                    py + 100,
                    px + pw,
                    py,
                )
            ),
            d.hgrad(dark(POT, 0.05), dark(POT, 0.2), light(POT, 0.15)),
        )
    )
    for k in range(5):
        d.add(circ(px - 68 + k * 34, py + 62 + (k % 2) * 16, 8, light(POT, 0.75), sw=0))
    d.add(ell(px, py, pw + 4, 20, light(POT, 0.3)))
    d.add(ell(px, py + 2, pw - 10, 12, d.vgrad("#fff2c0", "#f7c94a"), sw=2.5))
    for s in (-1, 1):
        d.add(circ(px + s * (pw + 22), py + 30, 20, d.rgrad(light(SKIN, 0.3), SKIN)))
    for dx, rise in ((-80, 36), (0, 18), (80, 36)):
        d.add(
            line(
                "M%s,%s q-14,-%s 0,-%s q14,-%s 0,-%s"
                % (f(px + dx), f(py - 16), f(rise / 2), f(rise), f(rise / 2), f(rise)),
                "#ffffff",
                9,
                ' opacity="0.9"',
            )
        )
    # Three finished dishes waiting on the table.
    for x, y, dish, lift in (
        (640, 530, "r1S3_dish.png", 20),
        (830, 560, "r2S3_dish.png", 0),
        (1000, 520, "r3S3_dish.png", 4),
    ):
        place(d, "r3S3_plate.png", x, y, 0.8)
        place(d, dish, x, y - lift * 0.8, 0.8)
