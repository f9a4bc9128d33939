"""The fruit trees on their cell, each in three looks: without fruit (just picked), growing
(blossom and small unripe fruit) and ripe. All the trees are one drawing, set by the table
TREES: the canopy's circles and colours, the trunk's shape and bark, where the fruit hang.
All trees and looks share one canvas and pivot, so the looks swap in place."""
import math
import random
from dataclasses import dataclass

import fruit
from cropparts import flower, foliage
from shapes import shadow
from svg import OUTLINE, Svg, num

W, H = 160, 214
PIVOT = (80, 190)  # ground centre of the cell; the trunk stands on it


@dataclass(frozen=True)
class Trunk:
    base: float   # half width at the ground
    neck: float   # half width where it forks
    fork: float   # height of the fork above the ground
    arms: tuple   # (x, y, half width) of each branch's end, left to right, inside the canopy
    bark: tuple   # light, dark


@dataclass(frozen=True)
class Tree:
    name: str
    fruit: str        # a key of fruit.FRUITS
    canopy: tuple     # (x, y, r) circles merged into the crown; the last two carry its shine
    leaves: tuple     # crown light, crown dark, leaf marks
    trunk: Trunk
    spots: tuple      # where fruit and blossom sit on the crown
    fallen: tuple     # a ripe fruit lying on the ground
    blossom: tuple    # petal, heart
    unripe: str       # colour of the small growing fruit
    ripe_r: float     # radius of a ripe fruit
    icon: tuple       # the mode pictogram's crown: centre y, rx, ry (100 box) and trunk width
    words: tuple      # what: bare, growing, ripe


TREES = [
    Tree("apple", "apple",
         canopy=((-40, -96, 27), (40, -98, 26), (-24, -130, 30), (24, -132, 30), (0, -150, 28),
                 (-30, -108, 30), (30, -108, 30), (0, -112, 36)),
         leaves=("#a6d86e", "#3f7a2c", "#4f8a34"),
         trunk=Trunk(12, 8.5, 58, ((-22.5, -86, 4), (2, -96, 4), (25, -87, 4.2)), ("#c98b4f", "#7a4a26")),
         spots=((-44, -96), (-18, -106), (12, -98), (42, -108), (-30, -136), (2, -130), (30, -140),
                (-4, -158), (48, -86), (-50, -120)),
         fallen=(-30, 4), blossom=("#fff0f4", "#ffcf3f"), unripe="#a6d45a", ripe_r=10,
         icon=(-14, 36, 36, 10),
         words=("apple tree without fruit (just picked)",
                "apple tree growing: blossom and small green apples",
                "apple tree with ripe red apples, ready to pick")),
    # Round, dense and dark: a short sturdy trunk under a ball of glossy leaves.
    Tree("orange", "orange",
         canopy=tuple((round(36 * math.cos(math.radians(a)), 1), round(-114 + 33 * math.sin(math.radians(a)), 1),
                       r) for a, r in ((0, 25), (40, 24), (80, 24), (120, 24), (160, 25), (200, 26), (240, 26),
                                        (280, 26), (320, 26)))
         + ((22, -130, 30), (0, -114, 42)),
         leaves=("#6fb452", "#24501f", "#9ad46a"),
         trunk=Trunk(14, 10.5, 42, ((-20, -70, 5), (0, -78, 5), (20, -70, 5)), ("#b88a5a", "#6a4428")),
         spots=((-42, -110), (-22, -132), (4, -148), (30, -134), (46, -106), (-30, -88), (-4, -110),
                (22, -96), (2, -82), (-14, -156)),
         fallen=(32, 5), blossom=("#ffffff", "#ffe27a"), unripe="#9ccf4a", ripe_r=10.5,
         icon=(-12, 39, 37, 12),
         words=("orange tree without fruit (just picked)",
                "orange tree growing: white blossom and small green oranges",
                "orange tree with ripe bright oranges, ready to pick")),
    # Tall and narrow, bluish green: a slender dark trunk under an upright crown.
    Tree("plum", "plum",
         canopy=((0, -164, 22), (-22, -146, 24), (22, -144, 24), (-30, -116, 25), (30, -114, 25),
                 (-22, -90, 22), (22, -88, 22), (0, -96, 26), (0, -124, 32), (-4, -150, 24)),
         leaves=("#a4d89c", "#2f644a", "#3f7a5a"),
         trunk=Trunk(9.5, 6.5, 46, ((-19, -84, 3.5), (2, -100, 3.5), (19, -82, 3.5)), ("#a8705a", "#5a3226")),
         spots=((2, -168), (-22, -148), (22, -146), (-36, -122), (-6, -128), (30, -120), (-26, -98),
                (6, -102), (34, -92), (-8, -76)),
         fallen=(-28, 5), blossom=("#ffd6e6", "#ffcf3f"), unripe="#c5d65a", ripe_r=10,
         icon=(-16, 31, 39, 8),
         words=("plum tree without fruit (just picked)",
                "plum tree growing: pink blossom and small green plums",
                "plum tree with ripe purple plums, ready to pick")),
]
BY_NAME = {tree.name: tree for tree in TREES}


