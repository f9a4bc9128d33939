"""The main house in its three looks; all share one canvas and footprint so they swap in place."""
from isobuild import LINE, box, chimney, door_left, gable_roof, walls, window_left, window_right
from shapes import Iso, shadow
from svg import OUTLINE, Svg, darken, lighten

W, H = 340, 420
FOOT = (170, 340)  # centre of the 2 x 2 footprint diamond
ROOF = "#d9534a"


def base(s, iso, u0, u1, v0, v1, height, color="#b9b0a2"):
    box(s, iso, u0 - 0.05, u1 + 0.05, v0 - 0.05, v1 + 0.05, 0, height, lighten(color, 0.1),
        lighten(color, 0.15), darken(color, 0.25))
    for i, u in enumerate((u0 + 0.25, u0 + 0.7, u1 - 0.3)):
        a = iso.p(u, v1 + 0.05, 2 + (i % 2) * 4)
        s.ellipse(*a, 7, 3, fill=darken(color, 0.1), opacity=0.6)


def steps(s, iso, u, v, half):
    box(s, iso, u - half, u + half, v, v + 0.14, 0, 7, "#d8d0c2", "#cfc6b6", "#9c9384")


def porch(s, iso, u, v, half, z, depth=0.3, color=ROOF):
    """Shed roof over the door on the left wall, on two wooden posts."""
    for uu in (u - half, u + half):
        post = iso.left_face(v + depth - 0.03, uu - 0.03, uu + 0.03, 0, z - 4)
        s.polygon(post, fill="#e8d8b8", **LINE)
    roof = iso.quad([(u - half - 0.06, v + depth + 0.04, z - 6), (u + half + 0.06, v + depth + 0.04, z - 6),
                     (u + half + 0.06, v, z + 16), (u - half - 0.06, v, z + 16)])
    s.polygon(roof, fill=s.linear([(0, lighten(color, 0.15)), (1, darken(color, 0.1))], 0, 1, 0, 0),
              **LINE)
    edge = iso.left_face(v + depth + 0.04, u - half - 0.06, u + half + 0.06, z - 12, z - 6)
    s.polygon(edge, fill=darken(color, 0.3), **LINE)


def weather_vane(s, x, y):
    s.line(x, y, x, y - 34, stroke=OUTLINE, stroke_width=3)
    s.path(f"M{x - 16},{y - 28} L{x + 10},{y - 28} L{x + 4},{y - 34} L{x + 18},{y - 28} "
           f"L{x + 4},{y - 22} L{x + 10},{y - 28}", fill="#ffcf3f", stroke=OUTLINE, stroke_width=2,
           stroke_linejoin="round")
    s.circle(x, y - 36, 4, fill="#ffcf3f", stroke=OUTLINE, stroke_width=2)


def bush(s, x, y, r):
    s.ellipse(x + 2, y + 2, r * 1.1, r * 0.5, fill="#000000", opacity=0.15)
    s.path(f"M{x - r},{y} Q{x - r * 1.1},{y - r} {x - r * 0.3},{y - r * 0.9} Q{x},{y - r * 1.5} "
           f"{x + r * 0.4},{y - r} Q{x + r * 1.2},{y - r * 0.9} {x + r},{y} Z",
           fill=s.linear([(0, "#8cc65a"), (1, "#4f8a34")], 0, 0, 0.6, 1), **LINE)


def cottage():
    s = Svg(W, H)
    draw_cottage(s)
    return s


def draw_cottage(s):
    """The first look onto any document, its footprint centred on FOOT (the program's icon
    shows it too)."""
    iso = Iso(*FOOT)
    u0, u1, v0, v1 = -0.62, 0.62, -0.55, 0.55
    shadow(s, FOOT[0] + 6, FOOT[1] + 4, 150, 62)
    base(s, iso, u0, u1, v0, v1, 10)
    walls(s, iso, u0, u1, v0, v1, 10, 92, "#c98b4f", planks=6)
    door_left(s, iso, v1, -0.18, 0.16, 62)
    window_left(s, iso, v1, 0.3, 0.15, 40, 74)
    window_right(s, iso, u1, 0, 0.18, 40, 74)
    chimney(s, iso, 0.3, -0.3, 120, 190)
    gable_roof(s, iso, u0, u1, v0, v1, 92, 162, 0.06, ROOF, "#c98b4f")
    steps(s, iso, -0.18, v1, 0.18)
    bush(s, *iso.p(0.7, 0.72), 16)


