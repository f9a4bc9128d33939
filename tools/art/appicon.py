"""The program's icon for desktop menus and docks: the first house on a patch of farm, on a
rounded sky tile. Square, and kept bold so it still reads at 16 px."""
import house
from shapes import diamond
from svg import OUTLINE, Svg, darken, lighten
from world import GRASS, GRASS_DARK, GRASS_SHADE, tuft

S = 256
HOUSE_SCALE = 0.56
FOOT = (128, 176)  # where the house's footprint centre lands on the tile


def icon():
    s = Svg(S, S)
    s.rect(8, 8, S - 16, S - 16, rx=52, fill=s.linear([(0, "#bfe6ff"), (1, lighten("#bfe6ff", 0.6))]),
           stroke=OUTLINE, stroke_width=6)
    ground = diamond(128, 176, 212, 106)
    s.polygon(ground, fill=s.linear([(0, GRASS), (1, GRASS_SHADE)], 0, 0, 0.4, 1),
              stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    # The near edges of the patch show its soil, so it reads as ground rather than a flat shape.
    near = [ground[3], ground[2], ground[1]]
    s.polygon(near + [(x, y + 12) for x, y in reversed(near)], fill=darken("#a8744a", 0.1),
              stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    for x, y in ((56, 184), (196, 186), (150, 212)):
        tuft(s, x, y, 10, GRASS_DARK)
    with s.group(f"translate({FOOT[0] - house.FOOT[0] * HOUSE_SCALE:.1f} "
                 f"{FOOT[1] - house.FOOT[1] * HOUSE_SCALE:.1f}) scale({HOUSE_SCALE})"):
        house.draw_cottage(s)
    return s


def build(reg):
    reg.add("app/icon", icon(), "the program's icon for desktop menus (rendered to PNGs at build time)")
