"""The production buildings and the feed mill, each standing on one cell, with a round sign
showing what it makes; the feed mill's water wheel is a sprite of its own so it can turn.
Each production building also has two working frames: lit windows and steam or smoke rising,
drawn on a taller canvas (HEAD px more at the top) with the same foot."""
import math

import picto
from isobuild import LINE, box, chimney, door_left, gable_roof, walls, window_left, window_right
from shapes import Iso, shadow
from svg import OUTLINE, Svg, darken, lighten

W, H = 170, 232
FOOT = (85, 196)                # ground centre of the cell, the pivot
U0, U1, V0, V1 = -0.4, 0.4, -0.36, 0.36
ROTOR = 84                      # the wheel's square canvas
ROTOR_AT = (0.16, V1 + 0.1, 40)  # its hub on the mill, as (u, v, z)
HEAD = 64                       # room above a working frame for its steam
WORK_FRAMES = 2


def canvas(work):
    """The building's canvas and projection; a working frame has HEAD px more at the top."""
    head = HEAD if work else 0
    return Svg(W, H + head), Iso(FOOT[0], FOOT[1] + head)


def steam(s, x, y, frame, colour="#ffffff", shade="#d8d2cc"):
    """Three soft puffs rising from (x, y); the two frames alternate their heights so the
    column seems to drift up."""
    rise = 0 if frame == 1 else 14
    for i, (dx, dy, r) in enumerate(((0, 0, 9), (7, -20, 12), (-4, -42, 15))):
        cy = y + dy - rise + (6 if frame == 2 and i == 0 else 0)
        cx = x + dx + (3 if frame == 2 else 0) * (1 if i % 2 else -1)
        s.circle(cx + 1.5, cy + 2, r, fill=shade, stroke=OUTLINE, stroke_width=2.5,
                 opacity=0.9 - 0.15 * i)
        s.circle(cx, cy, r - 2.5, fill=colour, opacity=0.95 - 0.15 * i)
        s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill="#ffffff", opacity=0.7)


def base(s, iso, color="#b9b0a2"):
    shadow(s, iso.cx + 5, iso.cy + 3, 70, 30)
    box(s, iso, U0 - 0.04, U1 + 0.04, V0 - 0.04, V1 + 0.04, 0, 8, lighten(color, 0.1),
        lighten(color, 0.15), darken(color, 0.25))


def sign(s, x, y, r, draw, board="#fff4dc"):
    """A round board facing the viewer with a pictogram (100 box) on it."""
    s.circle(x + 1.5, y + 2.5, r, fill=darken(board, 0.35), stroke=OUTLINE, stroke_width=3)
    s.circle(x, y, r, fill=board, stroke=OUTLINE, stroke_width=3)
    s.circle(x, y, r - 4, fill="none", stroke="#e8c890", stroke_width=2)
    with s.group(f"translate({x} {y}) scale({r * 0.0165})"):
        draw(s)


