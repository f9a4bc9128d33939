"""The first-play guide: the big pointing hand, the glow on the tutorial cell, the tap ring, the
cloud banks of the opening and the help button's icon."""
import math

from effects import sparkle
from markers import tap_hand
from shapes import CELL_H, CELL_W, diamond
from svg import OUTLINE, Svg

HAND_W, HAND_H = 150, 190
HAND_TIP = (75, 186)  # the fingertip, at the bottom: the hand points down at its target
GOLD, GOLD_SHADE = "#ffcf3f", "#e0a21a"


def guide_hand(up=False):
    """Pointing down at a target below it, or (up) up at one above it."""
    s = Svg(HAND_W, HAND_H)
    draw_hand(s, up)
    return s


def guide_hand_side():
    """The up hand turned a quarter clockwise: pointing right at a target beside it."""
    s = Svg(HAND_H, HAND_W)
    up_tip = (HAND_TIP[0], HAND_H - HAND_TIP[1])
    with s.group(f"translate({HAND_TIP[1]} {HAND_W / 2}) rotate(90) translate({-up_tip[0]} {-up_tip[1]})"):
        draw_hand(s, up=True)
    return s


def draw_hand(s, up):
    x = HAND_TIP[0]
    y = HAND_H - HAND_TIP[1] if up else HAND_TIP[1]
    toward = 1 if up else -1  # from the fingertip into the hand
    if not up:
        s.ellipse(x, y - 2, 26, 7, fill="#000", opacity=0.2)
    with s.group(f"translate({x} {y - 4 * toward}) rotate({0 if up else 180}) scale(2.75)"):
        tap_hand(s)
    # Two short strokes on each side of the fingertip read as "tap here".
    for side in (-1, 1):
        s.path(f"M{x + side * 22},{y + toward * 24} L{x + side * 36},{y + toward * 32}", stroke=GOLD,
               stroke_width=6, stroke_linecap="round")
        s.path(f"M{x + side * 24},{y + toward * 8} L{x + side * 40},{y + toward * 8}", stroke=GOLD,
               stroke_width=6, stroke_linecap="round")


def cell_glow():
    pad = 14
    w, h = CELL_W + 2 * pad, CELL_H + 2 * pad
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    for grow, opacity in ((pad, 0.25), (pad * 0.55, 0.35)):
        s.polygon(diamond(cx, cy, CELL_W + 2 * grow, CELL_H + grow), fill=GOLD, opacity=opacity)
    s.polygon(diamond(cx, cy, CELL_W, CELL_H), fill=s.radial([(0, "#fff7b0"), (1, GOLD)]), opacity=0.55,
              stroke="#fff4dc", stroke_width=4, stroke_linejoin="round")
    for dx, dy, r in ((-38, -6, 7), (30, -12, 9), (6, 14, 6)):
        sparkle(s, cx + dx, cy + dy, r, "#ffffff")
    return s


def tap_ring():
    s = Svg(220, 220)
    c = 110
    s.circle(c, c, 104, fill="none", stroke=GOLD, stroke_width=8, opacity=0.55)
    s.circle(c, c, 80, fill="none", stroke="#fff4dc", stroke_width=10, opacity=0.9)
    s.circle(c, c, 80, fill="none", stroke=OUTLINE, stroke_width=2, opacity=0.5)
    s.circle(c, c, 56, fill=GOLD, opacity=0.25)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x1, y1 = c + math.cos(a) * 88, c + math.sin(a) * 88
        x2, y2 = c + math.cos(a) * 100, c + math.sin(a) * 100
        s.line(x1, y1, x2, y2, stroke="#ffffff", stroke_width=5, stroke_linecap="round")
    return s


def cloud_bank(flip):
    """A tall wall of cloud, flat on its outer side and puffy on the side towards the screen's
    middle, where the two banks meet."""
    w, h = 700, 1400
    s = Svg(w, h)
    fill = s.linear([(0, "#ffffff"), (1, "#dcefff")], 0, 0, 1, 1)
    edge = w - 130 if not flip else 130
    outer = 0 if not flip else w
    puffs = []
    for i in range(9):
        y = 40 + i * 165
        r = 120 + (i % 3) * 22
        x = edge - (i % 2) * 55 if not flip else edge + (i % 2) * 55
        puffs.append((x, y, r))
    s.rect(min(outer, edge), 0, abs(edge - outer), h, fill="#eef7ff")
    for x, y, r in puffs:
        s.circle(x + (-10 if not flip else 10), y + 14, r, fill="#b9d7ef")
    for x, y, r in puffs:
        s.circle(x, y, r, fill=fill)
    for x, y, r in puffs:
        s.ellipse(x - r * 0.3, y - r * 0.45, r * 0.35, r * 0.18, fill="#ffffff", opacity=0.8)
    return s


def help_icon():
    s = Svg(76, 76)
    s.circle(38, 38, 34, fill=s.linear([(0, "#8ccaff"), (1, "#2a6ac8")]), stroke=OUTLINE, stroke_width=3)
    s.path("M26,29 Q26,16 38,16 Q51,16 51,28 Q51,36 43,40 Q39,42 39,48", fill="none", stroke="#ffffff",
           stroke_width=8, stroke_linecap="round", stroke_linejoin="round")
    s.circle(39, 60, 5.5, fill="#ffffff")
    return s


def build(reg):
    reg.add("ui/guide_hand", guide_hand(), "the guide's pointing hand: white glove pointing down, gold tap "
            "strokes; pivot at the fingertip", pivot=HAND_TIP)
    reg.add("ui/guide_hand_up", guide_hand(up=True), "the same hand pointing up at a target above it; pivot "
            "at the fingertip", pivot=(HAND_TIP[0], HAND_H - HAND_TIP[1]))
    reg.add("ui/guide_hand_side", guide_hand_side(), "the same hand pointing right at a target beside it; "
            "pivot at the fingertip", pivot=(HAND_TIP[1], HAND_W / 2))
    reg.add("ui/guide_glow", cell_glow(), "golden glow with sparkles over the tutorial cell (centre on the cell)")
    reg.add("ui/guide_ring", tap_ring(), "gold and cream tap ring drawn over what the guide asks to tap")
    reg.add("ui/guide_cloud_left", cloud_bank(False), "tall cloud bank covering the left half of the screen "
            "at the opening; puffy on its right edge")
    reg.add("ui/guide_cloud_right", cloud_bank(True), "the right half's cloud bank, puffy on its left edge")
    reg.add("ui/icon_help", help_icon(), "blue round icon with a white question mark: the help button")
