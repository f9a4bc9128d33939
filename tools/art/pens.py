"""The three animal pens, each in two parts on one canvas: the back (floor, back fences,
shelter, trough) is drawn under the four animals and the front (front fences with the gate)
over them, so the animals stand inside."""
import random

from isobuild import LINE, box, gable_roof, walls, window_left
from plots import slab
from shapes import CELL_H, CELL_W, Iso, shadow
from svg import OUTLINE, Svg, darken, lighten

W, H = 320, 300
FOOT = (160, 204)        # ground centre of the 2 x 2 footprint
THICK = 6                # the floor is raised this much
PIVOT = (FOOT[0], FOOT[1] + CELL_H / 2)  # centre of the front cell, the one the pen is placed on
POST = 0.035             # half width of a fence post, in cells


def floor_iso():
    """Projection onto the pen's floor: (u, v) in cells from the footprint centre, z up."""
    return Iso(FOOT[0], FOOT[1] - THICK)


def floor(s, top, side, seed, specks):
    shadow(s, FOOT[0] + 4, FOOT[1] + 7, 136, 66)
    slab(s, FOOT[0], FOOT[1] - THICK, CELL_W * 2 - 8, CELL_H * 2 - 4, THICK,
         s.linear([(0, lighten(top, 0.12)), (1, darken(top, 0.08))], 0, 0, 1, 1),
         s.linear([(0, darken(side, 0.05)), (1, darken(side, 0.25))], 0, 0, 1, 0), r=12)
    rnd = random.Random(seed)
    iso = floor_iso()
    for _ in range(26):
        u, v = rnd.uniform(-0.9, 0.9), rnd.uniform(-0.9, 0.9)
        x, y = iso.p(u, v)
        a = rnd.uniform(-0.6, 0.6)
        s.path(f"M{x - 5},{y + a * 4} L{x + 5},{y - a * 4}", fill="none", stroke=specks,
               stroke_width=2, stroke_linecap="round", opacity=0.7)


