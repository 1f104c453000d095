"""The close-up in which a bottle is chosen and the potion is stirred and ladled into it."""

from baker import *

from ..common.emitters import stream
from .cauldrons import FOLDER, POTS, back, front

rooms, glass = Sheet("rooms.svg"), Sheet("bottles.svg")
BOTTLES = ["globe", "sweetheart", "starlight", "dewdrop", "prism"]
# Left to right. The pointing finger runs from the second place over the third to the middle of the window, so both
# hold free bottles, and the starlight, which has a price, stands at the end.
SHELVED = ["globe", "sweetheart", "prism", "dewdrop", "starlight"]
POT_MOUTH, POT_SCALE = (740, 548), 1.35
BOTTLE_MOUTH = (400, 410)
SHELF_SCALE = 0.7
LADLE = glass["ladle-handle"] + glass["ladle-bowl"]


def filled(name, level):
    """The glass, with potion up to that far below its mouth."""
    brew = draw(f'<path d="M-100 {level}q25-10 50 0t50 0t50 0t50 0V204H-100Z" class="orchid" stroke="none"/>'
                f'<path d="M-100 {level}q25-10 50 0t50 0t50 0t50 0" class="orchid-pale-line" stroke-width="5"/>')
    return glass[name] + brew.inside(glass[name]) + glass[name].styled(fill_opacity=0)


def corked(name, body):
    return glass[f"{name}-stopper"] + body + glass[f"{name}-trim"]


def shelved_box(mouth):
    return Box(mouth[0] - 72, mouth[1] - 44, 144, 188)


def on_shelf(number, name):
    mouth = (681 + 150 * (SHELVED.index(name) - 2), 346 - 200 * SHELF_SCALE)
    art = corked(name, glass[name]).scale(SHELF_SCALE).move(*mouth)
    box = shelved_box(mouth)
    return Panel(f"bottle{number:03}",
                 Sprite(f"bottle{number:03}_01", picture(f"{FOLDER}/bottling/shelved{number:03}.png", art, box)), box=box)


def taken(number, name):
    """The game offsets the stirring by (72, -3) within this layer. Every trim has one box, which places the pour."""
    stem = f"bottle{number:03}"
    trim = picture(f"{FOLDER}/bottling/{stem}_c.png", glass[f"{name}-trim"].move(*BOTTLE_MOUTH),
                   Box(BOTTLE_MOUTH[0] - 104, BOTTLE_MOUTH[1] - 10, 208, 220))
    return Panel(f"{stem}_0", Sprite(f"{stem}_b", glass[f"{name}-stopper"].move(*BOTTLE_MOUTH), z=-3),
                 Sprite(f"{stem}_a", filled(name, 160).move(*BOTTLE_MOUTH), z=-2), Sprite(f"{stem}_c", trim, z=-1),
                 box=(*up(-72, 3), 0, 0), z=12)


def rims(number, pot):
    """Both halves, 300 below the place that they rise to, and no more of them than shows there."""
    x, y = POT_MOUTH[0], POT_MOUTH[1] + 300
    return [Sprite(name, picture(f"{FOLDER}/bottling/{name}.png", cut(pot).scale(POT_SCALE).move(x, y), box), hidden=True)
            for name, cut, box in ((f"panRim{number:03}", back, Box(x - 316, y - 66, 632, 118)),
                                   (f"panRim{number:03}_0", front, Box(x - 316, y, 632, 204)))]


# Twice round the pot, then a ladleful over to the bottle.
ladle = Rig("game/skeleton/p003/shao", origin=(0, 0))
ladle.bone("ladle", (0, 0))
ladle.slot("handle", "ladle", glass["ladle-handle"])
ladle.slot("ripple", "ladle", glass["ladle-ripple"])
ladle.slot("bowl", "ladle", glass["ladle-bowl"], alpha=0)
ladle.slot("brew", "ladle", glass["ladle-brew"], alpha=0)
over_bottle = (BOTTLE_MOUTH[0] - POT_MOUTH[0] + 34, BOTTLE_MOUTH[1] - POT_MOUTH[1] - 62)
(ladle.clip("aniIdle", 3)
    .move("ladle", {0.2: (70, 6), 0.55: (-110, 14), 0.9: (70, 2), 1.25: (-90, 12), 1.5: (-90, -90), 1.9: over_bottle,
                    2.45: over_bottle, 2.8: (-40, -80)})
    .turn("ladle", {0.2: 6, 0.55: -12, 0.9: 6, 1.25: -10, 1.5: 0, 1.85: 0, 2.15: -58, 2.4: -62, 2.7: 0})
    .alpha("ripple", {1.25: 1, 1.33: 0, 2.92: 0}).alpha("bowl", {1.25: 0, 1.35: 1, 2.9: 1})
    .alpha("brew", {1.25: 0, 1.35: 1, 2.1: 1, 2.35: 0}))

# Beads of potion drop from the bottle's mouth and come to rest in its belly. The game starts them 72 to the right of
# the trim's middle and 37 above it.
BEAD = draw('<circle r="20" fill="#fff"/><use href="#spark" x="-4" y="-4"/>').blur(1)
stream("p003pour", BEAD, ["orchid-mid", "orchid-light", "pink-deep", "orchid-deep", "pink-light"], 22, 12, life=8,
       duration=5.2, x=-72, y=63, direction=(270, 17), speed=(300, 70), drag=2.4, endSize=(40, 6), fadeIn=0.01, fadeOut=0.05)

HOLDER = Box(790, 218, 290, 290)
shelf = picture(f"{FOLDER}/bottling/shelf.png", rooms["bottle-shelf"], Box(284, 146, 794, 268))
spoon = picture(f"{FOLDER}/bottling/spoon.png", LADLE.at(HOLDER.x + 204, HOLDER.y + HOLDER.h - 206))
bowl_to_middle = LADLE.bounds.centre

Layout("game/json/p003_frame.json",
       Sprite("01", picture(f"{FOLDER}/bottling/nook.png", rooms["nook"])),
       Sprite("bShelf", shelf, [on_shelf(number, name) for number, name in enumerate(BOTTLES, 1)],
              Panel("bottleBGRect", box=shelved_box((BOTTLE_MOUTH[0], BOTTLE_MOUTH[1] + 20))),
              pivot=(531, 280), z=1),  # The pointing finger starts here, on a bottle that is free.
       Panel("panRim", [rims(number, pot) for number, pot in enumerate(POTS, 1)]),
       Sprite("water001", glass["whirl"].move(POT_MOUTH[0], POT_MOUTH[1] + 4), z=11, hidden=True),
       [taken(number, name) for number, name in enumerate(BOTTLES, 1)],
       Panel("beforeOfPour", Sprite("spoon_00", spoon), box=HOLDER),
       Panel("afterOfPour", box=(POT_MOUTH[0] + bowl_to_middle[0] - 204, POT_MOUTH[1] + bowl_to_middle[1] + 206, 0, 0)),
       # The stirring ladle stands 33 to the left of this mark and 15 above it.
       Sprite("spoon_01", spoon, at=(POT_MOUTH[0] + 33, POT_MOUTH[1] + 15), hidden=True),
       Panel("panMouthArea", box=(420, 528, 330, 240)),
       Sprite("border", rooms["nook-frame"], z=50),
       pictures=f"{FOLDER}/bottling")
