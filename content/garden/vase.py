"""The conservatory, where the flowers go from the basket into one of three vases."""

from baker import *

from ..common.ui import round_button
from ..home.scenery import land, planted
from .garden import BASKET, BLANK, flower_place, list_backing
from .plants import FOLDER, tools

room = Sheet("conservatory.svg")
vases = Sheet("vases.svg")

# The album's picture reaches 325 above the canvas's middle, so that lies near the vase's mouth.
CANVAS = vases.box("canvas")
VASE_AT = (560, 460)
BASKET_AT = (924, 596)
WINDOWS = (190, 560, 930, 1300)
LIST = Box(0, 0, 180, 400)
FRAME = centred(138, 104)
# A flower's foot on the vase's canvas, and its lean: a fan in two tiers, with every head above the leaves.
SLOTS = [((-6, 18), -48), ((-26, -4), -28), ((-6, 52), -19), ((-12, -6), -7),
         ((4, 52), 5), ((16, -6), 14), ((22, 34), 28), ((12, 22), 49)]


def _garland():
    swags = draw('<path class="grass-line" stroke-width="4" d="M-180 8' + "q92 70 185 0" * 9 + '"/>')
    leaf = shape("leaf", "grass").scale(0.62).styled(stroke_opacity=0.7)
    swag = (group(leaf.rotate(lean).move(x, y) + leaf.rotate(lean + 80).move(x, y)
                  for x, y, lean in ((22, 22, 80), (52, 36, 65), (133, 36, 215), (163, 22, 200)))
            + shape("rosebud", "pink").scale(0.8).move(92, 44) + shape("flower", "lemon").move(0, 10))
    return swags + group(swag.move(x, 0) for x in range(-180, 1400, 185))


def _backdrop():
    tree = land["tree"].styled(stroke_opacity=0.4)
    view = (room["view"] + planted(land["puff-of-cloud"], (500, 170, 0.5), (1000, 150, 0.55), (150, 260, 0.45))
            + (planted(tree.recolour(green="pink"), (250, 440, 0.8), (1250, 440, 0.85))
               + planted(tree.recolour(green="mint"), (110, 430, 0.6), (1020, 430, 0.6))
               + planted(land["cypress"], (460, 420, 0.6), (664, 416, 0.5), (836, 424, 0.6))).fade(0.65))
    panes = group(room["window-shape"].styled(fill="#fff").move(x, 0) for x in WINDOWS)
    panels = draw("".join(f'<rect x="{x}" y="522" width="150" height="100" rx="14" fill="#e9faf2" stroke="#b4e0cf"/>'
                          for x in range(-70, 1363, 185)))
    return (room["wall"] + panels + view.inside(panes) + group(room["window"].move(x, 0) for x in WINDOWS)
            + group(room["hanging-pot"].move(x, 0) for x in (375, 745, 1115)) + _garland())


def _table():
    lace = draw('<path class="petal" stroke-width="2" d="M-10 742' + "a14 13 0 0 0 28 0" * 50 + 'Z"/>')
    petals = planted(shape("heart", "pink").rotate(40).scale(1, 0.6), (390, 700, 0.9), (748, 690, 0.8), (1120, 716, 1))
    return room["table"] + lace + petals + room["ribbon-spool"].move(1256, 706)


def _vase_list():
    tile = '<rect x="-66" y="-49" width="132" height="98" rx="22" stroke-width="5" {}/>'
    frame = picture(f"{FOLDER}/UI/vaseFrame.png", draw(tile.format('fill="#fff" stroke="#fde3cf"')), FRAME)
    picture(f"{FOLDER}/UI/vaseFrame_p.png", draw(tile.format('fill="#fff6cf" stroke="url(#gold-deep)"')), FRAME)
    frames = []
    for n in (1, 2, 3):
        icon = vases[f"vase{n}-back", f"vase{n}-front"].styled(stroke_width=5).fit(centred(104, 84))
        icon = picture(f"{FOLDER}/UI/vase{n:02}.png", icon, centred(120, 96))
        frames.append(Sprite(f"vaseFrame{n}", frame, Sprite(f"iconl{n:02}", icon, tag=n)))
    return Panel("list", list_backing("vaseList", LIST, "coral"),
                 List("ListView", frames, box=(14, 23, 144, 354), pitch=118), box=LIST, at=up(0, 84), z=90)


_fronts = [picture(f"{FOLDER}/vase{n:02}.png", vases[f"vase{n}-front"], CANVAS) for n in (1, 2, 3)]
_backs = [picture(f"{FOLDER}/vase{n:02}_a.png", vases[f"vase{n}-back"], CANVAS) for n in (1, 2, 3)]

Layout("game/json/p010vase.json",
       Sprite("bg", picture(f"{FOLDER}/conservatory.png", _backdrop(), SCREEN), z=-1),
       Sprite("zobrik", BLANK, at=(924, 700), scale=0.95, z=10),
       Sprite("table", picture(f"{FOLDER}/table.png", _table(), Box(SCREEN.x, 604, SCREEN.w, 164)), z=20),
       Sprite("topiary", room["topiary"].move(1206, 646), z=21),
       Sprite("bask_shadow", shape("shadow").scale(1.6, 1.1).move(BASKET_AT[0], 734), hidden=True, z=22),
       Sprite("vasel", _backs[0], at=VASE_AT, z=25),
       Sprite("bask", picture(f"{FOLDER}/bask.png", NOTHING, BASKET), at=BASKET_AT, z=37),
       Sprite("vase", _fronts[0], at=VASE_AT, z=40),
       [flower_place(f"f{n:02}", (VASE_AT[0] + x, VASE_AT[1] + y), lean) for n, ((x, y), lean) in enumerate(SLOTS, 1)],
       Button("chexiao", round_button(tools["undo"], "white", 84), at=(500, 720), z=50),
       Button("huifu", round_button(tools["undo"].mirror(), "white", 84), at=(620, 720), z=50),
       _vase_list(), pictures=FOLDER)

paths(f"{FOLDER}/p010vase.plist", [(-60, 300), (200, 140), (375, 150)], [(375, 150), (800, 70), (1440, 200)],
      [(1440, 200), (1100, 90), (745, 150)], [(745, 150), (400, 110), (-80, 220)])
