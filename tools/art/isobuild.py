"""Isometric building parts: boxes, gable roofs and the doors and windows on their walls."""
from svg import OUTLINE, darken, lighten

LINE = dict(stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")


def box(s, iso, u0, u1, v0, v1, z0, z1, top, left, right):
    """A solid block; only the three faces a viewer sees are drawn."""
    s.polygon(iso.left_face(v1, u0, u1, z0, z1), fill=left, **LINE)
    s.polygon(iso.right_face(u1, v1, v0, z0, z1), fill=right, **LINE)
    s.polygon(iso.quad([(u0, v0, z1), (u1, v0, z1), (u1, v1, z1), (u0, v1, z1)]), fill=top, **LINE)


def walls(s, iso, u0, u1, v0, v1, z0, z1, color, planks=0):
    lit = s.linear([(0, lighten(color, 0.18)), (1, color)], 0, 0, 1, 1)
    shade = s.linear([(0, darken(color, 0.22)), (1, darken(color, 0.34))], 0, 0, 1, 1)
    s.polygon(iso.left_face(v1, u0, u1, z0, z1), fill=lit, **LINE)
    s.polygon(iso.right_face(u1, v1, v0, z0, z1), fill=shade, **LINE)
    for i in range(1, planks):
        z = z0 + (z1 - z0) * i / planks
        a, b = iso.p(u0, v1, z), iso.p(u1, v1, z)
        s.line(*a, *b, stroke=darken(color, 0.25), stroke_width=2, opacity=0.55)
        a, b = iso.p(u1, v1, z), iso.p(u1, v0, z)
        s.line(*a, *b, stroke=darken(color, 0.5), stroke_width=2, opacity=0.45)


def gable_roof(s, iso, u0, u1, v0, v1, ze, zr, over, color, wall):
    """Ridge along u at v = 0: the lit front slope faces down-left, the gable end shows on the
    right wall. `wall` colours the gable triangle."""
    vo0, vo1 = v0 - over, v1 + over
    ze_back = ze - (zr - ze) / abs(v0) * over
    ze_front = ze - (zr - ze) / v1 * over
    uo0, uo1 = u0 - over, u1 + over
    s.polygon(iso.quad([(uo0, vo0, ze_back), (uo1, vo0, ze_back), (uo1, 0, zr), (uo0, 0, zr)]),
              fill=darken(color, 0.35), **LINE)
    s.polygon(iso.quad([(u1, v0, ze), (u1, v1, ze), (u1, 0, zr)]),
              fill=s.linear([(0, darken(wall, 0.2)), (1, darken(wall, 0.34))], 0, 0, 1, 1), **LINE)
    front = iso.quad([(uo0, vo1, ze_front), (uo1, vo1, ze_front), (uo1, 0, zr), (uo0, 0, zr)])
    s.polygon(front, fill=s.linear([(0, lighten(color, 0.12)), (1, darken(color, 0.08))],
                                   0, 1, 0.6, 0), **LINE)
    rows = 5
    for i in range(1, rows):
        t = i / rows
        v, z = vo1 * (1 - t), ze_front + (zr - ze_front) * t
        a, b = iso.p(uo0 + 0.02, v, z), iso.p(uo1 - 0.02, v, z)
        s.line(*a, *b, stroke=darken(color, 0.3), stroke_width=2.5, opacity=0.6)
        a2, b2 = iso.p(uo0 + 0.02, v, z + 3), iso.p(uo1 - 0.02, v, z + 3)
        s.line(*a2, *b2, stroke=lighten(color, 0.35), stroke_width=1.5, opacity=0.5)
    # Chunky barge boards along the gable end and a ridge cap.
    trim = [iso.p(uo1, vo0, ze_back), iso.p(uo1, 0, zr), iso.p(uo1, vo1, ze_front)]
    s.polyline(trim, stroke=OUTLINE, stroke_width=11, stroke_linejoin="round", stroke_linecap="round")
    s.polyline(trim, stroke="#fff4dc", stroke_width=5, stroke_linejoin="round",
               stroke_linecap="round")
    ridge = [iso.p(uo0, 0, zr), iso.p(uo1, 0, zr)]
    s.polyline(ridge, stroke=OUTLINE, stroke_width=10, stroke_linecap="round")
    s.polyline(ridge, stroke=darken(color, 0.15), stroke_width=5, stroke_linecap="round")


def _frame(s, quad, glass=True, frame="#fff4dc", lit=False):
    s.polygon(quad, fill=frame, **LINE)
    inner = _inset(quad, 0.16)
    if glass:
        stops = [(0, "#fff7c8"), (1, "#ffb23f")] if lit else [(0, "#e4f5ff"), (1, "#7cc8ec")]
        s.polygon(inner, fill=s.linear(stops, 0, 0, 1, 1), stroke=OUTLINE, stroke_width=2)
        a, b, c, d = inner
        mid = lambda p, q: ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)  # noqa: E731
        s.line(*mid(a, b), *mid(d, c), stroke=frame, stroke_width=3)
        s.line(*mid(a, d), *mid(b, c), stroke=frame, stroke_width=3)
        s.polygon([d, mid(d, c), mid(a, b)], fill="#ffffff", opacity=0.3)
    return inner


