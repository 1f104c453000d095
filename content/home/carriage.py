"""The coach and the pony that draws it. The skin "01" has the princess at the window, and "02" is empty."""

from baker import *

from ..ponies.figure import LEGS, SHADE, hair, sheet as pony
from ..princess.recipe import portrait

sheet = Sheet("carriage.svg")
PONY_SCALE, PONY_AT = 0.4, (160, -116)
WHEELS = {"hindWheel": ((-196, -52), 1), "frontWheel": ((-22, -44), 0.85)}
STRIDE = 0.6  # seconds


def _harnessed(drawing):
    return drawing.scale(-PONY_SCALE, PONY_SCALE).move(*PONY_AT)


def _joint(x, y):
    return PONY_AT[0] - x * PONY_SCALE, PONY_AT[1] + y * PONY_SCALE


def _add_leg(leg):
    x, y = LEGS[leg]
    is_front = leg.startswith("front")
    drawing = pony["shin", "foreleg"] if is_front else pony["hind-leg"]
    rig.bone(leg, _joint(x - 57, y + 96) if is_front else _joint(x + 143, y + 76), "pony")
    rig.slot(leg, leg, _harnessed((drawing.recolour(white=SHADE) if leg.endswith("Far") else drawing).move(x, y)))


# The roads of the map lie this far below the points that the game moves the carriage through.
rig = Rig("game/skeleton/carriage/carriage", origin=(0, -125))
rig.bone("coach", (-110, -62))
rig.bone("pony", PONY_AT)
rig.bone("head", _joint(-66, -120), "pony")
rig.bone("tail", _joint(190, 22), "pony")

rig.slot("shadow", "root", shape("shadow").scale(2.9, 0.9))
rig.slot("cabin", "coach", sheet["cabin"])
rig.slot("passenger", "coach")
rig.slot("coach", "coach", sheet["coach"])
for name, (hub, size) in WHEELS.items():
    rig.bone(name, hub)
    rig.slot(name, name, sheet["wheel"].scale(size).move(*hub))
rig.slot("tail", "tail", _harnessed(hair("flowing", "tail")))
rig.slot("lock", "head", _harnessed(hair("flowing", "lock")))
_add_leg("frontFar")
_add_leg("hindFar")
rig.slot("body", "pony", _harnessed(pony["body"]))
_add_leg("frontNear")
_add_leg("hindNear")
rig.slot("harness", "pony", sheet["harness"])
rig.slot("head", "head", _harnessed(hair("flowing", "mane") + pony["far-ear", "head", "eyes-open", "mouth-smile", "ear"]
                                    + hair("flowing", "fringe")))

rig.skin("01", passenger=portrait().scale(0.34).move(-110, -8).inside(sheet["cabin"]))
rig.skin("02")

rig.clip("aniIdle", 3).sway("tail", 5).sway("head", 2)
(rig.clip("aniRun", 2 * STRIDE).turn("hindWheel frontWheel", [0, 120, 240, 360], ease="linear")
    .bob("coach", 0, 2.5, times=4).sway("coach", 1, times=2).bob("pony", 0, 4, times=4)
    .sway("frontNear hindFar", 22, times=2).sway("frontFar hindNear", 22, times=2, phase=0.5)
    .sway("head", 3, times=4).sway("tail", 9, times=2))

Layout("game/json/mache.json", Skeleton("carriage", rig, at=(681, 384), z=1))