def awning(s, iso, u, half, z, colors, depth=0.16, drop=14):
    """A striped awning over a door or window on the left wall, with a scalloped edge."""
    n = 6
    for i in range(n):
        a, b = u - half + 2 * half * i / n, u - half + 2 * half * (i + 1) / n
        quad = iso.quad([(a, V1, z), (b, V1, z), (b, V1 + depth, z - drop), (a, V1 + depth, z - drop)])
        s.polygon(quad, fill=colors[i % 2], stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
        x, y = iso.p((a + b) / 2, V1 + depth, z - drop)
        s.path(f"M{x - 8.5},{y - 4.5} Q{x},{y + 9} {x + 8.5},{y + 4.5} Z", fill=colors[i % 2],
               stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    edge = [iso.p(u - half, V1, z), iso.p(u + half, V1, z)]
    s.polyline(edge, stroke=OUTLINE, stroke_width=3)


def house_block(s, iso, wall, roof, height=66, ridge=104, planks=0):
    walls(s, iso, U0, U1, V0, V1, 8, height, wall, planks=planks)
    return lambda: gable_roof(s, iso, U0, U1, V0, V1, height, ridge, 0.06, roof, wall)


def gable_sign(s, iso, draw, r=19, board="#fff4dc"):
    x, y = iso.p(U1, 0, 84)
    sign(s, x + 10, y, r, draw, board)


def bakery(work=0):
    s, iso = canvas(work)
    base(s, iso)
    roof = house_block(s, iso, "#f3d7ae", "#c8663a")
    for z in (22, 36, 50):  # a brick plinth band on both walls
        for a, b in ((iso.p(U0, V1, z), iso.p(U1, V1, z)), (iso.p(U1, V1, z), iso.p(U1, V0, z))):
            s.line(*a, *b, stroke="#e0b888", stroke_width=1.5, opacity=0.8)
    door_left(s, iso, V1, -0.16, 0.13, 52, "#9a6233")
    window_left(s, iso, V1, 0.2, 0.11, 30, 52, lit=bool(work))
    window_right(s, iso, U1, -0.12, 0.12, 30, 52, lit=bool(work))
    chimney(s, iso, 0.22, -0.18, 92, 130, "#b0705a")
    roof()
    awning(s, iso, -0.16, 0.17, 62, ("#d9534a", "#fff4dc"))
    gable_sign(s, iso, picto.bread)
    if work:
        x, y = iso.p(0.22, -0.18, 146)
        steam(s, x, y, work, "#f4f0ec", "#b8aea6")
    return s


def pastry_shop(work=0):
    s, iso = canvas(work)
    base(s, iso)
    roof = house_block(s, iso, "#ffe0e8", "#e2648e")
    door_left(s, iso, V1, -0.18, 0.12, 52, "#c84f7a")
    window_left(s, iso, V1, 0.16, 0.15, 26, 54, lit=bool(work))
    window_right(s, iso, U1, 0, 0.16, 28, 54, lit=bool(work))
    roof()
    awning(s, iso, 0, 0.36, 64, ("#ff8fb5", "#fffaf0"))
    gable_sign(s, iso, picto.cake, board="#fffaf0")
    if work:  # sweet steam from the oven vent on the ridge
        x, y = iso.p(-0.1, 0, 112)
        steam(s, x, y, work, "#fff4f8", "#e8b4c6")
    return s


def dairy(work=0):
    s, iso = canvas(work)
    base(s, iso)
    roof = house_block(s, iso, "#f4f7fa", "#4a8ad8")
    door_left(s, iso, V1, -0.08, 0.14, 54, "#4a8ad8")
    window_right(s, iso, U1, -0.1, 0.13, 30, 52, lit=bool(work))
    roof()
    x, y = iso.p(0.3, V1 + 0.2, 0)
    with s.group(f"translate({x} {y - 16}) scale(0.34)"):
        picto.milk_can(s)
    gable_sign(s, iso, picto.milk_can)
    if work:  # steam from the pasteuriser's vent
        x, y = iso.p(-0.15, 0, 112)
        steam(s, x, y, work, "#ffffff", "#b9cde6")
    return s


def feed_mill():
    s, iso = canvas(0)
    base(s, iso)
    silo = iso.p(-0.2, -0.2)
    sx, sy = silo[0] + 4, silo[1] - 8
    s.path(f"M{sx - 24},{sy} L{sx - 24},{sy - 108} L{sx + 24},{sy - 108} L{sx + 24},{sy} Z",
           fill=s.linear([(0, "#eef2f5"), (0.5, "#c9d3dc"), (1, "#8a98a6")], 0, 0, 1, 0), **LINE)
    for k in range(1, 6):
        s.path(f"M{sx - 24},{sy - k * 18} Q{sx},{sy - k * 18 + 6} {sx + 24},{sy - k * 18}", fill="none",
               stroke="#8a98a6", stroke_width=2)
    s.path(f"M{sx - 28},{sy - 106} Q{sx},{sy - 140} {sx + 28},{sy - 106} Z",
           fill=s.linear([(0, "#ff8a72"), (1, "#a8383a")], 0, 0, 1, 1), **LINE)
    roof = house_block(s, iso, "#c98b4f", "#5cc15c", height=60, ridge=94, planks=5)
    door_left(s, iso, V1, -0.25, 0.1, 44, "#7a4a26")
    window_right(s, iso, U1, -0.05, 0.13, 28, 48)
    roof()
    # The wheel's axle block; the wheel itself is buildings/feed_mill_rotor.
    hub = iso.p(*ROTOR_AT)
    box(s, iso, ROTOR_AT[0] - 0.05, ROTOR_AT[0] + 0.05, V1, ROTOR_AT[1], ROTOR_AT[2] - 6, ROTOR_AT[2] + 6,
        "#9a6233", "#7a4a26", "#5a3422")
    s.ellipse(hub[0], hub[1] + 36, 26, 7, fill="#5bb5e0", stroke=OUTLINE, stroke_width=2.5)
    x, y = iso.p(U1, 0, 80)
    sign(s, x + 10, y, 18, picto.feed_sack)
    return s


def rotor():
    """The feed mill's water wheel, centred on its hub so it can spin in place."""
    s = Svg(ROTOR, ROTOR)
    c = ROTOR / 2
    r = c - 6
    for i in range(8):
        a = math.radians(i * 45)
        x0, y0 = c + r * 0.3 * math.cos(a), c + r * 0.3 * math.sin(a)
        x1, y1 = c + r * 0.92 * math.cos(a), c + r * 0.92 * math.sin(a)
        s.line(x0, y0, x1, y1, stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke="#c98b4f", stroke_width=4, stroke_linecap="round")
    s.circle(c, c, r * 0.86, fill="none", stroke=OUTLINE, stroke_width=9)
    s.circle(c, c, r * 0.86, fill="none", stroke="#9a6233", stroke_width=4.5)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        px, py = c + r * 0.9 * math.cos(a), c + r * 0.9 * math.sin(a)
        with s.group(f"translate({px:.2f} {py:.2f}) rotate({i * 45 + 22.5})"):
            s.rect(-5, -9, 12, 18, rx=2, fill=s.linear([(0, "#e0a565"), (1, "#9a6233")], 0, 0, 1, 0), **LINE)
    s.circle(c, c, r * 0.22, fill="#ffcf3f", stroke=OUTLINE, stroke_width=3)
    s.circle(c - 2, c - 2, r * 0.07, fill="#ffffff", opacity=0.8)
    return s


def rotor_offset():
    """Where the wheel's hub sits from the mill's pivot, in px (x right, y down)."""
    iso = Iso(*FOOT)
    x, y = iso.p(*ROTOR_AT)
    return x - FOOT[0], y - FOOT[1]


BUILDINGS = [
    ("bakery", bakery, "bakery: cream bakehouse with a red awning and a loaf sign"),
    ("pastry_shop", pastry_shop, "pastry shop: pink shop with a striped awning and a cake sign"),
    ("dairy", dairy, "dairy: white creamery with a blue roof and a milk-can sign"),
    ("feed_mill", feed_mill, "feed mill: wooden mill with a silo and a feed-sack sign; its wheel is "
                             "buildings/feed_mill_rotor"),
]
WORKING = BUILDINGS[:3]


def build(reg):
    reg.note("Production buildings and the feed mill stand on one cell, pivot at its centre; the "
             "mill's wheel is a separate sprite centred on its hub (offset in its row below), drawn "
             "above the mill.")
    for name, draw, what in BUILDINGS:
        reg.add(f"buildings/{name}", draw(), f"{what} (one cell)", pivot=FOOT)
    for name, draw, _ in WORKING:
        for frame in range(1, WORK_FRAMES + 1):
            reg.add(f"buildings/{name}_work_{frame}", draw(frame),
                    f"{name.replace('_', ' ')} at work, frame {frame} of {WORK_FRAMES}: lit windows "
                    f"and rising steam; {HEAD} px taller at the top, same foot", pivot=(FOOT[0], FOOT[1] + HEAD))
    dx, dy = rotor_offset()
    reg.add("buildings/feed_mill_rotor", rotor(), "the feed mill's turning water wheel (`ngoay`), "
            f"centred on its hub; place it {dx / 100:.2f}, {-dy / 100:.2f} world units (x, y up) "
            "from the mill's position and spin it about its centre while the mill works")
