"""The eleven crops on a plot in their three looks: sprouts, growing, ripe."""
import math

from cropparts import (LEAF, LEAF_LIGHT, arch_leaf, berry, blade, flower, foliage, leaf_at, mound,
                       sprout, stem)
from svg import OUTLINE, Svg, darken, lighten

W, H = 145, 130
PIVOT = (72.5, 102)      # ground centre of the cell, same point as the plot's pivot
TOP = (72.5, 94)         # centre of the plot's raised top face, where plants stand
HALF_W, HALF_H = 66, 33  # half extents of that face


def grid(n, step):
    """n x n planting spots on the plot face, as pixel offsets, back to front."""
    k = (n - 1) / 2
    spots = [((u - k) * step, (v - k) * step) for u in range(n) for v in range(n)]
    return sorted(((u - v) * HALF_W, (u + v) * HALF_H) for u, v in spots)


def wheat(s, ripe):
    h = 50 if ripe else 34
    stalk, ear, shade = (("#d9a441", "#ffcf3f", "#e0a21a") if ripe else ("#7fbf4a", "#a6d86e", "#6faa44"))
    blade(s, 0, 0, -12, -16, -4, 4, LEAF_LIGHT if not ripe else "#c9c25a")
    blade(s, 0, 0, 12, -14, 4, 4, LEAF if not ripe else "#b8b050")
    for lean in (-11, -4, 3, 10):
        tip = (lean, -h + abs(lean) * 0.5)
        stem(s, [(lean * 0.15, 0), tip], stalk, 2)
        ang = math.degrees(math.atan2(tip[1], tip[0] - lean * 0.15)) + 90
        with s.group(f"translate({tip[0]:.1f} {tip[1]:.1f}) rotate({ang:.1f})"):
            if ripe:
                for ax in (-3, 0, 3):
                    s.line(ax * 0.6, -8, ax * 1.6, -17, stroke=shade, stroke_width=1.2)
            s.ellipse(0, 2, 4.5, 10, fill=ear, stroke=OUTLINE, stroke_width=2)
            for gy in (-3, 2, 7):
                s.path(f"M-4,{gy} L0,{gy + 2.5} L4,{gy}", fill="none", stroke=shade, stroke_width=1.3)


def carrot(s, ripe):
    size = 1.1 if ripe else 0.9
    fronds = ((-130, LEAF), (-108, "#5cc15c"), (-90, LEAF_LIGHT), (-72, "#5cc15c"), (-50, LEAF),
              (-98, LEAF_LIGHT), (-82, LEAF))
    for ang, col in fronds:
        leaf_at(s, 0, -5, 25 * size, 6.5 * size, ang, col)
    if ripe:
        s.path("M-11,3 Q-12,-11 0,-11 Q12,-11 11,3 Q6,8 0,8 Q-6,8 -11,3 Z",
               fill=s.linear([(0, "#ffa64a"), (1, "#e0622a")], 0, 0, 1, 1), stroke=OUTLINE,
               stroke_width=2.2)
        for x0, y0, x1, y1 in ((-7, -3, -2, -2), (2, 1, 7, 0), (-4, 4, 0, 4)):
            s.line(x0, y0, x1, y1, stroke="#c05520", stroke_width=1.5, stroke_linecap="round")
        s.ellipse(-5, -7, 3, 1.6, fill="#ffffff", opacity=0.6)
    else:
        mound(s, 9)


def corn(s, ripe):
    h = 70 if ripe else 48
    mound(s, 10)
    stem(s, [(0, 0), (1, -h * 0.5), (0, -h)], "#7fbf4a", 5)
    for i, (y, side) in enumerate(((0.18, -1), (0.32, 1), (0.5, -1), (0.66, 1))):
        yy = -h * y
        arch_leaf(s, 0, yy, side * 26, yy + 6, 12, 7, LEAF if i % 2 else LEAF_LIGHT)
    if ripe:
        for x, y, rot in ((-6, -38, -18), (6, -50, 16)):
            with s.group(f"translate({x} {y}) rotate({rot})"):
                s.ellipse(0, -2, 6.5, 13, fill=s.linear([(0, "#fff07a"), (1, "#f0b020")], 0, 0, 1, 1),
                          stroke=OUTLINE, stroke_width=2)
                for ky in (-10, -5, 0, 5):
                    s.line(-4.5, ky, 4.5, ky, stroke="#d8961a", stroke_width=1, opacity=0.7)
                s.path("M-7,12 Q-9,0 -4,-8 Q-2,2 0,14 Z", fill=LEAF_LIGHT, stroke=OUTLINE, stroke_width=1.8)
                s.path("M7,12 Q9,0 4,-6 Q2,2 0,14 Z", fill=LEAF, stroke=OUTLINE, stroke_width=1.8)
        for dx in (-5, 0, 5):
            s.line(0, -h, dx, -h - 10, stroke="#e0a21a", stroke_width=2.5, stroke_linecap="round")
    else:
        arch_leaf(s, 0, -h, 6, -h - 12, 2, 5, LEAF_LIGHT)


