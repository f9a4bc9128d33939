"""The order board: the wooden board its cards are pinned to, the pin, and the marks that say
whether a good of an order is in stock (a tick) or short (an exclamation mark)."""
from svg import OUTLINE, Svg, darken, lighten

WOOD, WOOD_DARK = "#c98b4f", "#9a6233"
CORK, CORK_DARK = "#e2b27a", "#c8925a"


def board():
    """A cork board in a wooden frame; 9-sliced, so the frame keeps its width at any size."""
    s = Svg(240, 240)
    s.rect(1.5, 1.5, 237, 237, rx=24, fill=s.linear([(0, lighten(WOOD, 0.15)), (1, WOOD_DARK)], 0, 0, 1, 1),
           stroke=OUTLINE, stroke_width=3)
    s.rect(7, 6, 226, 5, rx=2.5, fill="#ffffff", opacity=0.3)
    s.rect(30, 30, 180, 180, rx=10, fill=s.linear([(0, lighten(CORK, 0.2)), (1, CORK_DARK)], 0, 0, 1, 1),
           stroke=OUTLINE, stroke_width=3)
    # A shade under the frame's inner edge, light from the upper left.
    s.path("M33,44 L33,40 Q33,33 40,33 L200,33 L200,39 L39,39 L39,200 L33,200 Z", fill=darken(CORK, 0.3),
           opacity=0.35)
    for x, y in ((15, 15), (225, 15), (15, 225), (225, 225)):
        s.circle(x, y, 5, fill=s.linear([(0, "#f0e0c0"), (1, "#8a7a6a")]), stroke=OUTLINE, stroke_width=2)
    return s


def pin():
    s = Svg(56, 56)
    s.ellipse(30, 50, 12, 4, fill="#000000", opacity=0.2)
    s.line(28, 30, 30, 48, stroke="#8a7a6a", stroke_width=4, stroke_linecap="round")
    s.line(28, 30, 30, 48, stroke=OUTLINE, stroke_width=1.5, stroke_linecap="round")
    s.circle(28, 22, 18, fill=s.linear([(0, "#ff8a72"), (0.6, "#d9534a"), (1, "#a8383a")], 0, 0, 1, 1),
             stroke=OUTLINE, stroke_width=3)
    s.ellipse(21, 15, 6, 4, fill="#ffffff", opacity=0.6)
    return s


def mark(ok):
    face, light, dark = ("#5cc15c", "#8fe08f", "#3a8a3a") if ok else ("#e8503e", "#ff8a72", "#a8303a")
    s = Svg(56, 56)
    s.circle(28, 30, 24, fill=dark, stroke=OUTLINE, stroke_width=3)
    s.circle(28, 27, 24, fill=s.linear([(0, light), (0.7, face)]), stroke=OUTLINE, stroke_width=3)
    for width, colour in ((11, OUTLINE), (6, "#ffffff")):
        if ok:
            s.path("M16,28 L25,37 L40,18", fill="none", stroke=colour, stroke_width=width,
                   stroke_linecap="round", stroke_linejoin="round")
        else:
            s.line(28, 14, 28, 30, stroke=colour, stroke_width=width, stroke_linecap="round")
            s.circle(28, 40, width / 2 + 0.5, fill=colour)
    return s


def build(reg):
    reg.add("ui/order_board", board(), "cork board in a wooden frame behind the orders (9-slice)",
            slice_=[40, 40, 40, 40])
    reg.add("ui/order_pin", pin(), "red pushpin holding an order card to the board")
    reg.add("ui/mark_ok", mark(True), "green round mark with a tick: enough of a good in stock")
    reg.add("ui/mark_short", mark(False), "red round mark with an exclamation mark: a good is short")
