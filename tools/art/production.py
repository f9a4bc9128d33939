"""What the production buildings and the feed mill show besides themselves: the smoke over a
building whose run has just finished, the burst when a run finishes, and the pieces of the
production panel and the recipe dialog (input slot, arrow, the run button's "make" badge)."""
import math

from effects import sparkle
from shapes import star
from svg import OUTLINE, Svg, darken, lighten


def smoke():
    """A lazy curl of chimney smoke, pivot at its foot (drawn over the chimney)."""
    s = Svg(80, 110)
    for cx, cy, r, o in ((40, 92, 11, 0.95), (47, 70, 14, 0.9), (38, 44, 17, 0.8), (48, 20, 15, 0.65)):
        s.circle(cx + 1.5, cy + 2, r, fill="#a89c92", stroke=OUTLINE, stroke_width=2.5, opacity=o)
        s.circle(cx, cy, r - 2.5, fill=s.linear([(0, "#ffffff"), (1, "#d6cfc8")], 0, 0, 1, 1), opacity=o)
        s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.75 * o)
    return s


def production_done():
    """A golden star with rays and sparkles: a run has put its good into the warehouse."""
    s = Svg(180, 180)
    c = 90
    s.circle(c, c, 86, fill=s.radial([(0, "#fff7c0", 0.95), (0.5, "#ffe27a", 0.45), (1, "#ffcf3f", 0)]))
    rays = s.radial([(0, "#ffffff", 0.9), (1, "#ffe27a", 0.2)], c, c, 88, user=True)
    for i in range(12):
        a = math.radians(i * 30)
        w = math.radians(6)
        s.polygon([(c + 30 * math.cos(a - w), c + 30 * math.sin(a - w)),
                   (c + 86 * math.cos(a), c + 86 * math.sin(a)),
                   (c + 30 * math.cos(a + w), c + 30 * math.sin(a + w))], fill=rays)
    s.polygon(star(c + 2, c + 4, 40, 18), fill="#c8861a", stroke=OUTLINE, stroke_width=3,
              stroke_linejoin="round")
    s.polygon(star(c, c, 40, 18), fill=s.linear([(0, "#fff09a"), (1, "#e0a21a")], 0, 0, 1, 1),
              stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    s.ellipse(c - 10, c - 14, 9, 5, fill="#ffffff", opacity=0.7)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        sparkle(s, c + 62 * math.cos(a), c + 62 * math.sin(a), 11 if i % 2 else 8)
    return s


def slot():
    """A recessed tile that holds an input's or an output's picture (9-slice)."""
    s = Svg(120, 120)
    s.rect(2, 4, 116, 114, rx=20, fill="#e8cf9f", stroke="#b88a55", stroke_width=3)
    s.rect(2, 2, 116, 110, rx=20, fill=s.linear([(0, "#fbeed2"), (1, "#f1dcb2")]), stroke="#b88a55",
           stroke_width=3)
    s.rect(12, 8, 96, 8, rx=4, fill="#d8b985", opacity=0.45)
    return s


def arrow():
    """A chunky green arrow pointing right, from the inputs to the output."""
    s = Svg(90, 70)
    pts = [(6, 24), (46, 24), (46, 6), (84, 35), (46, 64), (46, 46), (6, 46)]
    s.polygon([(x + 2, y + 3) for x, y in pts], fill="#3a8a3a", stroke=OUTLINE, stroke_width=3,
              stroke_linejoin="round")
    s.polygon(pts, fill=s.linear([(0, "#8fe08f"), (1, "#5cc15c")]), stroke=OUTLINE, stroke_width=3,
              stroke_linejoin="round")
    s.rect(12, 27, 30, 5, rx=2.5, fill="#ffffff", opacity=0.4)
    return s


def make_badge():
    """A round green badge with a white play triangle: tap to make. It sits on the run
    button's corner while the run can start."""
    s = Svg(64, 64)
    c, r = 32, 27
    s.circle(c, c + 3, r, fill="#3a8a3a", stroke=OUTLINE, stroke_width=3)
    s.circle(c, c, r, fill=s.linear([(0, lighten("#5cc15c", 0.3)), (0.7, "#5cc15c")]), stroke=OUTLINE,
             stroke_width=3)
    tri = [(c - 8, c - 12), (c + 13, c), (c - 8, c + 12)]
    s.polygon(tri, fill="#ffffff", stroke=darken("#3a8a3a", 0.2), stroke_width=2, stroke_linejoin="round")
    s.ellipse(c - 9, c - 15, 8, 4, fill="#ffffff", opacity=0.35)
    return s


def build(reg):
    reg.add("effects/smoke", smoke(), "smoke curling from a building whose run has just finished "
            "(`khoi`); pivot at its foot, drawn over the chimney", pivot=(40, 104))
    reg.add("effects/production_done", production_done(), "golden star burst when a production run "
            "puts its good into the warehouse")
    reg.add("ui/slot", slot(), "recessed cream tile holding a recipe's input or output picture (9-slice)",
            slice_=[24, 24, 24, 24])
    reg.add("ui/arrow_right", arrow(), "green arrow from a recipe's inputs to its output")
    reg.add("ui/make_badge", make_badge(), "green play badge on the run button while a run can start")
