"""The five pots, whole and in the two halves that things go between."""

from baker import *

SHEET = Sheet("pots.svg")
RIMS = {"starry": "gold", "pumpkin": "green", "royal": "gold", "teacup": "gold", "frog": "lime"}
POTS = [SHEET[name] + SHEET["mouth"].recolour(gold=rim) for name, rim in RIMS.items()]
FOLDER = "game/03_minigame/P003"


def back(pot):
    return pot.inside(draw('<rect x="-240" y="-80" width="480" height="116" fill="#fff"/>'))


def front(pot):
    return pot.inside(SHEET["before-brew"])


def floating(charms):
    """The four ornaments that bob in the air, from (drawing, x, y)."""
    return [Sprite(f"decorate{number:02}", (draw('<circle r="40" class="white-glow"/>') + art).move(x, y), z=1)
            for number, (art, x, y) in enumerate(charms, 1)]


def princess(x):
    """Marks where she stands."""
    return Skeleton("princess", "game/skeleton/princess/princess", at=up(x, 22))
