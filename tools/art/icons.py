"""White pictograms with a dark outline that sit on buttons (72 x 72)."""
import math

from shapes import arc_path, rounded
from svg import OUTLINE, Svg

S = 72
WHITE, CREAM_SHADE = "#ffffff", "#f0dfbd"
RING = 3.5  # outline thickness around each pictogram


class Pen:
    """Paints a pictogram twice: first every part fattened in the outline colour, then the
    parts in their own colours, so all parts share one clean outer outline."""

    def __init__(self, s):
        self.s, self.outline = s, True

    def fill(self, tag, role=WHITE, **geo):
        if self.outline:
            getattr(self.s, tag)(**geo, fill=OUTLINE, stroke=OUTLINE, stroke_width=RING * 2,
                                 stroke_linejoin="round")
        else:
            getattr(self.s, tag)(**geo, fill=role)

    def line(self, d, width, role=WHITE):
        extra = RING * 2 if self.outline else 0
        self.s.path(d, fill="none", stroke=OUTLINE if self.outline else role, stroke_width=width + extra,
                    stroke_linecap="round", stroke_linejoin="round")

    def detail(self, tag, **attrs):
        """Inner marks drawn only in the colour pass (holes, hands, seams)."""
        if not self.outline:
            self.s.add(tag, **attrs)


def icon(draw):
    s = Svg(S, S)
    pen = Pen(s)
    draw(pen)
    pen.outline = False
    draw(pen)
    return s


def shop(p):
    p.fill("rect", x=16, y=34, w=40, h=26, rx=3)
    p.fill("path", d="M10,30 L16,14 L56,14 L62,30 Q62,36 56,36 Q50,36 49,30 Q48,36 42,36 Q36,36 36,30 "
                     "Q36,36 30,36 Q24,36 23,30 Q22,36 16,36 Q10,36 10,30 Z")
    p.detail("path", d="M23,30 L27,14 M36,30 L36,14 M49,30 L45,14", stroke=CREAM_SHADE, stroke_width=4)
    p.detail("rect", x=24, y=42, width=12, height=18, rx=2, fill=CREAM_SHADE, stroke=OUTLINE, stroke_width=2)
    p.detail("rect", x=40, y=42, width=10, height=8, rx=2, fill="#bfe6ff", stroke=OUTLINE, stroke_width=2)


def shovel(p):
    p.line("M50,14 L28,40", 7)
    p.line("M44,10 L56,20", 7)
    p.fill("path", d="M30,30 L42,42 L30,56 Q22,62 14,60 Q10,52 16,44 Z")
    p.detail("path", d="M20,48 Q18,54 20,56", stroke=CREAM_SHADE, stroke_width=3, fill="none",
             stroke_linecap="round")


def back(p):
    p.line("M24,30 L46,30 Q60,30 60,44 Q60,58 46,58 L34,58", 10)
    p.fill("polygon", points=[(28, 14), (28, 46), (8, 30)])


def note_pair(p):
    p.fill("ellipse", cx=22, cy=52, rx=9, ry=7)
    p.fill("ellipse", cx=50, cy=46, rx=9, ry=7)
    p.line("M29,50 L29,18 L57,12 L57,44", 6)
    p.line("M29,22 L57,16", 8)


def music(p):
    note_pair(p)


def slash(p):
    p.line("M12,12 L60,60", 7, "#e8503e")


def music_off(p):
    note_pair(p)
    slash(p)


def speaker(p):
    p.fill("path", d="M10,28 L22,28 L38,14 L38,58 L22,44 L10,44 Z")


def sound(p):
    speaker(p)
    p.line(arc_path(38, 36, 12, -45, 45), 5)
    p.line(arc_path(38, 36, 22, -45, 45), 5)


def sound_off(p):
    speaker(p)
    p.line("M46,26 L62,46", 6, "#e8503e")
    p.line("M62,26 L46,46", 6, "#e8503e")


