"""Princess Oriela: her rig, her clips and the pictures of her wardrobe.

Everything is drawn in place on her: feet at the origin, y down. Top of the hair -595, chin -401, shoulders
(+-41, -362), elbows (+-60, -309), waist -285 and 56 wide, floor 0.

A picture that the game puts into a slot is stretched to the slot's box, so bake it with
`oriela.picture(path, slot, drawing)`. The boxes are named below; a designed dress uses them so, from back to front:

    wing                              WINGS     x -190..190, y -540..-150   behind her hair
    dress08diy, dress08fl             SKIRT     x -200..200, y -310..16     the skirt, its flowers
    dress08zz, dress08pl              SKIRT                                 ornaments on the skirt
    dress06diy, dress06fl             BODICE    x -60..60,   y -396..-250   the bodice, its flowers
    belt                              BELT      x -90..90,   y -320..-170
    dress04diy, dress04fl, dress02diy SLEEVE mirrored: her right arm, on the left of the picture
    dress05diy, dress05fl, dress03diy SLEEVE    x 14..104,   y -404..-284   sleeve, its flowers, shoulder ornament
    dress01diy                        COLLAR    x -84..84,   y -412..-300   over the shoulders

Sleeves turn with the upper arm and end above the elbow; draw the right of the picture and `.mirror()` it. A bodice
covers x +-39 at y -352 and x +-28 at the waist, and a skirt starts at (+-27, -288) and reaches at least y -210.
dresses.svg has bodices and sleeves to start from (sweetheart, strapless, scoop, puff).

For portraits and icons, `portrait(...)` draws her in any items of wardrobe.py, and `garment(item)` an item alone.
"""

from baker import *

from . import gestures
from .figure import HANDS, WRIST, add_bones, add_face, body
from .wardrobe import CAPES, CROWNS, DRESSES, FIRST_OUTFIT, GLOVES, HAIRSTYLES, NECKLACES

CLOTHES = "game/03_minigame/P002/clothes"

WINGS = Box(-190, -540, 380, 390)
CAPE = Box(-200, -390, 400, 380)
BACK = Box(-110, -450, 220, 250)
SKIRT = Box(-200, -310, 400, 326)
BODICE = Box(-60, -396, 120, 146)
BELT = Box(-90, -320, 180, 150)
SLEEVE = Box(14, -404, 90, 120)
COLLAR = Box(-84, -412, 168, 112)
FOREARM = Box(40, -328, 74, 80)
HAND = Box(WRIST[0] - 12, WRIST[1] - 22, 58, 62)
NECKLACE = Box(-32, -398, 64, 56)
CROWN = Box(-78, -648, 156, 108)
# A made necklace is worn by its painted part, as wide as this box: its cords rise beside her neck, a long strand
# reaches her waist and a short one lies on her bodice, and a gem of middle size comes out twelve units across on a
# long strand and fifteen on a short one.
OWN_NECKLACE = Box(-57, -388, 114, 130)
OWN_CROWN = Box(-75, -660, 150, 100)

DESIGN_SLOTS = ("wing dress08diy dress08fl dress08zz dress08pl dress06diy dress06fl belt dress04diy dress04fl "
                "dress02diy dress05diy dress05fl dress03diy dress01diy").split()
RIGHT_GLOVES = ("glove03", "glove07", "glove08", "glove09", "glove010")
POSED_GLOVES = ("glove07", "glove08", "glove09", "glove010", "glove011")

oriela = Rig("game/skeleton/princess/princess")


def _mirrored(box):
    return Box(-box.x - box.w, box.y, box.w, box.h)


def _swaps(names, bone, box):
    for name in names.split():
        oriela.swap(name, bone, box, FIRST_OUTFIT.get(name, NOTHING))


