"""What the figure can do. Each gesture fills a clip of a rig that has the figure's bones and slots."""

import math
from typing import NamedTuple

from baker import *

from .figure import ELBOW, IDLE_BONES, SHOULDER, WAIST


class Arm(NamedTuple):
    """Where the three limbs point, in degrees outwards from straight down.

    An arm raised to the face comes towards the viewer: `reach` shortens the upper arm and `near` enlarges the rest.
    """
    upper: float = 20
    fore: float = 32
    hand: float = 52
    reach: float = 1
    near: float = 1


REST = Arm()
FOLDED = Arm(9, -40, -26)
CLASPED = Arm(14, -122, -170)
ON_HIP = Arm(42, -46, -14)
SPREAD = Arm(36, 52, 88)
OFFERING = Arm(26, 98, 108)
AT_MOUTH = Arm(30, -147, -150, 0.58, 1.14)
AT_CHEEK = Arm(38, -166, -198, 0.66)
AT_CHIN = Arm(27, -147, -160, 0.68, 1.06)
SIPPING = Arm(31, -154, -150, 0.76)
AT_SAUCER = Arm(42, -34, -32, 0.85)

# The game shows the glove that a "hand" event names; the flat pose of both hands has a name of its own.
GLOVES = {"rest": "glove012", "open": "glove07", "point": "glove08", "flat": "glove09", "hold": "glove010"}
BOTH_GLOVES_FLAT = "glove011"


def held(start, end, value):
    return {start: value, end: value}


def swinging(start, end, beats, first, second):
    """Keys that go to and fro between two values."""
    return {start + (end - start) * beat / beats: (first, second)[beat % 2] for beat in range(beats + 1)}


def arms(clip, poses, side=""):
    """Moves one arm, or both alike, through {time: Arm}."""
    across, down = ELBOW[0] - SHOULDER[0], ELBOW[1] - SHOULDER[1]
    sign = -1 if side == "L" else 1

    def keys(value):
        return {time: value(pose) for time, pose in poses.items()}

    def upper(pose):
        return math.degrees(math.atan2(across, down * pose.reach)) - pose.upper

    clip.turn("arm" + side, keys(lambda pose: sign * upper(pose)))
    clip.scale("upper" + side, keys(lambda pose: (1, pose.reach)))
    clip.move("fore" + side, keys(lambda pose: (0, down * (pose.reach - 1))))
    clip.turn("fore" + side, keys(lambda pose: sign * (REST.fore - pose.fore - upper(pose))))
    clip.scale("fore" + side, keys(lambda pose: pose.near))
    clip.turn("hand" + side, keys(lambda pose: sign * (REST.hand - pose.hand - REST.fore + pose.fore)))


def shape_hand(clip, shape, start, end, both=False):
    clip.show("hand" if both else "handR", {start: shape, end: "rest"})
    if "glove03" in clip.rig.slots:
        clip.event(start, "hand", BOTH_GLOVES_FLAT if both else GLOVES[shape]).event(end, "hand", GLOVES["rest"])


def tilt(clip, keys):
    """Leans the head, while the hair goes on hanging down."""
    clip.turn("head", keys).turn("hair", {time: -0.6 * angle for time, angle in keys.items()})


def look(clip, keys):
    """Turns the face by {time: (x, y)}: the features travel further than the head."""
    clip.move("face", keys)
    clip.move("head", {time: (x * 0.3, y * 0.55 if y > 0 else y * 0.2) for time, (x, y) in keys.items()})


def dip(clip, keys):
    """Bends the knees by {time: depth}; the hem and the feet stay on the floor."""
    height = -WAIST[1]
    clip.move("hips", {time: (0, depth) for time, depth in keys.items()})
    clip.scale("skirt", {time: (1 + depth / 700, 1 - depth / height) for time, depth in keys.items()})
    clip.scale("legs cape", {time: (1, 1 - depth / height) for time, depth in keys.items()})


def blinks(*times):
    """The keys of the eyes for a blink at each of these times."""
    steps = ((0, "low"), (0.05, "shut"), (0.13, "low"), (0.18, "open"))
    return {time + after: lids for time in times for after, lids in steps}


def hold_still(clip):
    clip.turn(IDLE_BONES, 0).scale("breath", 1)


def show_only(clip, slots):
    """Hides by alpha, since switching a slot would drop the picture that the game put there."""
    clip.alpha(" ".join(name for name in clip.rig.slots if name not in slots), 0)


