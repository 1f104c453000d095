"""The pets' nursery: the room, the six lists of its panel, and the tip about pets that have yet to be won."""

from baker import *

from ..common.emitters import GLINT, stream
from ..common.ui import FRAMES, panel
from ..dialogs.tips import MIDDLE, sentence, sheet as dialogs, tip
from ..pets.animals import KINDS, PETS, part
from ..pets.egg import SHELL
from ..pets.potions import BOTTLES

FOLDER = "game/03_minigame/P005"
room = Sheet("nursery.svg")
pantry = Sheet("foods.svg")
FOODS = [pantry[name] for name in "carrot fish cake biscuit apple sundae melon cheese cupcake grapes".split()]
NEST = (700, 590)  # Where the egg stands.
BUBBLE = (958, 262)
PANEL = Box(0, 123, 200, 620)
CELL = centred(140, 128)
# A part grows to life size when it is pulled out, so it is baked larger than its list shows it.
PART_SCALE = 0.5


def bunting(left, right, sag):
    hues = ["rose", "lemon", "aqua", "lilac", "coral"]
    count = round((right - left) / 56)
    flags = []
    for index in range(count):
        along = (index + 0.5) / count
        flags.append(room["pennant"].paint(hues[index % len(hues)]).rotate(sag * 0.5 * (1 - 2 * along))
                     .move(left + (right - left) * along, 4 + 4 * sag * along * (1 - along)))
    return draw(f'<path d="M{left} 4Q{(left + right) / 2} {4 + 2 * sag} {right} 4" class="cream-line"/>') + group(flags)


def garland():
    """The flowers over the window, which grow larger towards its top."""
    leaves, blooms = [], []
    for x, y, size, hue in ((172, 76, 1, "lemon"), (134, 56, 1.2, "lilac"), (92, 44, 1.4, "petal"), (46, 42, 1.6, "rose")):
        leaves += [shape("leaf", "green").rotate(turn + x / 5).move(NEST[0] + x, y) for turn in (40, 140)]
        blooms.append(shape("flower", hue).scale(size).move(NEST[0] + x, y))
    half = group(leaves, blooms)
    return half + half.mirror(NEST[0]) + shape("bigheart", "gold").scale(0.8).move(NEST[0], 50)


def nursery():
    portrait = PETS[3].pose().fit(centred(72, 84, at=(92, 250)))
    return group(room["walls"], bunting(-10, 540, 34), bunting(860, 1373, 34), room["window"], garland(),
                 room["egg-shelves", "portrait-frame"], portrait, room["kennel", "toy-basket", "floor-things", "nest"])


FRAME = picture(f"{FOLDER}/UI/frame.png", FRAMES["frame"].scale(1.1), CELL)
picture(f"{FOLDER}/UI/frame_l.png", FRAMES["frame-lit"].scale(1.1), CELL)


def icon(name, drawing, scale=1):
    """It fills its frame, so that all of the frame can be touched."""
    return picture(f"{FOLDER}/UI/{name}.png", drawing, centred(CELL.w / scale, CELL.h / scale))


def offer(name, icons, scale=1):
    frames = [Sprite(f"{name}_frame{number:02}", FRAME, Sprite(f"{name}{number:02}", each, tag=number, scale=scale))
              for number, each in enumerate(icons, 1)]
    return List(name, frames, box=(34, PANEL.y + 24, 146, PANEL.h - 48), pitch=132, hidden=True, z=1)


def part_icons(name):
    room_for_it = centred((96 if name == "tail" else 116) / PART_SCALE, (88 if name == "tail" else 100) / PART_SCALE)
    return [icon(f"{name}{number:03}", part(kind, name).fit(room_for_it), PART_SCALE)
            for number, kind in enumerate(KINDS, 1)]


def treat_icons(name, drawings):
    """Also bakes the larger pictures that the bubble shows."""
    for number, drawing in enumerate(drawings, 1):
        picture(f"{FOLDER}/{name}{number:02}.png", drawing.fit(centred(160, 156)))
    return [icon(f"{name}{number:02}", drawing.fit(centred(100, 100))) for number, drawing in enumerate(drawings, 1)]


PARTS = {name: part_icons(name) for name in ("ear", "feet", "tail", "wing")}

Layout("game/json/p005.json",
       Sprite("bg", picture(f"{FOLDER}/nursery.png", nursery(), SCREEN), z=-1),
       Sprite("egg", picture(f"{FOLDER}/egg.png", SHELL.move(*NEST), (NEST[0] - 155, NEST[1] - 400, 310, 400)), z=10),
       Sprite("eggchip", room["chips"].move(*NEST), z=11),
       Sprite("bubble", room["thought"].move(*BUBBLE), Sprite("parts", PARTS["feet"][0], at=BUBBLE, scale=0.7),
              pivot=BUBBLE, z=12),
       Button("next", "button/next.png", at=(1010, 684), scale=1.2, z=15),
       Panel("UI", Sprite("backing", panel((-40, PANEL.y, PANEL.w + 40, PANEL.h), "lilac")),
             [offer(f"ui002_{name}", icons, PART_SCALE) for name, icons in PARTS.items()],
             offer("water", treat_icons("mgPotion", BOTTLES)), offer("food", treat_icons("food", FOODS)),
             box=PANEL, z=20),
       pictures=FOLDER)

# It rings the frame of the item that the pet wishes for.
stream("right", GLINT, ["gold-mid", "gold-deep", "rose-mid", "orange-mid"], 22, 34, life=0.9, radius=(64, 3),
       speed=(4, 4), spin=(0, 90), endSize=14)

magic = BOTTLES[2].scale(1.15).rotate(-12).move(-212, 14) + room["wand"].rotate(16).move(-122, 0)
prizes = group(PETS[number - 1].pose().scale(size).move(x, y)
               for number, size, x, y in ((4, 0.33, 92, 66), (12, 0.33, 214, 66), (13, 0.42, 152, 78)))
tip("game/json/p005_unlock.json", f"{FOLDER}/unlock",
    Sprite("words", (magic + dialogs["arrow"].scale(1.1).move(-16, 20) + room["padlock"].scale(0.9).move(-18, -42)
                     + prizes).move(MIDDLE[0], 304)
           + sentence("Win this pet with magic first.\nShall we go now?", "先用魔法赢得这只宠物吧。\n现在就去吗？")
           .move(MIDDLE[0], 444)), hue="mint")
