"""The tea party, on a terrace of the castle's garden.

From back to front: chairs, the company (z 12), the table, what stands on it, the drinkers' hands (z 62), the panel.
"""

from baker import *

from ..common.ui import FRAMES, panel, round_button
from ..guests.people import ladies, princes
from ..guests.pets import cat, dog
from .table import CLOTHS, Table
from .teapot import POT_BOX

FOLDER = "game/03_minigame/P011"
FRAME = "game/03_minigame/01_common/ui/frame007.png"

MIDDLE = 681
CHAIR_XS, CHAIR_Y = (MIDDLE - 280, MIDDLE, MIDDLE + 280), 368
TABLE_AT = (MIDDLE, 507)
CUP_Y, FRONT_Y = 432, 524
POT_AT, CENTREPIECE_AT = (MIDDLE - 140, 470), (MIDDLE + 140, 394)
*DESSERT_XS, SUGAR_X = range(MIDDLE - 330, MIDDLE + 331, 132)

CHAIR_BOX, CENTREPIECE_BOX, CUP_BOX = Box(-136, -294, 272, 466), Box(-88, -192, 176, 208), centred(84, 76)
ICON_BOX = centred(100, 92)

_chairs, _service, _desserts = Sheet("chairs.svg"), Sheet("service.svg"), Sheet("desserts.svg")
_centrepieces = Sheet("centrepieces.svg")
_table, _small_table = Table(straight=600), Table(straight=0)

# The third of each kind has a price.
CHAIRS = [_chairs[f"{back}-back"] + _chairs["seat"].recolour(rose=cushion, gold=frame) for back, cushion, frame in (
    ("heart", "rose", "white"), ("bow", "mint", "white"), ("throne", "red", "gold"), ("shell", "aqua", "sand"),
    ("butterfly", "lilac", "silver"))]
CENTREPIECES = [_centrepieces[name] for name in ("bouquet", "candles", "carousel", "teddy", "music-box")]
DESSERTS = "cupcake shortcake doughnut macarons pudding sundae tart roll gingerbread jelly".split()
# In the order of the list: the drawing, the middle of its face, and the hue behind it.
GUESTS = ((ladies.pose("a"), -480, "lemon"), (ladies.pose("c"), -480, "lavender"), (ladies.pose("b"), -480, "mint"),
          (princes.pose("b"), -490, "peach"), (princes.pose("a"), -480, "sky"), (cat.pose("a"), -300, "pink"),
          (dog.pose("a"), -296, "lime"))


def _bake(name, art, box=None):
    return picture(f"{FOLDER}/{name}.png", art, box)


def _shadow(width, y):
    return shape("shadow").scale(width / 200, 0.8).move(0, y)


def _bake_choices():
    for number, (chair, cloth, centrepiece) in enumerate(zip(CHAIRS, CLOTHS, CENTREPIECES), 1):
        _bake(f"chair{number:02}", chair, CHAIR_BOX)
        _bake(f"tablecloth{number:02}", _table.top(cloth), centred(904, 162))
        _bake(f"tablecloth{number:02}_p", _table.hanging(cloth), Box(-454, 0, 908, 184))
        _bake(f"decoration{number:02}", _shadow(130, 2) + centrepiece, CENTREPIECE_BOX)
    _bake("sugar", _service["sugar"])


def _chair(number, x):
    # The princess's hair would hide a chair of the common size.
    rank = {"scale": 1.24, "z": 7} if x == MIDDLE else {"z": 8}
    return [Sprite(f"chair{number:02}", f"{FOLDER}/chair01.png", pivot=(0, 0), at=(x, CHAIR_Y), **rank),
            Panel(f"chair{number:02}colarea", box=centred(220, 310, at=(x, CHAIR_Y - 85)))]


def _cup(number, x):
    """The first chair is empty to begin with, and its cup comes with its guest."""
    alpha = 0 if number == 1 else 1
    cup = _service["cup"] if x == MIDDLE else _service["cup"].recolour(rose="aqua")
    return Panel(f"cup{number:02}layer",
                 Sprite(f"cupy{number:02}", _shadow(60, 26), alpha=alpha),
                 Sprite(f"cup{number:02}", _bake(f"cup{number:02}", cup, centred(96, CUP_BOX.h)), alpha=alpha),
                 Sprite(f"tea{number:02}", _TEA, alpha=0),
                 box=CUP_BOX, anchor=(0.5, 0.5), at=(x, CUP_Y), z=30)


def _dessert(number, name):
    return Panel(f"d{number:02}layer", Sprite(f"d{number:02}y", _DESSERT_SHADOW),
                 Sprite(f"d{number:02}", _bake(name, _desserts[name], Box(-48, -62, 96, 106))),
                 box=(0, 0, 0, 0), at=(MIDDLE, FRONT_Y), z=40, hidden=True)


