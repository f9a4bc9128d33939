"""Field plots: the soil patch in its two looks and the badge shown while it is tilled."""
import random

import picto
from shapes import CELL_W, diamond, rounded, shadow, star
from svg import OUTLINE, Svg, darken

W, H = CELL_W, 90
TOP = (72.5, 38)        # centre of the patch's top face
THICK = 8               # the tilled patch is raised this much above the ground
PIVOT = (72.5, TOP[1] + THICK)  # ground centre of the cell under it
TOP_W, TOP_H = 132, 66


def slab(s, cx, cy, w, h, thick, top, side, r=8):
    """A raised rounded diamond: its front sides, then its top face."""
    s.path(rounded(diamond(cx, cy + thick, w, h), r), fill=side, stroke=OUTLINE, stroke_width=3)
    s.polygon([(cx - w / 2 + 1.5, cy), (cx, cy + h / 2), (cx + w / 2 - 1.5, cy),
               (cx + w / 2 - 1.5, cy + thick), (cx, cy + h / 2 + thick), (cx - w / 2 + 1.5, cy + thick)],
              fill=side)
    for x in (cx - w / 2 + 1.5, cx + w / 2 - 1.5):
        s.line(x, cy, x, cy + thick, stroke=OUTLINE, stroke_width=3)
    s.path(rounded(diamond(cx, cy, w, h), r), fill=top, stroke=OUTLINE, stroke_width=3)


def face_point(u, v, cy=TOP[1]):
    """A point on a patch's top face centred at (TOP[0], cy): u runs from its left corner to
    its top, v from its left corner to its bottom, both 0..1."""
    x0 = TOP[0] - TOP_W / 2
    return (x0 + (u + v) * TOP_W / 2, cy + (v - u) * TOP_H / 2)


def face_band(u0, u1, v0, v1, cy=TOP[1]):
    """The part of a top face between u0..u1 and v0..v1 (see face_point)."""
    return [face_point(u0, v0, cy), face_point(u1, v0, cy), face_point(u1, v1, cy),
            face_point(u0, v1, cy)]


def bare():
    # Untouched ground: pale, dry and flat on the cell, so it reads apart from dark tilled rows.
    s = Svg(W, H)
    cy = PIVOT[1] - 2  # a thin rim shows below the face
    edge = "#8c6440"
    s.path(rounded(diamond(TOP[0], cy + 2, TOP_W, TOP_H), 8), fill="#b08658", stroke=edge,
           stroke_width=2.5)
    s.path(rounded(diamond(TOP[0], cy, TOP_W, TOP_H), 8),
           fill=s.linear([(0, "#ead3a8"), (1, "#d6b383")], 0, 0, 1, 1), stroke=edge, stroke_width=2.5)
    # Hairline cracks of dried earth.
    for u, v, du, dv in ((0.25, 0.3, 0.12, 0.05), (0.6, 0.55, -0.04, 0.14), (0.45, 0.75, 0.14, -0.03),
                         (0.72, 0.22, 0.06, 0.1)):
        pts = [face_point(u, v, cy), face_point(u + du / 2 + 0.03, v + dv / 2 - 0.03, cy),
               face_point(u + du, v + dv, cy)]
        s.polyline(pts, fill="none", stroke="#ad8558", stroke_width=1.3, stroke_linecap="round",
                   stroke_linejoin="round", opacity=0.8)
    rnd = random.Random(5)
    # A few small pebbles and dry specks.
    for _ in range(6):
        x, y = face_point(rnd.uniform(0.15, 0.85), rnd.uniform(0.15, 0.85), cy)
        r = rnd.uniform(1.5, 2.6)
        s.ellipse(x, y + 0.8, r * 1.4, r * 0.8, fill="#b38b5e")
        s.ellipse(x, y, r * 1.4, r * 0.8, fill="#f3e6cc")
    for _ in range(12):
        x, y = face_point(rnd.uniform(0.1, 0.9), rnd.uniform(0.1, 0.9), cy)
        s.circle(x, y, 0.9, fill="#b89064", opacity=0.7)
    return s


RIDGES = 5
TROUGH = "#26130a"


