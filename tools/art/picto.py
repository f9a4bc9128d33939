"""Small coloured pictograms drawn in a 100 x 100 box centred on (0, 0), placed with a
group transform. Used on the mode highlights and the till badge."""
import fruit
from shapes import diamond, furrow_lines, leaf
from svg import OUTLINE, darken, lighten, mix

SW = 5  # outline width inside the 100 box


def soil_patch(s):
    """A tilled patch with a sprout on it: what the plot mode places."""
    s.polygon([(-44, 0), (0, 22), (44, 0), (44, 10), (0, 32), (-44, 10)], fill="#7a4a2c",
              stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    s.polygon(diamond(0, 0, 88, 44), fill=s.linear([(0, "#b98353"), (1, "#9a673f")], 0, 0, 1, 1),
              stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    for x0, y0, x1, y1 in furrow_lines(0, 0, 88, 44, 3, 0.18):
        s.line(x0, y0, x1, y1, stroke="#7a4a2c", stroke_width=5, stroke_linecap="round")
    s.path("M0,2 L0,-22", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
    s.path("M0,2 L0,-22", stroke="#6faa44", stroke_width=4, stroke_linecap="round")
    s.path(leaf(0, -20, 26, 10, -150), fill="#8cc65a", stroke=OUTLINE, stroke_width=SW - 1)
    s.path(leaf(0, -20, 26, 10, -30), fill="#a6d86e", stroke=OUTLINE, stroke_width=SW - 1)


def shovel(s, blade="#c9d3dc"):
    with s.group("rotate(40)"):
        s.rect(-5, -46, 10, 52, rx=5, fill="#c98b4f", stroke=OUTLINE, stroke_width=SW)
        s.rect(-14, -52, 28, 9, rx=4.5, fill="#9a6233", stroke=OUTLINE, stroke_width=SW)
        s.path("M-17,6 L17,6 L17,26 Q17,44 0,50 Q-17,44 -17,26 Z",
               fill=s.linear([(0, lighten(blade, 0.5)), (1, darken(blade, 0.2))], 0, 0, 1, 1),
               stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
        s.path("M-9,12 L-9,28 Q-9,36 -3,40", fill="none", stroke="#ffffff",
               stroke_width=4, stroke_linecap="round", opacity=0.8)


def flower_pot(s):
    for ang, col in ((-120, "#4f8a34"), (-60, "#4f8a34")):
        s.path(leaf(0, -4, 30, 9, ang), fill="#6faa44", stroke=OUTLINE, stroke_width=SW - 1)
    for x, y, c in ((-15, -28, "#ff7aa8"), (15, -30, "#ffcf3f"), (0, -40, "#d9534a")):
        for i in range(5):
            s.circle(x + 7 * [1, 0.31, -0.81, -0.81, 0.31][i], y + 7 * [0, 0.95, 0.59, -0.59, -0.95][i],
                     6, fill=c, stroke=OUTLINE, stroke_width=SW - 2)
        s.circle(x, y, 4.5, fill="#fff4dc", stroke=OUTLINE, stroke_width=2)
    s.path("M-24,0 L24,0 L18,40 Q17,44 13,44 L-13,44 Q-17,44 -18,40 Z",
           fill=s.linear([(0, "#e07a4a"), (1, "#b5532e")], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    s.rect(-28, -6, 56, 12, rx=5, fill="#e88a5a", stroke=OUTLINE, stroke_width=SW)


def fruit_tree(tree):
    """A tree of the table in trees.py: its trunk, its crown's shape and colours, five fruit."""
    cy, rx, ry, width = tree.icon
    light, dark, _ = tree.leaves

    def draw(s):
        top = cy + ry * 0.6
        s.path(f"M{-width / 2 - 2},44 L{-width / 2},{top} L{width / 2},{top} L{width / 2 + 2},44 Z",
               fill=tree.trunk.bark[1], stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
        s.ellipse(0, cy, rx, ry, fill=s.radial([(0, light), (1, mix(light, dark, 0.6))], 0.35, 0.3, 0.8),
                  stroke=OUTLINE, stroke_width=SW)
        for x, y in ((-0.45, -0.36), (0.42, -0.42), (0, 0.08), (-0.44, 0.5), (0.46, 0.46)):
            fruit.draw(s, tree.fruit, x * rx, cy + y * ry, 7.5, outline=3)
    return draw


def bread(s):
    s.path("M-44,20 Q-48,-22 0,-26 Q48,-22 44,20 Q40,30 0,30 Q-40,30 -44,20 Z",
           fill=s.linear([(0, "#f2b25c"), (1, "#b86b2a")], 0, 0, 0.4, 1),
           stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    for x in (-20, 0, 20):
        s.path(f"M{x - 7},{-6} Q{x},{-18} {x + 7},{-6}", fill="none", stroke="#fde2a8",
               stroke_width=5, stroke_linecap="round")
    s.path("M-30,-12 Q-24,-20 -12,-21", fill="none", stroke="#ffffff", stroke_width=4,
           stroke_linecap="round", opacity=0.7)


def milk_can(s):
    s.path("M-14,-40 L14,-40 L14,-30 L26,-12 L26,38 Q26,44 20,44 L-20,44 Q-26,44 -26,38 "
           "L-26,-12 L-14,-30 Z", fill=s.linear([(0, "#ffffff"), (1, "#c5d4e0")], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    s.rect(-18, -46, 36, 10, rx=4, fill="#4aa3ff", stroke=OUTLINE, stroke_width=SW)
    s.rect(-26, 4, 52, 14, fill="#4aa3ff", stroke=OUTLINE, stroke_width=SW - 1)
    s.path("M-16,-8 L-16,-2", stroke="#ffffff", stroke_width=5, stroke_linecap="round")


def feed_sack(s):
    s.path("M-30,-26 Q-36,10 -32,36 Q-30,44 -20,44 L20,44 Q30,44 32,36 Q36,10 30,-26 "
           "Q16,-32 0,-30 Q-16,-32 -30,-26 Z",
           fill=s.linear([(0, "#f0dcae"), (1, "#c9a66b")], 0, 0, 1, 1),
           stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    s.path("M-18,-30 Q0,-22 18,-30 L10,-44 Q0,-40 -10,-44 Z", fill="#e0c58e",
           stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    s.rect(-20, -34, 40, 8, rx=4, fill="#d9534a", stroke=OUTLINE, stroke_width=SW - 1)
    for x, y, a in ((0, 10, -90), (-8, 14, -130), (8, 14, -50)):
        s.path(leaf(x, y + 14, 24, 6, a), fill="#e0a21a", stroke=OUTLINE, stroke_width=2.5)
    s.path("M0,26 L0,4", stroke="#9a6233", stroke_width=3, stroke_linecap="round")


def hoe(s):
    with s.group("rotate(-35)"):
        s.rect(-5, -40, 10, 80, rx=5, fill="#c98b4f", stroke=OUTLINE, stroke_width=SW)
        s.path("M-5,-40 L-5,-50 L26,-50 Q32,-44 30,-34 L5,-34 Z",
               fill=s.linear([(0, "#eef2f5"), (1, "#9aa7b2")], 0, 0, 1, 1),
               stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")


def cake(s):
    """A round layer cake with cream and a strawberry on top: the pastry shop."""
    s.path("M-38,-4 L-38,30 Q-38,42 0,42 Q38,42 38,30 L38,-4 Z",
           fill=s.linear([(0, "#ffe0c0"), (1, "#e8b080")], 0, 0, 1, 0), stroke=OUTLINE, stroke_width=SW,
           stroke_linejoin="round")
    s.path("M-38,12 Q0,22 38,12 L38,20 Q0,30 -38,20 Z", fill="#ff8fb5", stroke=OUTLINE, stroke_width=3)
    s.ellipse(0, -4, 38, 14, fill="#fff4f8", stroke=OUTLINE, stroke_width=SW)
    for x in (-26, -9, 9, 26):
        s.path(f"M{x - 7},{4 + abs(x) * 0.15} Q{x},{18 + abs(x) * 0.1} {x + 7},{4 + abs(x) * 0.15}",
               fill="#fff4f8", stroke=OUTLINE, stroke_width=3)
    s.circle(0, -16, 11, fill="#e8443a", stroke=OUTLINE, stroke_width=SW - 1)
    s.path(leaf(0, -25, 12, 5, -60), fill="#5cc15c", stroke=OUTLINE, stroke_width=2.5)
    s.circle(-4, -20, 3, fill="#ffffff", opacity=0.8)
