"""The backdrop behind the map: a grass island in water with the farm's diamond in the
middle and trees and bushes around its edge (never inside the playable diamond)."""
import math
import random

from shapes import blob, diamond, rounded, shadow, smooth_closed, wobbly_ellipse
from svg import OUTLINE, Svg

W, H = 4000, 2400
CX, CY = W / 2, H / 2
FARM_W, FARM_H = 16 * 145, 16 * 73  # the playable 16 x 16 diamond
ISLAND_RX, ISLAND_RY = 1800, 1040


def in_farm(x, y, margin):
    return abs(x - CX) / (FARM_W / 2 + margin) + abs(y - CY) / (FARM_H / 2 + margin / 2) < 1


def on_island(x, y, margin):
    return ((x - CX) / (ISLAND_RX - margin)) ** 2 + ((y - CY) / (ISLAND_RY - margin * 0.6)) ** 2 < 1


def round_tree(s, x, y, k, seed):
    rnd = random.Random(seed)
    shadow(s, x + 10 * k, y, 62 * k, 20 * k)
    s.path(f"M{x - 11 * k},{y} Q{x - 8 * k},{y - 50 * k} {x - 10 * k},{y - 80 * k} "
           f"L{x + 10 * k},{y - 80 * k} Q{x + 8 * k},{y - 50 * k} {x + 11 * k},{y} Z",
           fill=s.linear([(0, "#c98b4f"), (1, "#8a5430")], 0, 0, 1, 0), stroke=OUTLINE,
           stroke_width=4, stroke_linejoin="round")
    canopy = blob(x, y - 130 * k, 78 * k, 70 * k, 9, 0.22, rnd.random(), rnd.random())
    s.path(canopy, fill=s.radial([(0, "#aedc76"), (0.45, "#7cb84e"), (1, "#3f7a2c")],
                                 0.35, 0.3, 0.75), stroke=OUTLINE, stroke_width=4)
    for _ in range(3):
        hx, hy = x + rnd.uniform(-40, 10) * k, y - 130 * k + rnd.uniform(-45, 0) * k
        s.path(blob(hx, hy, 18 * k, 12 * k, 5, 0.2, rnd.random()), fill="#b8e07e", opacity=0.6)


