"""The dog and the cat who come to tea. They sit on a cushion at the origin, with the mouth 255 above it."""

from baker import *

from ..princess.figure import eyes
from ..princess.gestures import blinks, held, swinging

_pets = Sheet("pets.svg")

EYES_FROM_FIGURE = 164


def _seated(kind, iris, ear_joint, ears_hang):
    rig = Rig(f"game/skeleton/{kind}/{kind}")
    rig.bone("body", (0, -50))
    rig.bone("tail", (52, -84), "body")
    rig.bone("head", (0, -226), "body")
    rig.bone("face", (0, -280), "head")
    rig.bone("mouth", (0, -255), "face")
    rig.pair("ear", ear_joint, "head")
    rig.pair("paw", (44, -196), "body")

    rig.slot("cushion", "root", _pets["cushion"].recolour(rose="violet" if ears_hang else "aqua"))
    rig.slot("tail", "tail", _pets[f"{kind}-tail"])
    rig.slot("body", "body", _pets[f"{kind}-body"])
    rig.slot_pair("paw", "paw", _pets[f"{kind}-paw"])
    rig.slot("collar", "body")
    if not ears_hang:
        rig.slot_pair("ear", "ear", _pets[f"{kind}-ear"])
    rig.slot("head", "head", _pets[f"{kind}-head"])
    rig.slot("eyes", "face", {look: pair.recolour(aqua=iris).move(0, EYES_FROM_FIGURE)
                              for look, pair in eyes(lashes=not ears_hang).items()})
    rig.slot("mouth", "mouth", {shape: _pets[f"muzzle-{shape}"] for shape in ("smile", "grin", "tongue")})
    rig.slot("nose", "face", _pets[f"{kind}-nose"])
    if ears_hang:
        rig.slot_pair("ear", "ear", _pets[f"{kind}-ear"])
    rig.skin("a", collar=_pets[f"{kind}-collar"])
    return rig


def _add_manners(rig, wags, drinking):
    """The clips of both; `wags` is how often the tail swings in a second when the animal is pleased."""
    def pleased(name, length):
        return rig.clip(name, length).sway("tail", 12, times=round(wags * length))

    (rig.clip("aniIdle", 4).pulse("body", 1.012, 1.02, times=2).sway("head", 2).sway("ear", 2.5, times=2)
        .sway("tail", 7, times=2 * wags).show("eyes", blinks(1.1, 3.2)))
    (rig.clip("aniNormal", 2.4).move("face", {0.4: (-9, 0), 0.9: (-9, 0), 1.4: (9, 0), 1.9: (9, 0)})
        .turn("head", {0.4: -4, 0.9: -4, 1.4: 4, 1.9: 4}).turn("ear", [0, -10, 0, 0, -10, 0])
        .sway("tail", 8, times=2).show("eyes", blinks(1.05)))
    (pleased("aniNod", 1.5).move("head face", {0.3: (0, 9), 0.6: (0, -1), 0.9: (0, 9), 1.2: (0, -1)})
        .turn("ear", [8, -4, 8, -4]).show("eyes", {0.2: "happy", 1.15: "open"}))
    (pleased("aniWink", 1.5).turn("head", held(0.35, 1.05, 8)).turn("earR", held(0.35, 1.05, 10))
        .show("eyes", {0.3: "wink", 1.1: "open"}).show("mouth", {0.3: "tongue", 1.2: "smile"}))
    (rig.clip("aniWryneck", 2.2).turn("head", {0.4: -17, 0.9: -17, 1.35: 15, 1.8: 15})
        .turn("earL earR", {0.5: 9, 0.9: 7, 1.45: -9, 1.8: -7}).show("eyes", {0.3: "up"} | blinks(1.05)))
    (pleased("aniSmile", 2).scale("body", swinging(0.25, 1.75, 6, (1.02, 0.97), (0.99, 1.03)))
        .turn("paw", swinging(0.25, 1.75, 6, 18, -4)).turn("ear", swinging(0.3, 1.8, 6, 6, -8))
        .show("eyes", {0.2: "happy", 1.75: "open"}).show("mouth", {0.2: "grin", 1.8: "smile"}))
    (pleased("aniEat", 2.4).move("head", {0.2: (0, -6)} | swinging(0.45, 1.65, 7, (0, 7), (0, 1)))
        .scale("mouth", swinging(0.45, 1.65, 7, (1.2, 0.8), (0.9, 1.2))).turn("paw", held(0.4, 1.8, 18))
        .show("mouth", {0.05: "grin", 0.4: "smile", 1.75: "tongue", 2.2: "smile"})
        .show("eyes", {0.4: "shut", 1.1: "happy", 2.2: "open"}))
    laps = 2 * round((drinking - 1) / 0.36)
    (pleased("aniDrink", drinking).move("head", swinging(0.45, drinking - 0.5, laps, (0, 44), (0, 50)))
        .scale("body", held(0.45, drinking - 0.5, (1.03, 0.93))).move("face", held(0.45, drinking - 0.5, (0, 9)))
        .turn("paw", held(0.45, drinking - 0.5, -24)).show("eyes", {0.15: "low", 0.5: "shut", drinking - 0.3: "open"})
        .show("mouth", swinging(0.45, drinking - 0.5, laps, "smile", "tongue")))
    rig.clip("aniTalk", 0.5, overlay=True).show("mouth", {0: "grin", 0.25: "smile"})


dog = _seated("dog", "wood", (60, -358), ears_hang=True)
_add_manners(dog, wags=3, drinking=4.4)
(dog.clip("aniSalute", 2.1).turn("pawR", swinging(0.45, 1.65, 5, -124, -96)).turn("head", held(0.45, 1.65, -9))
    .turn("body", held(0.45, 1.65, -3)).sway("tail", 12, times=6)
    .show("mouth", {0.3: "tongue", 1.8: "smile"}).show("eyes", {0.8: "happy", 1.4: "open"}))

cat = _seated("cat", "mint", (56, -340), ears_hang=False)
_add_manners(cat, wags=1, drinking=2.6)
