"""Drawings as values that recipes move, recolour and combine. Coordinates are a sheet's: y points down."""

import math
import re
from typing import NamedTuple
from xml.sax.saxutils import escape

from . import palette, raster
from .jobs import BakeError, digest

MEASURES = {}  # Painted boxes by the digest of a drawing, kept between runs.
_WORDS = re.compile("⟦(.*?)¦(.*?)⟧", re.S)
_LOCAL_ID = re.compile(r'(?<=[#"])_[0-9a-f]{16}_')


class Box(NamedTuple):
    """A rectangle from its top left corner."""
    x: float
    y: float
    w: float
    h: float

    @property
    def centre(self):
        return self.point(0.5, 0.5)

    def point(self, across, down):
        """The point at these fractions of the width and the height."""
        return self.x + self.w * across, self.y + self.h * down

    def grown(self, margin):
        return Box(self.x - margin, self.y - margin, self.w + 2 * margin, self.h + 2 * margin)

    def whole(self):
        """The smallest box of whole units that holds this one."""
        x, y = math.floor(self.x + 1e-6), math.floor(self.y + 1e-6)
        return Box(x, y, math.ceil(self.x + self.w - 1e-6) - x, math.ceil(self.y + self.h - 1e-6) - y)

    def __or__(self, other):
        x, y = min(self.x, other.x), min(self.y, other.y)
        return Box(x, y, max(self.x + self.w, other.x + other.w) - x, max(self.y + self.h, other.y + other.h) - y)


SCREEN = Box(-2, 0, 1367, 768)  # A layout's 1363 units, widened to cover the widest window.


def centred(w, h, at=(0, 0)):
    """A box of this size about a point."""
    return Box(at[0] - w / 2, at[1] - h / 2, w, h)


def bilingual(english, chinese):
    """Text that stands for its English or its Chinese form until a picture is baked."""
    return f"⟦{english}¦{chinese}⟧"


def attributes_text(attributes):
    return "".join(f' {name}="{escape(str(value), {chr(34): "&quot;"})}"' for name, value in attributes.items())


