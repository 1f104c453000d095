"""What Oriela can wear. Each item is {slot: drawing}, in the order of the bedroom's menu."""

from baker import *

from .figure import HANDS

_hair, _dresses, _finery = Sheet("hair.svg"), Sheet("dresses.svg"), Sheet("finery.svg")


def _dress(name):
    def part(which):
        return _dresses.get(f"{name}-{which}")

    return {"dress01": part("collar"), "dress02": part("sleeve").mirror(), "dress03": part("sleeve"),
            "dress04": part("cuff").mirror(), "dress05": part("cuff"), "dress06": part("bodice"),
            "dress07": part("back"), "dress08": part("skirt")}


def _gloves(name, hue):
    hand = {pose: drawing.recolour(skin=hue) for pose, drawing in HANDS.items()}
    return {"glove01": _finery[name], "glove02": _finery[name].mirror(), "glove03": hand["rest"],
            "glove04": hand["rest"].mirror(), "glove07": hand["open"], "glove08": hand["point"],
            "glove09": hand["flat"], "glove010": hand["hold"], "glove011": hand["flat"].mirror()}


HAIRSTYLES = [{"hairBack": _hair[f"hair{n:02}-back"], "hairFront": _hair[f"hair{n:02}-front"]} for n in range(1, 11)]
CROWNS = [{"crown": _finery[name]} for name in _finery.names("crown")]
NECKLACES = [{"acc": _finery[name]} for name in _finery.names("necklace")]
DRESSES = [_dress(f"dress{n:02}") for n in range(1, 11)]
GLOVES = [_gloves(f"glove{n:02}", hue) for n, hue in enumerate(("white", "pink", "aqua", "violet", "lemon"), 1)]
CAPES = [{"glove05": _finery[f"cape{n:02}-back"], "glove06": _finery[f"cape{n:02}-front"]} for n in range(1, 6)]

FIRST_OUTFIT = CROWNS[0] | NECKLACES[0] | DRESSES[0]
