"""The garden pavilion in which the pony is dressed, and the pictures of its menu."""

from baker import *

from ..common.ui import panel
from ..ponies.dressed import HAIRSTYLES, HEADS, OUTFITS, SHOES
from ..ponies.figure import HAIR, hair, sheet as pony
from ..ponies.washed import PICTURES

pavilion = Sheet("pavilion.svg")
MENU = f"{PICTURES}/makeupui"


def _portrait(style, hues):
    lock, mane, fringe, _ = (hair(style, piece).recolour(**hues) for piece in HAIR)
    return lock + mane + pony["far-ear", "head", "eyes-open", "mouth-smile", "ear"] + fringe


def _pair(shoe):
    return shoe.move(-34, -22) + shoe


# By category: its drawings, the box that each fits, and the one that stands for them all.
CATEGORIES = {
    "Hair": ([_portrait(*hairstyle) for hairstyle in HAIRSTYLES], centred(126, 116), 0),
    "Head": (HEADS, centred(108, 92), 3),
    "Body": ([group(art for slot, art in outfit.items() if slot != "clothes02") for outfit in OUTFITS],
             centred(120, 114), 6),
    "Shoe": ([_pair(shoe) for shoe in SHOES], centred(100, 90), 2),
}
for category, (drawings, box, emblem) in CATEGORIES.items():
    picture(f"{MENU}/UI01/b_horse{category.lower()}.png", drawings[emblem].fit(centred(70, 70)))
    for number, drawing in enumerate(drawings, 1):
        picture(f"{MENU}/UI02/horse{category}_{number:02}.png", drawing.fit(box))

fence = pavilion["rails"] + group(pavilion["picket"].move(x, 0) for x in range(10, 1366, 42))
canopy = group(pavilion["flounce"].recolour(pink="petal" if n % 2 else "pink").move(86 * n - 6, 0) for n in range(17))
backdrop = pavilion["garden"] + fence + pavilion["stage"] + canopy + pavilion["canopy-hem"]

LANTERNS = {"lantern1": (400, 150), "lantern2": (910, 120), "lantern3": (1010, 168)}
sparkle = picture(f"{MENU}/sparkle.png", shape("star", "gold"))

# The menu copies the two frames, and shows them 65 higher, measured from the window's left edge.
(Layout("game/json/p009dress.json",
        Sprite("bg", picture(f"{PICTURES}/pavilion.png", backdrop, SCREEN), z=-10),
        [Sprite(name, pavilion["lantern"].move(x, y), pivot=(x, y - 170), z=-5) for name, (x, y) in LANTERNS.items()],
        [Sprite(name, sparkle, at=(1300, 300 + 60 * n), hidden=True)
         for n, name in enumerate(["star", "star01", "star02", "star03"])],
        Sprite("CategoryFrame", picture(f"{MENU}/categories.png", panel((-44, 200, 184, 600), "rose"), (0, 200, 140, 600)),
               Panel("CategoryLayer", box=(8, 230, 118, 564))),
        Sprite("ItemFrame", picture(f"{MENU}/items.png", panel((96, 214, 190, 572), "lilac"), (96, 214, 190, 572)),
               Panel("ItemLayer", box=(146, 234, 122, 532))),
        pictures=MENU)
    .animation("breeze", {name: [Key(0, turn=sway), Key(2, turn=-sway), Key(4, turn=sway)]
                          for name, sway in zip(LANTERNS, (3, -4, 2.5))}, loop=True))
