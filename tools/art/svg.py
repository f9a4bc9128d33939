"""Minimal SVG writer limited to what nanosvg (SDL_image's SVG loader) rasterises:
plain shapes, groups with transforms, and linear/radial gradients kept in <defs>."""

OUTLINE = "#4a3222"


def num(v):
    """Short, stable number text so regenerated files diff cleanly."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour t of the way from a to b."""
    ca, cb = _hex(a), _hex(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#2a1a10", t)  # toward a warm dark so nothing turns pure black


def _coord(v):
    """Box-relative gradient coordinate. nanosvg reads a bare number as pixels even in
    objectBoundingBox units, so fractions must be written as percentages."""
    return num(v * 100) + "%"


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


class Svg:
    """One sprite document. Shapes are appended in paint order."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = 0
        self._indent = 1

    def _id(self):
        self._ids += 1
        return f"g{self._ids}"

    def _stops(self, stops):
        rows = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = f' stop-opacity="{num(opacity)}"' if opacity != 1 else ""
            rows.append(f'    <stop offset="{num(offset)}" stop-color="{color}"{extra}/>')
        return rows

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Gradient across the shape's box (or user space) -> fill value."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = _coord if not user else num
        self.defs.append(f'  <linearGradient id="{gid}" x1="{c(x1)}" y1="{c(y1)}" '
                         f'x2="{c(x2)}" y2="{c(y2)}"{units}>')
        self.defs += self._stops(stops)
        self.defs.append("  </linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = _coord if not user else num
        focus = f' fx="{c(fx)}" fy="{c(fy)}"' if fx is not None else ""
        self.defs.append(f'  <radialGradient id="{gid}" cx="{c(cx)}" cy="{c(cy)}" '
                         f'r="{c(r)}"{focus}{units}>')
        self.defs += self._stops(stops)
        self.defs.append("  </radialGradient>")
        return f"url(#{gid})"

    def add(self, tag, **attrs):
        self.body.append("  " * self._indent + f"<{tag} {_attrs(attrs)}/>")

    # Shape shorthands; every one takes extra presentation attributes as keywords.
    def rect(self, x, y, w, h, rx=0, **a):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx or None, **a)

    def circle(self, cx, cy, r, **a):
        self.add("circle", cx=cx, cy=cy, r=r, **a)

    def ellipse(self, cx, cy, rx, ry, **a):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)

    def polygon(self, points, **a):
        self.add("polygon", points=pts(points), **a)

    def polyline(self, points, **a):
        self.add("polyline", points=pts(points), fill=a.pop("fill", "none"), **a)

    def line(self, x1, y1, x2, y2, **a):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)

    def path(self, d, **a):
        self.add("path", d=d, **a)

    def group(self, transform=None, **a):
        return _Group(self, transform, a)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} {num(self.height)}">')
        parts = [head]
        if self.defs:
            parts += ["<defs>"] + self.defs + ["</defs>"]
        parts += self.body + ["</svg>", ""]
        return "\n".join(parts)


class _Group:
    def __init__(self, svg, transform, attrs):
        self.svg, self.transform, self.attrs = svg, transform, attrs

    def __enter__(self):
        attrs = _attrs(dict(transform=self.transform, **self.attrs))
        self.svg.body.append("  " * self.svg._indent + f"<g {attrs}>".replace("<g >", "<g>"))
        self.svg._indent += 1
        return self.svg

    def __exit__(self, *exc):
        self.svg._indent -= 1
        self.svg.body.append("  " * self.svg._indent + "</g>")