def pine(s, x, y, k):
    shadow(s, x + 8 * k, y, 48 * k, 16 * k)
    s.rect(x - 9 * k, y - 40 * k, 18 * k, 42 * k, fill="#8a5430", stroke=OUTLINE, stroke_width=4)
    for i, (w, top, base) in enumerate(((60, 150, 30), (50, 205, 90), (38, 250, 148))):
        pts = [(x - w * k, y - base * k), (x, y - top * k), (x + w * k, y - base * k)]
        s.path(rounded(pts, 12 * k), fill=s.linear([(0, "#6faa44"), (1, "#3f7a2c")], 0, 0, 1, 0.3),
               stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
        s.path(f"M{x - w * k * 0.55},{y - base * k - 8 * k} L{x - 6 * k},{y - top * k + 22 * k}",
               stroke="#9ccf68", stroke_width=5 * k, stroke_linecap="round", opacity=0.7)


def bush(s, x, y, k, seed, berries):
    rnd = random.Random(seed)
    shadow(s, x + 6 * k, y, 52 * k, 14 * k)
    s.path(blob(x, y - 30 * k, 56 * k, 36 * k, 7, 0.25, rnd.random(), 3.3),
           fill=s.radial([(0, "#a6d86e"), (1, "#3f7a2c")], 0.35, 0.25, 0.8), stroke=OUTLINE,
           stroke_width=4)
    for _ in range(berries):
        bx, by = x + rnd.uniform(-36, 36) * k, y - 30 * k + rnd.uniform(-20, 14) * k
        s.circle(bx, by, 6 * k, fill="#d9534a", stroke=OUTLINE, stroke_width=2)


def rock(s, x, y, k):
    shadow(s, x + 4 * k, y, 34 * k, 9 * k)
    s.path(rounded([(x - 30 * k, y), (x - 22 * k, y - 26 * k), (x + 4 * k, y - 34 * k),
                    (x + 28 * k, y - 14 * k), (x + 30 * k, y)], 10 * k),
           fill=s.linear([(0, "#d6d0c4"), (1, "#8f877a")], 0, 0, 1, 1), stroke=OUTLINE,
           stroke_width=4, stroke_linejoin="round")


# Thousands of small opaque marks are gathered into one path per colour: they look the same,
# and the backdrop parses and rasterises many times faster than with a shape per mark.
def disc(x, y, r):
    return (f"M{x - r:.1f},{y:.1f} a{r},{r} 0 1,0 {2 * r},0 a{r},{r} 0 1,0 {-2 * r},0 ")


def tufts(s, rnd, count, keep):
    blades = {}
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if not keep(x, y):
            continue
        size = rnd.uniform(10, 18)
        col = "#6faa44" if rnd.random() < 0.7 else "#a6d86e"
        for dx, lean in ((-0.5, -0.55), (0, 0.05), (0.5, 0.6)):
            blades.setdefault(col, []).append(
                f"M{x + dx * size * 0.4:.0f},{y:.0f} Q{x + dx * size * 0.5:.0f},"
                f"{y - size * 0.6:.0f} {x + lean * size:.0f},{y - size:.0f}")
    for col, parts in blades.items():
        s.path(" ".join(parts), fill="none", stroke=col, stroke_width=3, stroke_linecap="round")


def flowers(s, rnd, count):
    petals, hearts = {}, []
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if not on_island(x, y, 120) or in_farm(x, y, 90):
            continue
        col = rnd.choice(["#ffffff", "#ffcf3f", "#ff8fb5", "#fff4dc"])
        for i in range(5):
            a = i * 2 * math.pi / 5
            petals.setdefault(col, []).append(disc(x + 6 * math.cos(a), y + 3.5 * math.sin(a), 4.5))
        hearts.append(disc(x, y, 3))
    for col, parts in petals.items():
        s.path("".join(parts), fill=col)
    s.path("".join(hearts), fill="#e0a21a")


def water(s, rnd):
    # Flat at the edges, so the open sea beyond the art (far-back views on upright screens)
    # continues it without a seam.
    s.rect(0, 0, W, H, fill=s.radial([(0, "#7cc8ec"), (0.42, "#5bb5e0"), (1, "#5bb5e0")],
                                     0.5, 0.5, 0.75))
    for _ in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        if on_island(x, y, -140):
            continue
        w = rnd.uniform(40, 90)
        # Waves fade out towards the art's edges, where the plain open sea takes over.
        edge = min(x, W - x, y, H - y)
        s.path(f"M{x - w:.0f},{y:.0f} Q{x - w / 2:.0f},{y - 12:.0f} {x:.0f},{y:.0f} "
               f"Q{x + w / 2:.0f},{y - 12:.0f} {x + w:.0f},{y:.0f}", fill="none", stroke="#ffffff",
               stroke_width=5, stroke_linecap="round", opacity=round(0.45 * min(1, edge / 320), 3))


def island(s):
    def outline(dx, dy, grow, seed=13):
        pts = wobbly_ellipse(CX + dx, CY + dy, ISLAND_RX + grow, ISLAND_RY + grow * 0.7, 18, 0.035, seed)
        return smooth_closed(pts)

    s.path(outline(0, 40, 90), fill="#ffffff", opacity=0.3)  # foam where water meets sand
    s.path(outline(0, 34, 50), fill="#c9a36a")
    s.path(outline(0, 0, 50), fill=s.linear([(0, "#f6e3b0"), (1, "#e6c88a")], 0, 0, 1, 1))
    s.path(outline(0, 16, 0), fill="#5f9a3c")
    s.path(outline(0, 0, 0), fill=s.radial([(0, "#9ed36a"), (0.6, "#8cc65a"), (1, "#78b24c")],
                                           0.4, 0.38, 0.7))


def variation(s, rnd):
    for _ in range(40):
        x, y = rnd.uniform(400, W - 400), rnd.uniform(300, H - 300)
        if not on_island(x, y, 200):
            continue
        light = rnd.random() < 0.5
        s.ellipse(x, y, rnd.uniform(120, 300), rnd.uniform(60, 140),
                  fill="#a8dc74" if light else "#6faa44", opacity=0.22 if light else 0.16)


def farm_rim(s):
    s.path(rounded(diamond(CX, CY + 10, FARM_W + 150, FARM_H + 80), 60), fill="#4f8a34",
           opacity=0.35)
    s.path(rounded(diamond(CX, CY, FARM_W + 130, FARM_H + 66), 56), fill="#4f8a34")
    s.path(rounded(diamond(CX, CY, FARM_W + 24, FARM_H + 12), 20),
           fill=s.linear([(0, "#93cb60"), (1, "#84bf54")], 0, 0, 1, 1))


def scenery(s, rnd):
    """Trees, bushes and rocks on the island's rim; a tall one must not reach over the farm."""
    spots = []
    while len(spots) < 70:
        x, y = rnd.uniform(300, W - 300), rnd.uniform(250, H - 150)
        if on_island(x, y, 170) and not in_farm(x, y, 200) and not in_farm(x, y - 260, 120) \
                and all(math.dist((x, y), p[:2]) > 150 for p in spots):
            spots.append((x, y, rnd.random()))
    for x, y, r in sorted(spots, key=lambda p: p[1]):
        k = 0.9 + (r * 7 % 1) * 0.5
        if r < 0.38:
            round_tree(s, x, y, k, int(r * 1000))
        elif r < 0.58:
            pine(s, x, y, k * 0.9)
        elif r < 0.88:
            bush(s, x, y, k * 0.9, int(r * 1000), 3 if r > 0.75 else 0)
        else:
            rock(s, x, y, k)


def background():
    s = Svg(W, H)
    rnd = random.Random(2024)
    water(s, rnd)
    island(s)
    variation(s, rnd)
    farm_rim(s)
    tufts(s, rnd, 1600, lambda x, y: on_island(x, y, 80) and not in_farm(x, y, 20))
    flowers(s, rnd, 500)
    scenery(s, rnd)
    return s
