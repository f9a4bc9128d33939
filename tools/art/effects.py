"""One-shot effect sprites: harvest burst, dirt puff, placement dust ring, level-up rays."""
import math
import random

from shapes import blob, leaf, star
from svg import OUTLINE, Svg


def sparkle(s, x, y, r, color="#fff7b0"):
    s.polygon(star(x, y, r, r * 0.36, 4), fill=color, stroke=OUTLINE, stroke_width=2,
              stroke_linejoin="round")


def harvest():
    s = Svg(200, 200)
    rnd = random.Random(3)
    c = 100
    s.circle(c, c, 46, fill=s.radial([(0, "#fffbe0", 0.9), (1, "#fff3a0", 0)]))
    for i in range(8):
        a = i * 45 + rnd.uniform(-10, 10)
        d = rnd.uniform(48, 62)
        x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a))
        s.path(leaf(x, y, rnd.uniform(28, 34), 12, a + rnd.uniform(-30, 30)),
               fill=["#a6e06a", "#5cc15c", "#c8ec7a"][i % 3], stroke=OUTLINE, stroke_width=2.5)
    for i in range(6):
        a = i * 60 + 22
        d = rnd.uniform(66, 80)
        sparkle(s, c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a)), rnd.uniform(9, 14))
    for i in range(5):
        a = i * 72 + 50
        d = rnd.uniform(24, 36)
        s.circle(c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a)), 5,
                 fill="#ffcf3f", stroke=OUTLINE, stroke_width=2)
    sparkle(s, c, c, 20, "#ffffff")
    return s


def dirt_puff():
    s = Svg(160, 120)
    rnd = random.Random(8)
    for x, y, rx, ry, col in ((50, 76, 34, 24, "#b98a5c"), (110, 74, 34, 24, "#b98a5c"),
                              (80, 58, 42, 32, "#c99a6a"), (80, 84, 44, 20, "#a8744a")):
        s.path(blob(x, y, rx, ry, 7, 0.22, rnd.random()), fill=col, stroke=OUTLINE, stroke_width=3)
    for x, y, rx, ry in ((66, 48, 14, 8), (100, 62, 10, 6)):
        s.ellipse(x, y, rx, ry, fill="#e6c49a", opacity=0.8)
    for x, y, r in ((24, 30, 6), (140, 26, 5), (40, 10, 4), (124, 8, 5), (82, 14, 6), (150, 60, 4)):
        s.path(blob(x, y, r, r * 0.8, 5, 0.15, rnd.random()), fill="#8a5a36", stroke=OUTLINE,
               stroke_width=2)
    return s


def dust_ring():
    s = Svg(220, 120)
    rnd = random.Random(4)
    cx, cy, rx, ry = 110, 64, 86, 40
    puffs = []
    for i in range(14):
        a = i * 2 * math.pi / 14
        puffs.append((cx + rx * math.cos(a), cy + ry * math.sin(a), rnd.uniform(13, 19)))
    for x, y, r in sorted(puffs, key=lambda p: p[1]):
        s.path(blob(x, y, r, r * 0.75, 6, 0.2, rnd.random()),
               fill=s.linear([(0, "#fffdf5"), (1, "#e8dcc4")], 0, 0, 0.4, 1), stroke="#b8a888",
               stroke_width=2.5, opacity=0.92)
    for i in range(6):
        a = i * 60 + 30
        sparkle(s, cx + (rx + 10) * math.cos(math.radians(a)),
                cy + (ry + 8) * math.sin(math.radians(a)) - 12, 6)
    return s


def levelup():
    s = Svg(320, 320)
    c = 160
    s.circle(c, c, 150, fill=s.radial([(0, "#fff3a0", 0.95), (0.5, "#ffcf3f", 0.45), (1, "#ffcf3f", 0)]))
    rays = s.radial([(0, "#ffffff", 0.95), (1, "#fff3a0", 0)], c, c, 155, user=True)
    for i in range(16):
        a = math.radians(i * 22.5)
        w = math.radians(5 if i % 2 else 8)
        r = 155 if i % 2 == 0 else 120
        s.polygon([(c, c), (c + r * math.cos(a - w), c + r * math.sin(a - w)),
                   (c + r * math.cos(a + w), c + r * math.sin(a + w))], fill=rays)
    s.polygon(star(c, c + 4, 62, 28), fill="#e0a21a", stroke=OUTLINE, stroke_width=4,
              stroke_linejoin="round")
    s.polygon(star(c, c, 62, 28), fill=s.linear([(0, "#fff09a"), (1, "#ffcf3f")], 0, 0, 0.6, 1),
              stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    s.path(f"M{c - 20},{c - 10} L{c - 8},{c - 36}", stroke="#ffffff", stroke_width=6,
           stroke_linecap="round", opacity=0.7)
    for x, y, r in ((60, 70, 14), (262, 90, 11), (250, 250, 14), (70, 240, 10), (160, 36, 9)):
        sparkle(s, x, y, r, "#ffffff")
    return s


def build(reg):
    reg.add("effects/harvest", harvest(), "burst of leaves and sparkles when a crop is harvested")
    reg.add("effects/shovel", dirt_puff(), "dirt puff when the shovel removes an object")
    reg.add("effects/place", dust_ring(), "dust ring around a newly placed object (centre on it)")
    reg.add("effects/levelup", levelup(), "star burst with rays for a level-up")
