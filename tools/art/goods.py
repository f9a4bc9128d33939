"""Icons (96 x 96) of the animal products and the factory goods, for the warehouse, the
production panels and the feed trough, in the style of the crop icons."""
import picto
from animals import egg, head_picto
from items import LINE, S, base_shadow, shine
from shapes import leaf
from svg import OUTLINE, Svg, darken, lighten

SACKS = {  # feed: cloth, its shade, badge colour, what spills in front
    "chicken": ("#f3e2b8", "#c9a66b", "#ffcf3f", "#ffcf3f"),
    "cow": ("#dcebc0", "#98b870", "#8cc65a", "#b8c850"),
    "sheep": ("#d8e6f4", "#92acc8", "#7cc8ec", "#f5d77a"),
}


def eggs(s):
    base_shadow(s, 30)
    s.path("M8,68 Q48,92 88,68 Q86,86 48,88 Q10,86 8,68 Z", fill="#e8b84a", **LINE)
    egg(s, 32, 52, 21, "#f3d2a8")
    egg(s, 63, 55, 21, "#fff8ec")
    for x in range(14, 84, 9):
        s.line(x, 78, x + 7, 72, stroke="#a8701e", stroke_width=1.8, stroke_linecap="round")


def milk(s):
    base_shadow(s, 24)
    s.path("M36,12 L60,12 L60,26 Q74,36 74,50 L74,78 Q74,86 66,86 L30,86 Q22,86 22,78 L22,50 "
           "Q22,36 36,26 Z", fill=s.linear([(0, "#ffffff"), (1, "#d8e4ee")], 0, 0, 1, 0), **LINE)
    s.rect(32, 6, 32, 12, rx=4, fill="#4aa3ff", **LINE)
    s.path("M22,52 L74,52 L74,72 L22,72 Z", fill="#4aa3ff", **LINE)
    s.path("M48,56 Q56,64 48,68 Q40,64 48,56 Z", fill="#ffffff")
    s.line(30, 34, 30, 46, stroke="#ffffff", stroke_width=5, stroke_linecap="round")
    s.line(66, 56, 66, 80, stroke="#c8d8e6", stroke_width=3, stroke_linecap="round")


