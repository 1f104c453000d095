"""The thirteen magic pets, and their ears, feet, tails and wings as rigs that the egg wears.

For icons: `from ..pets.animals import KINDS, PETS, part`. Pet n is `KINDS[n - 1]`, `PETS[n - 1].pose()` is all of it,
and `part(kind, "ear")` is its pair of ears (or "feet", "tail", "wing").
"""

from baker import *

FOLDER = "game/skeleton/p005/magicpet"
KINDS = ["bunny", "kitten", "puppy", "fox", "panda", "lamb", "piglet", "fawn", "elephant", "owl", "lion", "dragon",
         "unicorn"]

sheet = Sheet("pets.svg")
EYES = {look: sheet[f"eyes-{look}"] for look in ("shut", "glad", "squeezed")}
MOUTHS = {look: sheet[f"mouth-{look}"] for look in ("smile", "open", "sad", "round")}
MOUTH = (0, -148)

# A snout, a trunk or a beak takes the mouth's usual place, which moves by this much.
MOUTH_BESIDE_SNOUT = {"piglet": (0, 12), "elephant": (40, 4), "owl": (0, 2)}

# Where each part's rig has its origin, and where its right half turns.
ORIGINS = {"ear": (0, -245), "feet": (0, -28), "tail": (52, -36), "wing": (0, -98)}
JOINTS = {"ear": (58, -245), "feet": (46, -24), "tail": (52, -36), "wing": (46, -98)}

# The egg is plumper than a pet and narrower at the top, so its wings sit further out and its ears further in.
# In an icon the halves of a pair move closer.
SPREAD_ON_EGG = {"wing": 26, "ear": -10}
SPREAD_IN_ICON = {"feet": -12, "wing": -38}

# The nursery gives a pet 310 x 400 units, which its wings would overreach when they beat at the drawing's size.
PET_SCALE = 0.91


def _drawing(kind, name):
    return sheet[f"{kind}-{'foot' if name == 'feet' else name}"]


def part(kind, name):
    """A pet's tail, both its feet or wings, or its ears on a plain head, without which a child would not know them."""
    right = _drawing(kind, name).move(SPREAD_IN_ICON.get(name, 0), 0)
    whole = right if name == "tail" else right.mirror() + right
    return whole + sheet["plain-head"] + EYES["glad"] + MOUTHS["smile"] if name == "ear" else whole


def _attach(rig, kind, name, parent, spread=0):
    x, y = JOINTS[name]
    bone, slot = (rig.bone, rig.slot) if name == "tail" else (rig.pair, rig.slot_pair)
    bone(name, (x + spread, y), parent)
    slot(name, name, _drawing(kind, name).move(spread, 0))


def _part_rig(number, kind, name):
    rig = Rig(f"{FOLDER}/animal{number:03}{name}", origin=ORIGINS[name])
    _attach(rig, kind, name, "root", SPREAD_ON_EGG.get(name, 0))
    rig.clip("aniIdle", 2.4).sway(name, 2 if name == "feet" else 5)
    rig.clip("aniMove1", 0.9).turn(name, [0, 16, -10, 16, -10, 8, 0])
    rig.clip("aniMove2", 0.9).scale(name, [1, 1.2, 0.92, 1.12, 1]).turn(name, [0, -10, 6, -4, 0])


def _jointed(number, kind):
    rig = Rig(f"{FOLDER}/animal{number:03}", scale=PET_SCALE)
    aside, down = MOUTH_BESIDE_SNOUT.get(kind, (0, 0))
    rig.bone("shadow", (0, -6))
    rig.bone("whole", (0, 0))
    rig.bone("body", (0, -10), "whole")
    rig.bone("head", (0, -128), "body")
    rig.bone("snout", (0, -182), "head")
    rig.bone("drink", (MOUTH[0] + aside, MOUTH[1] + down), "head")
    rig.pair("arm", (47, -106), "body")

    rig.slot("shadow", "shadow", shape("shadow").scale(1.05, 0.8).move(0, -6))
    _attach(rig, kind, "wing", "body")
    _attach(rig, kind, "tail", "body")
    if f"{kind}-ruff" in sheet:
        rig.slot("ruff", "head", _drawing(kind, "ruff"))
    rig.slot("body", "body", _drawing(kind, "body"))
    _attach(rig, kind, "feet", "whole")
    _attach(rig, kind, "ear", "head")
    rig.slot_pair("arm", "arm", _drawing(kind, "arm"))
    rig.slot("head", "head", _drawing(kind, "head"))
    rig.slot("eyes", "head", {"open": _drawing(kind, "eyes")} | EYES)
    rig.slot("mouth", "drink", {look: mouth.move(aside, down) for look, mouth in MOUTHS.items()})
    if kind in MOUTH_BESIDE_SNOUT:
        rig.slot("snout", "snout", _drawing(kind, "snout"))
    return rig