def idle(clip):
    clip.pulse("breath", 1.006, 1.018, times=2).sway("breath", 0.6).sway("poise", 1.6, phase=0.08)
    clip.sway("tresses", -1.5, phase=0.16).sway("hem", 0.45, phase=0.5).sway("drift", 1.6, times=2, phase=0.1)
    clip.show("eyes", blinks(1.3, 3.5))


def talk(clip):
    shapes = ("ee", "grin", "ee", "oh", "smile", "grin", "oh", "ee", "grin", "smile")
    clip.show("mouth", {clip.length * index / len(shapes): shape for index, shape in enumerate(shapes)})


def smile(clip):
    arms(clip, held(0.5, 1.5, FOLDED))
    tilt(clip, {0.5: 7, 1.0: 5, 1.5: 7})
    dip(clip, {0.3: 4, 0.6: 0})
    clip.turn("chest", held(0.5, 1.5, 2)).move("brow", held(0.4, 1.5, (0, -2)))
    clip.show("eyes", {0.25: "low", 0.32: "happy", 1.55: "open"})
    clip.show("mouth", {0.25: "ee", 0.35: "grin", 1.7: "smile"})


def laugh(clip):
    arms(clip, held(0.45, 1.5, ON_HIP))
    look(clip, swinging(0.4, 1.5, 6, (0, -4), (0, -1)))
    dip(clip, swinging(0.4, 1.5, 6, 0, 3))
    clip.show("eyes", {0.3: "happy", 1.6: "open"}).show("mouth", {0.25: "grin", 1.7: "smile"})


def giggle(clip):
    arms(clip, held(0.55, 1.65, AT_MOUTH), "R")
    arms(clip, held(0.55, 1.65, FOLDED), "L")
    shape_hand(clip, "flat", 0.25, 1.95)
    tilt(clip, held(0.55, 1.65, 4))
    look(clip, swinging(0.55, 1.65, 8, (0, 6), (0, 3)))
    dip(clip, swinging(0.55, 1.65, 8, 3, 0))
    clip.show("eyes", {0.35: "happy", 1.8: "open"}).show("mouth", {0.35: "grin", 1.85: "smile"})


def stroke_hair(clip):
    high, low = Arm(68, 176, 192, 0.9), Arm(44, 160, 176)
    arms(clip, {0.55: high, 0.95: low, 1.3: high, 1.75: Arm(50, 128, 112)}, "R")
    shape_hand(clip, "flat", 0.25, 2.05)
    tilt(clip, {0.55: 7, 1.3: 6, 1.75: -6})
    clip.turn("hair", {1.3: 0, 1.7: -5, 2.05: 2}).turn("chest", {0.55: 2, 1.3: 2, 1.75: -2})
    clip.show("eyes", {0.4: "low", 0.9: "shut", 1.7: "open"}).show("mouth", {1.6: "ee", 2.15: "smile"})


def look_down(clip):
    arms(clip, held(0.5, 1.9, SPREAD))
    look(clip, {0.5: (-4, 8), 0.9: (-5, 8), 1.5: (5, 8), 1.9: (4, 8)})
    tilt(clip, {0.6: -5, 0.9: -5, 1.6: 5, 1.9: 5})
    clip.turn("skirt", {0.8: 1.8, 1.6: -1.8})
    clip.show("eyes", {0.25: "low", 2.1: "open"}).show("mouth", {1.2: "ee", 2.0: "smile"})


def look_up(clip):
    arms(clip, held(0.55, 1.6, AT_CHIN), "R")
    shape_hand(clip, "point", 0.25, 1.9)
    look(clip, {0.5: (-2, -6), 1.6: (2, -6)})
    tilt(clip, {0.5: -5, 1.6: -3})
    clip.move("brow", held(0.4, 1.6, (0, -3)))
    clip.show("eyes", {0.25: "up"} | blinks(1.7)).show("mouth", {0.35: "oh", 1.1: "grin", 1.85: "smile"})


def curtsy(clip):
    arms(clip, {0.45: SPREAD, 1.0: Arm(46, 64, 104), 1.5: Arm(46, 64, 104), 2.0: SPREAD})
    dip(clip, {0.4: 0, 1.0: 34, 1.5: 34, 2.1: 0})
    look(clip, {0.4: (0, 0), 1.0: (0, 9), 1.5: (0, 9)})
    tilt(clip, held(1.0, 1.5, 6))
    clip.turn("chest", held(1.0, 1.5, 3)).show("eyes", {0.6: "low", 0.8: "shut", 1.7: "low", 1.9: "open"})


