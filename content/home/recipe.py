"""The home map: the grounds, the castle, its rooms, and all that drifts and flutters round them."""

from baker import *

from .rooms import FOLDER, ROOMS
from .scenery import CASTLE, GROUNDS, MAP, PENNANTS, land, parts

# The carriage drives by at z 5 and comes back at z 70.
SKY_Z, CASTLE_Z, AIR_Z = 2, 10, 30

# A cloud's middle, its size and how far it drifts.
CLOUDS = [((230, 250), 0.8, 60), ((640, 140), 0.65, -60), ((1560, 150), 0.7, -50)]
BUTTERFLIES = [((1420, 668), "rose"), ((440, 560), "gold"), ((860, 920), "aqua")]


def there_and_back(seconds, **change):
    return [Key(0), Key(seconds / 2, **change), Key(seconds)]


def fluttering(seconds, reach):
    """Round a figure of eight, beating its wings."""
    way = [(0, 0), (0.5, -0.5), (1, 0), (0.5, 0.4), (0, 0), (-0.5, -0.5), (-1, 0), (-0.5, 0.4), (0, 0)]
    steps = [(x0 + (x1 - x0) * part / 4, y0 + (y1 - y0) * part / 4)
             for (x0, y0), (x1, y1) in zip(way, way[1:]) for part in range(4)] + [(0, 0)]
    return [Key(seconds * n / (len(steps) - 1), move=(x * reach, y * reach), scale=(0.35 if n % 2 else 1, 1),
                ease="linear") for n, (x, y) in enumerate(steps)]


(Layout("game/json/main.json",
        Sprite("grounds", GROUNDS),
        Sprite("caihong", land["rainbow"], z=1),
        [Sprite(f"cloud{n}", land["puff-of-cloud"].scale(size).move(*place), z=SKY_Z)
         for n, (place, size, _) in enumerate(CLOUDS)],
        Sprite("balloon", land["balloon"].scale(0.8).move(1410, 236), z=SKY_Z),
        Sprite("birds", land["bird"].move(400, 270) + land["bird"].scale(0.7).move(446, 252), z=SKY_Z),
        Sprite("swan", land["swan"].move(1290, 994), z=SKY_Z),
        Sprite("castle", CASTLE, z=CASTLE_Z),
        [Sprite(f"pennant{n}", parts["pennant"].recolour(rose=hue).move(*pole), pivot=pole, z=CASTLE_Z)
         for n, (pole, hue) in enumerate(PENNANTS)],
        ROOMS,
        [Sprite(f"butterfly{n}", shape("butterfly", hue).scale(0.62).move(*place), z=AIR_Z)
         for n, (place, hue) in enumerate(BUTTERFLIES)],
        box=MAP, scale=0.96, pictures=FOLDER)
    .animation("sky", {f"cloud{n}": there_and_back(14 + 3 * n, move=(drift, 0))
                       for n, (_, _, drift) in enumerate(CLOUDS)}
               | {"balloon": there_and_back(9, move=(14, -34)), "birds": there_and_back(5, move=(26, -12))}, loop=True)
    .animation("breeze", {f"pennant{n}": there_and_back(1.2 + 0.13 * n, scale=(0.78, 1.05), turn=7)
                          for n in range(len(PENNANTS))}
               | {"sunflower": there_and_back(3.4, turn=7), "swan": there_and_back(12, move=(-110, 6))}, loop=True)
    .animation("butterflies", {f"butterfly{n}": fluttering(6 + n, 44) for n in range(len(BUTTERFLIES))}, loop=True))
