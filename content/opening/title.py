"""The title screen: the castle's great doors, and the kingdom that shows when they open."""

import math

from baker import *

from ..common.logo import logo
from ..common.ui import round_button
from ..guests.pets import cat, dog
from ..home.recipe import fluttering, there_and_back
from ..home.scenery import CASTLE, GROUNDS, MAP, land, parts, planted

sheet = Sheet("title.svg")
FOLDER = "game/01_common/title"
MIDDLE = (681, 384)
DOOR = Box(401, 150, 280, 500)
PLAY = (681, 566)
# The view flies at the middle of the doors, so what lies there is baked finer and shown smaller.
FINENESS = 4
KINGDOM_SCALE = 0.2
DOOR_ANIMATIONS = (0, 1, 2, 5, 8, 9, 10, 11, 12)


def _both(half):
    return half + half.mirror(MIDDLE[0])


def _gatehouse():
    cloud, ivy = land["puff-of-cloud"], parts["ivy"]
    blossom = planted(land["tree"].recolour(green="pink"), (20, 640, 1.7))
    roses = (planted(ivy, (352, 650, 1.7), (340, 440, 1.6), (96, 640, 1.3)) + ivy.scale(1.4).rotate(42).move(352, 270)
             + planted(land["bush"], (60, 676, 1.35), (180, 668, 1)))
    return (sheet["sky"] + planted(cloud, (40, 130, 1), (330, 60, 0.8), (1050, 50, 0.9), (1330, 170, 1)) + sheet["wall"]
            + _both(blossom + sheet["tower"]) + sheet["terrace"] + _both(roses))


def _door(side, turned):
    x = DOOR.x if side == "L" else MIDDLE[0]
    lock = turned(sheet["half-heart"])
    return Sprite(f"door{side}", picture(f"{FOLDER}/door{side}.png", turned(sheet["door"]), (x, *DOOR[1:])),
                  Sprite(f"lock{side}", lock.scale(FINENESS, about=MIDDLE), pivot=MIDDLE, scale=1 / FINENESS), z=3)


def _keepsake(number):
    kind, hue = [("bigheart", "rose"), ("bigstar", "gold"), ("bigheart", "lilac")][number % 3]
    return Sprite(f"keepsake{number}", shape(kind, hue), at=MIDDLE, scale=0.02, alpha=0, z=4)


def _flying_out(number):
    angle = 2 * math.pi * number / len(DOOR_ANIMATIONS)
    way = (120 * math.cos(angle), 70 * math.sin(angle))
    return [Key(0, alpha=1), Key(0.8, move=way, scale=0.2, turn=40 * (-1) ** number, alpha=1, ease="out")]


_kingdom_corner = (MIDDLE[0] - KINGDOM_SCALE * CASTLE.box.centre[0], MIDDLE[1] + KINGDOM_SCALE * MAP.h / 2)
title = Layout(
    "game/json/homepage.json",
    Sprite("gatehouse", picture(f"{FOLDER}/gatehouse.png", _gatehouse(), SCREEN)),
    Panel("kingdom", Sprite("grounds", GROUNDS), Sprite("castle", CASTLE), box=MAP, at=_kingdom_corner,
          scale=KINGDOM_SCALE, z=1),
    _door("L", lambda drawing: drawing), _door("R", lambda drawing: drawing.mirror(MIDDLE[0])),
    [_keepsake(number) for number in range(len(DOOR_ANIMATIONS))],
    Sprite("bannerL", sheet["banner"], pivot=(184, 258), z=2),
    Sprite("bannerR", sheet["banner"].mirror(MIDDLE[0]), pivot=(1178, 258), z=2),
    Skeleton("dog", dog, skin="a", at=(318, 668), scale=0.6, z=6),
    Skeleton("cat", cat, skin="a", at=(492, 704), scale=0.52, z=7),
    # The princess takes the placeholder's position but not its scale.
    Panel("step", Sprite("princess", "base/none.png", at=(0, 0), alpha=0), box=(0, -1, 1, 1), at=(1008, 738),
          scale=0.8, z=7),
    Skeleton("logo", logo, at=(681, 158), scale=0.86, z=10),
    Button("play", round_button(sheet["play-sign"], "mint", 176).at(*PLAY),
           Sprite("halo", shape("sparkle", "white-light").scale(0.9).move(PLAY[0] + 56, PLAY[1] - 58)), z=13),
    Sprite("butterflyL", shape("butterfly", "gold").move(300, 300), z=8),
    Sprite("butterflyR", shape("butterfly", "rose").move(1130, 210), z=8),
    pictures=FOLDER)

title.animation("Animation3", {"bannerL": there_and_back(3, turn=3), "bannerR": there_and_back(3.4, turn=-3)},
                loop=True)
title.animation("Animation4", {"halo": there_and_back(1.4, scale=0.2, turn=90)}, loop=True)
title.animation("Animation6", {"butterflyL": fluttering(6.5, 50)}, loop=True)
title.animation("Animation7", {"butterflyR": fluttering(7.5, 46)}, loop=True)
for _index, _number in enumerate(DOOR_ANIMATIONS):
    title.animation(f"Animation{_number}", {f"keepsake{_index}": _flying_out(_index)})
