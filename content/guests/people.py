"""Three ladies and two princes, on the princess's figure and with her gestures.

The game places a guest 100 higher than the princess in a talk and 120 higher at the tea table. So their origin is at
the shins: side by side all stand on one floor, and all mouths are 85 above the position of their chair.
"""

from typing import NamedTuple

from baker import *

from ..princess import gestures
from ..princess.figure import HANDS, MOUTHS, add_bones, body, eyes

ORIGIN, SCALE = (0, -92), 0.92

_people, _hair = Sheet("people.svg"), Sheet("../princess/hair.svg")


class Guest(NamedTuple):
    name: str
    skin: str
    iris: str
    fringe: Art = NOTHING


LADIES = {
    "a": Guest("sun", "brown", "wood", _hair["parted"].paint("raven")),
    "b": Guest("blossom", "honey", "copper", _hair["bangs"].paint("brunette")),
    "c": Guest("heather", "skin", "green", _hair["wisps"].paint("ginger")),
}
PRINCES = {"a": Guest("lake", "skin", "blue"), "b": Guest("wood", "tan", "wood")}

SLOTS = (
    ("cape", "cape"), ("hairBack", "hair"), ("legs", "legs"), ("torso", "chest"), ("skirt", "skirt"),
    ("elbowL", "foreL"), ("elbowR", "foreR"), ("upperL", "upperL"), ("upperR", "upperR"), ("bodice", "chest"),
    ("sleeveL", "upperL"), ("sleeveR", "upperR"), ("head", "head"), ("nose", "face"), ("eyes", "face"),
    ("mouth", "mouth"), ("browL", "browL"), ("browR", "browR"), ("hairFront", "head"),
    ("foreL", "foreL"), ("handL", "handL"), ("foreR", "foreR"), ("cup", "cup"), ("handR", "handR"),
)


def _each(drawings, change):
    return {name: change(drawing) for name, drawing in drawings.items()}


def _drawings(guest, is_prince):
    def own(part):
        return _people.get(f"{guest.name}-{part}")

    def princely(part, usual):
        return _people.get(f"prince-{part}", usual) if is_prince else usual

    def toned(drawing):
        return drawing.recolour(skin=guest.skin)

    def eyes_of(drawing):
        # A prince's eyes are a little less round.
        return (drawing.scale(0.96, 0.86, about=(0, -462)) if is_prince else drawing).recolour(aqua=guest.iris)

    hands = _each(HANDS, toned)
    right = {"elbow": toned(body["elbow"]), "upper": toned(body["upper-arm"]), "sleeve": own("sleeve"),
             "fore": toned(body["forearm"]) + own("cuff"), "brow": princely("brow", body["brow"])}
    return {
        "cape": own("cape"), "hairBack": own("hair-back"), "legs": own("legs"), "skirt": own("skirt"),
        "torso": toned(body["torso"]), "bodice": own("bodice"), "nose": toned(body["nose"]),
        "head": toned(body["head"]) + body["cheeks"].fade(0.55 if is_prince else 1),
        "eyes": _each(eyes(lashes=not is_prince), eyes_of),
        "mouth": {shape: princely(shape, drawing) for shape, drawing in MOUTHS.items()},
        "hairFront": guest.fringe + own("hair-front") + own("trinkets"),
        "handR": hands, "handL": {pose: hands[pose].mirror() for pose in ("rest", "flat")},
    } | {name + "R": art for name, art in right.items()} | {name + "L": art.mirror() for name, art in right.items()}


def _drinking_hand(clip):
    gestures.drink(clip)
    gestures.show_only(clip, ("foreR", "cup", "handR"))


def _company(stem, guests, is_prince):
    rig = Rig(stem, ORIGIN, SCALE)
    add_bones(rig)
    skins = {skin: _drawings(guest, is_prince) for skin, guest in guests.items()}
    for slot, bone in SLOTS:
        if slot == "cup":
            rig.slot(slot, bone, {"cup": body["teacup"].recolour(rose="aqua")}, hidden=True)
        else:
            rig.slot(slot, bone, skins["a"][slot])
    for skin, drawings in skins.items():
        rig.skin(skin, drawings)
    gestures.perform(rig, {
        "aniIdle": (gestures.idle, 4.2 if is_prince else 4.5),
        "aniIdle01": (gestures.explain, 2.45),
        "aniIdle02": (gestures.stand_proud, 2.4) if is_prince else (gestures.sway_about, 2.9),
        "aniIdle03": (gestures.clap, 2.25),
        "aniNod": (gestures.nod, 1.5),
        "aniShake": (gestures.shake_head, 1.6),
        "aniSad": (gestures.sigh, 2.6),
        "aniSmile": (gestures.laugh if is_prince else gestures.smile, 2.0),
        "aniWink": (gestures.wink, 1.6),
        "aniWryneck": (gestures.wonder, 2.05),
        "aniEat": (gestures.eat, 2.65),
        "aniDrink": (gestures.drink, 3.5),
        "aniDrinkHand": (_drinking_hand, 3.5),
    })
    return rig


ladies = _company("game/skeleton/fguest/fguest4", LADIES, is_prince=False)
princes = _company("game/skeleton/mguest/mguest", PRINCES, is_prince=True)
