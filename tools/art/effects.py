"""One-shot effect sprites: harvest burst, dirt puff, placement dust ring, level-up rays, the
fruit and sparkle ring of a picking."""
import math
import random

import fruit
import trees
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
        s.path(leaf(x, y, rnd.uniform(30, 36), 18, a + rnd.uniform(-30, 30)),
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
    puffs = [blob(x, y, r, r * 0.8, 8, 0.16, rnd.random()) for x, y, r in
             ((44, 80, 24), (116, 80, 24), (62, 60, 28), (100, 58, 27), (80, 84, 30), (80, 44, 22))]
    # One outline around the whole cloud: outlines first, then the fills over them.
    for d in puffs:
        s.path(d, fill="#a8744a", stroke="#a8744a", stroke_width=6)
    fill = s.linear([(0, "#f6e8cc"), (1, "#c9a274")], 20, 20, 130, 110, user=True)
    for d in puffs:
        s.path(d, fill=fill)
    for x, y, rx, ry in ((58, 52, 10, 5), (92, 40, 8, 4), (70, 78, 9, 4.5)):
        s.ellipse(x, y, rx, ry, fill="#ffffff", opacity=0.55)
    for x, y, r in ((20, 34, 6), (142, 30, 5), (40, 12, 4.5), (124, 10, 5.5), (80, 6, 5), (152, 64, 4),
                    (10, 66, 4)):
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


def pick_sparkle():
    """A ring of light with rays, sparkles and gold dots round a soft glow: drawn behind the
    fruit that fly up from a picked tree."""
    s = Svg(120, 120)
    c = 60
    s.circle(c, c, 50, fill=s.radial([(0, "#fffbe0", 0.9), (0.55, "#fff3a0", 0.45), (1, "#fff3a0", 0)]))
    rays = s.radial([(0, "#ffffff", 1), (1, "#ffe27a", 0.8)], c, c, 54, user=True)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        w = math.radians(7)
        s.polygon([(c + 24 * math.cos(a - w), c + 24 * math.sin(a - w)),
                   (c + 54 * math.cos(a), c + 54 * math.sin(a)),
                   (c + 24 * math.cos(a + w), c + 24 * math.sin(a + w))], fill=rays)
    s.circle(c, c, 34, fill="none", stroke="#fff7b0", stroke_width=4, opacity=0.8)
    s.circle(c, c, 34, fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.9)
    for i in range(6):
        a = math.radians(i * 60)
        sparkle(s, c + 40 * math.cos(a), c + 40 * math.sin(a), 10 if i % 2 else 8)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        s.circle(c + 34 * math.cos(a), c + 34 * math.sin(a), 3.2, fill="#ffcf3f", stroke=OUTLINE,
                 stroke_width=1.5)
    return s


def build(reg):
    reg.add("effects/harvest", harvest(), "burst of leaves and sparkles when a crop is harvested")
    reg.add("effects/shovel", dirt_puff(), "dirt puff when the shovel removes an object")
    reg.add("effects/place", dust_ring(), "dust ring around a newly placed object (centre on it)")
    reg.add("effects/levelup", levelup(), "star burst with rays for a level-up")
    for tree in trees.TREES:
        reg.add(f"effects/fruit_{tree.fruit}", fruit.effect_sprite(tree.fruit),
                f"a single {tree.fruit} with a leaf: flies up and fades when a tree is picked; "
                "also drawn on `ui/ready_bubble`")
    reg.add("effects/pick_sparkle", pick_sparkle(), "ring of rays and sparkles drawn behind the fruit "
            "flying up from a picked tree")
