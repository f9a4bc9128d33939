"""Drawing parts shared by the crop plants: each plant is drawn around its base at (0, 0),
growing upward (negative y), and placed on the plot with a group transform."""
import math

from shapes import leaf
from svg import OUTLINE, darken, lighten

LEAF = "#6faa44"
LEAF_LIGHT = "#8cc65a"
SPROUT = "#9ad35e"


def mound(s, r=11):
    s.ellipse(0, 1, r, r * 0.42, fill="#5a3420", opacity=0.8)


def blade(s, x0, y0, x1, y1, bend, width, color, outline=2.2):
    """A grass-like blade from (x0, y0) to its tip (x1, y1), bent sideways by `bend` px."""
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    d = (f"M{x0 - width / 2:.1f},{y0:.1f} Q{mx - width / 2:.1f},{my:.1f} {x1:.1f},{y1:.1f} "
         f"Q{mx + width / 2:.1f},{my:.1f} {x0 + width / 2:.1f},{y0:.1f} Z")
    s.path(d, fill=color, stroke=OUTLINE, stroke_width=outline, stroke_linejoin="round")


def leaf_at(s, x, y, length, width, angle, color, vein=True, outline=2.2):
    s.path(leaf(x, y, length, width, angle), fill=color, stroke=OUTLINE, stroke_width=outline,
           stroke_linejoin="round")
    if vein:
        a = math.radians(angle)
        s.line(x, y, x + math.cos(a) * length * 0.7, y + math.sin(a) * length * 0.7,
               stroke=darken(color, 0.25), stroke_width=1.3, stroke_linecap="round")


def stem(s, points, color="#5f9a3c", width=3):
    s.polyline(points, stroke=OUTLINE, stroke_width=width + 2.4, stroke_linecap="round",
               stroke_linejoin="round")
    s.polyline(points, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def berry(s, x, y, r, color, shine=True):
    """A round fruit with a dark outline, a shade toward the lower right and a highlight."""
    s.circle(x, y, r, fill=s.radial([(0, lighten(color, 0.3)), (0.7, color), (1, darken(color, 0.2))],
                                     0.35, 0.35, 0.7), stroke=OUTLINE, stroke_width=2.2)
    if shine:
        s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.2, fill="#ffffff", opacity=0.75)


def flower(s, x, y, r, petal="#ffffff", heart="#ffcf3f"):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s.circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.8, fill=petal, stroke=OUTLINE,
                 stroke_width=1.2)
    s.circle(x, y, r * 0.6, fill=heart)


def sprout(s, kind):
    """Stage one of every crop: grassy blades for cereals and canes, two leaves for the rest."""
    mound(s, 9)
    if kind == "blade":
        blade(s, -1, 0, -8, -17, -3, 4, SPROUT)
        blade(s, 1, 0, 7, -15, 3, 4, SPROUT)
        blade(s, 0, 0, 0, -21, 1, 4, lighten(SPROUT, 0.15))
    else:
        stem(s, [(0, 0), (0, -9)], "#7fbf4a", 2.5)
        leaf_at(s, 0, -9, 12, 6, -150, SPROUT, vein=False)
        leaf_at(s, 0, -9, 12, 6, -30, lighten(SPROUT, 0.12), vein=False)


def arch_leaf(s, x0, y0, x1, y1, lift, width, color, outline=2.2):
    """A long leaf from (x0, y0) to (x1, y1) arching upward by `lift` px, like corn leaves."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - lift
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    nx, ny = -dy / n * width / 2, dx / n * width / 2
    d = (f"M{x0:.1f},{y0:.1f} Q{mx + nx:.1f},{my + ny:.1f} {x1:.1f},{y1:.1f} "
         f"Q{mx - nx:.1f},{my - ny:.1f} {x0:.1f},{y0:.1f} Z")
    s.path(d, fill=color, stroke=OUTLINE, stroke_width=outline, stroke_linejoin="round")


def foliage(s, circles, light, dark, outline=2.2):
    """A bushy clump: circles merged under one outline, lit from the upper left."""
    xs = [c[0] for c in circles]
    ys = [c[1] for c in circles]
    grad = s.linear([(0, light), (1, dark)], min(xs) - 10, min(ys) - 10, max(xs) + 5, max(ys) + 10,
                    user=True)
    for x, y, r in circles:
        s.circle(x, y, r, fill=OUTLINE, stroke=OUTLINE, stroke_width=outline * 2)
    for x, y, r in circles:
        s.circle(x, y, r, fill=grad)
    for x, y, r in circles[-2:]:
        s.ellipse(x - r * 0.3, y - r * 0.45, r * 0.4, r * 0.22, fill="#ffffff", opacity=0.25)
