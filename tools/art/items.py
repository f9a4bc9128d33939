"""Product icons (96 x 96) of the eleven crops, for the warehouse and the seed list."""
import math

from cropparts import LEAF, LEAF_LIGHT, leaf_at
from crops import CROPS
from shapes import leaf
from svg import OUTLINE, Svg, darken, lighten

S = 96
LINE = dict(stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")


def base_shadow(s, w=30):
    s.ellipse(48, 86, w, 6, fill="#000000", opacity=0.2)


def shine(s, x, y, rx, ry, rot=-30):
    with s.group(f"translate({x} {y}) rotate({rot})"):
        s.ellipse(0, 0, rx, ry, fill="#ffffff", opacity=0.7)


def wheat(s):
    base_shadow(s, 22)
    for ang in (-24, -12, 0, 12, 24):
        a = math.radians(ang - 90)
        tip = (48 + 52 * math.cos(a), 86 + 52 * math.sin(a))
        s.line(48 + ang * 0.25, 86, *tip, stroke=OUTLINE, stroke_width=5.5, stroke_linecap="round")
        s.line(48 + ang * 0.25, 86, *tip, stroke="#d9a441", stroke_width=3, stroke_linecap="round")
        with s.group(f"translate({tip[0]:.1f} {tip[1]:.1f}) rotate({ang})"):
            for ax in (-4, 0, 4):
                s.line(ax * 0.5, -10, ax * 1.4, -24, stroke="#e0a21a", stroke_width=1.6, stroke_linecap="round")
            s.ellipse(0, 0, 6.5, 14, fill=s.linear([(0, "#fff09a"), (1, "#f0b020")], 0, 0, 1, 1), **LINE)
            for gy in (-6, 0, 6):
                s.path(f"M-5.5,{gy} L0,{gy + 3.5} L5.5,{gy}", fill="none", stroke="#d8961a", stroke_width=1.6)
    s.rect(36, 62, 24, 9, rx=4, fill="#d9534a", **LINE)


def carrot(s):
    base_shadow(s, 26)
    for ang, col in ((-150, LEAF), (-120, LEAF_LIGHT), (-95, "#5cc15c")):
        leaf_at(s, 30, 28, 26, 8, ang, col, outline=3)
    s.path("M18,36 Q20,18 38,20 Q54,24 54,38 L82,80 Q84,86 78,83 Z",
           fill=s.linear([(0, "#ffb04a"), (1, "#e0622a")], 0, 0, 1, 1), **LINE)
    for x0, y0, x1, y1 in ((34, 38, 42, 34), (46, 50, 54, 46), (56, 62, 62, 58), (40, 52, 46, 50)):
        s.line(x0, y0, x1, y1, stroke="#c05520", stroke_width=2, stroke_linecap="round")
    shine(s, 33, 29, 6, 3, -40)


def corn(s):
    base_shadow(s, 24)
    with s.group("translate(48 46) rotate(30)"):
        s.ellipse(0, -4, 17, 34, fill=s.linear([(0, "#fff48a"), (1, "#f0a818")], 0, 0, 1, 1), **LINE)
        for row in range(-5, 4):
            for col in (-2, -1, 0, 1, 2):
                y = row * 6.5 + (col % 2) * 2
                if (col * 6.5 / 16) ** 2 + (y / 33) ** 2 < 0.8:
                    s.rect(col * 6.2 - 2.6, y - 2.6, 5.2, 5.2, rx=2.2, fill="#ffe04a", stroke="#d8961a",
                           stroke_width=1)
        s.path("M-22,30 Q-26,0 -10,-20 Q-8,10 2,40 Z", fill=LEAF_LIGHT, **LINE)
        s.path("M22,30 Q26,4 12,-16 Q8,12 -2,40 Z", fill=LEAF, **LINE)
        s.ellipse(-7, -24, 4, 8, fill="#ffffff", opacity=0.5)


def tomato(s):
    base_shadow(s)
    s.path("M48,24 C70,22 82,38 80,56 C78,76 62,84 48,84 C34,84 18,76 16,56 C14,38 26,22 48,24 Z",
           fill=s.radial([(0, "#ff7a6a"), (0.7, "#e8443a"), (1, "#b8282a")], 0.35, 0.3, 0.75), **LINE)
    s.polygon([(34, 26), (44, 30), (48, 20), (52, 30), (62, 26), (56, 34), (48, 32), (40, 34)],
              fill="#5cc15c", **LINE)
    s.path("M48,22 Q48,14 54,10", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round")
    s.path("M48,22 Q48,14 54,10", fill="none", stroke="#5f9a3c", stroke_width=3, stroke_linecap="round")
    shine(s, 32, 44, 7, 4.5, -50)


def potato(s):
    base_shadow(s, 34)
    for cx, cy, rx, ry, rot in ((36, 52, 24, 18, -15), (58, 64, 26, 17, 10)):
        with s.group(f"translate({cx} {cy}) rotate({rot})"):
            s.ellipse(0, 0, rx, ry, fill=s.linear([(0, "#ecc48c"), (1, "#b07a42")], 0, 0, 1, 1), **LINE)
            for ex, ey in ((-0.4, -0.2), (0.3, 0.3), (0.5, -0.35), (-0.1, 0.45)):
                s.ellipse(ex * rx, ey * ry, 2.2, 1.4, fill="#8a5a36")
            s.ellipse(-rx * 0.35, -ry * 0.5, rx * 0.3, ry * 0.18, fill="#ffffff", opacity=0.55)


def cabbage(s):
    base_shadow(s, 32)
    for ang, col in ((-170, LEAF), (-10, LEAF), (-140, LEAF_LIGHT), (-40, LEAF_LIGHT)):
        s.path(leaf(48, 64, 36, 16, ang), fill=col, **LINE)
    s.circle(48, 48, 28, fill=s.radial([(0, "#f0fac8"), (0.6, "#c5e88a"), (1, "#8cc65a")], 0.4, 0.35, 0.7),
             **LINE)
    for d in ("M38,30 Q52,44 44,74", "M60,32 Q50,46 58,72"):
        s.path(d, fill="none", stroke="#8cc65a", stroke_width=2.5, stroke_linecap="round")
    s.path("M16,60 Q22,38 46,56 Q46,82 16,60 Z", fill=LEAF_LIGHT, **LINE)
    s.path("M80,60 Q74,38 50,56 Q50,82 80,60 Z", fill="#7cb84e", **LINE)
    shine(s, 38, 34, 6, 3.5, -30)


def strawberry(s):
    base_shadow(s, 24)
    s.path("M20,38 C20,62 36,80 48,86 C60,80 76,62 76,38 C70,28 58,28 48,32 C38,28 26,28 20,38 Z",
           fill=s.linear([(0, "#ff6a5a"), (1, "#c8242c")], 0, 0, 1, 1), **LINE)
    for x, y in ((32, 46), (46, 44), (60, 46), (38, 58), (54, 58), (46, 70), (28, 36), (66, 36)):
        s.path(f"M{x},{y - 2.5} Q{x + 2},{y} {x},{y + 2.5} Q{x - 2},{y} {x},{y - 2.5} Z", fill="#ffe066",
               stroke="#b8282a", stroke_width=0.8)
    s.polygon([(24, 32), (36, 30), (40, 20), (48, 28), (56, 20), (60, 30), (72, 32), (60, 38), (48, 34),
               (36, 38)], fill="#5cc15c", **LINE)
    s.path("M48,26 Q48,16 54,12", fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round")
    s.path("M48,26 Q48,16 54,12", fill="none", stroke="#5f9a3c", stroke_width=3, stroke_linecap="round")
    shine(s, 30, 48, 4.5, 7, 20)


def pumpkin(s):
    base_shadow(s, 36)
    for dx, k, c in ((-15, 0.62, "#f08a24"), (15, 0.62, "#e07a1c"), (0, 0.62, "#ffa035")):
        s.ellipse(48 + dx, 56, 36 * k, 27, fill=s.linear([(0, lighten(c, 0.2)), (1, darken(c, 0.1))],
                                                         0, 0, 1, 1), **LINE)
    s.path("M44,32 L42,18 Q50,12 58,16 L52,32 Z", fill="#7a5a2c", **LINE)
    s.path(leaf(56, 24, 24, 9, -20), fill=LEAF, **LINE)
    shine(s, 40, 42, 3.5, 8, 10)


def sugarcane(s):
    base_shadow(s, 28)
    for x0, lean, col in ((34, -12, "#b8c850"), (62, 12, "#c8d45a"), (48, 0, "#d8e070")):
        top = (x0 + lean, 14)
        bottom = (x0 - lean * 0.4, 86)
        s.line(*bottom, *top, stroke=OUTLINE, stroke_width=13, stroke_linecap="round")
        s.line(*bottom, *top, stroke=col, stroke_width=8, stroke_linecap="round")
        for k in range(1, 5):
            t = k / 5
            x = bottom[0] + (top[0] - bottom[0]) * t
            y = bottom[1] + (top[1] - bottom[1]) * t
            s.line(x - 6, y + 1.5, x + 6, y - 1.5, stroke="#6a7a24", stroke_width=2.5, stroke_linecap="round")
        s.line(bottom[0] - 2, bottom[1] - 6, top[0] - 2, top[1] + 6, stroke="#ffffff", stroke_width=2,
               opacity=0.45)
    for x, y, ang, col in ((22, 20, -140, LEAF), (74, 20, -40, LEAF_LIGHT), (48, 16, -100, LEAF_LIGHT)):
        s.path(leaf(x + 8 * (1 if x < 48 else -1), y + 6, 22, 7, ang), fill=col, **LINE)


def rice(s):
    base_shadow(s, 34)
    s.path("M18,46 Q20,22 36,20 Q48,10 60,20 Q76,22 78,46 Z", fill="#ffffff", **LINE)
    for x, y, rot in ((30, 36, -30), (42, 26, 10), (54, 24, 40), (64, 32, -20), (36, 42, 20),
                      (50, 36, -10), (62, 42, 30), (46, 18, 60), (24, 42, -50), (70, 40, 50)):
        with s.group(f"translate({x} {y}) rotate({rot})"):
            s.ellipse(0, 0, 2.4, 4.2, fill="#fffaf0", stroke="#cfc2aa", stroke_width=1.2)
    s.path("M12,46 L84,46 Q82,72 60,80 L36,80 Q14,72 12,46 Z",
           fill=s.linear([(0, "#8cc8f0"), (1, "#3f8fc8")], 0, 0, 1, 1), **LINE)
    s.rect(10, 42, 76, 8, rx=4, fill="#e4f5ff", **LINE)
    s.rect(34, 78, 28, 7, rx=3, fill="#3f8fc8", **LINE)
    for x in (28, 48, 68):
        s.circle(x, 62, 3.5, fill="#ffffff", opacity=0.8)
    shine(s, 22, 56, 3, 6, 20)


def cotton(s):
    base_shadow(s, 26)
    for ang, col in ((165, LEAF), (15, LEAF_LIGHT)):
        s.path(leaf(48, 72, 40, 12, ang), fill=col, **LINE)
    s.polygon([(26, 62), (36, 54), (48, 66), (60, 54), (70, 62), (56, 74), (48, 84), (40, 74)],
              fill="#8a5a36", **LINE)
    lobes = [(34, 48, 15), (62, 48, 15), (48, 30, 16), (40, 60, 13), (56, 60, 13)]
    grad = s.linear([(0, "#ffffff"), (1, "#d8d0c4")], 20, 14, 76, 74, user=True)
    for x, y, r in lobes:
        s.circle(x, y, r, fill=OUTLINE, stroke=OUTLINE, stroke_width=6)
    for x, y, r in lobes:
        s.circle(x, y, r, fill=grad)
    for d in ("M40,42 Q46,48 44,56", "M56,42 Q50,48 52,56"):
        s.path(d, fill="none", stroke="#c8c0b4", stroke_width=2, stroke_linecap="round")
    shine(s, 42, 24, 5, 3, -20)


DRAW = {"wheat": wheat, "carrot": carrot, "corn": corn, "tomato": tomato, "potato": potato,
        "cabbage": cabbage, "strawberry": strawberry, "pumpkin": pumpkin, "sugarcane": sugarcane,
        "rice": rice, "cotton": cotton}


def build(reg):
    for i, crop in enumerate(CROPS):
        name = crop[0]
        s = Svg(S, S)
        DRAW[name](s)
        reg.add(f"items/crop{i}", s, f"{name} product icon (warehouse, seed list)")