def tomato(s, ripe):
    stem(s, [(8, 3), (8, -48)], "#c98b4f", 3)
    foliage(s, [(-7, -10, 9), (6, -14, 9), (-5, -26, 10), (6, -33, 9), (0, -42, 8)], "#7fbf4a", "#3f7a2c")
    if ripe:
        for x, y, r in ((-10, -15, 7), (9, -22, 7.5), (-3, -34, 6.5), (11, -8, 6), (2, -9, 6)):
            berry(s, x, y, r, "#e8443a")
            s.polygon([(x - 3, y - r + 1), (x, y - r - 2), (x + 3, y - r + 1), (x, y - r + 2.5)],
                      fill="#5cc15c", stroke=OUTLINE, stroke_width=1)
    else:
        for x, y in ((-9, -16), (7, -28)):
            berry(s, x, y, 4, "#a6d86e", shine=False)
        flower(s, 5, -14, 2.6, "#ffe066", "#e0a21a")
        flower(s, -4, -36, 2.6, "#ffe066", "#e0a21a")


def potato(s, ripe):
    k = 0.8 if ripe else 1
    foliage(s, [(-12 * k, -9 * k - 4, 9 * k), (12 * k, -9 * k - 4, 9 * k), (0, -16 * k - 4, 11 * k),
                (-7 * k, -25 * k - 4, 9 * k), (8 * k, -25 * k - 4, 8 * k)], "#8cc65a", "#4f8a34")
    for x, y in ((-7, -30), (8, -30), (0, -20)):
        flower(s, x * k, y * k - 4, 2.8, "#f0e0ff", "#ffcf3f")
    if ripe:
        for x, y, rx, ry in ((-12, 2, 10, 7.5), (13, 1, 9, 7), (1, 6, 11, 8)):
            s.ellipse(x, y, rx, ry, fill=s.linear([(0, "#e8bc84"), (1, "#a8743e")], 0, 0, 1, 1),
                      stroke=OUTLINE, stroke_width=2.2)
            s.circle(x - rx * 0.3, y - ry * 0.1, 1.2, fill="#7a4a2c")
            s.circle(x + rx * 0.35, y + ry * 0.25, 1.2, fill="#7a4a2c")
            s.ellipse(x - rx * 0.35, y - ry * 0.45, rx * 0.3, ry * 0.18, fill="#ffffff", opacity=0.5)
    else:
        mound(s, 12)


def cabbage(s, ripe):
    spread = 1 if ripe else 0.8
    for ang, col in ((-160, LEAF), (-20, LEAF), (-120, LEAF_LIGHT), (-60, LEAF_LIGHT)):
        leaf_at(s, 0, -4, 20 * spread, 10 * spread, ang, col)
    r = 13 if ripe else 8
    s.circle(0, -r + 2, r, fill=s.radial([(0, "#eaf8c0"), (0.6, "#c5e88a"), (1, "#8cc65a")],
                                          0.4, 0.35, 0.7), stroke=OUTLINE, stroke_width=2.2)
    s.path(f"M{-r * 0.4},{-r * 1.6 + 2} Q{r * 0.2},{-r + 2} {-r * 0.1},{2}", fill="none",
           stroke="#8cc65a", stroke_width=1.5)
    s.path(f"M{r * 0.45},{-r * 1.5 + 2} Q{r * 0.1},{-r + 2} {r * 0.5},{0}", fill="none",
           stroke="#8cc65a", stroke_width=1.5)
    s.path(f"M{-r - 4},{-2} Q{-r},{-r * 1.1} {0},{-r * 0.4} Q{-2},{3} {-r - 4},{-2} Z",
           fill=LEAF_LIGHT, stroke=OUTLINE, stroke_width=2)
    s.path(f"M{r + 4},{-2} Q{r},{-r * 1.1} {0},{-r * 0.4} Q{2},{3} {r + 4},{-2} Z",
           fill="#7cb84e", stroke=OUTLINE, stroke_width=2)
    s.ellipse(-r * 0.35, -r * 1.45 + 2, r * 0.3, r * 0.18, fill="#ffffff", opacity=0.6)


