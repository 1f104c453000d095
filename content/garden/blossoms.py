"""The eight flowers that grow in the garden, as they are picked.

Flower n is `BLOSSOMS[n - 1]`, and `part(n, "stem")`, "leaves" and "head" are its pieces. It stands on the origin.
"""

from baker import *

_sheet = Sheet("blossoms.svg")
BOX = Box(-65, -262, 130, 262)
HEAD = (0, -198)


def part(number, name):
    return _sheet[f"blossom{number}-{name}"]


BLOSSOMS = [part(number, "leaves") + part(number, "stem") + part(number, "head") for number in range(1, 9)]

for _number, _blossom in enumerate(BLOSSOMS, 1):
    picture(f"game/03_minigame/P010/blossom{_number:02}_a.png", _blossom, BOX)