def _laid_table():
    saucers = group(_service["saucer"].move(x, CUP_Y) for x in CHAIR_XS)
    plates = group(_service["plate"].move(x, FRONT_Y) for x in DESSERT_XS)
    on_table = {"pivot": (0, 0), "at": TABLE_AT}
    return [
        Sprite("tablep", _table.skirt(), z=20, **on_table),
        Sprite("table", _table.board(), z=21, **on_table),
        Sprite("tableclothp", f"{FOLDER}/tablecloth01_p.png", z=22, anchor=(0.5, 1), at=TABLE_AT),
        Sprite("tablecloth", f"{FOLDER}/tablecloth01.png", z=23, **on_table),
        Sprite("saucers", saucers, z=24),
        Sprite("plates", plates, z=24),
        Sprite("poty", _shadow(130, 8).move(*POT_AT), z=25),
        Sprite("pot", _bake("pot", _service["pot"], POT_BOX), at=(POT_AT[0], POT_AT[1] + POT_BOX.centre[1]), z=32),
        Sprite("decoration", f"{FOLDER}/decoration01.png", at=CENTREPIECE_AT, z=28),
        [_cup(number, x) for number, x in enumerate(CHAIR_XS, 1)],
        Sprite("sugara", _service["sugar-bowl"].move(SUGAR_X, FRONT_Y - 6), z=38),
        [Panel(f"d{number:02}position", box=(x, FRONT_Y, 0, 0)) for number, x in enumerate(DESSERT_XS, 1)],
        [_dessert(number, name) for number, name in enumerate(DESSERTS, 1)],
    ]


def _portrait(figure, face_y):
    return figure.move(0, -face_y).scale(0.36).inside(draw('<rect x="-54" y="-48" width="108" height="96" rx="20"/>'))


def _guest_item(number, figure, face_y, hue):
    backing = draw(f'<rect x="-54" y="-48" width="108" height="96" rx="20" class="{hue}" stroke="none"/>')
    return Sprite(f"guest{number:02}", FRAME, Sprite(f"cback{number:02}", backing),
                  Sprite(f"cimage{number:02}", _portrait(figure, face_y)))


def _decoration_item(number, art):
    return Sprite(f"item{number:02}", FRAME, Sprite(f"light{number:02}", _MARKER, hidden=True),
                  Sprite(f"dimage{number:02}", art.fit(ICON_BOX)))


def _tab(name, light, icon_name, icon, x, y):
    def plate(hue):
        return draw(f'<path d="M-62 44V-12Q-62-38-36-38H36Q62-38 62-12V44Z" class="{hue}" stroke-width="4"/>'
                    '<path d="M-52 36V-10Q-52-28-34-28H34Q52-28 52-10V36" fill="none" stroke="#fff" stroke-width="4" '
                    'stroke-dasharray="0 10"/>')

    return Sprite(name, plate("lavender"), Sprite(light, plate("gold"), hidden=True),
                  Sprite(icon_name, icon.fit(centred(92, 62))), at=(x, y))


def _bottom_panel():
    """Drawn raised; it starts 230 lower, out of sight."""
    window = Box(MIDDLE - 480, 650, 960, 116)
    friends = group(_portrait(figure, face_y).move(x, 0) for (figure, face_y, _), x in ((GUESTS[4], 34), (GUESTS[1], -34)))
    furniture = CHAIRS[0].scale(0.4).move(-62, -68) + CENTREPIECES[0].move(56, 0)
    choices = CHAIRS + [_small_table.icon(cloth) for cloth in CLOTHS] + CENTREPIECES
    return Panel("Panel_bottom",
                 _tab("cha", "chal", "zobrik", friends, 286, 604),
                 _tab("deco", "decol", "decoi", furniture, 418, 604),
                 Sprite("backing", _bake("backing", panel((MIDDLE - 502, 634, 1004, 200)), (MIDDLE - 502, 634, 1004, 140))),
                 List("ListView_chara", [_guest_item(number, *guest) for number, guest in enumerate(GUESTS, 1)],
                      box=window, vertical=False),
                 List("ListView_deco", [_decoration_item(number, art) for number, art in enumerate(choices, 1)],
                      box=window, vertical=False),
                 at=up(0, -230))


_bake_choices()
_MARKER = _bake("marker", FRAMES["frame-lit"] + round_button("tick", "green", 38).move(-45, -39), centred(128, 116))
_TEA, _DESSERT_SHADOW = _bake("tea", _service["tea"]), _bake("dessert-shadow", _shadow(96, 35))
Layout("game/json/p011.json",
       Sprite("bg", _bake("bg", Sheet("terrace.svg")["terrace"], SCREEN), z=-1),
       [_chair(number, x) for number, x in enumerate(CHAIR_XS, 1)],
       _laid_table(),
       Panel("ui", _bottom_panel(), z=90),
       pictures=FOLDER)
