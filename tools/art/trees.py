"""The apple tree on its cell in its three looks: without fruit (just picked), growing
(blossom and small green apples) and ripe (red apples). One canvas, so the looks swap in place."""
import random

from cropparts import berry, flower, foliage
from shapes import shadow
from svg import OUTLINE, Svg

W, H = 160, 214
PIVOT = (80, 190)  # ground centre of the cell; the trunk stands on it
CANOPY = [(-40, -96, 27), (40, -98, 26), (-24, -130, 30), (24, -132, 30), (0, -150, 28),
          (-30, -108, 30), (30, -108, 30), (0, -112, 36)]


def trunk(s):
    s.path("M-12,0 Q-6,-26 -8,-58 L-26,-84 L-19,-88 L-4,-70 L-2,-96 L6,-96 L5,-72 L22,-90 L28,-84 "
           "L9,-58 Q7,-26 12,0 Q0,4 -12,0 Z",
           fill=s.linear([(0, "#c98b4f"), (1, "#7a4a26")], 0, 0, 1, 0), stroke=OUTLINE, stroke_width=3,
           stroke_linejoin="round")
    s.path("M-4,-8 Q-1,-30 -3,-52", fill="none", stroke="#e0a565", stroke_width=2.5, stroke_linecap="round",
           opacity=0.7)
    for dx in (-16, 15):
        s.path(f"M{dx - 6},1 Q{dx},-5 {dx + 6},1", fill="#6faa44", stroke=OUTLINE, stroke_width=2)


def canopy(s):
    foliage(s, CANOPY, "#a6d86e", "#3f7a2c", outline=3)
    rnd = random.Random(21)
    for x, y, _ in CANOPY[:6]:
        for _ in range(2):
            lx, ly = x + rnd.uniform(-12, 12), y + rnd.uniform(-6, 14)
            s.path(f"M{lx - 6},{ly} q6,-5 12,0", fill="none", stroke="#4f8a34", stroke_width=2,
                   stroke_linecap="round", opacity=0.6)


SPOTS = [(-44, -92), (-18, -104), (12, -96), (40, -106), (-30, -132), (2, -128), (28, -140),
         (-6, -154), (48, -88), (-50, -116)]


def tree(look):
    s = Svg(W, H)
    with s.group(f"translate({PIVOT[0]} {PIVOT[1]})"):
        shadow(s, 4, 2, 60, 20)
        trunk(s)
        canopy(s)
        if look == "growing":
            for i, (x, y) in enumerate(SPOTS):
                if i % 2:
                    flower(s, x, y, 4.5, "#fff0f4", "#ffcf3f")
                else:
                    berry(s, x, y + 4, 5.5, "#a6d45a")
        elif look == "fruit":
            for x, y in SPOTS:
                berry(s, x, y + 4, 8.5, "#e8443a")
                s.path(f"M{x},{y - 4} q1,-4 4,-6", fill="none", stroke=OUTLINE, stroke_width=1.8,
                       stroke_linecap="round")
            berry(s, -30, 4, 7.5, "#e8443a")
    return s


LOOKS = [("apple_tree_bare", "bare", "apple tree without fruit (just picked)"),
         ("apple_tree_growing", "growing", "apple tree growing: blossom and small green apples"),
         ("apple_tree_fruit", "fruit", "apple tree with ripe red apples, ready to pick")]


def build(reg):
    reg.note("The apple tree's three looks share one canvas: `apple_tree_bare` is the template's own "
             "look and the one after a picking, `apple_tree_growing` the look once a third of the "
             "cycle has passed, `apple_tree_fruit` the ripe one.")
    for name, look, what in LOOKS:
        reg.add(f"buildings/{name}", tree(look), f"{what}; one cell, pivot at the trunk's foot",
                pivot=PIVOT)
