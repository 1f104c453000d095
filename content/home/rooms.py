"""The eleven rooms of the map, and the bubble in which the princess thinks of one."""

from baker import *

from ..grassdemon.recipe import WEEDS
from ..pets.animals import KINDS, PETS
from ..pets.egg import SHELL
from ..pets.potions import BOTTLES
from ..ponies.dressed import PONY
from ..princess.recipe import portrait
from ..princess.wardrobe import DRESSES
from .scenery import BAY, FLOORS, MIDDLE

sheet = Sheet("rooms.svg")
FOLDER = "game/02_main"
GROUND, FIRST, SECOND = FLOORS
ROOMS_Z = 20


def _pet(kind):
    return PETS[KINDS.index(kind)].pose()


def _room(name, place, shell, *things):
    """A room drawn about the origin and put on the map. Its box is its shell's: rewards fly from its middle."""
    box = shell.bounds
    return Panel(name, Sprite(f"{name}Shell", shell), things, box=box, z=ROOMS_Z,
                 at=(place[0] + box.x, place[1] + box.y + box.h))


def _pony(clip, time, bubbles):
    pony = PONY.pose("01", clip, time).scale(0.215).move(-8, -68)
    return pony + group(shape("bubble").scale(size).move(x, y) for x, y, size in bubbles)


_PONIES = [_pony("aniIdle01", 0, [(40, -98, 0.5), (62, -72, 0.36), (16, -118, 0.3)]),
           _pony("aniSpecial01", 0.5, [(46, -112, 0.55), (64, -88, 0.4), (24, -92, 0.3)]),
           _pony("aniSpecial02", 0.6, [(28, -122, 0.4), (58, -104, 0.5), (70, -66, 0.3)])]
_STALL = _PONIES[0].bounds | _PONIES[1].bounds | _PONIES[2].bounds
STABLE_PICTURES = [picture(f"{FOLDER}/c_stable01_{n:02}.png", pony, _STALL) for n, pony in enumerate(_PONIES, 1)]

DRESSED_UP = portrait(DRESSES[1], clip="aniWave", time=0.7)
ALBUM = sheet["album"] + _pet("kitten").fit((-56, -95, 43, 46)) + PONY.pose("02").fit((13, -95, 43, 46))
EGG = SHELL.scale(0.36).move(0, -12)
GLINT = picture(f"{FOLDER}/glint.png", shape("sparkle", "lemon-pale").scale(0.6))
GLINTS = [(-44, -60), (50, -58), (20, -40), (52, -112), (-12, -128)]
_WEEDS = [picture(f"{FOLDER}/weed{n}.png", weed) for n, weed in enumerate(WEEDS[1:], 1)]
_BOTTLES = (BOTTLES[0].scale(0.55).move(-86, -22) + BOTTLES[6].scale(0.55).move(86, -22)
            + BOTTLES[2].scale(0.42).move(0, -160))

ROOMS = [
    _room("princep", (MIDDLE, SECOND), sheet["bedroom"] + DRESSED_UP.fit((4, -146, 92, 142), align=(0.5, 1)),
          Sprite("light", sheet["chandelier"])),
    _room("petsp", (MIDDLE + BAY, SECOND), sheet["observatory"], Sprite("pets", sheet["wand"]),
          [Sprite(f"shuijingy{n:02}", GLINT, at=point) for n, point in enumerate(GLINTS, 1)]),
    _room("diyneckp", (MIDDLE - BAY, FIRST), sheet["jeweller"], Sprite("n03", sheet["pendant"])),
    _room("diytiarap", (MIDDLE, FIRST), sheet["treasury"], Sprite("tiara", sheet["loose-gems"]),
          Panel("tiarala", Sprite("greatCrown", sheet["great-crown"]))),
    _room("diycloth", (MIDDLE + BAY, FIRST), sheet["tailor"], Sprite("yifu", sheet["gown"])),
    # What stands on the table hops with it.
    _room("eatp", (MIDDLE - BAY, GROUND), sheet["parlour"], Sprite("eatchar", sheet["chairs"]),
          Sprite("eattable01", sheet["tea-table"], Sprite("chahu", sheet["teapot"]), Sprite("food", sheet["cupcake"]))),
    _room("tujianp", (MIDDLE + BAY, GROUND), sheet["gallery"], Sprite("paper", ALBUM)),
    _room("potionp", (512, 502), sheet["toadstool"] + _BOTTLES, Sprite("potionbg", sheet["cauldron"])),
    _room("petp", (284, 742), sheet["nursery"] + EGG, Sprite("petbg05", sheet["blue-egg"]),
          Sprite("petbg06", sheet["green-egg"]), Sprite("nest", sheet["nest"]),
          Sprite("rabbit", _pet("bunny").fit((-108, -92, 66, 98), align=(0.5, 1))),
          Sprite("puppy", _pet("puppy").fit((46, -70, 62, 76), align=(0.5, 1)))),
    _room("horsep", (1520, 612), sheet["stable"], Sprite("horse01", STABLE_PICTURES[0]),
          Sprite("tub", sheet["wash-tub"])),
    _room("garden", (1528, 838), sheet["flower-beds", "watering-can"],
          Sprite("sunflower", sheet["sunflower"], pivot=(0, -30)),
          Sprite("grass01", _WEEDS[0], at=(62, -26), scale=0.42, tag=2),
          Sprite("grass02", _WEEDS[1], at=(104, -28), scale=0.42, tag=3)),
]

# In the order of the numbers that the loading screen knows; the first two both stand for the bedroom.
_WISHES = [DRESSED_UP, sheet["vanity"], sheet["cauldron"], sheet["wand"], EGG + sheet["nest"],
           sheet["bust", "pendant"], sheet["great-crown"], sheet["gown"], PONY.pose("01"), sheet["sunflower"],
           sheet["teapot", "cupcake"], ALBUM]
_THOUGHT = (24, -100)  # From the layout's middle, which lies on the princess's crown.
Layout("game/json/bubble.json",
       Sprite("bubble", sheet["thought"].move(*_THOUGHT)),
       [Sprite(f"game{n:02}", wish.fit(centred(156, 138, at=(_THOUGHT[0], _THOUGHT[1] - 6))), hidden=True, z=1)
        for n, wish in enumerate(_WISHES, 1)],
       box=centred(400, 400), pictures=f"{FOLDER}/bubble")
