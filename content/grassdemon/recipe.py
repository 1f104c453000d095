"""The weeds of the garden and the home map. One rig is all three, and the clip on its first track says which.

For placeholders: `from ..grassdemon.recipe import WEEDS`, the drawings of the plain tussock, the jumping sprout and
the peeping thistle, each about 120 x 115 with the rig's origin in its middle.
"""

from baker import *

sheet = Sheet("weeds.svg")
GROUND = (0, 48)

rig = Rig("game/skeleton/p010/grassflow/grassdemon")
rig.bone("hop", GROUND)
rig.bone("body", GROUND, "hop")
rig.bone("leaves", (0, 30), "body")
rig.bone("pupils", (0, 16), "body")
rig.slot("earth", "root", sheet["earth"])
rig.slot("leaves", "leaves", {kind: sheet[f"{kind}-leaves"] for kind in ("tussock", "sprout", "thistle")})
rig.slot("body", "body", {kind: sheet[f"{kind}-body"] for kind in ("sprout", "thistle")}, hidden=True)
rig.slot("eyes", "body", {"open": sheet["whites"], "shut": sheet["eyes-shut"], "dizzy": sheet["eyes-dizzy"]},
         hidden=True)
rig.slot("pupils", "pupils", sheet["pupils"], hidden=True)


def _imp(name, length, kind):
    return rig.clip(name, length, stay=True).show("leaves body", {0: kind})


def _idle(name, length, kind):
    blink = length * 0.6
    (_imp(name, length, kind).pulse("body", 1.05, 0.95, times=2).sway("leaves", 5, times=2)
        .show("eyes", {0: "open", blink: "shut", blink + 0.14: "open"})
        .show("pupils", {0: "pupils", blink: None, blink + 0.14: "pupils"}))
    # Touched by the wand it reels, and sinks back into the ground.
    (_imp(name + "die", 1.2, kind).show("eyes", {0: "dizzy"})
        .turn("body", {0.15: -16, 0.35: 16, 0.55: -14, 0.75: 10, 0.95: 0})
        .scale("body", {0.15: 1.15, 0.7: 1, 1.2: (0.6, 0.25)}).scale("leaves", {0.5: 1, 1: (1.15, 0.7)}))


rig.clip("aniGrass", 2.4).sway("body", 4).pulse("leaves", 1.04, 0.98, times=2)
_idle("aniGrass01", 2.6, "sprout")
_idle("aniGrass02", 3.1, "thistle")

(rig.clip("aniGrass01jump", 0.9, overlay=True)
    .move("hop", {0.15: (0, 0), 0.42: (0, -44), 0.7: (0, 0)}, ease={0.15: "out", 0.42: "in"})
    .scale("hop", {0.13: (1.15, 0.8), 0.3: (0.92, 1.1), 0.66: 1, 0.76: (1.15, 0.85)}))
(rig.clip("aniGrass02look", 1.8, overlay=True).move("pupils", {0.2: (-4, 0), 0.7: (-4, 0), 0.95: (4, 0), 1.5: (4, 0)})
    .turn("hop", {0.25: -11, 0.7: -11, 1: 11, 1.5: 11}).scale("hop", {0.25: (0.96, 1.1), 1.5: (0.96, 1.1)}))

WEEDS = [rig.pose(clip=clip) for clip in ("aniGrass", "aniGrass01", "aniGrass02")]
