"""The rewarded-video gift: the wrapped box of the gift button, the coins it brings and the
notification line (screen art at the 1920 x 1080 reference)."""
from shapes import shadow, star
from svg import OUTLINE, Svg, darken, lighten

BOX, BOX_DARK = "#e8503e", "#a8303a"
GOLD, GOLD_SHADE, GOLD_LIGHT = "#ffcf3f", "#e0a21a", "#fff09a"


def sparkle(s, cx, cy, r):
    s.polygon(star(cx, cy, r, r * 0.28, n=4, rot=0), fill="#ffffff", opacity=0.9)


def gift_box():
    s = Svg(160, 160)
    shadow(s, 80, 146, 58, 9)
    # The box below the lid: front face with the light from the upper left, a darker side.
    s.rect(30, 74, 100, 70, rx=6, fill=s.linear([(0, lighten(BOX, 0.12)), (1, darken(BOX, 0.08))], 0, 0, 1, 1),
           stroke=OUTLINE, stroke_width=3)
    s.rect(108, 77, 19, 64, rx=4, fill=BOX_DARK, opacity=0.45)
    s.rect(70, 74, 20, 70, fill=s.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_SHADE)], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=3)
    # The lid, a little wider, with its shadow on the box.
    s.rect(32, 76, 96, 6, fill=BOX_DARK, opacity=0.6)
    s.rect(22, 52, 116, 28, rx=7, fill=s.linear([(0, lighten(BOX, 0.25)), (1, BOX)]),
           stroke=OUTLINE, stroke_width=3)
    s.rect(68, 52, 24, 28, fill=s.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_SHADE)], 0, 0, 1, 0),
           stroke=OUTLINE, stroke_width=3)
    s.rect(30, 57, 32, 5, rx=2.5, fill="#ffffff", opacity=0.45)
    # The bow: two loops and two tails about a knot.
    for side in (-1, 1):
        s.path(f"M80,50 Q{80 + side * 18},{38} {80 + side * 40},{22} Q{80 + side * 50},{30} "
               f"{80 + side * 44},{44} Q{80 + side * 30},{54} 80,50 Z",
               fill=s.linear([(0, GOLD_LIGHT), (1, GOLD_SHADE)], 0, 0, 0.3, 1), stroke=OUTLINE,
               stroke_width=3, stroke_linejoin="round")
        s.path(f"M{80 + side * 26},{38} Q{80 + side * 34},{34} {80 + side * 40},{28}", fill="none",
               stroke=GOLD_SHADE, stroke_width=3, stroke_linecap="round")
    s.ellipse(80, 48, 11, 9, fill=s.linear([(0, GOLD_LIGHT), (1, GOLD_SHADE)]), stroke=OUTLINE, stroke_width=3)
    s.ellipse(77, 45, 4, 2.5, fill="#ffffff", opacity=0.7)
    sparkle(s, 136, 30, 10)
    sparkle(s, 20, 40, 7)
    return s


def coin(s, cx, cy, r):
    s.circle(cx, cy + 3, r, fill="#c8861a", stroke=OUTLINE, stroke_width=3)
    s.circle(cx, cy, r, fill=s.linear([(0, "#ffe46a"), (1, GOLD_SHADE)], 0, 0, 1, 1), stroke=OUTLINE,
             stroke_width=3)
    s.circle(cx + 1, cy + 1, r * 0.66, fill=GOLD)
    s.polygon(star(cx + 1, cy + 2, r * 0.42, r * 0.18), fill=GOLD_SHADE)
    s.polygon(star(cx, cy + 1, r * 0.42, r * 0.18), fill=GOLD_LIGHT)
    s.path(f"M{cx - r * 0.6},{cy - r * 0.2} A{r * 0.64},{r * 0.64} 0 0 1 {cx - r * 0.14},{cy - r * 0.62}",
           fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.85)


def coin_pile():
    s = Svg(300, 230)
    shadow(s, 150, 210, 130, 16)
    # A heap of coins, back rows first.
    for row, (y, xs, r) in enumerate(((80, (118, 182), 34), (118, (82, 150, 218), 36),
                                      (162, (50, 116, 184, 250), 38))):
        for x in xs:
            coin(s, x, y, r)
    sparkle(s, 246, 62, 14)
    sparkle(s, 56, 84, 10)
    return s


def notification_bar():
    s = Svg(400, 120)
    s.rect(3, 8, 394, 108, rx=52, fill="#000000", opacity=0.2)
    s.rect(3, 3, 394, 108, rx=52, fill=s.linear([(0, "#5a3a24"), (1, "#3a2416")]), fill_opacity=0.92,
           stroke="#ffcf3f", stroke_width=4)
    s.rect(50, 12, 300, 8, rx=4, fill="#ffffff", opacity=0.15)
    return s


def build(reg):
    reg.add("ui/gift_box", gift_box(), "red gift box with a gold ribbon and bow, standing on the "
            "bottom edge")
    reg.add("ui/coin_pile", coin_pile(), "heap of gold coins, the gift's reward")
    reg.add("ui/notification_bar", notification_bar(), "dark brown pill with a gold rim behind a "
            "notification line (9-slice)", slice_=[60, 40, 60, 40])
