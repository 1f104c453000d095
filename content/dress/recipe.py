"""The dress workshop: the atelier, its dress form and the icons of its menu."""

from baker import *

from ..kit.menu import workshop_nodes
from .clothes import CLOTHS, DECORATIONS, FLOWERS, STYLES, ZOOM, dyed, gown, trimmings

FOLDER = "game/03_minigame/P008"
FOOT = (765, 706)
ICON = centred(104, 94)

atelier = Sheet("atelier.svg")


def on_form(x, y):
    return FOOT[0] + x * ZOOM, FOOT[1] + y * ZOOM


def icons(folder, drawings, box=ICON):
    for number, art in enumerate(drawings, 1):
        picture(f"{FOLDER}/{folder}/{number:02}.png", art.fit(box))


def room():
    rail = group(atelier["hanger"].move(x, 478) + gown(style, cloth, flower).scale(0.36).move(x, 632)
                 for x, style, cloth, flower in [(96, "frock", 3, "daisy"), (206, "mermaid", 1, None)])
    sketches = group(gown(style, cloth).fit(centred(68, 78)).rotate(turn).move(x, y).fade(0.8)
                     for x, y, turn, style, cloth in [(1116, 315, -6, "royal", 5), (1208, 323, 5, "fairy", 0)])
    return atelier["room"] + rail + sketches


def marks(prefix, places):
    return [Sprite(f"{prefix}{tag}", "base/none.png", at=on_form(*place), tag=tag) for tag, place in enumerate(places)]


bolts = [dyed(trimmings["bolt"], cloth) for cloth in range(len(CLOTHS))]
fan = group(bolts[cloth].move(x, y) for cloth, x, y in [(3, -22, -30), (1, 24, -12), (0, -4, 18)])
icons("ui01", [gown("frock", 5), fan, trimmings["red-rose"], trimmings["butterfly-wings"]], centred(72, 68))
icons("ui01_01", [gown(style, 0) for style in STYLES])
icons("ui01_02", bolts, centred(92, 80))
icons("ui01_03", [trimmings[flower] for flower in FLOWERS], centred(88, 80))
# White lace and tulle need something behind them.
icons("ui01_04", [trimmings[name].halo("orchid-deep" if name == "overskirt" else "lavender-deep", 3, 1)
                  for _, _, name in DECORATIONS[:-1]], centred(110, 90))

Layout("game/json/p008.json",
       Panel("bg", Sprite("room", picture(f"{FOLDER}/bg.png", room(), SCREEN))),
       Skeleton("role", "game/skeleton/princess/princess", at=FOOT, scale=ZOOM, z=5, hidden=True),
       # Blank, and stretched over the form: a style or a decoration is taken when it is dropped on this.
       Sprite("deco", picture(f"{FOLDER}/dropArea.png", NOTHING, centred(46, 62)), at=on_form(0, -240), scale=10),
       # A drop goes to the nearest zone, so these part the dress at the waist and at the armholes.
       marks("zone_", [(-78, -370), (78, -370), (0, -370), (0, -190)]),
       marks("deco_", [(0, -350), (0, -190), (0, -420), (0, -280)]),
       workshop_nodes(FOLDER, "lilac", "lavender", category_height=560, category_margin=16))

# The butterfly comes to rest on the sewing machine and leaves, and then on the rolls of cloth.
paths(f"{FOLDER}/p008fly.plist",
      [(1440, 240), (1260, 250), (1140, 392)], [(1140, 392), (1080, 160), (1160, -90)],
      [(360, -90), (480, 180), (400, 410)], [(400, 410), (640, 60), (1440, 120)])