def across(a, b):
    """Gradient end points running straight across the band between u = a and u = b (the
    bands run along v, so on screen the gradient runs perpendicular to that)."""
    (x0, y0), (x1, y1) = face_point(a, 0.5), face_point(b, 0.5)
    dx, dy = TOP_W / 2, TOP_H / 2  # along a band
    ln = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / ln, dx / ln
    d = (x1 - x0) * nx + (y1 - y0) * ny
    return x0, y0, x0 + nx * d, y0 + ny * d


def tilled():
    # Freshly worked, watered earth: the face is all rounded ridges with dark troughs between
    # them, and a wet gleam on the crests.
    s = Svg(W, H)
    shadow(s, PIVOT[0], PIVOT[1] + 4, 64, 30)
    slab(s, *TOP, TOP_W, TOP_H, THICK, TROUGH, s.linear([(0, "#4e2e1a"), (1, "#371f11")], 0, 0, 1, 0))
    rnd = random.Random(11)
    step = 1 / RIDGES
    for i in range(RIDGES):
        a, b = i * step, (i + 1) * step
        # Across a ridge: the trough, its shaded front slope, the lit crest, the back slope.
        fill = s.linear([(0, TROUGH), (0.16, "#47250f"), (0.58, "#87502e"), (0.86, "#5b321b"),
                         (1, TROUGH)], *across(a, b), user=True)
        s.polygon(face_band(a, b, 0.015, 0.985), fill=fill)
        crest = a + (b - a) * 0.58
        # Wet sheen: a few bright glints of uneven length along the crest.
        t = rnd.uniform(0.05, 0.3)
        while t < 0.85:
            length = rnd.choice((0.01, 0.04, 0.09))
            s.line(*face_point(crest, t), *face_point(crest, t + length), stroke="#fff1e4",
                   stroke_width=1.4, stroke_linecap="round", opacity=rnd.uniform(0.3, 0.5))
            t += length + rnd.uniform(0.12, 0.3)
        # Clods.
        for _ in range(3):
            x, y = face_point(rnd.uniform(a + 0.03, b - 0.03), rnd.uniform(0.15, 0.85))
            s.circle(x, y, rnd.uniform(0.9, 1.4), fill="#2e190d", opacity=0.7)
    # The ridges' ends stand up over the front-right rim.
    for i in range(RIDGES):
        a, b = i * step, (i + 1) * step
        (x0, y0), (x1, y1) = face_point(a + 0.02, 1), face_point(b - 0.02, 1)
        s.path(f"M{x0:.1f},{y0:.1f} Q{(x0 + x1) / 2:.1f},{(y0 + y1) / 2 - 5:.1f} {x1:.1f},{y1:.1f} Z",
               fill="#6a3c22", stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round")
    # A soft gleam over the whole face, brightest toward the light, then the face's outline
    # again over the ridges' ends.
    s.path(rounded(diamond(*TOP, TOP_W - 6, TOP_H - 3), 8),
           fill=s.radial([(0, "#ffffff", 0.14), (1, "#ffffff", 0)], 0.35, 0.3, 0.6))
    s.path(rounded(diamond(*TOP, TOP_W, TOP_H), 8), fill="none", stroke=OUTLINE, stroke_width=3)
    return s


def till_indicator():
    s = Svg(72, 72)
    s.circle(36, 38, 29, fill=darken("#5cc15c", 0.3), stroke=OUTLINE, stroke_width=3)
    s.circle(36, 35, 28, fill=s.linear([(0, "#8fe08f"), (1, "#4aa84a")], 0, 0, 0.5, 1),
             stroke=OUTLINE, stroke_width=3)
    s.path("M18,22 Q26,13 38,12", fill="none", stroke="#ffffff", stroke_width=4,
           stroke_linecap="round", opacity=0.6)
    with s.group("translate(38 34) scale(0.62)"):
        picto.hoe(s)
    for x, y, r in ((56, 14, 9), (14, 56, 7), (60, 50, 5)):
        s.polygon(star(x, y, r, r * 0.38, 4), fill="#fff7b0", stroke=OUTLINE, stroke_width=2,
                  stroke_linejoin="round")
    return s


def build(reg):
    reg.add("plots/bare", bare(), "pale, dry, flat patch of untilled soil on a cell", pivot=PIVOT)
    reg.add("plots/tilled", tilled(), "dark tilled soil: ridges, troughs and a wet sheen", pivot=PIVOT)
    reg.add("plots/till_indicator", till_indicator(), "badge with a hoe shown over a plot being tilled")