def _animate(rig):
    (rig.clip("aniIdle", 3.6).pulse("body", 1.01, 1.025, times=2).sway("head", 2).sway("ear", 3, times=2, phase=0.2)
        .sway("tail", 6, times=2).sway("wing", 6, times=3).sway("arm", 3, times=2).sway("snout", 3).blink("eyes", 2.2))
    # A wave of the paw.
    (rig.clip("aniMove1", 1.8).turn("armR", {0.3: -115, 0.55: -80, 0.8: -115, 1.05: -80, 1.3: -115})
        .move("armR", {0.3: (12, 4), 1.3: (12, 4)}).turn("head", {0.35: -9, 1.35: -9})
        .turn("earL", {0.4: -10, 1.3: -10}).sway("tail", 12, times=3).sway("wing", 7, times=2)
        .show("mouth", {0.25: "open", 1.45: "smile"}).blink("eyes", 0.9))
    # A little dance from foot to foot.
    (rig.clip("aniMove2", 2).turn("whole", [0, -7, 7, -7, 7, 0]).turn("head", [0, -6, 6, -6, 6, 0])
        .bob("whole", 0, -12, times=5).turn("arm", [0, -55, -20, -55, -20, 0]).sway("ear", 8, times=4)
        .sway("feet", 12, times=4).sway("tail", 12, times=4).sway("wing", 12, times=4)
        .show("eyes", {0.3: "glad", 1.7: "open"}))
    (rig.clip("aniHappy", 1.5).bob("whole", 0, -24, times=3).turn("arm", {0.25: -100, 1.2: -100})
        .move("arm", {0.25: (10, 4), 1.2: (10, 4)}).sway("head", 6, times=1).sway("ear", 9, times=3)
        .sway("tail", 16, times=5).sway("wing", 16, times=5).sway("snout", 8, times=3)
        .show("eyes", {0.1: "glad", 1.35: "open"}).show("mouth", {0.1: "open", 1.35: "smile"}))
    (rig.clip("aniUnhappy", 1.6).turn("head", [0, -7, 7, -7, 7, 0]).move("head", {0.3: (0, 7), 1.3: (0, 7)})
        .turn("ear", {0.3: 22, 1.3: 22}).turn("wing", {0.3: 24, 1.3: 24}).turn("tail", {0.3: 14, 1.3: 14})
        .turn("arm", {0.3: 28, 1.3: 28}).show("eyes", {0.1: "squeezed", 1.4: "open"})
        .show("mouth", {0.1: "sad", 1.5: "smile"}))
    (rig.clip("aniJump", 1.3).move("whole", {0.25: (0, 0), 0.6: (0, -70), 0.95: (0, 0)}, ease={0.25: "out", 0.6: "in"})
        .scale("whole", {0.22: (1.08, 0.88), 0.4: (0.96, 1.06), 0.9: 1, 1.03: (1.08, 0.9)})
        .scale("shadow", {0.25: 1, 0.6: 0.65, 0.95: 1}).turn("arm", {0.22: 10, 0.55: -85, 1: 0})
        .turn("ear", {0.4: 14, 0.8: -8, 1.05: 12}).turn("feet", {0.25: 0, 0.6: 22, 0.95: 0}).sway("wing", 18, times=4)
        .show("mouth", {0.3: "open", 1.05: "smile"}))
    (rig.clip("aniDrink", 1.8).pulse("body", 1.05, 0.99, times=4).pulse("drink", 1.25, times=4)
        .turn("head", {0.25: 5, 1.4: 5}).turn("arm", {0.25: 55, 1.45: 55}).turn("snout", {0.25: 14, 1.4: 14})
        .sway("tail", 10, times=3).sway("ear", 4, times=4)
        .show("eyes", {0.1: "shut", 1.45: "glad"}).show("mouth", {0.05: "round", 1.45: "open"}))
    (rig.clip("aniEat", 1.8).pulse("head", 1.04, 0.97, times=5).turn("arm", {0.2: 55, 1.2: 55})
        .sway("tail", 12, times=4).sway("ear", 5, times=5).sway("snout", 6, times=5).show("eyes", {0.35: "glad"})
        .show("mouth", {0.02: "open", 0.35: "smile", 0.55: "round", 0.72: "smile", 0.9: "round", 1.08: "smile",
                        1.26: "round", 1.44: "smile"}))
    return rig


PETS = [_animate(_jointed(number, kind)) for number, kind in enumerate(KINDS, 1)]

for number, kind in enumerate(KINDS, 1):
    for name in ORIGINS:
        _part_rig(number, kind, name)