def settings(p):
    outline = []
    for i in range(8):
        a = i * 45
        for da, r in ((-15, 21), (-8, 29), (8, 29), (15, 21)):
            outline.append((36 + r * math.cos(math.radians(a + da)), 36 + r * math.sin(math.radians(a + da))))
    p.fill("path", d=rounded(outline, 2.5))
    p.detail("circle", cx=36, cy=36, r=9, fill=OUTLINE)
    p.detail("circle", cx=36, cy=36, r=5, fill="#8a7a6a")


def gift(p):
    p.fill("rect", x=14, y=34, w=44, h=28, rx=3)
    p.fill("rect", x=10, y=24, w=52, h=12, rx=3)
    p.fill("path", d="M36,24 Q20,6 14,16 Q12,24 36,24 Z")
    p.fill("path", d="M36,24 Q52,6 58,16 Q60,24 36,24 Z")
    p.detail("rect", x=31, y=24, width=10, height=38, fill="#e8503e", stroke=OUTLINE, stroke_width=2)
    p.detail("circle", cx=36, cy=23, r=4.5, fill="#e8503e", stroke=OUTLINE, stroke_width=2)


def lock(p):
    p.line("M24,32 L24,24 Q24,12 36,12 Q48,12 48,24 L48,32", 7)
    p.fill("rect", x=14, y=30, w=44, h=32, rx=7)
    p.detail("circle", cx=36, cy=43, r=5, fill=OUTLINE)
    p.detail("rect", x=34, y=44, width=4, height=10, rx=2, fill=OUTLINE)


def clock(p):
    p.fill("circle", cx=36, cy=38, r=26)
    p.fill("rect", x=30, y=6, w=12, h=8, rx=3)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 19 if i % 3 else 16
        p.detail("line", x1=36 + r0 * math.cos(a), y1=38 + r0 * math.sin(a), x2=36 + 22 * math.cos(a),
                 y2=38 + 22 * math.sin(a), stroke="#8a7a6a", stroke_width=2 if i % 3 else 3,
                 stroke_linecap="round")
    p.detail("path", d="M36,38 L36,24 M36,38 L46,44", fill="none", stroke=OUTLINE, stroke_width=4,
             stroke_linecap="round")
    p.detail("circle", cx=36, cy=38, r=3, fill="#e8503e")


def door_exit(p):
    p.fill("rect", x=14, y=10, w=30, h=52, rx=3)
    p.detail("rect", x=19, y=15, width=20, height=42, rx=2, fill="#c98b4f", stroke=OUTLINE, stroke_width=2)
    p.detail("circle", cx=34, cy=37, r=2.5, fill=OUTLINE)
    p.line("M40,36 L58,36", 8)
    p.fill("polygon", points=[(52, 24), (66, 36), (52, 48)])


def orders(p):
    p.fill("rect", x=14, y=12, w=44, h=54, rx=5)
    p.fill("rect", x=26, y=6, w=20, h=12, rx=3)
    for y in (30, 41, 52):
        p.detail("line", x1=23, y1=y, x2=26, y2=y, stroke="#5cc15c", stroke_width=5, stroke_linecap="round")
        p.detail("line", x1=31, y1=y, x2=49, y2=y, stroke="#8a7a6a", stroke_width=4, stroke_linecap="round")
    p.detail("rect", x=29, y=9, width=14, height=6, rx=2, fill="#c98b4f", stroke=OUTLINE, stroke_width=2)


ICONS = [
    ("shop", shop, "shop stall"), ("shovel", shovel, "shovel"), ("back", back, "back arrow"),
    ("music", music, "music notes"), ("music_off", music_off, "music notes, struck out"),
    ("sound", sound, "speaker with waves"), ("sound_off", sound_off, "speaker with a red cross"),
    ("settings", settings, "gear"), ("gift", gift, "gift box with red ribbon"),
    ("lock", lock, "padlock"), ("clock", clock, "clock face"),
    ("exit", door_exit, "door with an arrow going out"),
    ("orders", orders, "clipboard with a list of goods"),
]


def build(reg):
    for name, draw, what in ICONS:
        reg.add(f"ui/icon_{name}", icon(draw), f"{what} pictogram for a button")
