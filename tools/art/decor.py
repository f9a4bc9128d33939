"""The eight decorations, each standing on one cell; every drawing is made around the cell's
ground centre at (0, 0), which is also its pivot."""
import math
import random

from cropparts import flower, leaf_at
from figure import Silhouette
from isobuild import LINE, box
from plots import slab
from shapes import Iso, blob, rounded, shadow
from svg import OUTLINE, Svg, darken, lighten

W = 145
WOOD, WOOD_DARK = "#c98b4f", "#9a6233"
STONE = "#c9c2b6"
WATER = "#5bb5e0"
STRAW, STRAW_DARK = "#f5d77a", "#c8902a"


def cylinder(s, rx, z0, z1, side, top, ry_k=0.5):
    """An upright cylinder seen from above the ground plane; returns the top ellipse's centre."""
    ry = rx * ry_k
    s.path(f"M{-rx},{-z1} L{-rx},{-z0} A{rx},{ry} 0 0 0 {rx},{-z0} L{rx},{-z1} Z", fill=side, **LINE)
    s.ellipse(0, -z1, rx, ry, fill=top, **LINE)
    return 0, -z1


def stones(s, rx, z0, z1, rows, seed, color):
    """Rows of stone marks on a cylinder's front."""
    rnd = random.Random(seed)
    ry = rx * 0.5
    for r in range(rows):
        z = z0 + (z1 - z0) * (r + 0.5) / rows
        for i in range(5):  # round the near half, every other row shifted by half a stone
            a = math.radians(160 - (i + (r % 2) * 0.5) * 30 + rnd.uniform(-4, 4))
            x, y = rx * 0.86 * math.cos(a), -z + ry * 0.9 * math.sin(a)
            s.path(rounded([(x - 7, y - 3.5), (x + 7, y - 3.5), (x + 7, y + 3.5), (x - 7, y + 3.5)], 3),
                   fill=color, opacity=0.75)


