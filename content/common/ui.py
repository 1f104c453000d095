"""Buttons and panels for any recipe to draw with, so that all screens look alike."""

from baker import *

SYMBOLS = Sheet("symbols.svg")
FRAMES = Sheet("frames.svg")
BUTTON_SIDE = 92


def round_button(symbol, hue, side=BUTTON_SIDE):
    """A gold-rimmed button about the origin, with a symbol of symbols.svg or any drawing."""
    sign = SYMBOLS[symbol].recolour(aqua=hue) if isinstance(symbol, str) else symbol
    return (shape("button", hue) + sign).move(0, -1).scale(side / (BUTTON_SIDE + 2))


def _rounded(box, radius, attributes):
    x, y, w, h = box
    return draw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" {attributes}/>')


def panel(box, hue="lilac", radius=40):
    """The stitched backing of a list or a bar."""
    box = Box(*box)
    return (_rounded(box.grown(-2), radius, f'class="{hue}" stroke-width="4"')
            + _rounded(box.grown(-12), max(radius - 9, 0),
                       'fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="0 13"'))


def dialog_panel(box, hue="rose", crest=True):
    """A framed page with roses in its lower corners and, as a crest, a crown above it."""
    box = Box(*box)
    page = (_rounded(box._replace(y=box.y + 8), 46, 'class="plum-deep" opacity=".25"') + panel(box, hue, 46)
            + _rounded(box.grown(-25), 26, 'class="cream" stroke="url(#gold-deep)" stroke-width="4"'))
    leaf = shape("leaf", "mint")
    roses = (leaf.rotate(-8).move(0, -10) + leaf.rotate(98).move(10, 0) + shape("rosebud", "pink").scale(1.2))
    roses = roses.move(box.x + 26, box.y + box.h - 26)
    crown = shape("crown", hue).scale(1.15).move(box.centre[0], box.y + 2) if crest else NOTHING
    return page + roses + roses.mirror(box.centre[0]) + crown


def pill(box, hue="rose"):
    """A wide gold-rimmed button or plate to put words on."""
    box = Box(*box)
    face = box.grown(-8)
    shine = Box(face.x + face.h * 0.3, face.y + 3, face.w - face.h * 0.6, face.h * 0.28)
    return (_rounded(box._replace(y=box.y + 4), box.h / 2, 'class="plum-deep" opacity=".25"')
            + _rounded(box.grown(-1.5), box.h / 2 - 1.5, 'class="gold"')
            + _rounded(face, face.h / 2, f'class="{hue}" stroke="none"')
            + _rounded(shine, shine.h / 2, 'fill="#fff" opacity=".35"'))
