"""Screen controls at the 1920 x 1080 reference: panels, ribbons, buttons, HUD, level-up."""
import math

from shapes import rounded, star
from svg import OUTLINE, Svg, darken, lighten

CREAM, BROWN = "#fff4dc", "#7b4a26"
BUTTONS = {  # face, light top, bottom lip
    "green": ("#5cc15c", "#8fe08f", "#3a8a3a"),
    "orange": ("#ff9a2e", "#ffc46a", "#c8661a"),
    "red": ("#e8503e", "#ff8a72", "#a8303a"),
    "blue": ("#4aa3ff", "#8ccaff", "#2a6ac8"),
    "disabled": ("#b4b0a8", "#d6d2ca", "#86827a"),
}


def panel():
    s = Svg(240, 240)
    s.rect(0, 0, 240, 240, rx=24, fill=BROWN)
    s.rect(4, 4, 232, 232, rx=20, fill=s.linear([(0, "#fffaf0"), (0.5, CREAM), (1, "#fbebc8")]))
    # A soft darker band just inside the border gives the cream face some depth.
    s.rect(8, 8, 224, 224, rx=17, fill="none", stroke="#ecd6ac", stroke_width=5, opacity=0.7)
    s.rect(26, 6, 188, 3, rx=1.5, fill="#ffffff", opacity=0.7)
    return s


def overlay():
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill="#1e140c", fill_opacity=0.6)
    return s


