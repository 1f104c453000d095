"""The pony of the dressing room: seven hairstyles as skins, and the pictures of all that she can wear.

For icons: `from ..ponies.dressed import PONY, HEADS, OUTFITS, SHOES`, each a list in the order of the menu.
`PONY.pose("03")` is the pony in a hairstyle, `HEADS[i]` and `SHOES[i]` are drawings, and `OUTFITS[i]` maps slots to
drawings, so that `group(*OUTFITS[i].values())` is an outfit alone and `PONY.pose("01", **OUTFITS[i])` shows it worn.
"""

from baker import *

from .figure import HAIR, HIND_HOOF, LEGS, hair, jointed, lifting_a_hoof, resting, smiling, tossing_her_head

sheet = Sheet("finery.svg")
CLOTHES = "game/03_minigame/P009/clothes"

# A style and the hues that take the place of its rose and gold.
HAIRSTYLES = [
    ("flowing", {}),
    ("ringlets", {"rose": "lilac", "gold": "pink"}),
    ("plaits", {"rose": "blonde", "gold": "aqua"}),
    ("waves", {"rose": "aqua", "gold": "mint"}),
    ("rainbow", {}),
    ("blossoms", {"rose": "mint", "gold": "rose"}),
    ("starry", {"rose": "violet"}),
]

# The pieces of an outfit by slot, from back to front. A skirt lies in one of two slots, under or over the blanket.
PIECES = {"clothes04down": "skirt", "clothes01": "blanket", "clothes04up": "skirt", "clothes03": "saddle",
          "clothes02": "collar", "clothes05": "tailpiece", "wings": "wings"}
SKIRT_OVER_BLANKET = ("meadow", "frost", "night")


def _outfit(name):
    unused = "clothes04down" if name in SKIRT_OVER_BLANKET else "clothes04up"
    return {slot: sheet[f"{name}-{piece}"] for slot, piece in PIECES.items() if slot != unused}


OUTFITS = [_outfit(name) for name in ("hearts", "sea", "meadow", "ballet", "frost", "night", "royal")]
HEADS = [sheet[f"{name}-head"] for name in ("bow", "wreath", "bonnet", "tiara", "plume", "horn")]
SHOES = [sheet[f"{name}-shoe"] for name in ("bow", "daisy", "wellington", "snow", "star", "jewel")]


def _wardrobe(rig, slot, drawings):
    """Bakes the numbered pictures of a slot, and its empty one."""
    folder = f"{CLOTHES}/{slot.removesuffix('up')}"
    picture(f"{folder}/clothes000.png", NOTHING, (0, 0, 2, 2))
    for number, drawing in enumerate(drawings, 1):
        rig.picture(f"{folder}/{number:03}.png", slot, drawing)


def _add_shoe(rig, leg):
    slot = f"shoes{list(LEGS).index(leg) + 1:02}"
    is_front = leg.startswith("front")
    x, y = LEGS[leg]
    x += 0 if is_front else HIND_HOOF
    box = sheet.box("shoe-box")
    rig.swap(slot, leg + "Shin" if is_front else leg, (box.x + x, box.y + y, box.w, box.h))
    _wardrobe(rig, slot, [shoe.move(x, y) for shoe in SHOES])


def _add_outfit(rig):
    rig.bone("wings", (82, -16), "body")
    for slot, piece in PIECES.items():
        rig.swap(slot, {"wings": "wings", "tailpiece": "tail"}.get(piece, "body"), sheet.box(f"{piece}-box"))
        if slot != "clothes04down":
            _wardrobe(rig, slot, [outfit.get(slot) or outfit["clothes04down"] for outfit in OUTFITS])


def _dress(rig, after):
    if after in LEGS:
        _add_shoe(rig, after)
    elif after == "legs":
        _add_outfit(rig)
    else:
        rig.swap("head", "head", sheet.box("head-box"))
        _wardrobe(rig, "head", HEADS)


PONY = jointed("horse01", lambda piece: hair("flowing", piece), _dress)
for number, (style, hues) in enumerate(HAIRSTYLES, 1):
    PONY.skin(f"{number:02}", {piece: hair(style, piece).recolour(**hues) for piece in HAIR})

resting(PONY.clip("aniIdle01", 2.9)).sway("wings", 4, times=2)
tossing_her_head(PONY.clip("aniSpecial01", 2.2)).sway("wings", 4, times=2)
lifting_a_hoof(PONY.clip("aniSpecial02", 2.4)).sway("wings", 4, times=2)


def _held(angle):
    return {0.55: angle, 1.5: angle, 2: 0}


# She rears on her hind legs, which stay planted, and beats her wings.
(smiling(PONY.clip("aniSpecial03", 2.4)).turn("body", _held(8)).turn("hindNear hindFar", _held(-8))
    .move("hindFar", {time: (0, angle) for time, angle in _held(8).items()})
    .turn("head", _held(-6)).move("head", {0.55: (0, 10), 1.5: (0, 10)})
    .turn("frontNear", _held(42)).turn("frontFar", _held(56))
    .turn("frontNearShin", {0.5: -75, 0.85: -45, 1.2: -80, 1.5: -55, 2: 0})
    .turn("frontFarShin", {0.5: -50, 0.85: -85, 1.2: -50, 1.5: -80, 2: 0})
    .sway("wings", 13, times=4).sway("tail", 9, times=2).turn("tail", _held(-14)).sway("lock mane", 4, times=2))
