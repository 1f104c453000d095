"""What a muddled spell makes: a fuzzy monster, a jelly monster and a giggling witch.

For icons: `from ..pets.mischief import FUZZY, JELLY, WITCH`; each is a rig, so `.pose()` is its drawing.
"""

from baker import *

sheet = Sheet("mischief.svg")
FOLDER = "game/skeleton/p003"


def _standing(stem):
    rig = Rig(f"{FOLDER}/{stem}")
    rig.bone("whole", (0, 0))
    rig.bone("body", (0, -30), "whole")
    rig.pair("foot", (36, -36), "whole")
    rig.slot("shadow", "root", shape("shadow").scale(1.15, 0.8).move(0, -4))
    return rig


def _eyes(kind):
    return {"open": sheet[f"{kind}-eyes"], "shut": sheet[f"{kind}-eyes-shut"]}


def _monster(stem, kind, horn, shoulder, mouth):
    """A monster whose "extra" comes out of its mouth."""
    rig = _standing(stem)
    rig.pair("horn", horn, "body")
    rig.pair("arm", shoulder, "body")
    rig.bone("extra", mouth, "body")
    rig.bone("drink", mouth, "body")
    for limb in ("foot", "horn", "arm"):
        rig.slot_pair(limb, limb, sheet[f"{kind}-{limb}"])
    rig.slot("body", "body", sheet[f"{kind}-body"])
    rig.slot("eyes", "body", _eyes(kind))
    rig.slot("mouth", "body", sheet[f"{kind}-mouth"])
    rig.slot("extra", "extra", sheet[f"{kind}-extra"], hidden=True)
    (rig.clip("aniIdle", 3).pulse("body", 1.03, 0.97, times=2).sway("body", 2).sway("arm", 8, times=2)
        .sway("horn", 5, times=2, phase=0.2).blink("eyes", 1.7))
    return rig


# It stamps about and blows a raspberry.
FUZZY = _monster("monster1", "fuzzy", horn=(54, -236), shoulder=(88, -138), mouth=(0, -120))
(FUZZY.clip("aniMonster", 2.2).turn("whole", [0, -8, 8, -8, 8, -5, 0]).bob("whole", 0, -20, times=6)
    .turn("arm", {0.3: -70, 1.9: -70}).sway("arm", 14, times=6).sway("horn", 8, times=4).sway("foot", 10, times=3)
    .show("extra", {0.3: "extra", 1.9: None}).scale("extra", {0.3: 0.3, 0.5: 1.1, 1.7: 1.1, 1.9: 0.3})
    .sway("extra", 14, times=7).blink("eyes", 0.9, lasting=0.6))

# It blows a bubble until it pops, and wobbles with the shock.
JELLY = _monster("monster3", "jelly", horn=(48, -192), shoulder=(86, -106), mouth=(0, -102))
(JELLY.clip("aniMonster", 2.4).show("extra", {0.2: "extra", 1.25: None})
    .scale("extra", {0.2: 0.2, 0.55: 0.8, 0.7: 0.7, 1.25: 1.6})
    .scale("body", {1.2: (0.92, 1.08), 1.35: (1.2, 0.8), 1.55: (0.88, 1.12), 1.75: (1.12, 0.9), 1.95: (0.95, 1.05),
                    2.15: (1.04, 0.97)})
    .turn("arm", {1.2: 25, 1.4: -25, 1.7: 20, 2: -12}).turn("horn", {1.2: -10, 1.4: 24, 1.7: -14, 2: 10})
    .blink("eyes", 1.25, lasting=0.5))

# She waves her wand, and all that it brings is a frog under her hat.
WITCH = _standing("witch")
WITCH.bone("head", (0, -152), "body")
WITCH.bone("hat", (0, -270), "head")
WITCH.bone("frog", (0, -274), "head")
WITCH.bone("drink", (0, -168), "head")
WITCH.bone("arm", (26, -136), "body")
WITCH.bone("broom", (-26, -136), "body")
WITCH.slot_pair("foot", "foot", sheet["witch-foot"])
for piece in ("broom", "arm", "body", "head"):
    WITCH.slot(piece, piece, sheet[f"witch-{piece}"])
WITCH.slot("eyes", "head", _eyes("witch"))
WITCH.slot("mouth", "drink", sheet["witch-mouth"])
WITCH.slot("frog", "frog", sheet["witch-frog"])
WITCH.slot("hat", "hat", sheet["witch-hat"])
(WITCH.clip("aniIdle", 3.2).pulse("body", 1.01, 1.025, times=2).sway("head", 3).sway("hat", 2, phase=0.15)
    .sway("arm", 5, times=2).blink("eyes", 2))
(WITCH.clip("aniWitch", 2.6).turn("arm", {0.2: -24, 0.4: 16, 0.6: -24, 0.8: 16, 1.1: -10})
    .move("hat", {0.7: (0, 0), 1: (14, -84), 1.9: (14, -78), 2.2: (0, 0)}).turn("hat", {0.7: 0, 1: 16, 1.9: 8, 2.2: 0})
    .scale("frog", {1: 1, 1.2: (1.2, 0.85), 1.4: (0.95, 1.2), 1.6: (1.2, 0.85), 1.8: 1})
    .bob("whole", 0, -10, times=7).sway("head", 5, times=3).pulse("drink", 1.1, 1.35, times=7)
    .turn("broom", {1: 12, 2: 12}).blink("eyes", 1.2, lasting=1.1))