def ribbon(width, height, band, tail, fold, trim=None, top=0.12, bottom=0.76):
    """A banner: notched tails folded behind a wide band; the band's middle stretches.
    Returns the sprite and the width of its fixed ends (for the slice)."""
    s = Svg(width, height)
    drop = (bottom - top) * height * 0.31
    tail_w = (bottom - top) * height * 1.4
    top, bottom = height * top, height * bottom
    for side in (-1, 1):
        x_out = 2 if side < 0 else width - 2
        x_in = x_out - side * tail_w
        notch = x_out - side * tail_w * 0.3
        pts = [(x_out, top + drop), (x_in, top + drop), (x_in, bottom + drop), (x_out, bottom + drop),
               (notch, (top + bottom) / 2 + drop)]
        s.polygon(pts, fill=s.linear([(0, lighten(tail, 0.1)), (1, darken(tail, 0.1))]), stroke=OUTLINE,
                  stroke_width=3, stroke_linejoin="round")
        x_band = x_in + side * tail_w * 0.02
        x_fold = x_in - side * tail_w * 0.45
        s.polygon([(x_fold, bottom), (x_band, bottom + drop), (x_band, bottom)], fill=fold,
                  stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    bx = tail_w * 0.55
    s.rect(bx, top, width - bx * 2, bottom - top, rx=10,
           fill=s.linear([(0, lighten(band, 0.2)), (0.55, band), (1, darken(band, 0.12))]),
           stroke=OUTLINE, stroke_width=3)
    s.rect(bx + 10, top + 6, width - bx * 2 - 20, 6, rx=3, fill="#ffffff", opacity=0.35)
    if trim:
        for y in (top + 10, bottom - 10):
            s.line(bx + 12, y + (3 if y > top + 10 else 0), width - bx - 12, y + (3 if y > top + 10 else 0),
                   stroke=trim, stroke_width=3, stroke_linecap="round")
    return s, round(bx + 30)


def button(colour, w=220, h=90, lip=10):
    face, light, dark = BUTTONS[colour]
    s = Svg(w, h)
    s.rect(1.5, lip, w - 3, h - lip - 1.5, rx=26, fill=dark, stroke=OUTLINE, stroke_width=3)
    s.rect(1.5, 1.5, w - 3, h - lip - 1.5, rx=26, fill=s.linear([(0, light), (0.6, face), (1, face)]),
           stroke=OUTLINE, stroke_width=3)
    s.rect(16, 9, w - 32, (h - lip) * 0.3, rx=(h - lip) * 0.15, fill="#ffffff", opacity=0.3)
    return s


def round_button(colour, size, lip):
    face, light, dark = BUTTONS[colour]
    s = Svg(size, size)
    r = size / 2 - 2 - lip / 2
    c = size / 2
    s.circle(c, c + lip / 2, r, fill=dark, stroke=OUTLINE, stroke_width=3)
    s.circle(c, c - lip / 2, r, fill=s.linear([(0, light), (0.65, face)]), stroke=OUTLINE, stroke_width=3)
    s.ellipse(c - r * 0.25, c - lip / 2 - r * 0.55, r * 0.5, r * 0.22, fill="#ffffff", opacity=0.35)
    return s, c, c - lip / 2, r


def mode_ring(size=130):
    """A gold ring drawn around a round button whose mode is on."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 10, fill="none", stroke="#ffcf3f", stroke_width=16, opacity=0.45)
    s.circle(c, c, c - 8, fill="none", stroke=OUTLINE, stroke_width=10)
    s.circle(c, c, c - 8, fill="none", stroke=s.linear([(0, "#fff09a"), (1, "#e0a21a")], 0, 0, 1, 1),
             stroke_width=6)
    return s


def close_button():
    s, cx, cy, r = round_button("red", 80, 7)
    k = r * 0.38
    for width, col in ((14, OUTLINE), (8, "#ffffff")):
        s.line(cx - k, cy - k, cx + k, cy + k, stroke=col, stroke_width=width, stroke_linecap="round")
        s.line(cx + k, cy - k, cx - k, cy + k, stroke=col, stroke_width=width, stroke_linecap="round")
    return s


def coin(size=64):
    s = Svg(size, size)
    c, r = size / 2, size / 2 - 2
    s.circle(c, c + 2, r - 1, fill="#c8861a", stroke=OUTLINE, stroke_width=3)
    s.circle(c, c, r - 2, fill=s.linear([(0, "#ffe46a"), (1, "#e0a21a")], 0, 0, 1, 1), stroke=OUTLINE,
             stroke_width=3)
    s.circle(c, c, r * 0.68, fill=s.linear([(0, "#e0a21a"), (1, "#ffe46a")], 0, 0, 1, 1))
    s.circle(c + 1, c + 1, r * 0.6, fill="#ffcf3f")
    s.polygon(star(c + 1, c + 2, r * 0.42, r * 0.18), fill="#e0a21a")
    s.polygon(star(c, c + 1, r * 0.42, r * 0.18), fill="#fff09a")
    s.path(f"M{c - r * 0.62},{c - r * 0.18} A{r * 0.66},{r * 0.66} 0 0 1 {c - r * 0.12},{c - r * 0.64}",
           fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", opacity=0.85)
    return s


def hud_pill():
    s = Svg(300, 72)
    s.rect(2, 2, 296, 68, rx=34, fill="#3a2416", fill_opacity=0.55, stroke="#fff4dc", stroke_opacity=0.35,
           stroke_width=3)
    s.rect(30, 8, 240, 6, rx=3, fill="#ffffff", opacity=0.12)
    return s


def level_star():
    s = Svg(96, 96)
    pts = star(48, 52, 46, 24)
    s.path(rounded(star(48, 55, 46, 24), 7), fill="#2a6ac8", stroke=OUTLINE, stroke_width=3)
    s.path(rounded(pts, 7), fill="#e0a21a", stroke=OUTLINE, stroke_width=3)
    s.path(rounded(star(48, 53, 39, 20.5), 6), fill=s.linear([(0, "#9ad2ff"), (0.6, "#4aa3ff"), (1, "#2a7ae0")],
                                                          0, 0, 0.5, 1))
    s.path(rounded(star(48, 53, 39, 20.5), 6), fill="none", stroke="#ffcf3f", stroke_width=2.5)
    s.ellipse(38, 36, 7, 4, fill="#ffffff", opacity=0.55)
    return s


def xp_bar(fill):
    s = Svg(360, 40)
    if not fill:
        s.rect(1.5, 1.5, 357, 37, rx=18.5, fill=CREAM, stroke=OUTLINE, stroke_width=3)
        s.rect(6, 6, 348, 28, rx=14, fill=s.linear([(0, "#3a2416"), (1, "#6b4a32")]))
        return s
    s.rect(6, 6, 348, 28, rx=14, fill=s.linear([(0, "#9ad2ff"), (0.45, "#4aa3ff"), (1, "#2a6ac8")]))
    s.rect(14, 9, 332, 6, rx=3, fill="#ffffff", opacity=0.45)
    return s


def xp_icon():
    s = Svg(56, 56)
    s.path(rounded(star(28, 30, 26, 12), 4), fill="#e0a21a", stroke=OUTLINE, stroke_width=3)
    s.path(rounded(star(28, 29, 21, 10), 3), fill=s.linear([(0, "#fff09a"), (1, "#ffcf3f")], 0, 0, 0.5, 1))
    s.ellipse(22, 20, 4, 2.4, fill="#ffffff", opacity=0.7)
    return s


def levelup_banner():
    s, _ = ribbon(760, 250, "#4aa3ff", "#2a6ac8", "#1e4a90", trim="#ffcf3f", top=0.3, bottom=0.8)
    for x, y, r in ((380, 42, 38), (300, 58, 26), (460, 58, 26)):
        s.polygon(star(x, y + 3, r, r * 0.46), fill="#c8861a", stroke=OUTLINE, stroke_width=3,
                  stroke_linejoin="round")
        s.polygon(star(x, y, r, r * 0.46), fill=s.linear([(0, "#fff09a"), (1, "#ffcf3f")], 0, 0, 0.5, 1),
                  stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    return s


def levelup_glow():
    s = Svg(800, 800)
    c = 400
    s.circle(c, c, 390, fill=s.radial([(0, "#fff7c0", 0.9), (0.45, "#ffe27a", 0.35), (1, "#ffcf3f", 0)]))
    rays = s.radial([(0, "#ffffff", 0.8), (0.55, "#fff3a0", 0.35), (1, "#fff3a0", 0)], c, c, 395, user=True)
    for i in range(20):
        a = math.radians(i * 18)
        w = math.radians(5.5)
        s.polygon([(c, c), (c + 395 * math.cos(a - w), c + 395 * math.sin(a - w)),
                   (c + 395 * math.cos(a + w), c + 395 * math.sin(a + w))], fill=rays)
    return s


def build(reg):
    reg.add("ui/panel", panel(), "cream panel with brown border (9-slice)", slice_=[32, 32, 32, 32])
    reg.add("ui/panel_dark_overlay", overlay(), "flat translucent dark rectangle; stretch to cover")
    title, inset = ribbon(440, 110, "#d9534a", "#a8383a", "#7a2a2c")
    reg.add("ui/title_ribbon", title, "red ribbon banner behind panel titles (9-slice)",
            slice_=[inset, 40, inset, 40])
    for colour in ("green", "orange", "red", "blue"):
        reg.add(f"ui/btn_{colour}", button(colour), f"{colour} button with a darker bottom edge (9-slice)",
                slice_=[36, 30, 36, 36])
    reg.add("ui/btn_disabled", button("disabled"), "grey button for a disabled action (9-slice)",
            slice_=[36, 30, 36, 36])
    reg.add("ui/btn_round", round_button("green", 110, 9)[0], "round green button for an icon")
    reg.add("ui/btn_close", close_button(), "round red close button with a white X")
    reg.add("ui/mode_ring", mode_ring(), "gold ring around a round button whose mode is on")
    reg.add("ui/coin", coin(), "gold coin with a star and a highlight")
    reg.add("ui/hud_pill", hud_pill(), "translucent dark pill behind a HUD number (9-slice)",
            slice_=[36, 30, 36, 30])
    reg.add("ui/level_star", level_star(), "blue star with gold rim; the level number goes on it")
    reg.add("ui/xp_bar_bg", xp_bar(False), "experience bar frame and dark track (9-slice)",
            slice_=[22, 16, 22, 16])
    reg.add("ui/xp_bar_fill", xp_bar(True), "blue experience fill, same rect as the frame; "
            "cropped horizontally by the fill amount")
    reg.add("ui/xp_icon", xp_icon(), "small gold star for experience amounts")
    reg.add("ui/levelup_banner", levelup_banner(), "big blue ribbon with gold stars; engine draws the text")
    reg.add("ui/levelup_glow", levelup_glow(), "soft rays behind the level-up dialog")
