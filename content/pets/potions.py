"""The ten potions that a pet drinks. The game moves a bottle's origin to the pet's mouth, where it tips itself up.

For icons: `from ..pets.potions import BOTTLES`; potion n is `BOTTLES[n - 1]`, about 76 x 100 round the origin.
"""

from baker import *

sheet = Sheet("potions.svg")

# The glass, the brew's hue, the emblem and the stopper.
POTIONS = [
    ("round", "rose", shape("heart", "petal").scale(1.2), "cork"),
    ("cone", "lime", shape("leaf", "green").move(0, 20).scale(0.7).rotate(30), "cork"),
    ("heart", "red", shape("sparkle", "gold").scale(0.7), "jewel-cork"),
    ("square", "orange", shape("flower", "white").scale(0.9), "cork"),
    ("gourd", "mint", shape("butterfly", "white").scale(0.6), "cork"),
    ("star", "gold", shape("jewel", "rose").scale(0.7), "jewel-cork"),
    ("drop", "aqua", shape("shell", "white").scale(0.6), "cork"),
    ("pumpkin", "violet", shape("moon", "gold").scale(0.6), "cork"),
    ("diamond", "blue", shape("snowflake", "white-light-line").scale(0.65), "jewel-cork"),
    ("bell", "orchid", shape("note", "white").scale(0.6), "cork"),
]


def _potion(number, outline, hue, emblem, stopper):
    glass = sheet[f"{outline}-glass"]
    rig = Rig(f"game/skeleton/p005/mgPotion/mgPotion{number:02}")
    rig.bone("bottle", (0, 0))
    rig.bone("stopper", (0, -42), "bottle")
    rig.slot("stopper", "stopper", sheet[stopper])
    rig.slot("glass", "bottle", sheet["neck"] + glass)
    brew = sheet["brew"].recolour(rose=hue) + sheet["fizz"]
    rig.slot("brew", "bottle", brew.inside(glass.scale(0.9, about=(0, 12))))
    rig.slot("emblem", "bottle", emblem.move(0, 19))
    (rig.clip("aniMgPotion02", 2.6, stay=True)
        .move("stopper", {0.15: (0, 0), 0.55: (14, -50)}, ease="out").turn("stopper", {0.15: 0, 0.55: 140})
        .alpha("stopper", {0.35: 1, 0.55: 0})
        .move("bottle", {0.3: (26, 24), 0.5: (26, 24), 1: (35, 10), 2.3: (34, -5)})
        .turn("bottle", {0.5: 0, 1: -82, 1.3: -94, 1.6: -88, 1.9: -104, 2.3: -108})
        .scale("bottle", {0.5: 0.85})
        .alpha("brew", {1: 1, 2.2: 0}).alpha("glass emblem", {2.3: 1, 2.6: 0}))
    return rig.pose()


BOTTLES = [_potion(number, *potion) for number, potion in enumerate(POTIONS, 1)]
