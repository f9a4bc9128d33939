"""Collects every sprite with the metadata the renderer and the README need."""


class Sprite:
    def __init__(self, name, svg, what, pivot=None, slice_=None):
        self.name, self.svg, self.what = name, svg, what
        self.pivot, self.slice = pivot, slice_


class Registry:
    def __init__(self):
        self.sprites = []
        self.notes = []

    def note(self, text):
        """A bullet for the README's 'Drawing them' section: how to put some sprites together."""
        self.notes.append(text)

    def add(self, name, svg, what, pivot=None, slice_=None):
        """pivot in pixels (converted to fractions on output); slice_ as [l, t, r, b] px."""
        if any(s.name == name for s in self.sprites):
            raise ValueError(f"sprite {name} registered twice")
        if pivot is not None:
            pivot = [round(pivot[0] / svg.width, 4), round(pivot[1] / svg.height, 4)]
            if pivot == [0.5, 0.5]:
                pivot = None
        self.sprites.append(Sprite(name, svg, what, pivot, slice_))
