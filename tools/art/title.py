"""The front screens at the 1920 x 1080 reference: the farm backdrop of the title and loading
screens, the logo banner, the loading bar, and the pictures of the exit box and thank-you."""
import math
import random

from background import pine, round_tree
from shapes import blob, rounded, shadow
from svg import OUTLINE, Svg

W, H = 1920, 1080
GOLD, GOLD_SHADE = "#ffcf3f", "#e0a21a"


def cloud(s, x, y, k):
    for dx, dy, r in ((-60, 10, 42), (-15, -18, 58), (45, 0, 46), (85, 18, 30)):
        s.circle(x + dx * k, y + dy * k + 6 * k, r * k, fill="#d6ecfa")
    for dx, dy, r in ((-60, 10, 42), (-15, -18, 58), (45, 0, 46), (85, 18, 30)):
        s.circle(x + dx * k, y + dy * k, r * k, fill="#ffffff")


def hill(s, y, amp, phase, fill, stroke=True):
    pts = []
    for i in range(0, 21):
        x = i * W / 20
        pts.append((x, y - amp * (0.5 + 0.5 * math.sin(i * 0.55 + phase))))
    d = f"M0,{H} L" + " L".join(f"{x:.1f},{yy:.1f}" for x, yy in pts) + f" L{W},{H} Z"
    s.path(d, fill=fill, stroke=OUTLINE if stroke else "none", stroke_width=3, stroke_linejoin="round")