def farmhouse():
    s = Svg(W, H)
    iso = Iso(*FOOT)
    u0, u1, v0, v1 = -0.76, 0.76, -0.64, 0.64
    shadow(s, FOOT[0] + 6, FOOT[1] + 4, 162, 70)
    base(s, iso, u0, u1, v0, v1, 14)
    walls(s, iso, u0, u1, v0, v1, 14, 122, "#f6e6c4")
    _beams(s, iso, u0, u1, v0, v1, 14, 122)
    window_left(s, iso, v1, 0.38, 0.16, 56, 96, "#9a6233")
    window_right(s, iso, u1, 0.22, 0.16, 56, 96, "#9a6233")
    window_right(s, iso, u1, -0.3, 0.16, 56, 96)
    door_left(s, iso, v1, -0.22, 0.17, 78)
    chimney(s, iso, 0.38, -0.34, 150, 236)
    gable_roof(s, iso, u0, u1, v0, v1, 122, 204, 0.06, ROOF, "#f6e6c4")
    porch(s, iso, -0.22, v1, 0.26, 100)
    steps(s, iso, -0.22, v1, 0.2)
    bush(s, *iso.p(0.5, 0.84), 17)
    bush(s, *iso.p(0.86, 0.5), 15)
    return s


def _beams(s, iso, u0, u1, v0, v1, z0, z1):
    """Half-timbering: corner posts and a rail on the plaster walls."""
    beam = dict(stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
    wood = dict(stroke="#9a6233", stroke_width=4, stroke_linecap="round")
    for a, b in ((iso.p(u0, v1, z0), iso.p(u0, v1, z1)), (iso.p(u1, v1, z0), iso.p(u1, v1, z1)),
                 (iso.p(u1, v0, z0), iso.p(u1, v0, z1)),
                 (iso.p(u0, v1, z1 - 4), iso.p(u1, v1, z1 - 4)), (iso.p(u1, v1, z1 - 4), iso.p(u1, v0, z1 - 4))):
        s.line(*a, *b, **beam)
        s.line(*a, *b, **wood)


def manor():
    s = Svg(W, H)
    iso = Iso(*FOOT)
    u0, u1, v0, v1 = -0.82, 0.82, -0.7, 0.7
    shadow(s, FOOT[0] + 6, FOOT[1] + 4, 168, 74)
    base(s, iso, u0, u1, v0, v1, 20, "#a9a092")
    walls(s, iso, u0, u1, v0, v1, 20, 100, "#f6e6c4")
    walls(s, iso, u0, u1, v0, v1, 100, 180, "#f9dcc0")
    _beams(s, iso, u0, u1, v0, v1, 100, 180)
    floor = [iso.p(u0, v1, 100), iso.p(u1, v1, 100), iso.p(u1, v0, 100)]
    s.polyline(floor, stroke=OUTLINE, stroke_width=10, stroke_linecap="round", stroke_linejoin="round")
    s.polyline(floor, stroke="#c98b4f", stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    for u in (-0.4, 0.42):
        window_left(s, iso, v1, u, 0.15, 122, 162, "#9a6233")
    window_left(s, iso, v1, 0.42, 0.15, 42, 82)
    for v in (0.3, -0.3):
        window_right(s, iso, u1, v, 0.15, 122, 162, "#9a6233")
        window_right(s, iso, u1, v, 0.15, 42, 82)
    door_left(s, iso, v1, -0.22, 0.19, 84, "#8a4a2c")
    chimney(s, iso, 0.45, -0.38, 220, 300, "#a8838a")
    gable_roof(s, iso, u0, u1, v0, v1, 180, 266, 0.06, ROOF, "#f9dcc0")
    x, y = iso.p(u1, 0, 212)
    s.circle(x, y, 15, fill="#fff4dc", **LINE)
    s.circle(x, y, 10, fill=s.linear([(0, "#e4f5ff"), (1, "#7cc8ec")], 0, 0, 1, 1),
             stroke=OUTLINE, stroke_width=2)
    weather_vane(s, *iso.p(-0.5, 0, 270))
    porch(s, iso, -0.22, v1, 0.3, 94, 0.34)
    steps(s, iso, -0.22, v1, 0.24)
    bush(s, *iso.p(0.35, 0.9), 18)
    bush(s, *iso.p(0.92, 0.58), 16)
    bush(s, *iso.p(-0.7, 0.9), 15)
    return s


def build(reg):
    for name, draw, what in (("house/house_1", cottage, "main house, first look: small wooden cottage"),
                             ("house/house_2", farmhouse, "main house, second look: timbered farmhouse"),
                             ("house/house_3", manor, "main house, third look: two-storey farmhouse")):
        reg.add(name, draw(), what + " (2 x 2 cells)", pivot=FOOT)