def trunk_path(t):
    """One closed outline: up from the ground to the fork, out along each arm and back down
    into the crotch before the next, down the other side."""
    fx, fy = 0, -t.fork
    dirs = []
    for x, y, _ in t.arms:
        d = math.hypot(x - fx, y - fy)
        dirs.append(((x - fx) / d, (y - fy) / d))
    pts = [(-t.neck, -t.fork)]
    for i, ((x, y, w), (dx, dy)) in enumerate(zip(t.arms, dirs)):
        px, py = -dy, dx  # the arm's perpendicular, to its right
        pts += [(x - px * w, y - py * w), (x + px * w, y + py * w)]
        if i + 1 < len(t.arms):
            bx, by = dx + dirs[i + 1][0], dy + dirs[i + 1][1]
            n = math.hypot(bx, by)
            pts.append((fx + bx / n * 13, fy + by / n * 13))
    pts.append((t.neck, -t.fork))
    line = " ".join(f"L{num(x)},{num(y)}" for x, y in pts[1:])
    b = t.base
    return (f"M{num(-b)},0 Q{num(-b / 2)},{num(-t.fork * 0.45)} {num(-t.neck)},{num(-t.fork)} {line} "
            f"Q{num(b * 0.58)},{num(-t.fork * 0.45)} {num(b)},0 Q0,4 {num(-b)},0 Z")


def trunk(s, t):
    s.path(trunk_path(t), fill=s.linear([(0, t.bark[0]), (1, t.bark[1])], 0, 0, 1, 0), stroke=OUTLINE,
           stroke_width=3, stroke_linejoin="round")
    s.path(f"M{num(-t.neck * 0.5)},-8 Q-1,{num(-t.fork * 0.52)} -3,{num(-t.fork + 6)}", fill="none",
           stroke="#e0a565", stroke_width=2.5, stroke_linecap="round", opacity=0.7)
    for dx in (-t.base - 4, t.base + 3):  # grass tufts at its foot
        s.path(f"M{num(dx - 6)},1 Q{num(dx)},-5 {num(dx + 6)},1", fill="#6faa44", stroke=OUTLINE,
               stroke_width=2)


def canopy(s, tree):
    light, dark, marks = tree.leaves
    foliage(s, tree.canopy, light, dark, outline=3)
    rnd = random.Random(21)
    for x, y, _ in tree.canopy[:-2]:
        for _ in range(2):
            lx, ly = x + rnd.uniform(-12, 12), y + rnd.uniform(-6, 14)
            s.path(f"M{num(lx - 6)},{num(ly)} q6,-5 12,0", fill="none", stroke=marks, stroke_width=2,
                   stroke_linecap="round", opacity=0.6)


def tree_svg(tree, look):
    s = Svg(W, H)
    with s.group(f"translate({PIVOT[0]} {PIVOT[1]})"):
        shadow(s, 4, 2, 60, 20)
        trunk(s, tree.trunk)
        canopy(s, tree)
        if look == "growing":
            for i, (x, y) in enumerate(tree.spots):
                if i % 2:
                    flower(s, x, y, 4.5, *tree.blossom)
                else:
                    fruit.draw(s, tree.fruit, x, y + 2, 5.5, color=tree.unripe)
        elif look == "fruit":
            for x, y in tree.spots:
                fruit.draw(s, tree.fruit, x, y, tree.ripe_r, outline=2.6)
            fruit.draw(s, tree.fruit, *tree.fallen, tree.ripe_r * 0.85, outline=2.4)
    return s


LOOKS = ("bare", "growing", "fruit")


def crown_top(tree):
    """Height of the crown's top above the pivot, outline included, in world units."""
    return (max(r - y for _, y, r in tree.canopy) + 1.5) / 100


def build(reg):
    tops = ", ".join(f"{crown_top(tree):.2f} ({tree.name})" for tree in TREES)
    reg.note("Each fruit tree's three looks share one canvas, the same for every tree: "
             "`<fruit>_tree_bare` is the template's own look and the one after a picking, "
             "`<fruit>_tree_growing` the look once a third of the cycle has passed, `<fruit>_tree_fruit` "
             f"the ripe one. The crowns' tops are {tops} world units above the pivot.")
    for tree in TREES:
        for look, what in zip(LOOKS, tree.words):
            reg.add(f"buildings/{tree.name}_tree_{look}", tree_svg(tree, look),
                    f"{what}; one cell, pivot at the trunk's foot", pivot=PIVOT)
