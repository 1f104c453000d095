"""The garden: a weedy bed behind the castle, the wand, the seed list and the basket."""

import math
import random

from baker import *

from ..common.emitters import FLOWER, PASTELS, burst
from ..common.ui import panel
from ..grassdemon.recipe import WEEDS
from ..home.scenery import CASTLE, land, planted
from .plants import FOLDER, PACKETS, SEEDS, tools

garden = Sheet("garden.svg")

PITS = [(425, 462), (555, 502), (685, 462), (815, 502), (945, 462)]
# The finger of the first hint goes to the first weed, and the wand's head then lies on the row at the back.
WEED_PLACES = ([(x, 566) for x in (610, 330, 470, 750, 890)] + [(x, 462) for x in (400, 540, 680, 820, 950)]
               + [(x, 366) for x in (320, 470, 610, 760, 900)])
WAND = centred(150, 466)
BASKET = centred(320, 300)
# Where a flower's foot stands in the basket, and how it leans. The first lies on top, as it will in the album.
BASKET_PLACES = [((0, 100), 0), ((-26, 128), -16), ((26, 128), 16), ((-46, 116), -31), ((46, 116), 31)]
FLOWER_HEIGHT = 262
LIST = Box(0, 0, 176, 600)

BLANK = picture(f"{FOLDER}/place.png", NOTHING, centred(2, 2))


def flower_place(name, foot, lean, **keys):
    """An unseen sprite where the middle of a picked flower goes."""
    reach, angle = FLOWER_HEIGHT / 2, math.radians(lean)
    return Sprite(name, BLANK, at=(foot[0] + reach * math.sin(angle), foot[1] - reach * math.cos(angle)), turn=lean,
                  **keys)


def list_backing(name, box, hue):
    """A panel that runs off the left edge, with a spray of flowers on its corners."""
    leaf = shape("leaf", "grass")
    spray = leaf.rotate(-80) + leaf.rotate(170) + shape("flower", "petal").scale(1.25)
    corners = spray.move(box.w - 14, 14) + spray.scale(1, -1).move(box.w - 14, box.h - 14)
    art = panel(box._replace(x=-50, w=box.w + 50), hue) + corners
    return Sprite("listBacking", picture(f"{FOLDER}/{name}.png", art, Box(0, -10, box.w + 12, box.h + 20)), z=-1)


def _fence():
    def run(left, right):
        rails = "".join(f'<rect x="{left}" y="{y}" width="{right - left}" height="9"/>' for y in (296, 326))
        return (draw(f'<g class="white" stroke-width="2" stroke-opacity=".7">{rails}</g>')
                + group(garden["picket"].move(x, 350) for x in range(left + 12, right, 36)))
    return run(-10, 590) + run(776, 1380)


def _arch():
    def on_arch(degrees, radius):
        return 682 + radius * math.sin(math.radians(degrees)), 226 - radius * math.cos(math.radians(degrees))
    leaves = group(shape("leaf", "grass").scale(0.75).rotate(angle + turn).move(*on_arch(angle, 82))
                   for angle in range(-100, 101, 25) for turn in (40, 205))
    roses = group(shape("rosebud", ("pink", "petal")[n % 2]).scale(0.9 - 0.15 * (n % 2)).move(*on_arch(angle, 83))
                  for n, angle in enumerate(range(-100, 101, 25)))
    climbers = planted(shape("rosebud", "pink"), (596, 300, 0.62), (768, 300, 0.62), (604, 268, 0.5), (760, 268, 0.5))
    return garden["arch"] + leaves + roses + climbers


def _edging():
    """Cobbles along the bed's outline, larger towards the front."""
    back = [(x, 384, 0.72) for x in range(410, 970, 29)]
    front = [(x, 574, 1.05) for x in range(386, 1000, 43)]
    side = [(386, 392, 0.75), (367, 408, 0.8), (357, 428, 0.82), (351, 449, 0.86), (346, 471, 0.9), (340, 494, 0.94),
            (335, 518, 0.98), (336, 542, 1), (351, 563, 1.02)]
    return planted(garden["cobble"], *back, *front, *side, *((1370 - x, y, size) for x, y, size in side))


def _meadow():
    chance = random.Random(12)
    kinds = [shape("flower", hue).scale(0.6).styled(stroke_opacity=0.45) for hue in ("petal", "lemon", "lavender")]
    spots = [(chance.uniform(0, 1363), chance.uniform(365, 765)) for _ in range(170)]
    return group(chance.choice(kinds + [land["tuft"]] * 3).scale(y / 640).move(x, y) for x, y in spots)


