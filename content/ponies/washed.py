"""The pony of the wash room, whose hair is messy, wet or smooth, with the tufts, mud and drops that are put on her.

For pictures: `from ..ponies.washed import PONY, TUFT`; `PONY.pose()` is the messy pony and `TUFT` a snip of her mane.
"""

from baker import *

from .figure import HAIR, breathing, hair, jointed, lifting_a_hoof, resting, sheet, smiling, tossing_her_head

PICTURES = "game/03_minigame/P009"
TUFT = sheet["tuft"]

# The bone, the middle and the angle of each stray tuft. They sprout from the mane in all three of its states.
TUFTS = [("fringe", (-140, -312), -15), ("lock", (-220, -254), -50), ("lock", (-248, -180), -75),
         ("lock", (-256, -106), -100), ("lock", (-248, -36), -125), ("mane", (46, -236), 55), ("mane", (64, -168), 80),
         ("mane", (76, -100), 100), ("mane", (66, -34), 125)]

# Where mud and drops can sit. Foam is only laid within OUTLINE and stays put, so they are well inside it, and none is
# low on the leg that she lifts.
SPOTS = [("body", (-92, 26)), ("body", (-44, 58)), ("body", (16, 62)), ("body", (72, 24)), ("body", (-10, 30)),
         ("body", (124, 14)), ("body", (166, 54)), ("body", (66, 80)), ("body", (14, 118)), ("body", (120, 74)),
         ("frontNear", (-54, 122)), ("hindNear", (146, 132)), ("frontFarShin", (-108, 190)), ("body", (-74, -36)),
         ("body", (-36, -10)), ("body", (-94, 86)), ("hindNear", (159, 200))]
OUTLINE = [(-70, -296), (10, -270), (50, -170), (80, -50), (170, -40), (226, 40), (220, 170), (206, 292), (50, 292),
           (50, 176), (0, 176), (-6, 292), (-150, 292), (-156, 40), (-140, -44), (-226, -74), (-224, -220),
           (-170, -284)]

# The tools find her mouth and mane as fractions of her bounds, which must not shrink when her hair is wet.
EXTENT = (-335, -345, 665, 640)

PONY = jointed("horse02", lambda piece: {"messy": hair("messy", piece), "wet": hair("wet", piece),
                                         "smooth": hair("flowing", piece)})
PONY.skin("01")
PONY.swap("extent", "root", EXTENT)
PONY.polygon("box", "body", OUTLINE)
for number, (bone, middle, angle) in enumerate(TUFTS, 1):
    PONY.bone(f"roan{number:02}", middle, bone)
    picture(f"{PICTURES}/roan{number:02}.png", TUFT.rotate(angle))
for number, (bone, middle) in enumerate(SPOTS, 1):
    PONY.bone(f"dirty{number:02}", middle, bone)
picture(f"{PICTURES}/horsedirty.png", sheet["mud"])
picture(f"{PICTURES}/horsedrop.png", sheet["droplet"])


def _clip(name, length, state, becomes=None):
    """A clip with her hair in one state, or changing piece by piece to another."""
    clip = PONY.clip(name, length)
    for index, piece in enumerate(HAIR):
        clip.show(piece, {0: state, length * (0.3 + 0.12 * index): becomes or state, length: becomes or state})
    return clip


def _shaking_herself(clip):
    return (breathing(clip).turn("head", {0.3: 0, 0.45: 6, 0.6: -6, 0.75: 6, 0.9: -6, 1.05: 4, 1.3: 0})
            .turn("lock mane tail", {0.35: 0, 0.5: -6, 0.65: 7, 0.8: -7, 0.95: 6, 1.15: -3, 1.4: 0})
            .sway("ear farEar", 6, times=5).blink("eyes", 0.3, lasting=1))


def _showering(clip):
    return (smiling(breathing(clip)).turn("head", {0.4: 4, 2: 4}).turn("ear", {0.3: 24, 2: 24})
            .turn("farEar", {0.3: -20, 2: -20}).sway("tail", 5, times=3))


def _in_the_wind(clip):
    gusts = round(clip.length * 5)
    return (clip.turn("lock", 9).turn("mane", 5).turn("fringe", 3).turn("ear farEar", -10).turn("head", 2)
            .sway("lock mane fringe", 2.5, times=gusts).sway("tail ear", 4, times=gusts)
            .show("eyes", {0: "shut", clip.length: "shut"}).show("mouth", {0: "round", clip.length: "round"}))


def _enjoying(clip):
    return smiling(breathing(clip)).turn("head", [0, -5, -2, -5, 0]).sway("tail", 7, times=3).sway("lock", 3, times=2)


CLIPS = [
    ("aniIdle01", resting, 2.9, "smooth"),
    ("aniIdle03", resting, 2.9, "messy"),
    ("aniSpecial01", tossing_her_head, 2.6, "smooth"),
    ("aniSpecial02", _shaking_herself, 2.8, "wet"),
    ("aniSpecial03", _shaking_herself, 2.8, "messy"),
    ("aniSpecial04", lifting_a_hoof, 2.6, "smooth"),
    ("aniSpecial05", _enjoying, 2.8, "wet"),
    ("aniSpecial06", lifting_a_hoof, 2.8, "messy"),
    ("aniShower01", _showering, 2.4, "smooth", "wet"),
    ("aniShower02", _showering, 2.4, "messy", "wet"),
    # The dryer blows for three seconds: through 01, then 02 or 03, then 04 or 05.
    ("aniDryer01", _in_the_wind, 0.6, "wet"),
    ("aniDryer02", _in_the_wind, 0.6, "wet", "smooth"),
    ("aniDryer03", _in_the_wind, 0.6, "wet", "messy"),
    ("aniDryer04", _in_the_wind, 1.8, "smooth"),
    ("aniDryer05", _in_the_wind, 1.8, "messy"),
    ("aniComb01", _enjoying, 2.8, "messy", "smooth"),
    ("aniComb02", _enjoying, 2.8, "smooth"),
    ("aniTowel", _enjoying, 2.4, "smooth"),
]
for name, movement, length, *states in CLIPS:
    movement(_clip(name, length, *states))
