"""The pen animals in their looks: hungry (the template's own), eating (producing) and ready
(product waiting). Each is drawn around the middle of its feet at (0, 0), facing down-left
like the house's door; the heads also serve the pictograms of the modes and feed sacks."""
import picto
from effects import sparkle
from figure import Silhouette, cheek, eye
from shapes import blob, rounded, shadow
from svg import OUTLINE, Svg, darken, lighten

WHITE = "#ffffff"
FEATHER_SHADE = "#e8dccb"
COMB = "#e8443a"
BEAK = "#ffb13a"
HIDE_SPOT = "#5a4640"
MUZZLE = "#ffb8ae"
WOOL, WOOL_SHADE = "#fffaf0", "#e2d6c2"
SHEEP_FACE = "#6b5a52"
HOOF = "#6b5446"

LOOKS = {"": "hungry, waiting for feed", "_eat": "eating: producing",
         "_ready": "ready: product waiting to be collected"}


def _white(s, light=WHITE, shade=FEATHER_SHADE):
    return s.linear([(0, light), (1, shade)], 0, 0, 1, 1)


def _leg(s, x0, y0, x1, y1, color, width=5):
    s.line(x0, y0, x1, y1, stroke=OUTLINE, stroke_width=width + 4, stroke_linecap="round")
    s.line(x0, y0, x1, y1, stroke=color, stroke_width=width, stroke_linecap="round")


# --- chicken -------------------------------------------------------------------------------

def chicken_head(s, happy=False, w=2.5):
    Silhouette(s, w).add("circle", COMB, cx=-4, cy=-10, r=4.2).add("circle", COMB, cx=1.5, cy=-12.5, r=4.8) \
        .add("circle", COMB, cx=7, cy=-9.5, r=3.8).add("ellipse", COMB, cx=-9, cy=8, rx=3.2, ry=4.6) \
        .add("polygon", BEAK, points=[(-8, -4.5), (-19, 0.5), (-8, 4.5)]) \
        .add("circle", _white(s), cx=0, cy=0, r=10).draw()
    s.line(-17, 0.5, -9, 0.5, stroke=darken(BEAK, 0.35), stroke_width=1.2)
    eye(s, -3, -2, 2.4, happy)
    cheek(s, 2.5, 3.5, 2.4)


def chicken(s, look):
    ready = look == "_ready"
    shadow(s, 2, 0, 27, 8)
    if ready:
        nest_back = s.linear([(0, "#f0c860"), (1, "#c8902a")], 0, 0, 0, 1)
        s.ellipse(2, -7, 28, 10, fill=nest_back, stroke=OUTLINE, stroke_width=2.5)
    else:
        for x0, x1 in ((-4, -6), (7, 6)):
            _leg(s, x0, -14, x1, -1, "#f0962a", 2.6)
            s.path(f"M{x1 - 6},0 L{x1},-1 L{x1 + 4},1", fill="none", stroke=OUTLINE, stroke_width=4.5,
                   stroke_linecap="round", stroke_linejoin="round")
            s.path(f"M{x1 - 6},0 L{x1},-1 L{x1 + 4},1", fill="none", stroke="#f0962a", stroke_width=2,
                   stroke_linecap="round", stroke_linejoin="round")
    body_y = -19 if ready else -25
    head = {"": (-12, -41, 0), "_eat": (-21, -16, -45), "_ready": (-13, -35, 0)}[look]
    neck = ((head[0] + 2) * 0.6, (head[1] + body_y) / 2 + 2)
    Silhouette(s).add("path", _white(s), d=f"M12,{body_y - 6} Q19,{body_y - 27} 30,{body_y - 24} "
                                           f"Q35,{body_y - 12} 23,{body_y + 3} Z") \
        .add("ellipse", _white(s), cx=2, cy=body_y, rx=20, ry=15.5) \
        .add("ellipse", _white(s), cx=neck[0], cy=neck[1], rx=7.5, ry=9).draw()
    s.path(f"M16,{body_y - 8} Q22,{body_y - 20} 28,{body_y - 20}", fill="none", stroke=FEATHER_SHADE,
           stroke_width=2, stroke_linecap="round")
    s.path(f"M-2,{body_y - 2} Q10,{body_y - 11} 19,{body_y - 1} Q12,{body_y + 9} 1,{body_y + 5} Z",
           fill=s.linear([(0, "#fbf5ea"), (1, "#ded0bb")], 0, 0, 1, 1), stroke=OUTLINE, stroke_width=2,
           stroke_linejoin="round")
    for k in (4, 9, 14):
        s.path(f"M{k},{body_y + 1} q2,3 5,3", fill="none", stroke="#cbb99e", stroke_width=1.4,
               stroke_linecap="round")
    s.ellipse(-6, body_y - 8, 5, 2.6, fill=WHITE, opacity=0.9)
    with s.group(f"translate({head[0]} {head[1]}) rotate({head[2]})"):
        chicken_head(s, happy=ready)
    if look == "_eat":
        for x, y in ((-33, -1), (-26, 1.5), (-38, 2.5), (-29, 4)):
            s.ellipse(x, y, 2.4, 1.6, fill="#ffcf3f", stroke=OUTLINE, stroke_width=1)
    if ready:
        s.path("M-26,-7 Q-24,3 2,4 Q28,3 30,-7 Q28,-1 2,-1 Q-24,-1 -26,-7 Z",
               fill=s.linear([(0, "#f0c860"), (1, "#b87a22")], 0, 0, 0, 1), stroke=OUTLINE,
               stroke_width=2.5, stroke_linejoin="round")
        for x in range(-20, 28, 7):
            s.line(x, 1, x + 5, -3, stroke="#a8701e", stroke_width=1.4, stroke_linecap="round")
        egg(s, 24, -9, 7.5)


