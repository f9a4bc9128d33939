"""Screen and map markers: the ready marker over an animal, the feed bag dragged from a
trough, the countdown clock's background and the arrows over an object being moved."""
import math

import icons
from effects import sparkle
from figure import Silhouette
from goods import sack
from items import base_shadow
from shapes import CELL_H, CELL_W, leaf
from svg import OUTLINE, Svg, darken

MARKER_W, MARKER_H = 84, 176
MARKER_PIVOT = (42, 168)  # under the bubble, at an animal's feet: the bubble floats above it
BUBBLE = (42, 40, 33)     # centre and radius of the bubble


def tap_hand(s):
    """A white pointing hand, fingertip at (0, 0), the index finger pointing up."""
    white = s.linear([(0, "#ffffff"), (1, "#e4e8ee")], 0, 0, 1, 1)
    Silhouette(s, 3).add("rect", white, x=-5.5, y=0, w=11, h=30, rx=5.5) \
        .add("ellipse", white, cx=-10, cy=31, rx=5.5, ry=9) \
        .add("path", white, d="M-7,20 L18,20 Q24,20 24,27 L24,38 Q24,50 12,50 L0,50 Q-9,50 -9,40 L-9,22 Z") \
        .add("rect", "#4aa3ff", x=-8, y=48, w=30, h=10, rx=3).draw()
    for x in (10, 17):
        s.path(f"M{x - 4},21 Q{x},17 {x + 4},21 L{x + 4},29", fill="none", stroke=OUTLINE, stroke_width=2,
               stroke_linecap="round")
    s.ellipse(-2, 5, 2, 3, fill="#ffd0c8", opacity=0.8)


def click_marker():
    s = Svg(MARKER_W, MARKER_H)
    x, y, r = BUBBLE
    s.path(f"M{x - 12},{y + r - 6} L{x},{y + r + 16} L{x + 12},{y + r - 6} Z", fill="#ff9a2e", stroke=OUTLINE,
           stroke_width=3, stroke_linejoin="round")
    s.circle(x, y + 3, r, fill=darken("#ff9a2e", 0.3), stroke=OUTLINE, stroke_width=3)
    s.circle(x, y, r, fill=s.linear([(0, "#ffc46a"), (0.65, "#ff9a2e")]), stroke=OUTLINE, stroke_width=3)
    s.path(f"M{x},{y + r - 4} L{x},{y + r + 8}", stroke="#ff9a2e", stroke_width=14)
    s.circle(x, y, r - 6, fill="none", stroke="#fff4dc", stroke_width=2.5, opacity=0.8)
    s.ellipse(x - 13, y - 18, 9, 4.5, fill="#ffffff", opacity=0.45)
    with s.group(f"translate({x - 3} {y + 22}) rotate(180) scale(0.86)"):
        tap_hand(s)
    sparkle(s, x + r - 2, y - r + 6, 8, "#ffffff")
    return s


def feed_bag():
    s = Svg(96, 96)
    base_shadow(s, 34)
    cx, cy = sack(s, "#f0dcae", "#c9a66b")
    for dx, ang in ((-7, -115), (0, -90), (7, -65)):
        s.path(leaf(cx + dx * 0.4, cy + 16, 22, 6, ang), fill="#ffcf3f", stroke=OUTLINE, stroke_width=2.2)
    s.line(cx, cy + 18, cx, cy - 2, stroke="#9a6233", stroke_width=3, stroke_linecap="round")
    for x, y in ((18, 86), (26, 89), (70, 89), (79, 85), (13, 82)):
        s.ellipse(x, y, 4, 2.8, fill="#ffcf3f", stroke=OUTLINE, stroke_width=1.5)
    return s


BADGE_W, BADGE_H = 220, 72
BADGE_SLICE = [80, 26, 34, 26]  # the left end keeps the whole clock


def clock_badge():
    s = Svg(BADGE_W, BADGE_H)
    s.rect(20, 10, BADGE_W - 22, BADGE_H - 18, rx=27, fill="#7b4a26", stroke=OUTLINE, stroke_width=3)
    s.rect(24, 13, BADGE_W - 30, BADGE_H - 25, rx=23, fill=s.linear([(0, "#fffaf0"), (1, "#fbebc8")]))
    s.rect(40, 16, BADGE_W - 70, 5, rx=2.5, fill="#ffffff", opacity=0.7)
    s.circle(36, 38, 33, fill="#2a6ac8", stroke=OUTLINE, stroke_width=3)
    s.circle(36, 35, 32, fill=s.linear([(0, "#8ccaff"), (0.7, "#4aa3ff")]), stroke=OUTLINE, stroke_width=3)
    with s.group("translate(36 35) scale(0.72) translate(-36 -38)"):
        pen = icons.Pen(s)
        icons.clock(pen)
        pen.outline = False
        icons.clock(pen)
    return s


MOVE_W, MOVE_H = 220, 120


def move_arrows():
    """Four arrows pointing along the cell's axes, around the middle of the canvas."""
    s = Svg(MOVE_W, MOVE_H)
    cx, cy = MOVE_W / 2, MOVE_H / 2
    ang = math.degrees(math.atan2(CELL_H, CELL_W))
    for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        x, y = cx + sx * CELL_W * 0.5, cy + sy * CELL_H * 0.5
        rot = ang * sx * sy + (0 if sx > 0 else 180)
        with s.group(f"translate({x:.2f} {y:.2f}) rotate({rot:.2f})"):
            s.path("M16,0 L-4,-15 L-4,-7 L-18,-7 L-18,7 L-4,7 L-4,15 Z", fill=darken("#5cc15c", 0.3),
                   stroke=OUTLINE, stroke_width=3, stroke_linejoin="round", transform="translate(1 3)")
            s.path("M16,0 L-4,-15 L-4,-7 L-18,-7 L-18,7 L-4,7 L-4,15 Z",
                   fill=s.linear([(0, "#8fe08f"), (1, "#4aa84a")]), stroke=OUTLINE, stroke_width=3,
                   stroke_linejoin="round")
    return s


def build(reg):
    reg.add("ui/move_arrows", move_arrows(), "four green arrows along the cell's axes, shown on an object "
            "while it is lifted and moved (centred on the object's position)")
    reg.add("ui/click_marker", click_marker(), "ready marker (\"ClickNut\"): orange bubble with a tapping "
            "hand; its pivot is below the bubble, so drawn at an animal's position it floats above the animal",
            pivot=MARKER_PIVOT)
    reg.add("ui/feed_bag", feed_bag(), "feed sack with a wheat mark: the trough's bag picture and the dragged bag")
    reg.add("ui/clock_badge", clock_badge(), "countdown clock background: cream pill with a blue clock at "
            "the left; the time text goes right of the clock (9-slice)", slice_=BADGE_SLICE)
