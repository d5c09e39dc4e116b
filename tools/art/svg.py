"""Small SVG vocabulary shared by every picture: palette, shapes and text.

Every picture is drawn in design units (the game's 640-unit-wide design area);
the renderer scales it to 1.25 or 2.5 pixels per unit.
"""

from dataclasses import dataclass

# House colours.
SKY = "#65d5ff"          # (101, 213, 255)
SKY_DARK = "#2ba6e0"
SKY_PALE = "#d9f4ff"
YELLOW = "#f9cb03"       # (249, 203, 3)
YELLOW_DARK = "#d69c00"
YELLOW_PALE = "#ffe98a"
GREEN = "#599d27"        # (89, 157, 39)
GREEN_DARK = "#3f7717"
GREEN_LIGHT = "#7cc440"
BLUE = "#1787fc"         # (23, 135, 252)
BLUE_DARK = "#0b5fc0"
NAVY = "#044259"         # (4, 66, 89), the question text
RED = "#e63c3c"
RED_DARK = "#b22525"
ORANGE = "#ff9a1f"
PURPLE = "#9b5de5"
PINK = "#ff7eb6"
WHITE = "#ffffff"
INK = "#333333"
GREY = "#9aa4ad"
GREY_LIGHT = "#dfe5ea"
SHADE = "#c9d1d8"        # lower lip of white buttons; a tint darkens it with the face

FONT = "Comfortaa"       # the file shipped as fonts/Gotham-Rounded-Bold.ttf


@dataclass(frozen=True)
class Art:
    """One picture: its size in design units and the SVG markup inside <svg>."""
    width: float
    height: float
    body: str

    def document(self) -> str:
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
            f"{self.body}</svg>"
        )


def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        out.append(f'{key.rstrip("_").replace("_", "-")}="{value}"')
    return " ".join(out)


def rect(x, y, w, h, r=0, fill=WHITE, **kw) -> str:
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=r, ry=r, fill=fill, **kw)}/>'


def circle(cx, cy, r, fill=WHITE, **kw) -> str:
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill=WHITE, **kw) -> str:
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>'


def path(d, fill=WHITE, **kw) -> str:
    return f'<path {attrs(d=d, fill=fill, **kw)}/>'


def stroke_path(d, color=WHITE, width=6, **kw) -> str:
    """An open line with round ends and joins: the house style for glyphs."""
    return path(d, fill="none", stroke=color, stroke_width=width,
                stroke_linecap="round", stroke_linejoin="round", **kw)


def polygon(points, fill=WHITE, **kw) -> str:
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon {attrs(points=pts, fill=fill, **kw)}/>'


def group(content, transform=None, **kw) -> str:
    return f"<g {attrs(transform=transform, **kw)}>{content}</g>"


def text(x, y, s, size, fill=INK, anchor="middle", family=FONT, weight="bold", **kw) -> str:
    """Text whose baseline sits at y; `s` must already be XML-safe."""
    return (f'<text {attrs(x=x, y=y, font_family=family, font_weight=weight, font_size=size, fill=fill, text_anchor=anchor, **kw)}>'
            f"{s}</text>")


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1) -> str:
    """A gradient definition; `stops` is a list of (offset 0..1, colour[, opacity])."""
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        parts.append(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>')
    return (f'<defs><linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{"".join(parts)}</linearGradient></defs>')


def blur_filter(fid, deviation) -> str:
    return (f'<defs><filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{deviation}"/></filter></defs>')


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    import math
    pts = []
    for i in range(2 * n):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / n)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def gear_path(cx, cy, outer, inner, teeth, hole):
    """A toothed wheel with a round hole, as one even-odd path."""
    import math
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, radius in ((-0.30, inner), (-0.17, outer), (0.17, outer), (0.30, inner)):
            pts.append((cx + radius * math.cos(a + da * step * 1.6),
                        cy + radius * math.sin(a + da * step * 1.6)))
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"
    d += (f" M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy}"
          f" A{hole},{hole} 0 1 0 {cx + hole},{cy} Z")
    return d


# Reusable pieces -----------------------------------------------------------

def lipped_button(w, h, face, lip, radius, lip_height):
    """A flat button with a darker lower lip, filling the whole w x h."""
    return (rect(0, 0, w, h, radius, fill=lip)
            + rect(0, 0, w, h - lip_height, radius, fill=face))


def coin(cx, cy, r):
    """The gold coin with a crown: the game's money symbol."""
    crown = [
        (cx - 0.48 * r, cy + 0.30 * r), (cx - 0.56 * r, cy - 0.30 * r),
        (cx - 0.26 * r, cy - 0.02 * r), (cx, cy - 0.44 * r),
        (cx + 0.26 * r, cy - 0.02 * r), (cx + 0.56 * r, cy - 0.30 * r),
        (cx + 0.48 * r, cy + 0.30 * r),
    ]
    return (circle(cx, cy + 0.06 * r, r, fill=YELLOW_DARK)
            + circle(cx, cy, r, fill=YELLOW)
            + circle(cx, cy, r * 0.80, fill="none", stroke=YELLOW_DARK,
                     stroke_width=r * 0.08, stroke_opacity=0.55)
            + polygon(crown, fill=WHITE, stroke=WHITE, stroke_width=r * 0.10,
                      stroke_linejoin="round")
            + rect(cx - 0.48 * r, cy + 0.38 * r, 0.96 * r, 0.14 * r, 0.07 * r, fill=WHITE))


