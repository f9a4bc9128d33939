"""Helpers for figures built from several overlapping shapes (animals, goods, decorations):
one clean outer outline around the whole group, and small recurring details."""
from svg import OUTLINE


class Silhouette:
    """Shapes painted twice: first all of them fattened in the outline colour, then all of
    them in their own fills, so parts that overlap share one outer outline and no seams."""

    def __init__(self, s, width=2.5):
        self.s, self.width, self.parts = s, width, []

    def add(self, tag, fill, **geo):
        self.parts.append((tag, fill, geo))
        return self

    def draw(self):
        for tag, _, geo in self.parts:
            getattr(self.s, tag)(**geo, fill=OUTLINE, stroke=OUTLINE, stroke_width=self.width * 2,
                                 stroke_linejoin="round")
        for tag, fill, geo in self.parts:
            getattr(self.s, tag)(**geo, fill=fill)


def eye(s, x, y, r=2.6, happy=False, look=-0.35):
    """A cartoon eye: a dark dot with a glint, or a closed happy arc."""
    if happy:
        s.path(f"M{x - r * 1.2},{y + r * 0.3} Q{x},{y - r * 1.4} {x + r * 1.2},{y + r * 0.3}",
               fill="none", stroke=OUTLINE, stroke_width=max(1.6, r * 0.75), stroke_linecap="round")
        return
    s.circle(x, y, r, fill=OUTLINE)
    s.circle(x + r * look, y - r * 0.38, r * 0.38, fill="#ffffff")


def cheek(s, x, y, r=3):
    s.ellipse(x, y, r * 1.3, r * 0.8, fill="#ff8a8a", opacity=0.55)

