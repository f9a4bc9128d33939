"""The tree fruits: apple, orange and plum. One drawing of each serves the fruit on the trees,
the unripe fruit (in another colour), the picking effect, the mode icons and the ready bubble."""
import math
from dataclasses import dataclass

from shapes import leaf, smooth_closed
from svg import OUTLINE, Svg, darken, lighten

STEM = "#7a4a26"
LEAF = "#5cc15c"


@dataclass(frozen=True)
class Fruit:
    name: str
    color: str     # ripe skin
    outline: list  # body outline around (0, 0) for radius 1
    top: float     # where the stem meets the body, in radii above the centre
    shine: tuple   # highlight: centre and radii, in radii
    stem: str      # "curved" (apple), "calyx" (orange: a green star, no visible stalk) or "straight"


def _ring(rx, ry, n=16):
    return [(rx * math.cos(2 * math.pi * i / n), ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


# An apple: broad shoulders, a dimple where the stalk sits, a slightly narrower foot.
APPLE_OUTLINE = [(0, -0.7), (0.45, -0.98), (0.9, -0.66), (1.02, 0), (0.8, 0.68), (0.34, 0.98), (0, 0.9),
                 (-0.34, 0.98), (-0.8, 0.68), (-1.02, 0), (-0.9, -0.66), (-0.45, -0.98)]
# A plum: an upright egg, a little narrower at the top, leaning right.
PLUM_OUTLINE = [(0.08, -1.04), (0.62, -0.84), (0.9, -0.24), (0.86, 0.46), (0.46, 0.94), (-0.06, 1.04),
                (-0.58, 0.84), (-0.86, 0.3), (-0.8, -0.36), (-0.46, -0.9)]

FRUITS = {
    "apple": Fruit("apple", "#e8443a", APPLE_OUTLINE, 0.72, (-0.4, -0.38, 0.3, 0.2), "curved"),
    "orange": Fruit("orange", "#ff9a1f", _ring(1, 0.97), 0.97, (-0.38, -0.42, 0.3, 0.2), "calyx"),
    "plum": Fruit("plum", "#8e44c8", PLUM_OUTLINE, 1.0, (-0.36, -0.38, 0.2, 0.32), "straight"),
}


def draw(s, kind, x, y, r, color=None, outline=2.2, leafy=False, detail=False):
    """One fruit centred on (x, y) with radius r: outlined body lit from the upper left, a
    white highlight, its stalk; `leafy` adds a leaf beside the stalk, `detail` the small
    marks that only show when the fruit is big (the orange's pores, the plum's crease)."""
    f = FRUITS[kind]
    color = color or f.color
    body = smooth_closed([(x + px * r, y + py * r) for px, py in f.outline])
    s.path(body, fill=s.radial([(0, lighten(color, 0.35)), (0.6, color), (1, darken(color, 0.25))],
                               0.36, 0.32, 0.72), stroke=OUTLINE, stroke_width=outline,
           stroke_linejoin="round")
    if detail and kind == "orange":
        for px, py in ((0.35, 0.1), (0.55, 0.45), (0.1, 0.55), (-0.3, 0.5), (0.6, -0.2), (0.2, -0.35)):
            s.circle(x + px * r, y + py * r, r * 0.05, fill=darken(color, 0.2), opacity=0.7)
    if detail and kind == "plum":
        s.path(f"M{x + 0.1 * r:.1f},{y - 0.92 * r:.1f} Q{x + 0.5 * r:.1f},{y - 0.1 * r:.1f} "
               f"{x + 0.3 * r:.1f},{y + 0.8 * r:.1f}", fill="none", stroke=darken(color, 0.3),
               stroke_width=max(1.2, r * 0.08), stroke_linecap="round", opacity=0.7)
    sx, sy, srx, sry = f.shine
    s.ellipse(x + sx * r, y + sy * r, srx * r, sry * r, fill="#ffffff", opacity=0.8)
    top = y - f.top * r
    if leafy:
        s.path(leaf(x + 0.05 * r, top - 0.1 * r, r * 0.95, r * 0.34, -28), fill=LEAF, stroke=OUTLINE,
               stroke_width=outline * 0.85, stroke_linejoin="round")
        a = math.radians(-28)
        s.line(x + 0.05 * r, top - 0.1 * r, x + 0.05 * r + math.cos(a) * r * 0.62,
               top - 0.1 * r + math.sin(a) * r * 0.62, stroke=darken(LEAF, 0.3), stroke_width=outline * 0.5,
               stroke_linecap="round")
    if f.stem == "curved":
        s.path(f"M{x:.1f},{top + 0.1 * r:.1f} q{0.1 * r:.1f},{-0.4 * r:.1f} {0.4 * r:.1f},{-0.62 * r:.1f}",
               fill="none", stroke=OUTLINE, stroke_width=max(1.8, r * 0.16), stroke_linecap="round")
    elif f.stem == "straight":
        s.path(f"M{x + 0.08 * r:.1f},{top + 0.08 * r:.1f} l{0.1 * r:.1f},{-0.5 * r:.1f}", fill="none",
               stroke=OUTLINE, stroke_width=max(1.8, r * 0.15), stroke_linecap="round")
    else:  # the orange's calyx: a small dark-green star where the stalk was
        k = r * 0.2
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            rr = k if i % 2 == 0 else k * 0.45
            pts.append((x + rr * math.cos(a), top + 0.16 * r + rr * math.sin(a) * 0.7))
        s.polygon(pts, fill="#3f7a2c", stroke="#3f7a2c", stroke_width=max(1, r * 0.05),
                  stroke_linejoin="round")


EFFECT = 44  # the picking effect's fruit sprite: square canvas


def effect_sprite(kind):
    """A single big fruit with a leaf, for the picking effect and the ready bubble."""
    s = Svg(EFFECT, EFFECT)
    draw(s, kind, 21, 25.5, 15, outline=2.6, leafy=True, detail=True)
    return s