def person(cx, cy, s, fill):
    """A friendly head-and-shoulders silhouette, s = overall height."""
    return (circle(cx, cy - 0.22 * s, 0.22 * s, fill=fill)
            + path(f"M{cx - 0.40 * s},{cy + 0.48 * s} "
                   f"C{cx - 0.40 * s},{cy + 0.10 * s} {cx - 0.20 * s},{cy + 0.04 * s} {cx},{cy + 0.04 * s} "
                   f"C{cx + 0.20 * s},{cy + 0.04 * s} {cx + 0.40 * s},{cy + 0.10 * s} {cx + 0.40 * s},{cy + 0.48 * s} Z",
                   fill=fill))


def envelope(x, y, w, h, body, flap, radius=None):
    r = radius if radius is not None else h * 0.12
    return (rect(x, y, w, h, r, fill=body)
            + stroke_path(f"M{x + w * 0.08},{y + h * 0.14} L{x + w / 2},{y + h * 0.58} L{x + w * 0.92},{y + h * 0.14}",
                          color=flap, width=max(2, h * 0.11)))


def speaker(cx, cy, s, fill):
    """Loudspeaker body pointing right, s = height."""
    return path(f"M{cx - 0.50 * s},{cy - 0.18 * s} L{cx - 0.22 * s},{cy - 0.18 * s} "
                f"L{cx + 0.10 * s},{cy - 0.46 * s} L{cx + 0.10 * s},{cy + 0.46 * s} "
                f"L{cx - 0.22 * s},{cy + 0.18 * s} L{cx - 0.50 * s},{cy + 0.18 * s} Z",
                fill=fill, stroke=fill, stroke_width=s * 0.08, stroke_linejoin="round")


def trophy(cx, cy, s, cup, shine):
    """A cup with handles on a base, s = height."""
    return (stroke_path(f"M{cx - 0.30 * s},{cy - 0.34 * s} C{cx - 0.56 * s},{cy - 0.34 * s} {cx - 0.56 * s},{cy + 0.02 * s} {cx - 0.22 * s},{cy + 0.04 * s}",
                        color=cup, width=s * 0.09)
            + stroke_path(f"M{cx + 0.30 * s},{cy - 0.34 * s} C{cx + 0.56 * s},{cy - 0.34 * s} {cx + 0.56 * s},{cy + 0.02 * s} {cx + 0.22 * s},{cy + 0.04 * s}",
                          color=cup, width=s * 0.09)
            + path(f"M{cx - 0.34 * s},{cy - 0.44 * s} L{cx + 0.34 * s},{cy - 0.44 * s} "
                   f"C{cx + 0.34 * s},{cy + 0.02 * s} {cx + 0.14 * s},{cy + 0.12 * s} {cx + 0.07 * s},{cy + 0.16 * s} "
                   f"L{cx + 0.07 * s},{cy + 0.28 * s} L{cx - 0.07 * s},{cy + 0.28 * s} L{cx - 0.07 * s},{cy + 0.16 * s} "
                   f"C{cx - 0.14 * s},{cy + 0.12 * s} {cx - 0.34 * s},{cy + 0.02 * s} {cx - 0.34 * s},{cy - 0.44 * s} Z",
                   fill=cup)
            + rect(cx - 0.26 * s, cy + 0.28 * s, 0.52 * s, 0.16 * s, 0.05 * s, fill=cup)
            + path(f"M{cx - 0.20 * s},{cy - 0.36 * s} L{cx - 0.08 * s},{cy - 0.36 * s} L{cx - 0.12 * s},{cy - 0.06 * s} Z",
                   fill=shine, fill_opacity=0.6))


def chevron_left(cx, cy, s, color, width):
    return stroke_path(f"M{cx + 0.18 * s},{cy - 0.36 * s} L{cx - 0.20 * s},{cy} L{cx + 0.18 * s},{cy + 0.36 * s}",
                       color=color, width=width)


def tick(cx, cy, s, color, width):
    return stroke_path(f"M{cx - 0.36 * s},{cy + 0.02 * s} L{cx - 0.10 * s},{cy + 0.28 * s} L{cx + 0.38 * s},{cy - 0.26 * s}",
                       color=color, width=width)


def cross(cx, cy, s, color, width):
    return stroke_path(f"M{cx - s / 2},{cy - s / 2} L{cx + s / 2},{cy + s / 2} M{cx + s / 2},{cy - s / 2} L{cx - s / 2},{cy + s / 2}",
                       color=color, width=width)


def close_button(cx, cy, r):
    """The round close mark drawn into panel artwork under the close hotspot."""
    return (circle(cx, cy + 3, r, fill=RED_DARK)
            + circle(cx, cy, r, fill=RED)
            + cross(cx, cy, r * 0.75, WHITE, r * 0.26))