def wool(s):
    base_shadow(s, 30)
    for x0, y0, x1, y1 in ((14, 30, 80, 76), (22, 78, 84, 24)):  # knitting needles behind the ball
        s.line(x0, y0, x1, y1, stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke="#e0a565", stroke_width=3.5, stroke_linecap="round")
        s.circle(x0, y0, 5, fill="#d9534a", stroke=OUTLINE, stroke_width=2.5)
    s.circle(48, 52, 29, fill=s.radial([(0, "#fffdf8"), (0.7, "#f4e8d6"), (1, "#d8c4a8")], 0.35, 0.3, 0.75),
             **LINE)
    for d in ("M24,40 Q48,30 72,46", "M22,54 Q48,42 76,58", "M26,68 Q50,56 72,72", "M36,26 Q30,52 42,80",
              "M54,24 Q70,50 60,80"):
        s.path(d, fill="none", stroke="#cdb696", stroke_width=2.5, stroke_linecap="round")
    s.path("M70,70 Q82,84 66,88 Q58,90 60,84", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round")
    s.path("M70,70 Q82,84 66,88 Q58,90 60,84", fill="none", stroke="#f4e8d6", stroke_width=3, stroke_linecap="round")
    shine(s, 36, 36, 7, 4, -30)


def sack(s, cloth, shade):
    """A tied cloth sack filling most of the icon; returns the centre of its front."""
    s.path("M22,30 Q12,58 18,80 Q20,88 30,88 L66,88 Q76,88 78,80 Q84,58 74,30 Q60,24 48,26 Q36,24 22,30 Z",
           fill=s.linear([(0, lighten(cloth, 0.3)), (1, shade)], 0, 0, 1, 1), **LINE)
    s.path("M32,28 Q48,34 64,28 L58,12 Q48,16 38,12 Z", fill=lighten(cloth, 0.15), **LINE)
    s.rect(31, 22, 34, 8, rx=4, fill="#d9534a", **LINE)
    s.path("M28,40 Q24,60 28,78", fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", opacity=0.55)
    s.path("M62,36 Q70,58 66,82", fill="none", stroke=darken(shade, 0.15), stroke_width=2, opacity=0.6)
    return 48, 60


def feed(animal):
    def draw(s):
        cloth, shade, badge, grain = SACKS[animal]
        base_shadow(s, 34)
        cx, cy = sack(s, cloth, shade)
        s.circle(cx, cy, 19, fill=badge, **LINE)
        s.circle(cx, cy, 15.5, fill="#fff4dc")
        with s.group(f"translate({cx} {cy + 2}) scale(0.36)"):
            head_picto(animal, 2.3)(s)
        for i, (x, y) in enumerate(((16, 86), (24, 88), (72, 88), (80, 85), (20, 82), (76, 81))):
            if animal == "sheep":
                s.path(leaf(x - 4, y, 11, 2.5, -60 - i * 25), fill=grain, stroke=OUTLINE, stroke_width=1.4)
            else:
                s.ellipse(x, y, 4, 2.8, fill=grain, stroke=OUTLINE, stroke_width=1.5)
                s.ellipse(x - 1, y - 1, 1.5, 1, fill=lighten(grain, 0.5))
    return draw


def bread(s):
    base_shadow(s, 38)
    with s.group("translate(56 36) rotate(-28)"):
        s.rect(-36, -9, 72, 18, rx=9, fill=s.linear([(0, "#f2c27a"), (1, "#b8763a")], 0, 0, 0, 1), **LINE)
        for x in (-20, -4, 12, 26):
            s.line(x - 4, -4, x + 4, 4, stroke="#fde2a8", stroke_width=3, stroke_linecap="round")
    with s.group("translate(46 60) scale(0.82)"):
        picto.bread(s)


def strawberry_cake(s):
    base_shadow(s, 38)
    s.ellipse(48, 78, 40, 10, fill="#e4f5ff", **LINE)
    with s.group("translate(48 50) scale(0.8)"):
        picto.cake(s)
    for x, y in ((30, 40), (66, 40)):
        s.circle(x, y, 6.5, fill="#e8443a", stroke=OUTLINE, stroke_width=2.2)
        s.circle(x - 2, y - 2, 1.8, fill="#ffffff", opacity=0.8)


def flan(s):
    base_shadow(s, 38)
    s.ellipse(48, 76, 42, 12, fill=s.linear([(0, "#ffffff"), (1, "#c5d4e0")]), **LINE)
    s.ellipse(48, 74, 32, 8, fill="#e4eef5")
    custard = s.linear([(0, "#fff0a0"), (0.6, "#ffd460"), (1, "#e8a83a")], 0, 0, 1, 0)
    s.path("M18,72 L26,36 Q48,30 70,36 L78,72 Q48,82 18,72 Z", fill=custard, **LINE)
    s.ellipse(48, 36, 22, 7, fill="#8a4a1c", **LINE)
    for x, h in ((30, 14), (42, 9), (58, 16), (68, 8)):
        s.path(f"M{x - 3},{38 + (1 if x in (42, 58) else 0)} L{x - 3},{38 + h} Q{x},{42 + h} {x + 3},{38 + h} "
               f"L{x + 3},{39}", fill="#9a5220", stroke=OUTLINE, stroke_width=1.6)
    s.ellipse(42, 34, 8, 2.2, fill="#ffffff", opacity=0.5)
    s.line(24, 50, 22, 66, stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.6)


GOODS = [
    ("egg", eggs, "eggs in straw (chicken product)"),
    ("milk", milk, "milk bottle with a blue cap (cow product)"),
    ("wool", wool, "ball of wool with knitting needles (sheep product)"),
    ("chicken_feed", feed("chicken"), "sack of chicken feed: chicken badge, corn grains"),
    ("cow_feed", feed("cow"), "sack of cow feed: cow badge, green pellets"),
    ("sheep_feed", feed("sheep"), "sack of sheep feed: sheep badge, hay"),
    ("bread", bread, "loaf and baguette (bakery)"),
    ("strawberry_cake", strawberry_cake, "strawberry cream cake (pastry shop)"),
    ("flan", flan, "caramel flan on a plate (dairy)"),
]


def build(reg):
    for name, draw, what in GOODS:
        s = Svg(S, S)
        draw(s)
        reg.add(f"items/{name}", s, f"{what} icon")
