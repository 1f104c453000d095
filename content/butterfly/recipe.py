"""The butterfly that visits several rooms, 130 wide about its origin.

For icons: `from ..butterfly.recipe import BUTTERFLY`, then `BUTTERFLY.pose()`.
"""

from baker import *

sheet = Sheet("butterfly.svg")

BUTTERFLY = rig = Rig("game/skeleton/butterfly/butterfly")
rig.bone("body", (0, 0))
rig.pair("hindWing", (2, 4), "body")
rig.pair("foreWing", (2, 2), "body")
rig.pair("feeler", (4, -28), "body")
rig.slot_pair("hindWing", "hindWing", sheet["hind-wing"])
rig.slot_pair("foreWing", "foreWing", sheet["fore-wing"])
rig.slot_pair("feeler", "feeler", sheet["feeler"])
rig.slot("body", "body", sheet["body"])

(rig.clip("aniButterfly", 1.2).pulse("foreWing", 0.3, 1.05, times=4).pulse("hindWing", 0.4, 1, times=4, phase=0.1)
    .bob("body", 0, -10, times=2).sway("body", 8).sway("feeler", 8, times=2))
rig.clip("aniIdle", 1.5).pulse("foreWing", 0.65, 1).pulse("hindWing", 0.7, 1, phase=0.08).sway("feeler", 10)
