"""What stands for each album: in the room, and as the badge of its pages. Each stands on the origin."""

from baker import *

from ..garden.blossoms import BLOSSOMS
from ..ponies.dressed import HEADS, PONY
from ..princess.figure import body
from ..princess.recipe import garment
from ..princess.wardrobe import CROWNS, DRESSES

room = Sheet("room.svg")
cards = Sheet("cards.svg")
ON_BASE = (0.5, 1)


def _on_cushion(crown, hue):
    return room["cushion"].recolour(violet=hue) + garment(crown).fit((-64, -150, 128, 122), align=ON_BASE)


def _bouquet(*stems):
    return group(BLOSSOMS[number - 1].scale(size).rotate(angle) for number, angle, size in stems)


CROWN = _on_cushion(CROWNS[6], "violet")
TIARA = _on_cushion(CROWNS[2], "rose")
VASE = _bouquet((2, -19, 0.52), (6, 19, 0.52), (3, 0, 0.62), (1, -9, 0.4), (4, 12, 0.4)).move(0, -36) + room["urn"]
GOWN = body["dress-form"] + garment(DRESSES[1])
NECKLACE = room["bust"] + room["pearls"]
LOCKET = room["bust"].recolour(navy="berry") + room["pearls"].recolour(rose="aqua", white="gold")
BOOK = room["pet-book"]
DRESSED_PONY = PONY.pose("01", head=HEADS[0])

_canvas = draw('<rect x="-97" y="-76" width="194" height="152" rx="8" class="gold-light"/>')
_oval = draw('<ellipse rx="75" ry="91" class="sky" stroke="url(#gold-dark)"/>')
POSY = _bouquet((8, -22, 0.5), (7, 22, 0.5), (1, 0, 0.6)) + shape("bow", "rose").scale(0.6).move(0, -22)

# These two are centred on the origin, like their frames.
PONY_PAINTING = (cards["horse"].scale(0.33) + DRESSED_PONY.fit(centred(170, 138))).inside(_canvas)
FLOWER_PAINTING = _oval + POSY.move(0, 78)