def egg(s, x, y, r, color="#fff3e0"):
    """An egg standing upright, its wide end down."""
    s.path(f"M{x},{y - r * 1.3} C{x + r * 0.95},{y - r * 1.3} {x + r * 1.05},{y + r} {x},{y + r} "
           f"C{x - r * 1.05},{y + r} {x - r * 0.95},{y - r * 1.3} {x},{y - r * 1.3} Z",
           fill=s.linear([(0, lighten(color, 0.5)), (1, darken(color, 0.12))], 0, 0, 1, 1),
           stroke=OUTLINE, stroke_width=2.2)
    s.ellipse(x - r * 0.35, y - r * 0.5, r * 0.25, r * 0.4, fill=WHITE, opacity=0.8)


# --- cow -----------------------------------------------------------------------------------

def cow_head(s, happy=False, w=2.5):
    pink = s.linear([(0, "#ffd0c8"), (1, "#f09a94")], 0, 0, 0, 1)
    Silhouette(s, w).add("path", "#f6e8c8", d="M-7,-12 Q-12,-20 -8,-24 Q-6,-18 -2,-14 Z") \
        .add("path", "#f6e8c8", d="M6,-13 Q9,-21 5,-25 Q2,-19 0,-14 Z") \
        .add("ellipse", WHITE, cx=-14, cy=-8, rx=8, ry=4.2) \
        .add("ellipse", WHITE, cx=13, cy=-9, rx=7, ry=3.8) \
        .add("ellipse", _white(s), cx=0, cy=-1, rx=12.5, ry=14) \
        .add("ellipse", pink, cx=-1, cy=10, rx=13, ry=8.5).draw()
    s.ellipse(-15, -7.6, 4.5, 1.8, fill="#f6a8a0")
    s.ellipse(13.5, -8.6, 3.8, 1.6, fill="#f6a8a0")
    s.path("M2,-14 Q11,-12 11,-2 Q6,0 3,-5 Q1,-10 2,-14 Z", fill=HIDE_SPOT)
    s.ellipse(-6, 10, 2, 2.8, fill=darken("#f09a94", 0.45))
    s.ellipse(4, 10, 2, 2.8, fill=darken("#f09a94", 0.45))
    s.ellipse(-5, 6, 4, 1.4, fill=WHITE, opacity=0.6)
    eye(s, -5.5, -2.5, 2.5, happy)
    eye(s, 5.5, -3, 2.5, happy)


