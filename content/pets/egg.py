"""The magic egg, which jumps out of its painted shell and then wears the parts of pets on four bones.

For icons: `from ..pets.egg import SHELL`, the painted egg standing on the origin, 210 x 264.
"""

from baker import *

from .animals import EYES, FOLDER, MOUTHS, sheet as pets

sheet = Sheet("egg.svg")
SHELL = sheet["shell-whole"]
PART_BONES = {"ear": (0, -212), "feet": (0, -28), "tail": (76, -34), "wing": (0, -108)}


def _on_egg(drawings):
    return {name: drawing.move(0, 60) for name, drawing in drawings.items()}


rig = Rig(f"{FOLDER}/egg")
rig.bone("shadow", (0, -6))
rig.bone("whole", (0, 0))
rig.bone("shellTop", (0, -190), "whole")
rig.bone("shellBottom", (0, -60), "whole")
for name, joint in PART_BONES.items():
    rig.bone(name, joint, "whole")

rig.slot("shadow", "shadow", shape("shadow").scale(1.1, 0.8).move(0, -6))
rig.slot("egg", "whole", sheet["bare-egg"])
rig.slot("eyes", "whole", _on_egg({"open": pets["bunny-eyes"]} | EYES))
rig.slot("mouth", "whole", _on_egg(MOUTHS))
rig.slot("shellBottom", "shellBottom", sheet["shell-bottom"], hidden=True)
rig.slot("shellTop", "shellTop", sheet["shell-top"], hidden=True)
rig.slot("shell", "whole", {"whole": SHELL, "cracked": SHELL + sheet["crack"]})

rig.clip("aniIdle", 2.6).turn("whole", {1.2: 0, 1.45: -5, 1.7: 5, 1.95: -3, 2.2: 2}).pulse("whole", 1.01, 1.02)

BURST = 1.3
jump = (rig.clip("aniJump", 2.2, stay=True)
        .move("whole", {0.2: (0, 0), 0.45: (0, -55), 0.7: (0, 0), 0.95: (0, 0), BURST: (0, -95), 1.65: (0, 0)},
              ease={0.2: "out", 0.45: "in", 0.95: "out", BURST: "in"})
        .scale("whole", {0.18: (1.08, 0.9), 0.35: (0.97, 1.04), 0.68: 1, 0.85: (1.12, 0.85), 1.1: (0.95, 1.07),
                         1.62: 1, 1.76: (1.1, 0.88), 2: 1})
        .scale("shadow", {0.2: 1, 0.45: 0.75, 0.7: 1, 0.95: 1, BURST: 0.6, 1.65: 1})
        .show("shell", {0.7: "cracked", BURST: None})
        .move("shellTop", {BURST: (0, 0), 1.9: (-130, -130)}, ease="out").turn("shellTop", {BURST: 0, 1.9: -60})
        .move("shellBottom", {BURST: (0, 0), 1.9: (170, 30)}, ease="out").turn("shellBottom", {BURST: 0, 1.9: 50})
        .alpha("shellTop shellBottom", {1.6: 1, 1.9: 0})
        .show("eyes", {BURST: "glad", 1.95: "open"}).show("mouth", {BURST: "open", 2.1: "smile"}))
for half in ("shellTop", "shellBottom"):
    jump.show(half, {BURST: half, 1.9: None})


def _bare(name, length):
    return rig.clip(name, length).show("shell", {0: None, length: None})


_bare("aniIdle02", 3.2).pulse("whole", 1.012, 1.025, times=2).sway("whole", 1.5).blink("eyes", 1.8)
(_bare("aniHappy", 1.1).bob("whole", 0, -28, times=2).sway("whole", 5)
    .show("eyes", {0.05: "glad", 1: "open"}).show("mouth", {0.05: "open", 1: "smile"}))
(_bare("aniHate", 1.2).turn("whole", [0, -6, 6, -6, 6, 0]).scale("whole", {0.2: (1.04, 0.95), 1: (1.04, 0.95)})
    .show("eyes", {0.05: "squeezed", 1.05: "open"}).show("mouth", {0.05: "sad", 1.1: "smile"}))