def strawberry_fruit(s, x, y, r):
    s.path(f"M{x - r},{y - r * 0.5} Q{x - r},{y + r * 0.6} {x},{y + r * 1.3} "
           f"Q{x + r},{y + r * 0.6} {x + r},{y - r * 0.5} Q{x},{y - r * 1.1} {x - r},{y - r * 0.5} Z",
           fill=s.linear([(0, "#ff6a5a"), (1, "#c8282e")], 0, 0, 1, 1), stroke=OUTLINE, stroke_width=2)
    for dx, dy in ((-0.4, 0), (0.35, 0.05), (0, 0.5), (-0.1, -0.3), (0.45, -0.35)):
        s.ellipse(x + dx * r, y + dy * r, 0.9, 1.3, fill="#ffe066")
    s.polygon([(x - r * 0.8, y - r * 0.7), (x, y - r * 0.35), (x + r * 0.8, y - r * 0.7),
               (x, y - r * 1.2)], fill="#5cc15c", stroke=OUTLINE, stroke_width=1.4, stroke_linejoin="round")


def strawberry(s, ripe):
    for x, y, rot in ((-9, -12, -25), (9, -14, 25), (0, -22, 0)):
        stem(s, [(0, 0), (x * 0.7, y + 3)], "#5f9a3c", 2)
        for a in (-50, 0, 50):
            leaf_at(s, x, y, 10, 6.5, -90 + rot + a, "#5cc15c", outline=1.8)
    if ripe:
        for x, y, r in ((-14, -2, 6.5), (13, -1, 6.5), (1, -7, 7)):
            strawberry_fruit(s, x, y, r)
        flower(s, -4, -17, 3, "#ffffff", "#ffcf3f")
    else:
        flower(s, -12, -6, 3, "#ffffff", "#ffcf3f")
        flower(s, 10, -8, 3, "#ffffff", "#ffcf3f")
        berry(s, 2, -4, 3.5, "#c5e88a", shine=False)


def pumpkin_fruit(s, x, y, rx, ry, color):
    for dx, k, c in ((-rx * 0.45, 0.62, darken(color, 0.12)), (rx * 0.45, 0.62, darken(color, 0.2)),
                     (0, 0.6, lighten(color, 0.08))):
        s.ellipse(x + dx, y, rx * k, ry, fill=c, stroke=OUTLINE, stroke_width=2.2)
    s.path(f"M{x - 1.5},{y - ry + 2} L{x - 2.5},{y - ry - 6} Q{x + 2},{y - ry - 9} {x + 4},{y - ry - 5} "
           f"L{x + 2},{y - ry + 2} Z", fill="#7a5a2c", stroke=OUTLINE, stroke_width=1.8)
    s.ellipse(x - rx * 0.15, y - ry * 0.55, rx * 0.15, ry * 0.2, fill="#ffffff", opacity=0.55)


def pumpkin(s, ripe):
    stem(s, [(-22, 6), (-12, -2), (4, 2), (20, -4)], "#5f9a3c", 2.5)
    for x, y, r in ((-16, -12, 11), (14, -14, 10), (-2, -18, 9)):
        s.circle(x, y, r, fill=s.radial([(0, "#8cc65a"), (1, "#4f8a34")], 0.35, 0.3, 0.8),
                 stroke=OUTLINE, stroke_width=2.2)
        s.line(x, y + r * 0.6, x - r * 0.3, y - r * 0.5, stroke="#3f7a2c", stroke_width=1.3)
    if ripe:
        pumpkin_fruit(s, 2, -6, 22, 14, "#ff9a2e")
    else:
        pumpkin_fruit(s, 4, -2, 9, 6, "#a6d86e")
        flower(s, -14, -2, 3.2, "#ffcf3f", "#e0a21a")


def sugarcane(s, ripe):
    h = 74 if ripe else 50
    cane = "#c8d45a" if ripe else "#8cc65a"
    mound(s, 11)
    for i, lean in enumerate((-7, 1, 8)):
        top = (lean * 1.6, -h + abs(lean) * 2)
        stem(s, [(lean * 0.5, 0), top], cane, 5)
        for k in range(1, 6):
            t = k / 6
            x = lean * 0.5 + (top[0] - lean * 0.5) * t
            y = top[1] * t
            s.line(x - 3, y + 1, x + 3, y - 1, stroke="#7a8a2a", stroke_width=1.8, stroke_linecap="round")
        side = -1 if i % 2 == 0 else 1
        arch_leaf(s, *top, top[0] + side * 22, top[1] + 12, 10, 5, LEAF if i != 1 else LEAF_LIGHT)
        arch_leaf(s, *top, top[0] - side * 16, top[1] - 4, 6, 4.5, LEAF_LIGHT)


