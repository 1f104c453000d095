"""The bedroom's two menus with their icons, and the tip that leads to the workshops."""

from baker import *

from ..common.ui import panel
from ..dialogs.tips import MIDDLE, sentence, sheet as tips, tip
from ..princess.recipe import garment, portrait
from ..princess.wardrobe import CAPES, CROWNS, DRESSES, GLOVES, HAIRSTYLES, NECKLACES
from .recipe import DECORATIONS, FURNITURE, PICTURES, room

WARDROBE = "game/03_minigame/P002/ui"
FRAME = "game/03_minigame/01_common/ui/frame007.png"


def _within(art, *box):
    x, y, w, h = box
    return art.inside(draw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 5}" fill="#fff"/>'))


def _icon(path, art, width, height):
    picture(path, art.fit(centred(width, height)))


# Furniture icons are shown 50 high, so they show the telling part of a tall piece. They are baked at twice that.
def _bake_room_icons():
    telling = {"bed": (-200, -400, 400, 262), "window": (-170, -372, 340, 230), "mirror": (-130, -420, 260, 210)}
    for kind, variants in FURNITURE.items():
        for number, variant in enumerate(variants, 1):
            art = _within(variant, *telling[kind]) if kind in telling else variant
            _icon(f"{PICTURES}/ui/{kind}{number:02}.png", art, *((106, 62) if kind == "carpet" else (160, 100)))

    lamp, painting, chandelier, roses, teddy, canopy = DECORATIONS
    lit_chandelier = _within(chandelier + room["chandelier-light"], 390, 84, 200, 150)
    for number, art in enumerate([lamp, painting, lit_chandelier, roses, teddy, _within(canopy, 22, 96, 380, 250)], 1):
        _icon(f"{PICTURES}/ui/decorate{number:02}.png", art, 160, 100)

    for kind, art in {"bed": FURNITURE["bed"][4], "chest": FURNITURE["chest"][1], "window": FURNITURE["window"][2],
                      "mirror": FURNITURE["mirror"][4], "carpet": FURNITURE["carpet"][5], "decorate": teddy}.items():
        picture(f"{PICTURES}/ui/b_{kind}.png", art.fit(centred(96, 70)), centred(98, 72))


def _head(hairstyle):
    bare = portrait(hairstyle, {"crown": NOTHING})
    return _within(bare, -160, -660, 320, 350)


def _pair(gloves):
    one = garment({slot: gloves[slot] for slot in ("glove01", "glove03")}).rotate(200).at(30, 0)
    return one + one.mirror()


def _on_a_doll(cape):
    """By itself a cape looks like a skirt."""
    return cape["glove05"] + room["doll"] + cape["glove06"]


# These are shown at most 100 x 85, and half as large again while they are carried.
def _bake_wardrobe_icons():
    icons = {"hair": [_head(item) for item in HAIRSTYLES], "glove": [_pair(item) for item in GLOVES],
             "cappa": [_on_a_doll(item) for item in CAPES]}
    for kind, items in {"crown": CROWNS, "dress": DRESSES, "acc": NECKLACES}.items():
        icons[kind] = [garment(item) for item in items]
    for kind, drawings in icons.items():
        for number, art in enumerate(drawings, 1):
            picture(f"{WARDROBE}/icon/{kind}/{number:03}.png", art.fit(centred(146, 128)), centred(150, 128))
    for kind, index in {"hair": 0, "crown": 0, "dress": 1, "glove": 3, "cappa": 0, "acc": 6}.items():
        _icon(f"{WARDROBE}/b_{kind}.png", icons[kind][index], 80, 96)

    plus = draw('<circle r="24" class="mint"/><path d="M-12 0H12M0-12V12" stroke="#fff" stroke-width="8"/>')
    for name, kind in {"diy_default": "dress", "diy_default_02": "acc", "diy_default_03": "crown"}.items():
        outline = icons[kind][0].fit(centred(112, 100)).silhouette("pink-deep").halo("#fff", 4, 0.5)
        picture(f"{WARDROBE}/icon/{name}.png", outline + plus.move(42, 34), centred(150, 128))
    return icons


def _invitation(art, english, chinese):
    pencil = room["pencil"].at(-160, 0)
    glints = group(shape("sparkle", "gold").scale(size).move(x, y) for x, y, size in ((24, -56, 0.9), (226, 40, 1.1)))
    return ((pencil + tips["arrow"].scale(1.2).move(-42, 6) + art.fit(centred(180, 160, at=(122, 0))) + glints)
            .move(MIDDLE[0], 306) + sentence(english, chinese).move(MIDDLE[0], 444))


def _bake_tip(icons):
    box = centred(570, 300, at=(MIDDLE[0], 360))

    def invitation(file, art, thing, chinese):
        return picture(f"game/02_main/ui/{file}.png", _invitation(
            art, f"This place is for your own {thing}.\nShall we make one?", f"这里放你设计的{chinese}。\n去做一个吗？"), box)

    invitation("neckpop", icons["acc"][5], "necklace", "项链")
    invitation("tiarapop", icons["crown"][5], "crown", "王冠")
    tip("game/json/diypop.json", f"{WARDROBE}/tip", Sprite("words", invitation("dresspop", icons["dress"][5], "dress", "裙子")))


def _bake_layouts():
    # The bar's buttons are small for a child's finger, so their layers are enlarged. A list's items hang 10 below it.
    large = 1.17
    Layout("game/json/p001Dec.json",
           Sprite("bar", panel((255, 636, 853, 180), "mint", 36), z=-1),
           Panel("layer01", box=(0, 0, 711, 94), at=up(275, 15), scale=large),
           Panel("layer02", box=(0, 0, 517, 74), at=up(389, 120), scale=large),
           pictures=f"{PICTURES}/ui")

    backing = panel((993, 118, 430, 644), "lilac") + draw('<rect x="1102" y="134" width="254" height="612" rx="28" '
                                                           'fill="#fff" opacity=".35"/>')
    Layout("game/json/p001Mak.json",
           Sprite("panel", picture(f"{WARDROBE}/panel.png", backing, (990, 115, 373, 650)), z=-1),
           [Sprite(f"icon_{letter}", FRAME, at=(1180, 200 + 116 * row)) for row, letter in enumerate("abc")],
           Panel("layer01", box=(1106, 138, 246, 604)),
           Panel("layer02", box=(1015, 148, 80, 590)))


_bake_room_icons()
_bake_tip(_bake_wardrobe_icons())
_bake_layouts()