def _rail(s, iso, a, b, z, wood):
    p, q = iso.p(a[0], a[1], z), iso.p(b[0], b[1], z)
    s.line(*p, *q, stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
    s.line(*p, *q, stroke=wood, stroke_width=4, stroke_linecap="round")
    s.line(p[0], p[1] - 1.2, q[0], q[1] - 1.2, stroke=lighten(wood, 0.35), stroke_width=1.3,
           stroke_linecap="round")


def _post(s, iso, u, v, height, wood):
    box(s, iso, u - POST, u + POST, v - POST, v + POST, -THICK + 2, height, lighten(wood, 0.25),
        wood, darken(wood, 0.25))


def fence(s, iso, a, b, n, height, wood, gate=None, ends=(True, True), rails_first=True):
    """n posts from floor point a to b (cells), two rails between them; segment `gate` is a
    gate in the pen's own trim colour instead."""
    pts = [(a[0] + (b[0] - a[0]) * i / (n - 1), a[1] + (b[1] - a[1]) * i / (n - 1)) for i in range(n)]
    segments = [(pts[i], pts[i + 1]) for i in range(n - 1)]

    def rails():
        for i, (p, q) in enumerate(segments):
            if i == gate:
                continue
            for z in (height * 0.38, height * 0.78):
                _rail(s, iso, p, q, z, wood)

    def posts():
        for i, (u, v) in enumerate(pts):
            if (i == 0 and not ends[0]) or (i == n - 1 and not ends[1]):
                continue
            _post(s, iso, u, v, height + 4, wood)

    if rails_first:
        rails()
        posts()
    else:
        posts()
        rails()
    if gate is not None:
        p, q = segments[gate]
        gate_boards(s, iso, p, q, height, wood)


def gate_boards(s, iso, p, q, height, wood):
    """A framed gate with a diagonal brace, on the wall plane between two posts."""
    trim = lighten(wood, 0.45)
    k = 0.1
    a = (p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k)
    b = (q[0] - (q[0] - p[0]) * k, q[1] - (q[1] - p[1]) * k)
    quad = [iso.p(a[0], a[1], 4), iso.p(b[0], b[1], 4), iso.p(b[0], b[1], height), iso.p(a[0], a[1], height)]
    for (x0, y0), (x1, y1) in ((quad[0], quad[1]), (quad[3], quad[2]), (quad[0], quad[3]),
                               (quad[1], quad[2]), (quad[0], quad[2])):
        s.line(x0, y0, x1, y1, stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
        s.line(x0, y0, x1, y1, stroke=trim, stroke_width=4, stroke_linecap="round")
    mid = ((quad[0][0] + quad[1][0]) / 2, (quad[0][1] + quad[1][1]) / 2)
    top = ((quad[3][0] + quad[2][0]) / 2, (quad[3][1] + quad[2][1]) / 2)
    s.line(*mid, *top, stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
    s.line(*mid, *top, stroke=trim, stroke_width=3.5, stroke_linecap="round")


def back_fences(s, iso, wood, height, n=5):
    fence(s, iso, (-1, 1), (-1, -1), n, height, wood, ends=(False, True))
    fence(s, iso, (-1, -1), (1, -1), n, height, wood, ends=(False, False))


def front_fences(s, iso, wood, height, gate_trim=True, n=5):
    """Left corner to the front corner (with the gate), then on to the right corner."""
    fence(s, iso, (-1, 1), (1, 1), n, height, wood, gate=1 if gate_trim else None, rails_first=False)
    fence(s, iso, (1, 1), (1, -1), n, height, wood, ends=(False, True), rails_first=False)


def trough(s, iso, u0, u1, v0, v1, wood, feed, grains):
    """A wooden feed trough with its feed heaped inside."""
    box(s, iso, u0, u1, v0, v1, 0, 15, lighten(wood, 0.2), wood, darken(wood, 0.25))
    inset = 0.045
    s.polygon(iso.quad([(u0 + inset, v0 + inset, 15), (u1 - inset, v0 + inset, 15), (u1 - inset, v1 - inset, 15),
                        (u0 + inset, v1 - inset, 15)]), fill=darken(wood, 0.45))
    cx, cy = iso.p((u0 + u1) / 2, (v0 + v1) / 2, 17)
    s.ellipse(cx, cy, (u1 - u0) * CELL_W * 0.36, 5, fill=s.linear([(0, lighten(feed, 0.25)), (1, feed)]),
              stroke=OUTLINE, stroke_width=2)
    rnd = random.Random(len(grains))
    for _ in range(7):
        x = cx + rnd.uniform(-0.3, 0.3) * (u1 - u0) * CELL_W
        s.ellipse(x, cy + rnd.uniform(-2.5, 1.5), 2.2, 1.4, fill=grains)
    legs = iso.left_face(v1, u0 + 0.03, u0 + 0.08, -THICK, 0)
    s.polygon(legs, fill=darken(wood, 0.3), **LINE)


def hay_bale(s, iso, u, v):
    box(s, iso, u - 0.16, u + 0.16, v - 0.12, v + 0.12, 0, 26, "#f5d77a", "#e8b84a", "#c8902a")
    for z in (8, 18):
        a, b = iso.p(u - 0.16, v + 0.12, z), iso.p(u + 0.16, v + 0.12, z)
        s.line(*a, *b, stroke="#a8701e", stroke_width=2)
    for t in (0.3, 0.7):
        a, b = iso.p(u - 0.16 + t * 0.32, v + 0.12, 0), iso.p(u - 0.16 + t * 0.32, v + 0.12, 26)
        s.line(*a, *b, stroke="#9a5a2a", stroke_width=2.5)
        c = iso.p(u - 0.16 + t * 0.32, v - 0.12, 26)
        s.line(*b, *c, stroke="#9a5a2a", stroke_width=2.5)


def shelter_iso(u, v):
    """A projection centred on floor point (u, v), for the shelters and their roofs."""
    iso = floor_iso()
    return Iso(*iso.p(u, v))


# --- the three pens ------------------------------------------------------------------------

def chicken_coop():
    back, front = Svg(W, H), Svg(W, H)
    floor(back, "#ecd08a", "#b8904a", 11, "#c89a4a")
    iso = floor_iso()
    wood = "#f4ead8"
    back_fences(back, iso, wood, 24)
    house = shelter_iso(-0.6, -0.62)
    u0, u1, v0, v1 = -0.34, 0.34, -0.28, 0.28
    for u, v in ((u0, v1), (u1, v1), (u1, v0)):  # stilts
        box(back, house, u - 0.03, u + 0.03, v - 0.03, v + 0.03, 0, 16, "#b07a44", "#9a6233", "#7a4a26")
    walls(back, house, u0, u1, v0, v1, 16, 62, "#ffcf6a", planks=4)
    arch = house.left_face(v1, -0.2, 0.02, 20, 46)
    back.polygon(arch, fill="#5a3422", **LINE)
    window_left(back, house, v1, 0.2, 0.08, 34, 52)
    gable_roof(back, house, u0, u1, v0, v1, 62, 96, 0.06, "#d9534a", "#ffcf6a")
    ramp = [house.p(-0.17, v1, 20), house.p(-0.05, v1, 20), house.p(0.02, v1 + 0.42, 0), house.p(-0.12, v1 + 0.42, 0)]
    back.polygon(ramp, fill="#c98b4f", **LINE)
    for t in (0.3, 0.6):
        a = (ramp[0][0] + (ramp[3][0] - ramp[0][0]) * t, ramp[0][1] + (ramp[3][1] - ramp[0][1]) * t)
        b = (ramp[1][0] + (ramp[2][0] - ramp[1][0]) * t, ramp[1][1] + (ramp[2][1] - ramp[1][1]) * t)
        back.line(*a, *b, stroke=OUTLINE, stroke_width=2)
    trough(back, iso, 0.2, 0.8, -0.93, -0.75, "#c98b4f", "#ffcf3f", "#e0a21a")
    front_fences(front, iso, wood, 24)
    return back, front


def cow_barn():
    back, front = Svg(W, H), Svg(W, H)
    floor(back, "#c9a86a", "#8a6a3a", 12, "#9a7a42")
    iso = floor_iso()
    wood = "#c98b4f"
    back_fences(back, iso, wood, 28)
    barn = shelter_iso(-0.56, -0.62)
    u0, u1, v0, v1 = -0.42, 0.42, -0.3, 0.3
    red = "#c8463e"
    walls(back, barn, u0, u1, v0, v1, 0, 64, red, planks=0)
    for u in (-0.28, -0.14, 0.14, 0.28):
        a, b = barn.p(u, v1, 2), barn.p(u, v1, 62)
        back.line(*a, *b, stroke=darken(red, 0.3), stroke_width=2, opacity=0.6)
    door = barn.left_face(v1, -0.14, 0.14, 0, 50)
    back.polygon(door, fill="#7a2a26", **LINE)
    for p, q in ((door[0], door[2]), (door[1], door[3]), (door[0], door[1]), (door[3], door[2]),
                 (door[0], door[3]), (door[1], door[2])):
        back.line(*p, *q, stroke=OUTLINE, stroke_width=7, stroke_linecap="round")
        back.line(*p, *q, stroke="#fff4dc", stroke_width=3.5, stroke_linecap="round")
    for quad in (barn.left_face(v1, u0, u1, 0, 64), barn.right_face(u1, v1, v0, 0, 64)):
        for p, q in ((quad[0], quad[3]), (quad[1], quad[2])):
            back.line(*p, *q, stroke="#fff4dc", stroke_width=3, stroke_linecap="round")
    gable_roof(back, barn, u0, u1, v0, v1, 64, 104, 0.07, "#8a6a5a", red)
    hx, hy = barn.p(u1, 0, 80)
    loft = [(hx - 0.5, hy + 10), (hx + 8, hy + 5), (hx + 8, hy - 9), (hx - 0.5, hy - 4)]
    back.polygon(loft, fill="#5a3422", **LINE)
    back.ellipse(hx + 4, hy + 4, 5, 2.5, fill="#f5d77a")
    hay_bale(back, iso, -0.84, 0.18)
    trough(back, iso, 0.18, 0.82, -0.93, -0.73, "#9a6233", "#b8c850", "#6f8a2c")
    front_fences(front, iso, wood, 28)
    return back, front


def sheep_pen():
    back, front = Svg(W, H), Svg(W, H)
    floor(back, "#a6d86e", "#6f9a3c", 13, "#6faa44")
    iso = floor_iso()
    wood = "#d8c09a"
    back_fences(back, iso, wood, 26)
    shed = shelter_iso(-0.6, -0.62)
    u0, u1, v0, v1 = -0.36, 0.36, -0.28, 0.28
    walls(back, shed, u0, u1, v0, v1, 0, 52, "#b8865a", planks=5)
    opening = shed.left_face(v1, -0.26, 0.16, 0, 38)
    back.polygon(opening, fill="#5a3a26", **LINE)
    hay = shed.left_face(v1, -0.24, 0.14, 0, 12)
    back.polygon(hay, fill="#f0c860", stroke=OUTLINE, stroke_width=2)
    window_left(back, shed, v1, 0.27, 0.055, 22, 40)
    gable_roof(back, shed, u0, u1, v0, v1, 52, 86, 0.07, "#6f93b8", "#b8865a")
    hay_bale(back, iso, 0.45, -0.82)
    for u, v, c in ((-0.8, 0.5, "#ffffff"), (0.7, 0.2, "#ffcf3f"), (0.2, 0.7, "#ff7aa8"), (-0.2, -0.1, "#ffffff")):
        x, y = iso.p(u, v)
        for dx, dy in ((-3, 0), (3, 0), (0, -2.5), (0, 2.5)):
            back.circle(x + dx, y + dy, 2.6, fill=c, stroke=OUTLINE, stroke_width=0.8)
        back.circle(x, y, 1.8, fill="#ffcf3f")
    front_fences(front, iso, wood, 26)
    return back, front


PENS = [
    ("chicken_coop", chicken_coop, "chicken coop", "yellow hen house with a ramp, grain trough"),
    ("cow_barn", cow_barn, "cow barn", "red barn, hay bale and trough"),
    ("sheep_pen", sheep_pen, "sheep pen", "wooden shed with a blue roof on grass"),
]


def stand_points():
    """The floor centres of the pen's cells in slot order (placed-on cell, up-right, up,
    up-left), in world units from the pen's position, y up."""
    iso = floor_iso()
    out = []
    for u, v in ((0.5, 0.5), (0.5, -0.5), (-0.5, -0.5), (-0.5, 0.5)):
        x, y = iso.p(u, v)
        out.append((round((x - PIVOT[0]) / 100, 3), round((PIVOT[1] - y) / 100, 3)))
    return out


def build(reg):
    points = ", ".join(f"({x:g},{y:g})" for x, y in stand_points())
    reg.note("A pen stands on 2 × 2 cells: the cell it is placed on (the front one) and the cells "
             "up-right, up and up-left of it. Its pivot is the centre of that front cell, so the pen "
             "is drawn at its own position. Draw `_back`, then the four animals, then `_front` (same "
             "canvas and pivot). The animals stand on the pen's raised floor at the centres of the "
             f"four cells, in slot order {points} world units from the pen's position (y up).")
    for name, draw, title, looks in PENS:
        back, front = draw()
        reg.add(f"buildings/{name}_back", back, f"{title} (2 x 2 cells), back part under the animals: "
                f"{looks}", pivot=PIVOT)
        reg.add(f"buildings/{name}_front", front, f"{title}, front fences with the gate, drawn over "
                "the animals; same canvas and pivot as the back", pivot=PIVOT)
