"""Particles, flight paths and bitmap fonts, in the formats of docs/formats.md."""

import json
import plistlib
from posixpath import basename, splitext

from . import palette
from .art import Box, centred, group
from .jobs import BakeError, text_file
from .nodes import HEIGHT
from .pictures import picture

_SPREAD_KEYS = "life x y radius direction speed outward swirl size endSize angle spin".split()
_PLAIN_KEYS = "additive capacity duration rate burst gravityX gravityY drag alignToPath fadeIn fadeOut".split()
_GLYPH_GAP = 2


def _property_list(path, dictionary):
    text_file(path, plistlib.dumps(dictionary).decode())


def _hex(colour):
    return colour if len(colour) == 9 and colour.startswith("#") else "#" + bytes(palette.rgb(colour)).hex()


def particles(path, art, colors=(), endColor=None, **keys):
    """An emitter of a drawing, which turns about its origin. A key may be (value, spread)."""
    x, y, w, h = art.bounds.grown(1)
    image = picture(splitext(path)[0] + ".png", art, centred(2 * max(-x, x + w), 2 * max(-y, y + h)))
    emitter = {"picture": basename(image.path)}
    for key, value in keys.items():
        if key not in _SPREAD_KEYS and (key not in _PLAIN_KEYS or isinstance(value, tuple)):
            raise BakeError(f"particles take no {key}={value}")
        emitter |= dict(zip((key, key + "Spread"), value)) if isinstance(value, tuple) else {key: value}
    if colors:
        emitter["colors"] = [_hex(colour) for colour in colors]
    if endColor:
        emitter["endColor"] = _hex(endColor)
    _property_list(path, emitter)


def paths(path, *curves, height=HEIGHT):
    """Smooth curves, each through a list of points of a sheet that is `height` high."""
    points, indices = [], []
    for curve in curves:
        indices.append(",".join(str(len(points) + index) for index in range(len(curve))))
        for before, (x, y), after in zip(curve[:1] + curve, curve, curve[1:] + curve[-1:]):
            dx, dy = (after[0] - before[0]) / 6, (after[1] - before[1]) / 6
            points.append("|".join(f"{{{x + side * dx:.1f},{height - y - side * dy:.1f}}}" for side in (0, -1, 1)))
    _property_list(path, {"points": points, "curves": indices})


def bitmap_font(path, glyphs, overlap=0):
    """A font from {character: drawing}, all drawn on one line; neighbours overlap by `overlap` units."""
    line = group(glyphs.values()).bounds
    strip, table, x = [], {}, _GLYPH_GAP
    for character, art in glyphs.items():
        box = art.bounds
        strip.append(art.move(x - box.x, _GLYPH_GAP - line.y))
        table[character] = {"x": x, "y": _GLYPH_GAP, "width": box.w, "height": line.h, "left": -overlap / 2,
                            "advance": box.w - overlap}
        x += box.w + _GLYPH_GAP
    picture(splitext(path)[0] + ".png", group(strip), Box(0, 0, x, line.h + 2 * _GLYPH_GAP))
    text_file(path, json.dumps({"lineHeight": line.h, "glyphs": table}))