def barn(s, x, y):
    """A red barn standing on (x, y), about 420 wide."""
    shadow(s, x, y, 250, 30)
    s.rect(x - 190, y - 250, 380, 250, fill=s.linear([(0, "#e86a5e"), (1, "#b8403c")], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=4)
    for i in range(1, 9):
        s.line(x - 190 + i * 42, y - 246, x - 190 + i * 42, y - 4, stroke="#a8383a", stroke_width=3)
    s.path(rounded([(x - 225, y - 240), (x, y - 400), (x + 225, y - 240)], 14),
           fill=s.linear([(0, "#a8383a"), (1, "#7a2a2c")]), stroke=OUTLINE, stroke_width=4,
           stroke_linejoin="round")
    s.path(f"M{x - 200},{y - 246} L{x},{y - 385} L{x + 200},{y - 246}", fill="none",
           stroke="#fff4dc", stroke_width=10, stroke_linejoin="round")
    s.rect(x - 80, y - 150, 160, 150, fill="#fff4dc", stroke=OUTLINE, stroke_width=4)
    s.rect(x - 66, y - 138, 132, 138, fill="#8a5a36", stroke=OUTLINE, stroke_width=3)
    for a, b in (((x - 66, y - 138), (x + 66, y)), ((x + 66, y - 138), (x - 66, y))):
        s.line(a[0], a[1], b[0], b[1], stroke="#fff4dc", stroke_width=9)
    s.rect(x - 36, y - 320, 72, 62, rx=6, fill="#fff4dc", stroke=OUTLINE, stroke_width=4)
    s.rect(x - 26, y - 310, 52, 42, rx=4, fill="#5bb5e0")


def fence(s, y, x0, x1):
    for x in range(int(x0), int(x1), 70):
        s.rect(x - 9, y - 74, 18, 80, rx=5, fill=s.linear([(0, "#e0a46a"), (1, "#9a6233")], 0, 0, 1, 0),
               stroke=OUTLINE, stroke_width=3)
    for dy in (58, 28):
        s.rect(x0 - 20, y - dy, x1 - x0 + 10, 13, rx=6, fill="#c98b4f", stroke=OUTLINE, stroke_width=3)


def field(s, x, y, w, h, rnd):
    """A tilled field in perspective with rows of sprouts."""
    top, bottom = w * 0.82, w
    pts = [(x - top / 2, y - h), (x + top / 2, y - h), (x + bottom / 2, y), (x - bottom / 2, y)]
    s.path(rounded(pts, 18), fill=s.linear([(0, "#8a5a36"), (1, "#7a4a2c")]), stroke=OUTLINE,
           stroke_width=4)
    rows = 5
    for r in range(rows):
        t = (r + 0.5) / rows
        yy = y - h + t * h
        half = (top + (bottom - top) * t) / 2 - 20
        s.line(x - half, yy + 8, x + half, yy + 8, stroke="#5e3820", stroke_width=5, stroke_linecap="round")
        n = 7
        for i in range(n):
            sx = x - half + (i + 0.5) * 2 * half / n
            k = 0.7 + 0.5 * t
            s.path(f"M{sx},{yy + 4} Q{sx - 16 * k},{yy - 18 * k} {sx - 22 * k},{yy - 10 * k} "
                   f"Q{sx - 10 * k},{yy - 2 * k} {sx},{yy + 4} Z", fill="#6faa44", stroke=OUTLINE,
                   stroke_width=2)
            s.path(f"M{sx},{yy + 4} Q{sx + 16 * k},{yy - 22 * k} {sx + 24 * k},{yy - 14 * k} "
                   f"Q{sx + 12 * k},{yy - 2 * k} {sx},{yy + 4} Z", fill="#8cc65a", stroke=OUTLINE,
                   stroke_width=2)


def backdrop():
    rnd = random.Random(13)
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#8fd0ff"), (0.55, "#bfe6ff"), (1, "#e6f6ff")]))
    s.circle(250, 190, 210, fill=s.radial([(0, "#fff7c0", 0.9), (1, "#fff7c0", 0)]))
    s.circle(250, 190, 88, fill=s.linear([(0, "#fff09a"), (1, GOLD)], 0, 0, 1, 1), stroke="#f0b42a",
             stroke_width=4)
    for x, y, k in ((640, 150, 1.0), (1340, 110, 0.8), (1700, 250, 0.65), (980, 300, 0.55)):
        cloud(s, x, y, k)
    hill(s, 640, 110, 0.4, s.linear([(0, "#6faa44"), (1, "#4f8a34")]))
    for x in (90, 330, 1560, 1800):
        pine(s, x, 600 + rnd.uniform(-10, 10), 0.75)
    hill(s, 760, 90, 2.2, s.linear([(0, "#9ad266"), (0.5, "#8cc65a"), (1, "#6faa44")]))
    barn(s, 1500, 800)
    round_tree(s, 1800, 830, 1.25, 4)
    round_tree(s, 140, 840, 1.1, 7)
    field(s, 520, 1000, 700, 170, rnd)
    fence(s, 1060, 40, 1900)
    for x in range(30, W, 140):
        y = 1050 + rnd.uniform(-6, 6)
        s.path(blob(x, y, 60, 26, 6, 0.3, rnd.random()), fill="#6faa44", stroke=OUTLINE, stroke_width=3)
    return s


def logo():
    """The banner the game's name is written on (the engine draws the name)."""
    w, h = 1000, 366
    s = Svg(w, h)
    s.ellipse(w / 2, h - 40, 420, 26, fill="#000", opacity=0.2)
    # Wheat ears on both sides of the board.
    for side in (-1, 1):
        cx = w / 2 + side * 430
        for i, a in enumerate((-22, 0, 22)):
            with s.group(transform=f"rotate({a * side} {cx} {h - 70})"):
                s.line(cx, h - 70, cx, 90, stroke="#c8861a", stroke_width=8, stroke_linecap="round")
                for j in range(5):
                    yy = 110 + j * 26
                    for d in (-1, 1):
                        s.ellipse(cx + d * 13, yy, 13, 22, fill=s.linear([(0, "#fff09a"), (1, GOLD_SHADE)]),
                                  stroke=OUTLINE, stroke_width=3)
    board = [(90, 60), (w - 90, 60), (w - 60, 250), (60, 250)]
    s.path(rounded([(x, y + 14) for x, y in board], 36), fill="#7a4a2c", stroke=OUTLINE, stroke_width=4)
    s.path(rounded(board, 36), fill=s.linear([(0, "#e0a46a"), (0.5, "#c98b4f"), (1, "#9a6233")]),
           stroke=OUTLINE, stroke_width=4)
    for yy in (112, 170, 222):
        s.line(100, yy, w - 100, yy, stroke="#9a6233", stroke_width=3, opacity=0.6)
    s.path(rounded([(120, 80), (w - 120, 80), (w - 100, 235), (100, 235)], 26), fill="none",
           stroke="#fff4dc", stroke_width=5, opacity=0.5)
    # The green ribbon below carries the tag line.
    s.path(rounded([(230, 262), (w - 230, 262), (w - 210, 350), (210, 350)], 18),
           fill=s.linear([(0, "#8fe08f"), (1, "#3a8a3a")]), stroke=OUTLINE, stroke_width=4)
    s.path(rounded([(250, 268), (w - 250, 268), (w - 236, 340), (236, 340)], 14), fill="#fff4dc")
    for x in (150, w - 150):
        s.circle(x, 98, 12, fill=s.linear([(0, "#fff09a"), (1, GOLD_SHADE)]), stroke=OUTLINE, stroke_width=3)
    return s


def load_bar(fill):
    s = Svg(1100, 76)
    if not fill:
        s.rect(2, 2, 1096, 72, rx=36, fill="#fff4dc", stroke=OUTLINE, stroke_width=4)
        s.rect(10, 10, 1080, 56, rx=28, fill=s.linear([(0, "#3a2416"), (1, "#6b4a32")]))
        return s
    s.rect(10, 10, 1080, 56, rx=28, fill=s.linear([(0, "#8fe08f"), (0.5, "#5cc15c"), (1, "#3a8a3a")]))
    s.rect(26, 16, 1048, 12, rx=6, fill="#ffffff", opacity=0.45)
    for x in range(60, 1080, 90):
        s.polygon([(x, 10), (x + 34, 10), (x + 4, 66), (x - 30, 66)], fill="#ffffff", opacity=0.12)
    return s


def exit_door():
    s = Svg(170, 170)
    s.circle(85, 85, 80, fill=s.linear([(0, "#ffe8a8"), (1, "#ffcf3f")]), stroke=OUTLINE, stroke_width=4)
    s.rect(48, 34, 64, 104, rx=8, fill="#7a4a2c", stroke=OUTLINE, stroke_width=4)
    s.path("M56,40 L104,46 L104,132 L56,138 Z", fill=s.linear([(0, "#e0a46a"), (1, "#9a6233")], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    s.circle(94, 90, 5, fill=GOLD, stroke=OUTLINE, stroke_width=2)
    s.path("M112,88 L146,88", stroke=OUTLINE, stroke_width=16, stroke_linecap="round")
    s.path("M112,88 L146,88", stroke="#5cc15c", stroke_width=8, stroke_linecap="round")
    s.polygon([(138, 70), (160, 88), (138, 106)], fill="#5cc15c", stroke=OUTLINE, stroke_width=4,
              stroke_linejoin="round")
    return s


def thanks_heart():
    s = Svg(200, 180)
    s.ellipse(100, 168, 60, 9, fill="#000", opacity=0.2)
    heart = "M100,160 C40,120 10,86 18,52 C26,18 76,12 100,48 C124,12 174,18 182,52 C190,86 160,120 100,160 Z"
    s.path(heart, fill=s.linear([(0, "#ff8a72"), (0.6, "#e8503e"), (1, "#a8303a")], 0, 0, 0.6, 1),
           stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    s.ellipse(58, 52, 18, 11, fill="#ffffff", opacity=0.55)
    for x, y, r in ((24, 18, 12), (176, 24, 10), (188, 110, 8)):
        s.path(rounded([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3),
                        (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)], 1),
               fill=GOLD, stroke=OUTLINE, stroke_width=2)
    return s


def build(reg):
    reg.add("ui/title_backdrop", backdrop(), "farm landscape behind the title and loading screens; "
            "stretched over the screen")
    reg.add("ui/title_logo", logo(), "wooden sign with wheat for the game's name and a ribbon for its "
            "tag line; engine draws both texts")
    reg.add("ui/load_bar_bg", load_bar(False), "loading bar frame and dark track (9-slice)",
            slice_=[40, 20, 40, 20])
    reg.add("ui/load_bar_fill", load_bar(True), "green loading fill, same rect as the frame; "
            "cropped horizontally by the fill amount")
    reg.add("ui/exit_door", exit_door(), "door with an arrow going out, on a gold disc (exit box)")
    reg.add("ui/thanks_heart", thanks_heart(), "red heart with sparkles (thank-you panel)")