class Art:
    """Some SVG elements. Every operation gives a new drawing; `a + b` draws b over a."""

    def __init__(self, body=""):
        self.body = body

    def __add__(self, other):
        return Art(self.body + other.body)

    def styled(self, **attributes):
        """Inside a group with these SVG attributes (stroke_width for stroke-width)."""
        return Art(f'<g{attributes_text({k.replace("_", "-"): v for k, v in attributes.items()})}>{self.body}</g>')

    def _about(self, point, transform):
        x, y = point
        return self.styled(transform=f"translate({x:g} {y:g}) {transform} translate({-x:g} {-y:g})")

    def move(self, x, y):
        return self.styled(transform=f"translate({x:g} {y:g})")

    def scale(self, x, y=None, about=(0, 0)):
        return self._about(about, f"scale({x:g} {x if y is None else y:g})")

    def rotate(self, degrees, about=(0, 0)):
        """Turned clockwise."""
        return self._about(about, f"rotate({degrees:g})")

    def mirror(self, x=0):
        """Reflected in the upright line at x."""
        return self.scale(-1, 1, about=(x, 0))

    def at(self, x, y):
        """Moved so that the middle of what is painted lies at a point."""
        middle = self.bounds.centre
        return self.move(x - middle[0], y - middle[1])

    def fit(self, box, most=math.inf, align=(0.5, 0.5)):
        """Scaled evenly, by `most` at the most, and moved to fit a box."""
        box, own = Box(*box), self.bounds
        factor = min(box.w / own.w, box.h / own.h, most)
        (x, y), (to_x, to_y) = own.point(*align), box.point(*align)
        return self.move(-x, -y).scale(factor).move(to_x, to_y)

    def fade(self, opacity):
        return self.styled(opacity=opacity)

    def paint(self, name):
        """With a palette class ("rose", "gold-light") for the parts that have no paint of their own."""
        if not palette.class_attributes(name):
            raise BakeError(f'no class "{name}" in the palette')
        return self.styled(**palette.class_attributes(name))

    def recolour(self, **swaps):
        """With hues swapped, all at once and in every shade: recolour(rose="mint", gold="#c0c8e0")."""
        swaps = {palette.hue_name(old): palette.hue_name(new) for old, new in swaps.items()}
        body = palette.PAINT.sub(lambda m: m[0].replace(m[1], swaps.get(m[1], m[1]), 1), self.body)
        # Patterns and gradients of the sheet change too, and may meet their originals in one picture.
        return Art(_LOCAL_ID.sub(lambda match: f"_{digest(match[0], swaps)}_", body))

    def _defining(self, element, inner, attribute, **attributes):
        name = f"_{digest(element, inner, attributes)}_"
        return (Art(f'<{element} id="{name}"{attributes_text(attributes)}>{inner}</{element}>')
                + self.styled(**{attribute: f"url(#{name})"}))

    def _filtered(self, steps):
        x, y, width, height = self.bounds.grown(raster.BLUR_MARGIN)
        return self._defining("filter", steps, "filter", filterUnits="userSpaceOnUse", x=x, y=y, width=width,
                              height=height, **{"color-interpolation-filters": "sRGB"})

    def silhouette(self, colour="#fff"):
        """Its shape in one flat colour."""
        return self._filtered(f'<feFlood flood-color="rgb{palette.rgb(colour)}"/>'
                              '<feComposite in2="SourceAlpha" operator="in"/>')

    def halo(self, colour="gold-light", width=5, softness=2):
        """With a glowing rim behind it."""
        return self._filtered(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 1.8:g}"/>'
                              '<feComponentTransfer><feFuncA type="linear" slope="12"/></feComponentTransfer>'
                              f'<feGaussianBlur stdDeviation="{softness}" result="rim"/>'
                              f'<feFlood flood-color="rgb{palette.rgb(colour)}"/>'
                              '<feComposite in2="rim" operator="in"/>') + self

    def blur(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{radius}"/>')

    def saturate(self, share):
        """With less colour: 0 is grey."""
        return self._filtered(f'<feColorMatrix type="saturate" values="{share}"/>')

    def inside(self, other):
        """Only where another drawing is painted."""
        x, y, width, height = other.bounds
        return self._defining("mask", other.silhouette().body, "mask", maskUnits="userSpaceOnUse", x=x, y=y,
                              width=width, height=height)

    @property
    def has_words(self):
        return "⟦" in self.body

    def svg(self, chinese=False):
        """Self-contained elements in one language."""
        return palette.resolve(_WORDS.sub(r"\2" if chinese else r"\1", self.body))

    @property
    def painted(self):
        """The box of the painted pixels in both languages, or None if there are none."""
        key = digest(self.body)
        if key not in MEASURES:
            boxes = [Box(*box) for chinese in {False, self.has_words} if (box := raster.painted_box(self.svg(chinese)))]
            MEASURES[key] = boxes[0] | boxes[-1] if boxes else None
        return MEASURES[key] and Box(*MEASURES[key])

    @property
    def bounds(self):
        """The box of the painted pixels."""
        if not (box := self.painted):
            raise BakeError("the drawing paints nothing")
        return box


NOTHING = Art()


def group(*drawings):
    """Drawings, or lists of them, from back to front."""
    return Art("".join((each if isinstance(each, Art) else group(*each)).body for each in drawings))


def words(english, chinese=None, size=32, colour="plum-dark", outline=None, anchor="middle"):
    """Lines of text about the origin, in a colour or a paint of the palette."""
    def paint(name):
        return name if name.startswith("#") else f"url(#{name})"

    def lines(text):
        rows = escape(text).split("\n")
        return "".join(f'<text y="{size * (0.35 + 1.25 * (index - (len(rows) - 1) / 2)):g}">{row}</text>'
                       for index, row in enumerate(rows))

    text = Art(bilingual(lines(english), lines(chinese)) if chinese else lines(english))
    rim = text.styled(stroke=paint(outline), stroke_width=size / 5) if outline else NOTHING
    return (rim + text.styled(stroke="none")).styled(fill=paint(colour), font_size=size, text_anchor=anchor)