def _inset(quad, t):
    cx = sum(p[0] for p in quad) / 4
    cy = sum(p[1] for p in quad) / 4
    return [(p[0] + (cx - p[0]) * t * 2, p[1] + (cy - p[1]) * t * 2) for p in quad]


def window_left(s, iso, v, u, half, z0, z1, box_color=None, lit=False):
    """lit: warm light inside, as while the building works."""
    _frame(s, iso.left_face(v, u - half, u + half, z0, z1), lit=lit)
    if box_color:
        flower_box(s, iso.left_face(v + 0.04, u - half - 0.03, u + half + 0.03, z0 - 12, z0 + 2),
                   box_color)


def window_right(s, iso, u, v, half, z0, z1, box_color=None, lit=False):
    _frame(s, iso.right_face(u, v + half, v - half, z0, z1), lit=lit)
    if box_color:
        flower_box(s, iso.right_face(u + 0.04, v + half + 0.03, v - half - 0.03, z0 - 12, z0 + 2),
                   box_color)


def flower_box(s, quad, color):
    s.polygon(quad, fill=color, **LINE)
    a, b, c, d = quad  # bottom-left, bottom-right, top-right, top-left
    for i in range(5):
        t = (i + 0.5) / 5
        x, y = d[0] + (c[0] - d[0]) * t, d[1] + (c[1] - d[1]) * t
        s.circle(x, y - 2, 5.5, fill="#5cc15c", stroke=OUTLINE, stroke_width=2)
        s.circle(x, y - 4, 3, fill=["#ff7aa8", "#ffcf3f", "#ffffff"][i % 3])


def door_left(s, iso, v, u, half, z1, color="#9a6233"):
    quad = iso.left_face(v, u - half, u + half, 0, z1)
    s.polygon(quad, fill="#fff4dc", **LINE)
    inner = iso.left_face(v, u - half * 0.78, u + half * 0.78, 0, z1 - 7)
    s.polygon(inner, fill=s.linear([(0, lighten(color, 0.15)), (1, darken(color, 0.2))], 0, 0, 1, 1),
              stroke=OUTLINE, stroke_width=2)
    for k in (-0.4, 0, 0.4):
        a = iso.p(u + half * 0.78 * k, v, 4)
        b = iso.p(u + half * 0.78 * k, v, z1 - 10)
        s.line(*a, *b, stroke=darken(color, 0.35), stroke_width=2, opacity=0.6)
    knob = iso.p(u + half * 0.5, v, z1 * 0.45)
    s.circle(*knob, 3.5, fill="#ffcf3f", stroke=OUTLINE, stroke_width=1.5)


def chimney(s, iso, u, v, zb, zt, color="#b0705a"):
    box(s, iso, u - 0.09, u + 0.09, v - 0.09, v + 0.09, zb, zt, darken(color, 0.4),
        lighten(color, 0.1), darken(color, 0.25))
    box(s, iso, u - 0.12, u + 0.12, v - 0.12, v + 0.12, zt, zt + 8, "#6b5446",
        lighten(color, 0.25), darken(color, 0.1))
