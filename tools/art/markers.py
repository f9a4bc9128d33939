"""Screen and map markers: the ready marker over an animal, the ready bubble over a ripe tree,
the feed bag dragged from a trough, the countdown clock's background, the arrows over an object
being moved, and the shovel mode's highlight and badge over a decoration."""
import math

import icons
from effects import sparkle
from figure import Silhouette
from goods import sack
from items import base_shadow
from shapes import CELL_H, CELL_W, diamond, leaf, rounded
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


READY_W, READY_H = 64, 70
READY = (32, 30.5, 26.5)  # the round face: centre and radius; the fruit sprite goes on its centre
READY_TIP = (32, 66)      # the pointer's tip, the pivot


def ready_bubble():
    """A round cream speech bubble pointing down; the game draws the tree's fruit on it."""
    s = Svg(READY_W, READY_H)
    x, y, r = READY
    tx, ty = READY_TIP
    cream = s.linear([(0, "#fffdf6"), (0.6, "#fff4dc"), (1, "#f2dfb6")])
    Silhouette(s, 3).add("circle", cream, cx=x, cy=y, r=r) \
        .add("path", "#f2dfb6", d=f"M{x - 11},{y + r - 9} L{tx},{ty} L{x + 11},{y + r - 9} Z").draw()
    s.circle(x, y, r - 4.5, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.7)
    with s.group(f"translate({x - 11} {y - 16}) rotate(-28)"):
        s.ellipse(0, 0, 7.5, 4, fill="#ffffff", opacity=0.9)
    return s


def dashes(points, per_edge, dash):
    """A closed polygon with equal edges as dashes, one centred on every corner: polylines."""
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    length = math.dist(*edges[0])
    period = length / per_edge

    def at(d):  # the point d along the outline from the first corner
        d %= length * n
        (ax, ay), (bx, by) = edges[int(d // length)]
        k = (d % length) / length
        return ax + (bx - ax) * k, ay + (by - ay) * k

    out = []
    for i in range(per_edge * n):
        d0, d1 = i * period - dash / 2, i * period + dash / 2
        line = [at(d0)]
        if i % per_edge == 0:  # this dash bends round a corner
            line.append(points[i // per_edge])
        out.append(line + [at(d1)])
    return out


def shovel_target():
    """The cell under a decoration while the shovel mode is on: red-orange with a light dashed edge."""
    s = Svg(CELL_W, CELL_H)
    cx, cy = CELL_W / 2, CELL_H / 2
    s.path(rounded(diamond(cx, cy, CELL_W - 2, CELL_H - 1), 5),
           fill=s.radial([(0, "#ff7a4a", 0.5), (1, "#ff4a24", 0.72)]), stroke="#b8301a", stroke_opacity=0.85,
           stroke_width=2, stroke_linejoin="round")
    for line in dashes(diamond(cx, cy, CELL_W - 18, CELL_H - 9), 4, 10):
        s.polyline(line, stroke="#fff4dc", stroke_width=4, stroke_linecap="round", stroke_linejoin="round",
                   opacity=0.95)
    return s


SHOVEL_BADGE = 54


def shovel_badge():
    """A small round orange badge with the shovel pictogram of ui/icon_shovel."""
    s = Svg(SHOVEL_BADGE, SHOVEL_BADGE)
    c, lip, r = SHOVEL_BADGE / 2, 4, SHOVEL_BADGE / 2 - 4
    s.circle(c, c + lip / 2, r, fill="#c8561e", stroke=OUTLINE, stroke_width=3)
    s.circle(c, c - lip / 2, r, fill=s.linear([(0, "#ffb070"), (0.65, "#ff7a3a")]), stroke=OUTLINE,
             stroke_width=3)
    s.ellipse(c - r * 0.3, c - lip / 2 - r * 0.55, r * 0.42, r * 0.2, fill="#ffffff", opacity=0.4)
    with s.group(f"translate({c} {c - lip / 2}) scale(0.62) translate(-35 -36)"):
        pen = icons.Pen(s)
        icons.shovel(pen)
        pen.outline = False
        icons.shovel(pen)
    return s


def build(reg):
    reg.note("`ui/ready_bubble` stands on the tip of its pointer: draw it above a ripe tree's crown "
             f"and the tree's `effects/fruit_<fruit>` on the bubble's centre, {READY_TIP[1] - READY[1]:g} px "
             "(at the bubble's scale) above its pivot.")
    reg.add("ui/move_arrows", move_arrows(), "four green arrows along the cell's axes, shown on an object "
            "while it is lifted and moved (centred on the object's position)")
    reg.add("ui/click_marker", click_marker(), "ready marker (\"ClickNut\"): orange bubble with a tapping "
            "hand; its pivot is below the bubble, so drawn at an animal's position it floats above the animal",
            pivot=MARKER_PIVOT)
    reg.add("ui/feed_bag", feed_bag(), "feed sack with a wheat mark: the trough's bag picture and the dragged bag")
    reg.add("ui/ready_bubble", ready_bubble(), "ready bubble over a ripe tree: round cream speech bubble, "
            "the tree's `effects/fruit_<fruit>` drawn on its centre; pivot at the tip of its pointer",
            pivot=READY_TIP)
    reg.add("ui/shovel_target", shovel_target(), "the cell under a decoration while the shovel mode is on: "
            "translucent red-orange diamond with a light dashed edge (centre on the cell)")
    reg.add("ui/shovel_badge", shovel_badge(), "small round orange badge with a shovel, floating above "
            "each decoration while the shovel mode is on")
    reg.add("ui/clock_badge", clock_badge(), "countdown clock background: cream pill with a blue clock at "
            "the left; the time text goes right of the clock (9-slice)", slice_=BADGE_SLICE)
