"""Field plots: the soil patch in its two looks and the badge shown while it is tilled."""
import random

import picto
from shapes import CELL_W, diamond, furrow_lines, rounded, shadow, star
from svg import OUTLINE, Svg, darken

W, H = CELL_W, 90
TOP = (72.5, 38)        # centre of the patch's top face
THICK = 8               # the patch is raised this much above the ground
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


def bare():
    s = Svg(W, H)
    shadow(s, PIVOT[0], PIVOT[1] + 4, 64, 30)
    slab(s, *TOP, TOP_W, TOP_H, THICK, s.linear([(0, "#b98353"), (1, "#9a673f")], 0, 0, 1, 1),
         s.linear([(0, "#8a5a36"), (1, "#6a4026")], 0, 0, 1, 0))
    rnd = random.Random(5)
    for _ in range(9):
        x = TOP[0] + rnd.uniform(-40, 40)
        y = TOP[1] + rnd.uniform(-18, 18)
        if abs(x - TOP[0]) / 56 + abs(y - TOP[1]) / 28 < 1:
            r = rnd.uniform(2.5, 5)
            s.ellipse(x, y, r * 1.4, r * 0.8, fill="#c9a27a", stroke="#7a4a2c", stroke_width=1.5)
    for x0, y0, x1, y1 in ((40, 32, 52, 38), (86, 44, 100, 40), (64, 52, 74, 58)):
        s.path(f"M{x0},{y0} L{(x0 + x1) / 2},{y0 - 2} L{x1},{y1}", fill="none", stroke="#7a4a2c",
               stroke_width=2, stroke_linecap="round", opacity=0.7)
    return s


def tilled():
    s = Svg(W, H)
    shadow(s, PIVOT[0], PIVOT[1] + 4, 64, 30)
    slab(s, *TOP, TOP_W, TOP_H, THICK, s.linear([(0, "#85543a"), (1, "#6a3e24")], 0, 0, 1, 1),
         s.linear([(0, "#6a4026"), (1, "#51301c")], 0, 0, 1, 0))
    for x0, y0, x1, y1 in furrow_lines(*TOP, TOP_W, TOP_H, 5, 0.1):
        s.line(x0 + 1, y0 + 3, x1 + 1, y1 + 3, stroke="#4a2a18", stroke_width=5, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke="#9a6a46", stroke_width=5, stroke_linecap="round")
        s.line(x0 - 1, y0 - 1.5, x1 - 1, y1 - 1.5, stroke="#b8865c", stroke_width=1.5,
               stroke_linecap="round", opacity=0.8)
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
    reg.add("plots/bare", bare(), "untilled soil patch standing on a cell", pivot=PIVOT)
    reg.add("plots/tilled", tilled(), "dark tilled soil with furrows", pivot=PIVOT)
    reg.add("plots/till_indicator", till_indicator(), "badge with a hoe shown over a plot being tilled")

