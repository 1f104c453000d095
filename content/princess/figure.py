"""The figure that the princess and her human guests share: joints, face and hands.

Places are those of body.svg: the feet at the origin, y down. A pair's R side is on the right of the picture.
"""

from baker import *

body = Sheet("body.svg")

WAIST, NECK, MOUTH = (0, -285), (0, -400), (0, -425)
SHOULDER, ELBOW, WRIST, GRIP = (41, -362), (60.15, -309.38), (88.77, -263.58), (108, -249)
EYES_APART = 74

HANDS = {name: body[f"hand-{name}"] for name in ("rest", "open", "point", "flat", "hold")}
MOUTHS = {name: body[f"mouth-{name}"] for name in ("smile", "grin", "ee", "oh", "pursed", "sad")}

# Only the idle loop moves these, so that she goes on breathing under a gesture.
IDLE_BONES = "breath poise hem tresses driftL driftR"


def eyes(lashes=True):
    """Both eyes in every expression."""
    def eye(look):
        return body[f"eye-{look}"] + (body[f"lashes-{look}"] if lashes else NOTHING)

    def both(left, right):
        glints = body.get(f"glint-{left}").move(-EYES_APART, 0) + body.get(f"glint-{right}")
        return eye(left).mirror() + eye(right) + glints

    return {look: both(look, look) for look in ("open", "up", "low", "shut", "happy")} | {"wink": both("open", "happy")}


def add_bones(rig):
    rig.bone("legs", (0, 0))
    rig.bone("hips", WAIST)
    rig.bone("hem", WAIST, "hips")
    rig.bone("skirt", WAIST, "hem")
    rig.bone("breath", WAIST, "hips")
    rig.bone("chest", WAIST, "breath")
    rig.bone("cape", (0, -376), "breath")
    rig.bone("poise", NECK, "chest")
    rig.bone("head", NECK, "poise")
    rig.bone("tresses", (0, -540), "head")
    rig.bone("hair", (0, -540), "tresses")
    rig.bone("face", (0, -450), "head")
    rig.bone("mouth", MOUTH, "face")
    rig.pair("brow", (38, -500), "face")
    rig.pair("drift", SHOULDER, "chest")
    rig.pair("arm", SHOULDER, "drift")
    # The forearm is no child of the upper arm, which can so be foreshortened by itself.
    rig.pair("upper", SHOULDER, "arm")
    rig.pair("fore", ELBOW, "arm")
    rig.pair("hand", WRIST, "fore")
    rig.bone("cup", GRIP, "handR")
    rig.keep(IDLE_BONES)


def add_face(rig):
    rig.slot("head", "head", body["head", "cheeks"])
    rig.slot("nose", "face", body["nose"])
    rig.slot("eyes", "face", eyes())
    rig.slot("mouth", "mouth", MOUTHS)
    rig.slot_pair("brow", "brow", body["brow"])