def flower_bed():
    s = Svg(W, 104)
    with s.group("translate(72.5 70)"):
        shadow(s, 2, 4, 60, 26)
        slab(s, 0, -10, 118, 58, 10, s.linear([(0, "#8a5a36"), (1, "#6a3e24")], 0, 0, 1, 1),
             s.linear([(0, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0), r=10)
        rnd = random.Random(6)
        spots = [(-34, -12), (-14, -22), (8, -24), (30, -14), (-18, -4), (4, -10), (22, 0), (-2, 4), (40, -6),
                 (-38, -2)]
        colors = ["#ff7aa8", "#ffcf3f", "#ffffff", "#d9534a", "#b58cff"]
        for i, (x, y) in enumerate(sorted(spots, key=lambda p: p[1])):
            for ang in (-150, -30):
                leaf_at(s, x, y, 11, 4.5, ang + rnd.uniform(-15, 15), "#6faa44", vein=False, outline=1.8)
            s.line(x, y, x, y - 10, stroke="#4f8a34", stroke_width=2.5)
            flower(s, x, y - 12, 5, colors[i % len(colors)], "#ffcf3f" if i % 5 != 1 else "#e0a21a")
    return s, (72.5, 70)


PAINT = ("#ffffff", "#e6ddcf", "#bfb19c")  # white picket paint: lit face, its foot, the shaded edge
THIN = dict(stroke=OUTLINE, stroke_width=2.2, stroke_linejoin="round")


def picket(s, iso, u, half, v0, v1, z1, point):
    """One flat board with a pointed top, its wide face toward the lower left."""
    s.polygon(iso.right_face(u + half, v1, v0, 0, z1), fill=PAINT[2], **THIN)
    s.polygon(iso.quad([(u + half, v1, z1), (u + half, v0, z1), (u, v0, z1 + point), (u, v1, z1 + point)]),
              fill=PAINT[1], **THIN)
    s.polygon(iso.quad([(u - half, v1, 0), (u + half, v1, 0), (u + half, v1, z1), (u, v1, z1 + point),
                        (u - half, v1, z1)]), fill=s.linear([(0, PAINT[0]), (1, PAINT[1])]), **THIN)


def fence_decor():
    """A white picket fence across the cell with flowers in front: pointed pale boards, so it
    cannot be taken for the brown bench."""
    s = Svg(W, 96)
    iso = Iso(72.5, 66)
    with s.group("translate(72.5 66) rotate(26.7)"):
        shadow(s, 2, 4, 62, 12)
    for z in (10, 25):  # rails behind the boards
        p, q = iso.p(-0.48, -0.03, z), iso.p(0.48, -0.03, z)
        s.line(*p, *q, stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
        s.line(*p, *q, stroke=PAINT[1], stroke_width=4, stroke_linecap="round")
    n = 5
    for i in range(n):
        u = -0.42 + 0.84 * i / (n - 1)
        picket(s, iso, u, 0.068, -0.015, 0.015, 32, 11)
    for u, v, c in ((-0.36, 0.15, "#ff7aa8"), (-0.12, 0.17, "#ffcf3f"), (0.12, 0.16, "#d9534a"),
                    (0.36, 0.15, "#b58cff")):
        x, y = iso.p(u, v)
        leaf_at(s, x, y, 11, 4, -140, "#6faa44", vein=False, outline=1.8)
        leaf_at(s, x, y, 11, 4, -40, "#8cc65a", vein=False, outline=1.8)
        flower(s, x, y - 8, 4.5, c)
    return s, (72.5, 66)


def bench():
    """A garden bench of honey-coloured slats on dark iron legs: seat, backrest and armrests."""
    s = Svg(W, 100)
    iron = ("#8a8480", "#5c5650", "#45403c")
    slat = ("#f6cf92", "#e0a060", "#b0703a")
    with s.group("translate(72.5 72)"):
        shadow(s, 2, 2, 58, 20)
        iso = Iso(0, 0)
        for u, v in ((-0.3, -0.08), (0.3, -0.08), (-0.3, 0.1), (0.3, 0.1)):
            box(s, iso, u - 0.03, u + 0.03, v - 0.03, v + 0.03, 0, 18, *iron)
        for u in (-0.3, 0.3):  # back supports
            box(s, iso, u - 0.03, u + 0.03, -0.16, -0.12, 18, 52, *iron)
        for z in (30, 43):
            box(s, iso, -0.42, 0.42, -0.16, -0.12, z, z + 9, *slat)
        for v in (-0.1, 0.0, 0.1):
            box(s, iso, -0.42, 0.42, v - 0.047, v + 0.047, 18, 24, *slat)
        for u in (-0.42, 0.42):  # armrests
            box(s, iso, u - 0.03, u + 0.03, -0.14, 0.14, 30, 34, *iron)
    return s, (72.5, 72)


def scarecrow():
    s = Svg(W, 176)
    with s.group("translate(72.5 156)"):
        shadow(s, 2, 0, 34, 11)
        s.rect(-4, -104, 8, 104, rx=3, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=3)
        for x, ang in ((-50, -160), (50, -20)):  # straw poking out of the sleeves
            for d in (-14, 0, 14):
                leaf_at(s, x, -82, 12, 3, ang + d, STRAW, vein=False, outline=1.8)
        shirt = s.linear([(0, "#e8503e"), (1, "#a8303a")], 0, 0, 1, 1)
        Silhouette(s, 3).add("path", shirt, d="M-50,-90 L-14,-96 L14,-96 L50,-90 L50,-74 L20,-76 L22,-40 "
                                              "Q0,-34 -22,-40 L-20,-76 L-50,-74 Z").draw()
        for x in (-34, -8, 16, 40):
            s.line(x, -94, x, -74 if abs(x) > 20 else -40, stroke="#ffcf3f", stroke_width=2.5, opacity=0.8)
        for y in (-86, -60):
            s.line(-50 if y < -80 else -21, y, 50 if y < -80 else 21, y, stroke="#ffcf3f", stroke_width=2.5,
                   opacity=0.8)
        s.rect(-8, -58, 10, 10, rx=2, fill="#5a8ad8", stroke=OUTLINE, stroke_width=2)
        for d in (-20, -6, 8, 22):
            leaf_at(s, d * 0.5, -38, 12, 3, 90 + d, STRAW, vein=False, outline=1.8)
        s.circle(0, -112, 18, fill=s.linear([(0, "#f0dcae"), (1, "#c9a66b")], 0, 0, 1, 1), stroke=OUTLINE,
                 stroke_width=3)
        for x in (-7, 7):
            s.path(f"M{x - 3},-117 L{x + 3},-111 M{x + 3},-117 L{x - 3},-111", stroke=OUTLINE, stroke_width=2.2,
                   stroke_linecap="round")
        s.path("M-8,-104 Q0,-98 8,-104", fill="none", stroke=OUTLINE, stroke_width=2.2, stroke_linecap="round")
        for x in (-4, 0, 4):
            s.line(x, -104, x, -100, stroke=OUTLINE, stroke_width=1.5)
        s.ellipse(0, -126, 30, 8, fill=STRAW_DARK, stroke=OUTLINE, stroke_width=3)
        s.path("M-16,-128 Q-14,-148 0,-148 Q14,-148 16,-128 Z", fill=s.linear([(0, STRAW), (1, STRAW_DARK)],
                                                                              0, 0, 1, 1), **LINE)
        s.path("M-16,-131 Q0,-126 16,-131", fill="none", stroke="#d9534a", stroke_width=4)
    return s, (72.5, 156)


def haystack():
    s = Svg(W, 124)
    with s.group("translate(72.5 96)"):
        shadow(s, 4, 2, 62, 20)
        s.line(28, -4, 46, -82, stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
        s.line(28, -4, 46, -82, stroke=WOOD, stroke_width=3.5, stroke_linecap="round")
        s.path("M38,-80 L52,-76 M41,-86 L46,-104 M46,-84 L53,-102 M50,-82 L60,-98", stroke=OUTLINE,
               stroke_width=5, stroke_linecap="round")
        s.path("M38,-80 L52,-76 M41,-86 L46,-104 M46,-84 L53,-102 M50,-82 L60,-98", stroke="#c9d3dc",
               stroke_width=2.5, stroke_linecap="round")
        s.path("M-56,0 Q-62,-40 -30,-66 Q0,-86 30,-66 Q60,-40 54,0 Q0,10 -56,0 Z",
               fill=s.linear([(0, "#fbe48e"), (0.6, "#e8b84a"), (1, STRAW_DARK)], 0, 0, 0.8, 1), **LINE)
        rnd = random.Random(9)
        for _ in range(22):
            x, y = rnd.uniform(-44, 42), rnd.uniform(-64, -6)
            if (x / 52) ** 2 + ((y + 30) / 40) ** 2 < 0.9:
                a = math.radians(rnd.uniform(-120, -60))
                s.line(x, y, x + 9 * math.cos(a), y + 9 * math.sin(a), stroke="#b8801e", stroke_width=1.8,
                       stroke_linecap="round", opacity=0.8)
        s.path("M-30,-60 Q-10,-76 12,-72", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
               opacity=0.55)
        for x, ang in ((-50, -150), (-40, -110), (48, -40), (30, -80)):
            leaf_at(s, x, -2, 12, 2.5, ang, STRAW, vein=False, outline=1.5)
    return s, (72.5, 96)


def well():
    s = Svg(W, 176)
    with s.group("translate(72.5 140)"):
        shadow(s, 2, 4, 56, 22)
        side = s.linear([(0, lighten(STONE, 0.2)), (1, darken(STONE, 0.25))], 0, 0, 1, 0)
        cylinder(s, 44, 0, 34, side, "#8f877c")
        s.ellipse(0, -34, 34, 16, fill=s.linear([(0, "#3f8fc8"), (1, WATER)]), stroke=OUTLINE, stroke_width=2)
        stones(s, 44, 4, 32, 3, 3, darken(STONE, 0.18))
        for x in (-38, 38):
            s.rect(x - 5, -112, 10, 82, rx=2, fill=s.linear([(0, lighten(WOOD, 0.2)), (1, WOOD_DARK)], 0, 0, 1, 0),
                   stroke=OUTLINE, stroke_width=3)
        s.line(-38, -92, 38, -92, stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
        s.line(-38, -92, 38, -92, stroke=WOOD_DARK, stroke_width=3.5, stroke_linecap="round")
        s.line(2, -92, 2, -62, stroke=OUTLINE, stroke_width=2)
        s.path("M-8,-62 L12,-62 L9,-44 L-5,-44 Z", fill=WOOD, **LINE)
        s.line(-7, -56, 11, -56, stroke=OUTLINE, stroke_width=1.6)
        s.path("M-56,-104 L0,-136 L56,-104 L46,-100 L0,-126 L-46,-100 Z", fill="#a8383a", **LINE)
        s.path("M-46,-100 L0,-126 L46,-100 L40,-96 L0,-118 L-40,-96 Z", fill="#d9534a", **LINE)
        s.line(-30, -109, 0, -127, stroke="#ff8a72", stroke_width=2.5, stroke_linecap="round")
    return s, (72.5, 140)


def windmill():
    s = Svg(168, 262)
    cx, cy = 84, 236
    with s.group(f"translate({cx} {cy})"):
        shadow(s, 4, 2, 56, 20)
        s.path("M-40,0 L-26,-128 L26,-128 L40,0 Q0,10 -40,0 Z",
               fill=s.linear([(0, "#fffaf0"), (0.55, "#f0e4cc"), (1, "#c9b89a")], 0, 0, 1, 0), **LINE)
        s.path("M-40,0 L-37,-26 L37,-26 L40,0 Q0,10 -40,0 Z", fill=s.linear([(0, "#d8d0c2"), (1, "#9c9384")],
                                                                             0, 0, 1, 0), **LINE)
        s.path("M-10,4 L-10,-22 Q0,-32 10,-22 L10,4 Z", fill=WOOD_DARK, **LINE)
        for y in (-60, -96):
            s.path(f"M-8,{y} L-8,{y - 14} Q0,{y - 22} 8,{y - 14} L8,{y} Z", fill="#7cc8ec", **LINE)
        s.path("M-34,-126 Q0,-176 34,-126 Z", fill=s.linear([(0, "#ff8a72"), (1, "#a8383a")], 0, 0, 1, 1),
               **LINE)
        s.rect(-36, -132, 72, 9, rx=4, fill="#a8383a", stroke=OUTLINE, stroke_width=3)
        hub = (0, -136)
        for i, ang in enumerate((-60, 30, 120, 210)):
            with s.group(f"translate({hub[0]} {hub[1]}) rotate({ang})"):
                s.rect(4, -3, 78, 6, rx=2, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=2.5)
                s.rect(18, -17, 62, 14, rx=2, fill="#fff4dc", stroke=OUTLINE, stroke_width=2.5)
                for x in (34, 50, 66):
                    s.line(x, -17, x, -3, stroke="#c9b89a", stroke_width=2)
        s.circle(*hub, 9, fill="#ffcf3f", stroke=OUTLINE, stroke_width=3)
    return s, (cx, cy)


def fountain():
    s = Svg(W, 150)
    with s.group("translate(72.5 110)"):
        shadow(s, 2, 4, 64, 26)
        side = s.linear([(0, lighten(STONE, 0.25)), (1, darken(STONE, 0.25))], 0, 0, 1, 0)
        cylinder(s, 60, 0, 22, side, lighten(STONE, 0.1))
        s.ellipse(0, -22, 50, 22, fill=s.linear([(0, "#9ad8f4"), (1, "#3f9fd0")], 0, 0, 1, 1), stroke=OUTLINE,
                  stroke_width=2.5)
        for r, o in ((40, 0.5), (26, 0.6)):
            s.ellipse(0, -22, r, r * 0.42, fill="none", stroke="#ffffff", stroke_width=2, opacity=o)
        s.rect(-8, -62, 16, 42, fill=side, stroke=OUTLINE, stroke_width=3)
        cylinder(s, 26, 60, 68, side, lighten(STONE, 0.1))
        s.ellipse(0, -68, 20, 9, fill="#7cc8ec", stroke=OUTLINE, stroke_width=2)
        for sx in (-1, 1):  # arcs of water falling into the basin
            d = f"M{sx * 4},-84 Q{sx * 30},-110 {sx * 42},-30"
            s.path(d, fill="none", stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
            s.path(d, fill="none", stroke="#bfe6ff", stroke_width=4.5, stroke_linecap="round")
        s.path("M0,-70 L0,-96", stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
        s.path("M0,-70 L0,-96", stroke="#e4f5ff", stroke_width=5, stroke_linecap="round")
        s.path(blob(0, -100, 9, 6, 6, 0.3, 0.2), fill="#e4f5ff", stroke=OUTLINE, stroke_width=2)
        for x, y, r in ((-42, -28, 4), (42, -28, 4), (-20, -30, 3), (24, -26, 3)):
            s.circle(x, y, r, fill="#e4f5ff", stroke=OUTLINE, stroke_width=1.5)
    return s, (72.5, 110)


DECOR = [
    ("flower_bed", flower_bed, "raised wooden bed of bright flowers"),
    ("fence", fence_decor, "short white picket fence with flowers in front"),
    ("bench", bench, "wooden garden bench on dark iron legs"),
    ("scarecrow", scarecrow, "scarecrow in a red shirt and straw hat"),
    ("haystack", haystack, "haystack with a pitchfork"),
    ("well", well, "stone water well with a red roof and a bucket"),
    ("windmill", windmill, "white windmill with four sails"),
    ("fountain", fountain, "two-tier stone fountain with water arcs"),
]


def build(reg):
    reg.note("Decorations are drawn at their size on the map (one cell at scale 1). Where the game "
             "gives a placed decoration a resting scale (1.75, with a bounce to 1.8 on a tap), "
             "divide by that resting scale when drawing so the decoration keeps to its cell.")
    for name, draw, what in DECOR:
        svg, pivot = draw()
        reg.add(f"decor/{name}", svg, f"decoration: {what}; one cell, pivot at the cell's centre",
                pivot=pivot)