def wave_hand(clip):
    arms(clip, swinging(0.45, 1.75, 5, Arm(56, 158, 176), Arm(52, 130, 124)), "R")
    shape_hand(clip, "open", 0.2, 2.0)
    tilt(clip, held(0.45, 1.75, -6))
    clip.turn("chest", held(0.45, 1.75, -2.5)).move("brow", held(0.4, 1.7, (0, -2)))
    clip.show("eyes", {0.9: "happy", 1.45: "open"}).show("mouth", {0.25: "grin", 1.95: "smile"})


def marvel(clip):
    arms(clip, held(0.42, 1.6, AT_CHEEK))
    shape_hand(clip, "flat", 0.2, 1.9, both=True)
    dip(clip, {0.18: 9, 0.42: -5, 0.7: 0, 1.15: 0, 1.3: 4, 1.45: 0})
    tilt(clip, {0.9: 0, 1.25: 4, 1.6: -4})
    clip.scale("face", {0.18: 1, 0.42: 1.05, 1.1: 1.04}).move("brow", held(0.35, 1.5, (0, -4)))
    clip.scale("mouth", {0.42: 1.3, 1.05: 1.3, 1.15: 1})
    clip.show("eyes", {0.08: "shut", 0.22: "open", 1.15: "happy", 1.85: "open"})
    clip.show("mouth", {0.22: "oh", 1.15: "grin", 1.95: "smile"})


def sway_about(clip):
    arms(clip, swinging(0.5, 2.3, 3, Arm(48, 72, 104), SPREAD), "R")
    arms(clip, swinging(0.5, 2.3, 3, SPREAD, Arm(48, 72, 104)), "L")
    tilt(clip, swinging(0.55, 2.35, 3, -5, 5))
    dip(clip, swinging(0.2, 2.6, 8, 6, 0))
    clip.turn("chest", swinging(0.5, 2.3, 3, -4, 4)).turn("skirt cape", swinging(0.6, 2.4, 3, -2.2, 2.2))
    clip.show("eyes", {0.7: "low", 0.8: "shut", 1.9: "open"}).show("mouth", {1.9: "ee", 2.6: "smile"})


def cast_spell(clip):
    circling = swinging(0.5, 1.7, 4, Arm(62, 156, 176), Arm(48, 118, 112))
    arms(clip, circling | {1.85: Arm(66, 170, 190), 2.05: Arm(78, 98, 100), 2.55: Arm(76, 96, 100)}, "R")
    arms(clip, held(0.5, 2.5, ON_HIP), "L")
    shape_hand(clip, "point", 0.2, 2.8)
    tilt(clip, {0.5: -4, 1.8: -6, 2.05: 5, 2.5: 5})
    look(clip, held(0.5, 2.5, (5, 0)))
    clip.turn("chest", {0.5: -2, 1.85: -4, 2.05: 4, 2.5: 3})
    clip.alpha("spell", {0.3: 0, 0.6: 1, 2.2: 1, 2.6: 0}).turn("spell", {0.3: 0, 2.7: 400, 2.71: 0}, "linear")
    clip.scale("spell", swinging(0.4, 1.8, 6, 0.5, 0.9) | {2.1: 1.4, 2.6: 1.6})
    clip.show("eyes", {0.7: "shut", 1.9: "open", 2.15: "wink", 2.7: "open"})
    clip.show("mouth", swinging(0.5, 1.7, 6, "oh", "ee") | {2.0: "grin", 2.8: "smile"})


def nod(clip):
    look(clip, {0.3: (0, 9), 0.6: (0, -1), 0.9: (0, 9), 1.2: (0, -1)})
    clip.show("eyes", {0.2: "low", 0.28: "happy", 1.1: "open"}).show("mouth", {0.2: "ee", 1.3: "smile"})


def shake_head(clip):
    look(clip, swinging(0.25, 1.3, 3, (-8, 1), (8, 1)))
    tilt(clip, swinging(0.25, 1.3, 3, -3, 3))
    clip.turn("brow", held(0.25, 1.3, 8))
    clip.show("eyes", {0.15: "shut", 1.35: "open"}).show("mouth", {0.15: "sad", 1.45: "smile"})


