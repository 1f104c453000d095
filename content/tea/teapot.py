"""The teapot while it pours. The game puts its origin 163 left of the cup and 70 above it."""

from baker import *

# The rig's origin is 10 above the bottom of the pot's picture.
POT_BOX = Box(-86, -120, 172, 130)
TILT, REACH = 40, (68, -8)

_service = Sheet("service.svg")

_rig = Rig("game/skeleton/p011/teapot/skeleton")
_rig.bone("pot", (0, -50))
_rig.bone("stream", (150, -33))
_rig.bone("splash", (163, 48))
_rig.slot("stream", "stream", _service["stream"], alpha=0)
_rig.slot("splash", "splash", _service["splash"], alpha=0)
_rig.slot("pot", "pot", _service["pot"])

(_rig.clip("aniTea01", 0.5, stay=True).turn("pot", {0.4: TILT}).move("pot", {0.4: REACH})
    .alpha("stream", {0.36: 0, 0.4: 1}).scale("stream", {0.36: (0.3, 0.1), 0.5: 1}))
(_rig.clip("aniTea02", 0.3).turn("pot", TILT).move("pot", REACH).sway("pot", 0.8).alpha("stream splash", 1)
    .pulse("stream", 1.12, 1.02).pulse("splash", 1.3, 1.4))
(_rig.clip("aniTea03", 0.55).turn("pot", {0: TILT, 0.1: TILT}).move("pot", {0: REACH, 0.1: REACH})
    .alpha("stream", {0: 1, 0.14: 0}))