def cow(s, look):
    shadow(s, 2, 0, 46, 11)
    hide = _white(s, WHITE, "#e4dace")
    far = darken(WHITE, 0.12)
    for x in (-13, 27):  # far legs, a little up and to the right
        s.path(rounded([(x - 6, -26), (x + 6, -26), (x + 6, -3), (x - 6, -3)], 4), fill=far,
               stroke=OUTLINE, stroke_width=2.5)
        s.rect(x - 6, -8.5, 12, 6, rx=2.5, fill=darken(HOOF, 0.1), stroke=OUTLINE, stroke_width=2)
    s.path("M36,-48 Q47,-38 42,-16", fill="none", stroke=OUTLINE, stroke_width=5.5, stroke_linecap="round")
    s.path("M36,-48 Q47,-38 42,-16", fill="none", stroke="#efe6da", stroke_width=2.5, stroke_linecap="round")
    s.path(blob(42, -14, 4, 5, 5, 0.25, 0.3), fill=HIDE_SPOT, stroke=OUTLINE, stroke_width=2)
    hx, hy, tilt = {"": (-38, -54, 0), "_eat": (-48, -20, -14), "_ready": (-38, -56, 0)}[look]
    neck = [(-24, -56), (-24, -28), (hx + 10, hy + 10), (hx + 4, hy - 10)]
    Silhouette(s).add("path", hide, d=rounded([(-34, -58), (39, -58), (39, -17), (-34, -17)], 18)) \
        .add("polygon", hide, points=neck).draw()
    for cx, cy, rx, ry in ((14, -44, 12, 8.5), (-10, -30, 8, 6), (31, -30, 4.5, 7), (-8, -49, 5, 3.5)):
        s.path(blob(cx, cy, rx, ry, 6, 0.15, cx * 0.1), fill=HIDE_SPOT)
    s.path("M-24,-54 Q0,-60 31,-54", fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round",
           opacity=0.9)
    s.path("M8,-19 Q16,-8 24,-19 Z", fill=MUZZLE, stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    for x in (-21, 20):  # near legs
        s.path(rounded([(x - 6.5, -24), (x + 6.5, -24), (x + 6.5, 0), (x - 6.5, 0)], 4), fill=hide,
               stroke=OUTLINE, stroke_width=2.5)
        s.rect(x - 6.5, -6, 13, 6.5, rx=2.5, fill=HOOF, stroke=OUTLINE, stroke_width=2)
    if look == "_eat":
        grass(s, -52, 1, 1.0)
    # A red collar with a gold bell, round the neck just behind the head.
    cx0, cy0 = hx + 9, hy + 9
    s.path(f"M{cx0 - 2},{cy0 - 14} Q{cx0 + 6},{cy0 - 4} {cx0 + 2},{cy0 + 5}", fill="none", stroke=OUTLINE,
           stroke_width=7, stroke_linecap="round")
    s.path(f"M{cx0 - 2},{cy0 - 14} Q{cx0 + 6},{cy0 - 4} {cx0 + 2},{cy0 + 5}", fill="none",
           stroke="#d9534a", stroke_width=3.5, stroke_linecap="round")
    with s.group(f"translate({hx} {hy}) rotate({tilt})"):
        cow_head(s, happy=look == "_ready")
    s.circle(cx0 + 3, cy0 + 7, 4.5, fill=s.linear([(0, "#fff09a"), (1, "#e0a21a")], 0, 0, 1, 1),
             stroke=OUTLINE, stroke_width=2)
    if look == "_ready":
        pail(s, 52, 0)


def pail(s, x, y):
    """A small milk pail brimming with milk."""
    s.path(f"M{x - 10},{y - 22} L{x + 10},{y - 22} L{x + 8},{y} L{x - 8},{y} Z",
           fill=s.linear([(0, "#eef2f5"), (1, "#98a6b2")], 0, 0, 1, 0), stroke=OUTLINE, stroke_width=2.2,
           stroke_linejoin="round")
    s.ellipse(x, y - 22, 10, 3.5, fill=WHITE, stroke=OUTLINE, stroke_width=2)
    s.line(x - 9, y - 12, x + 9, y - 12, stroke="#7c8a96", stroke_width=1.5)
    s.path(f"M{x - 10},{y - 21} Q{x},{y - 38} {x + 10},{y - 21}", fill="none", stroke=OUTLINE,
           stroke_width=2)


def grass(s, x, y, k):
    for dx, h, lean, col in ((-6, 10, -4, "#6faa44"), (0, 14, 1, "#8cc65a"), (6, 9, 4, "#6faa44"),
                             (3, 11, 3, "#8cc65a")):
        s.path(f"M{x + (dx - 2) * k},{y} Q{x + dx * k},{y - h * 0.6 * k} {x + (dx + lean) * k},{y - h * k} "
               f"Q{x + (dx + 1) * k},{y - h * 0.5 * k} {x + (dx + 2) * k},{y} Z", fill=col, stroke=OUTLINE,
               stroke_width=1.5, stroke_linejoin="round")


# --- sheep ---------------------------------------------------------------------------------

def sheep_head(s, happy=False, w=2.5):
    face = s.linear([(0, lighten(SHEEP_FACE, 0.15)), (1, darken(SHEEP_FACE, 0.15))], 0, 0, 1, 1)
    Silhouette(s, w).add("ellipse", SHEEP_FACE, cx=-12, cy=-3, rx=7.5, ry=3.6) \
        .add("ellipse", SHEEP_FACE, cx=11, cy=-4, rx=7, ry=3.4) \
        .add("ellipse", face, cx=0, cy=1, rx=9.5, ry=12) \
        .add("path", _white(s, WOOL, WOOL_SHADE), d=blob(0, -9, 10.5, 6.5, 7, 0.32, 0.5)).draw()
    s.ellipse(-13, -2.6, 3.6, 1.6, fill="#c89088")
    s.ellipse(0, 8, 5.5, 3.6, fill=lighten(SHEEP_FACE, 0.25))
    s.path("M-2,7.5 L0,9 L2,7.5", fill="none", stroke=OUTLINE, stroke_width=1.3, stroke_linecap="round")
    for x in (-4, 4):
        if happy:
            eye(s, x, 0, 2.2, True)
            eye(s, x, 0, 0, True)
        else:
            s.circle(x, 0, 2.9, fill=WHITE)
            eye(s, x - 0.5, 0.3, 1.8)


def sheep(s, look):
    ready = look == "_ready"
    rx, ry = (35, 25) if ready else (30, 21)
    shadow(s, 2, 0, 38, 9)
    for x in (-12, 20):
        _leg(s, x + 3, -10, x + 3, -3, darken(SHEEP_FACE, 0.15), 4)
    cy = -7 - ry
    fleece = s.linear([(0, WOOL), (1, WOOL_SHADE)], 0, 0, 1, 1)
    s.path(blob(3, cy, rx, ry, 11 if ready else 10, 0.2, 0.4), fill=fleece, stroke=OUTLINE, stroke_width=2.5)
    for i, (dx, dy) in enumerate(((-0.5, -0.3), (0.1, -0.45), (0.45, -0.1), (-0.15, 0.2), (0.3, 0.35))):
        s.path(f"M{3 + dx * rx - 4},{cy + dy * ry} q4,-4 8,0", fill="none", stroke="#d8cbb4",
               stroke_width=1.6, stroke_linecap="round")
    s.ellipse(-10, cy - ry * 0.5, 9, 4, fill=WHITE, opacity=0.9)
    for x in (-17, 14):
        _leg(s, x, -7, x, 0, SHEEP_FACE, 4.5)
    head = {"": (-29, cy - 2, 0), "_eat": (-30, -13, -28), "_ready": (-33, cy - 4, 0)}[look]
    if look == "_eat":
        grass(s, -38, 1, 0.9)
    with s.group(f"translate({head[0]} {head[1]}) rotate({head[2]})"):
        sheep_head(s, happy=ready)
    if ready:
        sparkle(s, 30, cy - ry - 2, 7)
        sparkle(s, 42, cy + 4, 5)


ANIMALS = [  # name, draw, drawing scale, canvas size, pivot (the middle of the feet)
    # Cows and sheep are drawn a little smaller than designed so four fit a pen's 2 x 2 cells.
    ("chicken", chicken, 1, (90, 76), (46, 66)),
    ("cow", cow, 0.8, (122, 84), (61, 76)),
    ("sheep", sheep, 0.88, (99, 81), (51, 72)),
]

HEADS = {"chicken": chicken_head, "cow": cow_head, "sheep": sheep_head}


def head_picto(name, scale):
    """The animal's head in the pictogram convention (100 box around (0, 0)), its outline as
    thick as the other pictograms'."""
    def draw(s):
        with s.group(f"scale({scale})"):
            HEADS[name](s, w=picto.SW / scale)
    return draw


def build(reg):
    reg.note("Each animal has three looks on one canvas, for its three states: `animals/<name>` "
             "hungry (the template's own look), `animals/<name>_eat` producing and "
             "`animals/<name>_ready` ready to collect; switching between the hungry and eating looks "
             "also makes a pecking or grazing loop. Their pivot is under the feet.")
    for name, draw, k, (w, h), pivot in ANIMALS:
        for look, what in LOOKS.items():
            s = Svg(w, h)
            with s.group(f"translate({pivot[0]} {pivot[1]}) scale({k})"):
                draw(s, look)
            reg.add(f"animals/{name}{look}", s, f"{name}, {what}; pivot under its feet", pivot=pivot)