def sigh(clip):
    arms(clip, held(0.6, 2.0, FOLDED))
    look(clip, {0.6: (0, 7), 1.1: (0, 4), 1.6: (0, 9), 2.0: (0, 8)})
    tilt(clip, held(0.6, 2.0, -5))
    clip.turn("brow", held(0.4, 2.1, 16)).scale("chest", {0.6: 1, 1.1: (1, 1.03), 1.6: (1, 0.97)})
    clip.show("eyes", {0.3: "low", 1.3: "shut", 1.7: "low", 2.3: "open"}).show("mouth", {0.25: "sad", 2.35: "smile"})


def wink(clip):
    arms(clip, held(0.4, 1.1, Arm(42, 160, 172)), "R")
    shape_hand(clip, "point", 0.2, 1.35)
    tilt(clip, held(0.4, 1.1, 7))
    clip.show("eyes", {0.4: "wink", 1.1: "open"}).show("mouth", {0.3: "grin", 1.3: "smile"})


def wonder(clip):
    arms(clip, held(0.55, 1.5, AT_CHIN), "R")
    shape_hand(clip, "point", 0.25, 1.8)
    tilt(clip, {0.55: -12, 1.5: -14})
    clip.move("browR", held(0.5, 1.5, (0, -4))).show("eyes", blinks(0.9)).show("mouth", {0.35: "oh", 1.6: "smile"})


def explain(clip):
    # In a talk the princess stands to the left.
    arms(clip, swinging(0.5, 1.9, 3, OFFERING, Arm(32, 112, 130)), "L")
    tilt(clip, swinging(0.5, 1.9, 3, -4, -1))
    look(clip, held(0.5, 1.9, (-4, 0)))
    clip.move("brow", held(0.5, 1.2, (0, -3))).show("eyes", blinks(1.4))


def stand_proud(clip):
    arms(clip, held(0.5, 1.9, ON_HIP))
    tilt(clip, swinging(0.5, 1.9, 2, 5, -5))
    look(clip, swinging(0.5, 1.9, 2, (5, -2), (-5, -2)))
    clip.turn("chest", swinging(0.5, 1.9, 2, 2, -2)).show("eyes", blinks(0.85, 1.55))


def clap(clip):
    arms(clip, swinging(0.45, 1.75, 8, CLASPED, Arm(22, -140, -186)))
    shape_hand(clip, "flat", 0.2, 2.0, both=True)
    tilt(clip, held(0.45, 1.75, 4))
    clip.show("eyes", {0.4: "happy", 1.8: "open"}).show("mouth", {0.3: "grin", 1.9: "smile"})


def eat(clip):
    arms(clip, {1.3: REST, 1.75: AT_CHEEK, 2.2: AT_CHEEK}, "R")
    shape_hand(clip, "flat", 1.5, 2.4)
    look(clip, {0.2: (0, -3)} | swinging(0.45, 1.7, 7, (0, 3), (0, 0)))
    tilt(clip, {1.4: 0, 1.8: 6, 2.2: 6})
    clip.scale("mouth", {0.2: 1.4, 0.4: 1} | swinging(0.45, 1.7, 7, (1.25, 0.8), (0.9, 1.25)))
    clip.show("mouth", {0.05: "oh", 0.4: "pursed", 1.75: "grin", 2.45: "smile"})
    clip.show("eyes", {0.4: "shut", 1.1: "happy", 2.35: "open"})


def drink(clip, lifted=0, set_down=None):
    """Sips from the cup that stands on the table before the figure, and is in the hand between these two times."""
    set_down = set_down or clip.length
    start, end = 1.15, set_down - 0.9
    poses = {lifted: AT_SAUCER} | held(start, end, SIPPING) | {set_down: AT_SAUCER}
    arms(clip, poses, "R")
    shape_hand(clip, "hold", lifted, set_down)
    hold_still(clip)
    look(clip, {lifted: (0, 0), start: (0, 7), (start + end) / 2: (0, 3), end: (0, 7), set_down: (0, 0)})
    clip.turn("cup", {time: pose.hand - REST.hand for time, pose in poses.items()})
    clip.turn("cup", {start: 0, (start + end) / 2: 11, end: 0}).show("cup", {lifted: "cup", set_down: None})
    clip.show("eyes", {0.6: "low", start + 0.1: "shut", end + 0.1: "happy", set_down - 0.1: "open"})
    clip.show("mouth", {start - 0.2: "pursed", end + 0.25: "grin", set_down - 0.1: "smile"})


def perform(rig, repertoire):
    """Makes the clips of {name: (gesture, seconds)}, and the talking mouth that plays over them."""
    for name, (gesture, seconds) in repertoire.items():
        gesture(rig.clip(name, seconds))
    talk(rig.clip("aniTalk", 1.2, overlay=True))
