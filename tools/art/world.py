"""Ground, grid marks and the mode highlights shown on the selected cell."""
import random

import background
import picto
import trees
from animals import head_picto
from shapes import CELL_H, CELL_W, diamond, rounded
from svg import Svg

GRASS, GRASS_SHADE, GRASS_DARK = "#8cc65a", "#6faa44", "#4f8a34"


def tuft(s, x, y, size, color):
    """Three short grass blades fanning up from (x, y)."""
    for dx, lean in ((-0.5, -0.55), (0, 0.05), (0.5, 0.6)):
        s.path(f"M{x + dx * size * 0.4:.1f},{y:.1f} Q{x + dx * size * 0.5:.1f},{y - size * 0.6:.1f} "
               f"{x + lean * size:.1f},{y - size:.1f}", fill="none", stroke=color,
               stroke_width=max(1.6, size * 0.22), stroke_linecap="round")


def tile():
    """Grass with marks on a jittered grid, so repeats read as texture, not as a pattern."""
    s = Svg(CELL_W, CELL_H)
    s.rect(0, 0, CELL_W, CELL_H, fill=GRASS)
    rnd = random.Random(7)
    marks = []
    for gx in range(4):
        for gy in range(2):
            x = (gx + rnd.uniform(0.15, 0.85)) * CELL_W / 4
            y = (gy + rnd.uniform(0.2, 0.8)) * CELL_H / 2
            marks.append(("tuft" if (gx + gy) % 2 else "spot", x, y, rnd.uniform(5, 7.5)))
    # Draw each mark at its wrapped copies too, so the tile repeats without a seam.
    for kind, x, y, r in marks:
        for ox in (-CELL_W, 0, CELL_W):
            for oy in (-CELL_H, 0, CELL_H):
                px, py = x + ox, y + oy
                if -20 < px < CELL_W + 20 and -20 < py < CELL_H + 20:
                    if kind == "spot":
                        s.ellipse(px, py, r * 1.6, r * 0.7, fill="#9ccf68", opacity=0.35)
                    else:
                        tuft(s, px, py, r, GRASS_SHADE)
    return s


def cell_mark():
    s = Svg(CELL_W, CELL_H)
    d = rounded(diamond(CELL_W / 2, CELL_H / 2, CELL_W - 6, CELL_H - 3), 6)
    s.path(d, fill="#ffffff", fill_opacity=0.05, stroke="#ffffff", stroke_opacity=0.3,
           stroke_width=2)
    return s


MODE_GLOW = {"normal": ("#fff3a0", "#fffbe0"), "remove": ("#ff9a6a", "#ffe2d0")}


def highlight(draw=None, scale=0.44, glow="normal"):
    """A cell-sized glowing diamond; `draw` adds a pictogram in the 100-box convention."""
    edge, core = MODE_GLOW[glow]
    s = Svg(CELL_W, CELL_H)
    cx, cy = CELL_W / 2, CELL_H / 2
    for inset, width, opacity in ((6, 10, 0.18), (6, 6, 0.3)):
        s.path(rounded(diamond(cx, cy, CELL_W - inset * 2, CELL_H - inset), 8), fill="none",
               stroke=edge, stroke_opacity=opacity, stroke_width=width, stroke_linejoin="round")
    inner = rounded(diamond(cx, cy, CELL_W - 12, CELL_H - 6), 8)
    s.path(inner, fill=s.radial([(0, core, 0.55), (0.7, edge, 0.25), (1, edge, 0.45)]),
           stroke=core, stroke_width=3, stroke_linejoin="round")
    if draw:
        with s.group(f"translate({cx} {cy - 2}) scale({scale})"):
            draw(s)
    return s


MODES = [
    ("modes/none", None, "normal", "empty highlight of the selected cell (no mode)"),
    ("modes/plot", picto.soil_patch, "normal", "highlight with a soil patch: place a field plot"),
    ("modes/shovel", picto.shovel, "remove", "orange highlight with a shovel: remove an object"),
    ("modes/decoration", picto.flower_pot, "normal", "highlight with a flower pot: place a decoration"),
    ("modes/kind4", picto.fruit_tree(trees.BY_NAME["apple"]), "normal",
     "highlight with an apple tree: place an apple tree"),
    ("modes/kind5", head_picto("chicken", 2.2), "normal", "highlight with a hen: place a chicken coop"),
    ("modes/kind6", picto.bread, "normal", "highlight with a loaf: place a bakery"),
    ("modes/kind7", picto.cake, "normal", "highlight with a cake: place a pastry shop"),
    ("modes/kind8", picto.milk_can, "normal", "highlight with a milk can: place a dairy"),
    ("modes/kind9", picto.feed_sack, "normal", "highlight with a feed sack: place a feed mill"),
    ("modes/kind10", head_picto("cow", 1.75), "normal", "highlight with a cow: place a cow barn"),
    ("modes/kind11", head_picto("sheep", 1.95), "normal", "highlight with a sheep: place a sheep pen"),
    ("modes/kind12", picto.fruit_tree(trees.BY_NAME["orange"]), "normal",
     "highlight with an orange tree: place an orange tree"),
    ("modes/kind13", picto.fruit_tree(trees.BY_NAME["plum"]), "normal",
     "highlight with a plum tree: place a plum tree"),
]


def build(reg):
    reg.add("ground/background", background.background(),
            "grass island backdrop; the 16 x 16 playable diamond (2320 x 1168) is centred")
    reg.add("ground/tile", tile(), "seamless rectangular grass tile")
    reg.add("grid/cell_mark", cell_mark(), "faint outline of a free cell")
    for name, draw, glow, what in MODES:
        reg.add(name, highlight(draw, glow=glow), what)
