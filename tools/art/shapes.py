"""Geometry shared by the sprites: isometric projection, rounded outlines, stars, leaves."""
import math
import random

from svg import num

CELL_W, CELL_H = 145, 73  # one cell's diamond at 100 px per world unit


def diamond(cx, cy, w, h):
    return [(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)]


class Iso:
    """Projects (u, v, z) to pixels: u runs down-right, v down-left, both in cells;
    z is height in pixels. Faces at u = max (right) and v = max (left) face the viewer."""

    def __init__(self, cx, cy, cell_w=CELL_W, cell_h=CELL_H):
        self.cx, self.cy, self.hw, self.hh = cx, cy, cell_w / 2, cell_h / 2

    def p(self, u, v, z=0):
        return (self.cx + (u - v) * self.hw, self.cy + (u + v) * self.hh - z)

    def quad(self, corners):
        return [self.p(*c) for c in corners]

    def left_face(self, v, u0, u1, z0, z1):
        """Rectangle on the wall plane v = const (faces down-left)."""
        return self.quad([(u0, v, z0), (u1, v, z0), (u1, v, z1), (u0, v, z1)])

    def right_face(self, u, v0, v1, z0, z1):
        """Rectangle on the wall plane u = const (faces down-right)."""
        return self.quad([(u, v0, z0), (u, v1, z0), (u, v1, z1), (u, v0, z1)])


def rounded(points, r):
    """Closed path through `points` with each corner rounded by up to r px."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        d0 = math.dist(p0, p1)
        d2 = math.dist(p1, p2)
        k = min(r, d0 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * k / d0, p1[1] + (p0[1] - p1[1]) * k / d0)
        b = (p1[0] + (p2[0] - p1[0]) * k / d2, p1[1] + (p2[1] - p1[1]) * k / d2)
        out.append(("L" if out else "M") + f"{num(a[0])},{num(a[1])}")
        out.append(f"Q{num(p1[0])},{num(p1[1])} {num(b[0])},{num(b[1])}")
    return " ".join(out) + " Z"


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    points = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def leaf(x, y, length, width, angle):
    """Pointed leaf from its base (x, y) toward `angle` degrees (0 = right, -90 = up)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    tip = (x + dx * length, y + dy * length)
    c1 = (x + dx * length * 0.35 + nx * width, y + dy * length * 0.35 + ny * width)
    c2 = (x + dx * length * 0.35 - nx * width, y + dy * length * 0.35 - ny * width)
    return (f"M{num(x)},{num(y)} Q{num(c1[0])},{num(c1[1])} {num(tip[0])},{num(tip[1])} "
            f"Q{num(c2[0])},{num(c2[1])} {num(x)},{num(y)} Z")


def blob(cx, cy, rx, ry, lumps, depth, seed, start=0.0):
    """Cloud-like closed path: an ellipse with `lumps` bulges, for bushes and puffs."""
    rnd = random.Random(seed)
    pts = []
    for i in range(lumps):
        a = start + 2 * math.pi * i / lumps
        k = 1 + rnd.uniform(-0.08, 0.08)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = []
    for i in range(lumps):
        p1, p2 = pts[i], pts[(i + 1) % lumps]
        mx, my = (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2
        ox, oy = mx - cx, my - cy
        ln = math.hypot(ox, oy) or 1
        bulge = (mx + ox / ln * rx * depth, my + oy / ln * ry * depth)
        if i == 0:
            d.append(f"M{num(p1[0])},{num(p1[1])}")
        d.append(f"Q{num(bulge[0])},{num(bulge[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d) + " Z"


def arc_path(cx, cy, r, a0, a1):
    """Open circular arc from angle a0 to a1 (degrees)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 {large} {sweep} {num(x1)},{num(y1)}"


def shadow(svg, cx, cy, rx, ry):
    """The soft contact shadow every standing object casts (#000 at 20 %)."""
    svg.ellipse(cx, cy, rx, ry, fill="#000000", fill_opacity=0.2)


def furrow_lines(cx, cy, w, h, n, inset=0.12):
    """Lines across a diamond's top face, parallel to its lower-left edge, for tilled rows."""
    left, top = (cx - w / 2, cy), (cx, cy - h / 2)
    dx, dy = w / 2, h / 2  # left vertex -> bottom vertex
    out = []
    for i in range(n):
        t = (i + 0.5) / n
        sx, sy = left[0] + (top[0] - left[0]) * t, left[1] + (top[1] - left[1]) * t
        out.append((sx + dx * inset, sy + dy * inset, sx + dx * (1 - inset), sy + dy * (1 - inset)))
    return out


def smooth_closed(points):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    d = [f"M{num(points[0][0])},{num(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    return " ".join(d) + " Z"


def wobbly_ellipse(cx, cy, rx, ry, n, amount, seed):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-amount, amount)
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out