def _add_slots():
    _swaps("glove05", "cape", CAPE)
    _swaps("wing", "chest", WINGS)
    oriela.slot("hairBack", "hair")
    _swaps("dress07", "chest", BACK)
    oriela.slot("diy", "legs", body["dress-form"], alpha=0)
    oriela.slot("legs", "legs", body["legs"])
    oriela.slot("torso", "chest", body["torso", "slip"])
    _swaps("dress08 dress08diy dress08fl dress08zz dress08pl", "skirt", SKIRT)
    oriela.slot_pair("elbow", "fore", body["elbow"])
    oriela.slot_pair("upper", "upper", body["upper-arm"])
    _swaps("dress06 dress06diy dress06fl", "chest", BODICE)
    _swaps("belt", "chest", BELT)
    _swaps("dress02 dress04diy dress04fl dress02diy", "upperL", _mirrored(SLEEVE))
    _swaps("dress03 dress05diy dress05fl dress03diy", "upperR", SLEEVE)
    _swaps("dress01 dress01diy glove06", "chest", COLLAR)
    _swaps("acc", "chest", NECKLACE)
    _swaps("diyneck", "chest", OWN_NECKLACE)
    add_face(oriela)
    oriela.slot("hairFront", "head")
    _swaps("crown", "head", CROWN)
    _swaps("diytiaray", "head", OWN_CROWN)
    oriela.slot("foreL", "foreL", body["forearm"].mirror())
    _swaps("glove02 dress04", "foreL", _mirrored(FOREARM))
    oriela.slot("handL", "handL", {pose: HANDS[pose].mirror() for pose in ("rest", "flat")})
    _swaps("glove04 glove011", "handL", _mirrored(HAND))
    oriela.slot("foreR", "foreR", body["forearm"])
    _swaps("glove01 dress05", "foreR", FOREARM)
    oriela.slot("cup", "cup", {"cup": body["teacup"]}, hidden=True)
    oriela.slot("handR", "handR", HANDS)
    _swaps(" ".join(RIGHT_GLOVES), "handR", HAND)
    oriela.slot("spell", "spell", body["spell"], alpha=0)


def _drink(clip):
    # The tea table hides her cup for just this time.
    gestures.drink(clip, lifted=0.4, set_down=3.7)


def _drinking_hand(clip):
    _drink(clip)
    gestures.show_only(clip, ("foreR", "glove01", "dress05", "cup", "handR", *RIGHT_GLOVES))


def _dress_form(clip):
    gestures.show_only(clip, ("diy", *DESIGN_SLOTS))
    gestures.hold_still(clip)
    clip.alpha("diy", 1).sway("skirt", 0.4)


def _add_clips():
    gestures.perform(oriela, {
        "aniIdle": (gestures.idle, 4.8),
        "aniIdle2": (gestures.sway_about, 2.9),
        "aniSmile": (gestures.smile, 2.0),
        "aniCoversmile": (gestures.giggle, 2.2),
        "aniHair": (gestures.stroke_hair, 2.4),
        "aniLookdown": (gestures.look_down, 2.4),
        "aniLookup": (gestures.look_up, 2.15),
        "aniSalute": (gestures.curtsy, 2.4),
        "aniWave": (gestures.wave_hand, 2.25),
        "aniWow": (gestures.marvel, 2.15),
        "aniMagic": (gestures.cast_spell, 3.05),
        "aniEat": (gestures.eat, 2.65),
        "aniDrink": (_drink, 3.9),
        "aniDrinkHand": (_drinking_hand, 3.9),
        "aniDiy": (_dress_form, 4),
    })
    # A clip may cut another short in the middle of a hand pose, so each starts by asking for the resting gloves.
    for clip in oriela.clips.values():
        if not clip.overlay:
            clip.event(0, "hand", gestures.GLOVES["rest"])


def _bake_wardrobe():
    folders = {""}
    for items in (CROWNS, NECKLACES, DRESSES, GLOVES, CAPES):
        for number, item in enumerate(items, 1):
            for slot, drawing in item.items():
                folders.add(f"{slot}/")
                if drawing.body:
                    oriela.picture(f"{CLOTHES}/{slot}/{number:03}.png", slot, drawing)
    for folder in sorted(folders):
        picture(f"{CLOTHES}/{folder}clothes000.png", NOTHING, box=(0, 0, 2, 2))


def _at_rest(item):
    return {slot: drawing for slot, drawing in item.items() if slot not in POSED_GLOVES}


def portrait(*items, clip=None, time=0):
    """Oriela in her first outfit and hairstyle, but for these items."""
    worn = {slot: drawing for item in items for slot, drawing in _at_rest(item).items()}
    return oriela.pose("hair01", clip, time, **worn)


def garment(item):
    """An item by itself, its pieces in the order in which she wears them."""
    pieces = _at_rest(item)
    return group(pieces[slot] for slot in oriela.slots if slot in pieces)


add_bones(oriela)
oriela.bone("spell", (124, -232), "handR")
_add_slots()
for _number, _hairstyle in enumerate(HAIRSTYLES, 1):
    oriela.skin(f"hair{_number:02}", _hairstyle)
_add_clips()
_bake_wardrobe()
