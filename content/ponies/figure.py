"""The pony's body, face and hair, and the movements that both her rigs share."""

from baker import *

sheet = Sheet("pony.svg")
manes = Sheet("manes.svg")

FOLDER = "game/skeleton/p009/horse"
HAIR = ("lock", "mane", "fringe", "tail")

# Each leg is a near one, moved by this much. The order is that of the slots shoes01 to shoes04.
LEGS = {"frontNear": (0, 0), "frontFar": (-40, -14), "hindNear": (0, 0), "hindFar": (-56, -14)}
HIND_HOOF = 216  # How far the hind hoof stands behind the front one.
SHADE = "#dccdf2"


def hair(style, piece):
    return manes[f"{style}-{piece}"]


def _leg(rig, leg, dress):
    x, y = LEGS[leg]

    def placed(name):
        return (sheet[name].recolour(white=SHADE) if leg.endswith("Far") else sheet[name]).move(x, y)

    if leg.startswith("front"):
        rig.bone(leg, (x - 57, y + 96), "body")
        rig.bone(leg + "Shin", (x - 59, y + 196), leg)
        rig.slot(leg + "Shin", leg + "Shin", placed("shin"))
        rig.slot(leg, leg, placed("foreleg"))
    else:
        rig.bone(leg, (x + 143, y + 76), "body")
        rig.slot(leg, leg, placed("hind-leg"))
    dress(rig, leg)


def jointed(stem, hairstyle, dress=lambda rig, after: None):
    """The pony with `hairstyle(piece)` as her hair. `dress` may add slots after each leg, "legs" and "fringe"."""
    rig = Rig(f"{FOLDER}/{stem}")
    rig.bone("body", (143, 76))
    rig.bone("head", (-66, -120), "body")
    rig.bone("tail", (190, 22), "body")
    for name, joint in {"lock": (-130, -250), "mane": (-40, -240), "fringe": (-90, -280), "ear": (-30, -246),
                        "farEar": (-152, -256)}.items():
        rig.bone(name, joint, "head")

    rig.slot("shadow", "root", shape("shadow").scale(2.3, 1.3).move(30, 278))
    rig.slot("tail", "tail", hairstyle("tail"))
    rig.slot("lock", "lock", hairstyle("lock"))
    _leg(rig, "frontFar", dress)
    _leg(rig, "hindFar", dress)
    rig.slot("body", "body", sheet["body"])
    _leg(rig, "frontNear", dress)
    _leg(rig, "hindNear", dress)
    dress(rig, "legs")
    rig.slot("mane", "mane", hairstyle("mane"))
    rig.slot("farEar", "farEar", sheet["far-ear"])
    rig.slot("face", "head", sheet["head"])
    rig.slot("eyes", "head", {look: sheet[f"eyes-{look}"] for look in ("open", "shut", "glad")})
    rig.slot("mouth", "head", {look: sheet[f"mouth-{look}"] for look in ("smile", "open", "round")})
    rig.slot("ear", "ear", sheet["ear"])
    rig.slot("fringe", "fringe", hairstyle("fringe"))
    dress(rig, "fringe")
    return rig


def breathing(clip):
    return (clip.pulse("body", 1.004, 1.008, times=2).bob("head", 0, 4, times=2).sway("head", 1.5).sway("tail", 5)
            .sway("lock mane", 2).sway("fringe", 1))


def resting(clip):
    return breathing(clip).turn("ear", {0.6: 0, 0.75: 14, 0.9: 0, 1.05: 10, 1.2: 0}).blink("eyes", 1.7)


def smiling(clip):
    end = clip.length - 0.35
    return clip.show("eyes", {0.25: "glad", end: "open"}).show("mouth", {0.25: "open", end: "smile"})


def tossing_her_head(clip):
    return (smiling(breathing(clip)).turn("head", [0, 10, -6, 8, -3, 0]).turn("lock mane", [0, -5, 7, -6, 4, 0])
            .sway("ear farEar", 7, times=3).sway("tail", 8, times=2))


def lifting_a_hoof(clip):
    return (breathing(clip).turn("frontNear", [0, 72, 60, 72, 60, 0]).turn("frontNearShin", [0, -76, -40, -76, -40, 0])
            .turn("head", [0, -8, -9, -9, -6, 0]).turn("lock mane", [0, 5, 6, 6, 4, 0]).blink("eyes", 1.1)
            .show("mouth", {0.4: "open", clip.length - 0.4: "smile"}))