def _backdrop():
    tree = land["tree"].styled(stroke_opacity=0.6)
    bush = land["bush"].styled(stroke_opacity=0.6).recolour(green="grass")
    clouds = planted(land["puff-of-cloud"], (390, 170, 0.55), (1010, 70, 0.8), (220, 120, 0.45), (1290, 130, 0.55))
    cypresses = planted(land["cypress"], (470, 284, 0.55), (500, 290, 0.42), (1020, 276, 0.5), (792, 284, 0.4))
    distance = (land["rainbow"].fit(Box(660, 60, 460, 200)).fade(0.6) + clouds + garden["far-hills"]
                + CASTLE.art.fit(Box(800, 92, 190, 178)).fade(0.85) + garden["near-hills"] + cypresses.fade(0.7))
    trees = (planted(tree.recolour(green="pink"), (110, 352, 1.6))
             + planted(tree.recolour(green="grass"), (290, 330, 1))
             + planted(tree.recolour(green="lavender"), (1250, 352, 1.55)))
    bushes = (planted(bush.recolour(rose="pink"), (40, 384, 1.1), (530, 362, 0.7), (1330, 388, 1.15))
              + planted(bush.recolour(rose="lemon"), (170, 378, 0.85), (836, 362, 0.7), (1190, 374, 0.8)))
    stones = planted(garden["stepping-stone"], (690, 628, 0.85), (650, 682, 1), (704, 744, 1.15))
    ornaments = (garden["pond"] + land["swan"].move(170, 690) + garden["wheelbarrow"].move(1236, 640)
                 + garden["watering-can"].move(960, 730) + garden["snail"].move(470, 736)
                 + planted(garden["toadstool"], (120, 510, 1.1), (166, 524, 0.7), (1100, 742, 0.9), (1136, 752, 0.6)))
    return (garden["sky"] + garden["sun"].move(125, 0) + distance + garden["lawn"] + trees + _fence()
            + garden["bird-house"].move(1100, 372) + _arch() + bushes + _meadow() + garden["bed"] + _edging()
            + stones + ornaments)


def _seed_list():
    frame = picture(f"{FOLDER}/UI/packetFrame.png", shape("tile", "white").scale(1.04, 1.2), centred(136, 140))
    frames = [Sprite(f"packetFrame{n}", frame, Sprite(f"packet{n}", packet, tag=n))
              for n, packet in enumerate(PACKETS, 1)]
    return Panel("list", list_backing("seedList", LIST, "mint"),
                 List("ListView1", frames, box=(12, 22, 144, LIST.h - 44), pitch=148), box=LIST, at=up(-300, 6), z=130)


def _basket():
    places = [flower_place(f"a{n:02}", foot, lean, z=6 - n) for n, (foot, lean) in enumerate(BASKET_PLACES, 1)]
    return Panel("flowerLayer", Sprite("basketBack", tools["basket-back"]), Panel("blossoma", places, z=1),
                 Sprite("basketFront", tools["basket-front"], z=2),
                 box=BASKET, anchor=(0.5, 0.5), at=(1560, 612), z=110)


_weeds = [picture(f"{FOLDER}/grass{n:02}.png", weed, centred(130, 130)) for n, weed in enumerate(WEEDS, 1)]
_pit = picture(f"{FOLDER}/pit.png", tools["pit"], centred(128, 110))

# The game centres the wand and the basket on the points where their corners stand here.
Layout("game/json/p010.json",
       Sprite("bg", picture(f"{FOLDER}/bg.png", _backdrop(), SCREEN), z=-1),
       [Sprite(f"pit{n:02}", _pit, at=place, tag=n, z=1) for n, place in enumerate(PITS, 1)],
       [Sprite(f"seed{n:02}", SEEDS[0], at=place, z=2 + (n + 1) % 2, hidden=True) for n, place in enumerate(PITS, 1)],
       [Sprite(f"grass{n:02}", _weeds[n % 3], at=place, z=place[1] // 50) for n, place in enumerate(WEED_PLACES, 1)],
       Panel("wandLayer", Sprite("wand", tools["wand"]), box=WAND, anchor=(0.5, 0.5), at=(1052, 470), z=120),
       _seed_list(), _basket(), pictures=FOLDER)

paths(f"{FOLDER}/P010.plist", [(-60, 260), (300, 130), (660, 126)], [(660, 126), (1000, 190), (1440, 90)],
      [(1440, 90), (1240, 220), (1100, 146)], [(1100, 146), (560, 230), (-80, 120)])

burst("magic02", FLOWER, PASTELS, 16, 130, 30, life=1.1, y=190, gravityY=-90, endSize=16)