def rice(s, ripe):
    col = "#a8c850" if ripe else "#7fbf4a"
    for lean, h in ((-13, 26), (-7, 34), (0, 38), (7, 33), (13, 25)):
        blade(s, lean * 0.2, 0, lean, -h, lean * 0.2, 4, col if abs(lean) > 5 else lighten(col, 0.12), 1.5)
    if ripe:
        for x0, side in ((-3, -1), (3, 1), (0, 1)):
            pts = [(x0, -34), (x0 + side * 8, -42), (x0 + side * 15, -32)]
            s.path(f"M{pts[0][0]},{pts[0][1]} Q{pts[1][0]},{pts[1][1]} {pts[2][0]},{pts[2][1]}",
                   fill="none", stroke="#b89a3a", stroke_width=1.6)
            for t in (0.35, 0.55, 0.75, 0.95):
                x = (1 - t) ** 2 * pts[0][0] + 2 * (1 - t) * t * pts[1][0] + t * t * pts[2][0]
                y = (1 - t) ** 2 * pts[0][1] + 2 * (1 - t) * t * pts[1][1] + t * t * pts[2][1]
                s.ellipse(x, y + 1.5, 2.6, 3.4, fill="#ffd94a", stroke=OUTLINE, stroke_width=1)


def paddy_water(s):
    """Rice grows in a film of water: a pale pool over the plot face."""
    cx, cy = TOP
    s.path(f"M{cx - 56},{cy} Q{cx - 30},{cy - 30} {cx},{cy - 27} Q{cx + 30},{cy - 28} {cx + 56},{cy} "
           f"Q{cx + 30},{cy + 28} {cx},{cy + 27} Q{cx - 30},{cy + 28} {cx - 56},{cy} Z",
           fill=s.linear([(0, "#9ad8f4"), (1, "#5bb5e0")], 0, 0, 1, 1), opacity=0.8,
           stroke="#3f8fc0", stroke_width=2)
    for x0, y0, w in ((-30, -8, 16), (10, 10, 20), (24, -14, 12)):
        s.line(cx + x0, cy + y0, cx + x0 + w, cy + y0 - 3, stroke="#ffffff", stroke_width=2.5,
               stroke_linecap="round", opacity=0.8)


def cotton(s, ripe):
    stem(s, [(0, 2), (0, -30)], "#8a5a36", 3)
    for pts in (((0, -12), (-12, -24)), ((0, -18), (12, -30)), ((0, -28), (-4, -40))):
        stem(s, list(pts), "#8a5a36", 2.2)
    for x, y, a in ((-6, -10, -160), (6, -16, -20), (-3, -30, -130), (8, -34, -40)):
        leaf_at(s, x, y, 11, 6, a, LEAF)
    tips = ((-12, -26), (12, -32), (-4, -42), (7, -18))
    for x, y in tips:
        if ripe:
            s.polygon([(x - 5, y + 3), (x, y + 7), (x + 5, y + 3)], fill="#7a4a2c", stroke=OUTLINE,
                      stroke_width=1.4, stroke_linejoin="round")
            foliage(s, [(x - 3.5, y + 1, 4.2), (x + 3.5, y + 1, 4.2), (x, y - 3, 4.6)], "#ffffff",
                    "#dcd6cc", 1.6)
        else:
            berry(s, x, y + 2, 3.4, "#9ad35e", shine=False)
    if not ripe:
        flower(s, 0, -24, 2.8, "#ff9ac0", "#ffe066")


# id order is fixed by the game's data: 0 wheat ... 10 cotton.
CROPS = [
    ("wheat", wheat, "blade", 3, 0.8),
    ("carrot", carrot, "leafy", 2, 1.0),
    ("corn", corn, "blade", 2, 0.9),
    ("tomato", tomato, "leafy", 2, 0.95),
    ("potato", potato, "leafy", 2, 1.0),
    ("cabbage", cabbage, "leafy", 2, 1.0),
    ("strawberry", strawberry, "leafy", 2, 1.0),
    ("pumpkin", pumpkin, "leafy", 0, 1.0),
    ("sugarcane", sugarcane, "blade", 2, 0.82),
    ("rice", rice, "blade", 3, 0.8),
    ("cotton", cotton, "leafy", 2, 1.0),
]

PUMPKIN_SPOTS = [(-26, -8), (24, 8)]


def plot_sprite(draw, kind, n, scale, stage, water):
    s = Svg(W, H)
    if water and stage > 1:
        paddy_water(s)
    spots = grid(n, 0.58 / (n - 1) if n > 1 else 0) if n else PUMPKIN_SPOTS
    for dx, dy in spots:
        with s.group(f"translate({TOP[0] + dx:.1f} {TOP[1] + dy:.1f}) scale({scale})"):
            if stage == 1:
                sprout(s, kind)
            else:
                draw(s, stage == 3)
    return s


def build(reg):
    looks = {1: "sprouts", 2: "growing", 3: "ripe"}
    for i, (name, draw, kind, n, scale) in enumerate(CROPS):
        for stage in (1, 2, 3):
            reg.add(f"crops/crop{i}_{stage}", plot_sprite(draw, kind, n, scale, stage, name == "rice"),
                    f"{name}, {looks[stage]}, standing on a plot", pivot=PIVOT)
