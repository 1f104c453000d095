"""The seven albums, and the six pages that offer to keep a creation. Both show it on the same card."""

from baker import *

from ..common.ui import SYMBOLS, dialog_panel, panel, pill, round_button
from .captions import UI
from .exhibits import BOOK, CROWN, DRESSED_PONY, GOWN, NECKLACE, POSY, VASE, cards, room

FOLDER = "game/03_minigame/P012/pages"
X, Y = 681.5, 384
CARD = centred(660, 480)
COVER = Box(X - 430, 74, 860, 654)
PAPER = Box(X - 400, 104, 800, 568)
OFFER_Y = 356
PET_Y, PET_ZOOM = -84, 1.6

# The game scales what it shows by these, and the pages magnify it again.
OFFERED_SCALES = {"tiara": 0.7, "vase": 0.5, "horse": 0.4, "dress": 0.55, "pet": 0.4}

# Where a creation's own origin lies on its card, and its scale there.
PLACES = {"tiara": ((0, -24), 1), "vase": ((0, 26), 0.86), "horse": ((0, 8), 0.66), "dress": ((0, 200), 0.8),
          "neck": ((9, -22), 0.88)}

BLANK = picture(f"{FOLDER}/blank.png", NOTHING, centred(2, 2))
ARROW = SYMBOLS["next"].recolour(aqua="mint")
BACK = picture(f"{FOLDER}/back.png", round_button(ARROW.mirror(), "mint"), centred(92, 92))


def _card(name):
    outline = '<rect x="-328" y="-238" width="656" height="476" rx="26" {}/>'
    scene = cards[name].inside(draw(outline.format('fill="#fff"')))
    rim = draw(outline.format('class="gold-deep-line" stroke-width="4"'))
    return picture(f"{FOLDER}/{name}.png", scene + rim, CARD)


CARDS = {name: _card(name) for name in ("tiara", "vase", "dress", "horse", "neck", "flower-card", "pet", "new-pet")}


def _heading(hue, badge, english, chinese):
    medal = draw('<circle r="48" class="gold"/><circle r="40" class="white" stroke="none"/>')
    return (pill(centred(360, 68), hue) + (medal + badge.fit(centred(64, 66))).move(-150, 0)
            + words(english, chinese, size=33, colour="#fff", outline=f"{hue}-dark").move(34, 0))


def _cover(hue):
    x, y, w, h = PAPER
    paper = draw(f'<rect x="{x}" y="{y + 7}" width="{w}" height="{h}" rx="22" class="cream"/>'
                 f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="22" class="cream"/>')
    corner = cards["corner"].move(COVER.x - 2, COVER.y - 2)
    corners = corner + corner.scale(1, -1, about=COVER.centre)
    hearts = group(shape("heart", f"{hue}-light").scale(0.8).move(x + 34, 190 + 66 * row) for row in range(7))
    return panel(COVER, hue, 32) + paper + hearts + hearts.mirror(X) + corners + corners.mirror(X)


def album(name, hue, heading, width, *entry, card=None, ornaments=()):
    """`width` is that of the game's entries, and `entry` the nodes on the card, placed from its middle."""
    watermark = heading[0].fit(centred(300, 300, at=(X, Y))).fade(0.18)
    cover = picture(f"{FOLDER}/{name}-cover.png",
                    _cover(hue) + watermark + _heading(hue, *heading).move(X, COVER.y + 8))
    Layout(f"game/json/p012{name}.json",
           Panel("pop", Sprite("cover", cover), *ornaments),
           Panel("menulayer", box=(X - width / 2, 138, width, 500)),
           _stage("item", (X, Y), 1, Sprite("card", CARDS[card or name]), *entry),
           # Lower than the pets, which take taps even on the pages that are out of sight.
           Button("back", BACK, at=(X - 446, 500), z=500),
           Button("next", "button/next.png", at=(X + 446, 500), z=500),
           Button("close", "button/close.png", at=(X + 424, 86), z=500),
           pictures=f"{FOLDER}/{name}")


def _stage(name, at, scale, *children, z=1):
    """A group whose children are placed from `at`, and magnified."""
    return Panel(name, *children, box=(0, 0, 0, 0), at=at, scale=scale, z=z)


def _photo(kind, shift=0):
    (x, y), scale = PLACES[kind]
    return Sprite("photo", BLANK, at=(x + shift, y), scale=scale, z=2)


def _pet_place(number, x, marker):
    hidden = number == 2
    return [_stage(f"stage{number}", (x, PET_Y), PET_ZOOM, marker),
            Sprite(f"name0{number}", f"{UI}/name01.png", at=(x, 102), z=2, hidden=hidden),
            Sprite(f"word0{number}", f"{UI}/word01.png", at=(x, 174), z=2, hidden=hidden)]


album("tiara", "lilac", (CROWN, "My Crowns", "我的王冠"), 770, _photo("tiara"))
album("vase", "orange", (VASE, "My Bouquets", "我的插花"), 770, _photo("vase"))
album("dress", "rose", (GOWN, "My Dresses", "我的礼服"), 700, _photo("dress", shift=-40), Sprite("model", BLANK))
album("horse", "aqua", (DRESSED_PONY, "My Ponies", "我的小马"), 700, _photo("horse"))
album("neck", "orchid", (NECKLACE, "My Necklaces", "我的项链"), 770, _photo("neck"))
album("flower", "mint", (POSY, "My Flowers", "我的花朵"), 770,
      Sprite("photo", BLANK, at=(-158, 6), scale=1.35, z=2),
      Sprite("phala", f"{UI}/frameword01.png", at=(162, 4), z=2), card="flower-card")

_paw = room["paw"].recolour(berry="lavender").at(0, 0).scale(0.6)
_unknown = cards["unknown-egg"] + group(_paw.scale(1.6).rotate(80).move(x, y)
                                        for x, y in [(-80, 172), (0, 148), (80, 172)])
# The second pet takes the place of this picture's middle.
_question = picture(f"{FOLDER}/question.png", _unknown.move(0, -PET_Y).scale(1 / PET_ZOOM), centred(150, 360))
album("pet", "violet", (BOOK, "My Pets", "我的宠物"), 700,
      _pet_place(1, -165, Sprite("pet01", BLANK)),
      _pet_place(2, 165, Sprite("question", _question)),
      ornaments=[Sprite("popup", group(_paw.rotate(80).move(X + side * x, 698) for side in (-1, 1) for x in (250, 300)),
                        hidden=True)])

ALBUM_BADGE = SYMBOLS["photos"].recolour(aqua="rose")
KEEP = (ALBUM_BADGE, "Keep it?", "要收藏吗？")


def offer(name, hue, stage, heading=KEEP, card=None, asks=True):
    Layout(f"game/json/save{name}.json",
           Sprite("frame", dialog_panel(CARD.grown(38), hue, crest=False).move(X, OFFER_Y)),
           Sprite("heading", _heading(hue, *heading).move(X, OFFER_Y - 284), z=5),
           _stage("page", (X, OFFER_Y), 1, Sprite("card", CARDS[card or name]), stage),
           Button("no", "button/no.png", at=(X - 130, OFFER_Y + 304), z=5, hidden=not asks),
           Button("yes", "button/yes.png", at=(X + 130, OFFER_Y + 304), z=5, hidden=not asks),
           pictures=f"{FOLDER}/save{name}")


def _as_in_album(kind):
    at, scale = PLACES[kind]
    return _stage("stage", at, scale / OFFERED_SCALES[kind], Sprite("photo", BLANK, z=2))


offer("tiara", "lilac", _as_in_album("tiara"))
offer("vase", "orange", _as_in_album("vase"))
offer("horse", "aqua", _as_in_album("horse"))
offer("neck", "orchid", _stage("stage", (0, 32), 1.1, Sprite("photo", BLANK, z=2)))

# A dress stands 15 to the right of its marker's middle, and 25 above the marker's lower edge.
(_, _floor), _size = PLACES["dress"]
_zoom = _size / OFFERED_SCALES["dress"]
_marker = picture(f"{FOLDER}/dress-marker.png", NOTHING, centred(2, 2 * round(_floor / _zoom + 25)))
offer("dress", "rose", _stage("stage", (0, 0), _zoom, Sprite("photo", _marker, at=(-15, 0), z=2)))

_ray = draw('<path d="M0 0L-22-226H22Z" class="white-light"/>')
_rays = (draw('<circle r="230" class="lemon-glow"/>')
         + group(_ray.rotate(30 * n) for n in range(12)).blur(3).fade(0.6))
offer("pet", "violet", [Sprite("book02", _rays), _stage("stage", (0, -14), 2.3, Sprite("photo", BLANK, z=2), z=2)],
      heading=(BOOK, "A new friend!", "新朋友来啦！"), card="new-pet", asks=False)

GLINTS = [(-150, -60, 1.4), (140, -100, 1.1), (165, 70, 1.5), (-160, 110, 1), (-60, -145, 0.9)]
picture("game/03_minigame/P005/chongwuguang.png",
        draw('<circle cy="40" r="200" class="lemon-glow"/>')
        + group(shape("spark").scale(size).move(x, y) for x, y, size in GLINTS),
        centred(400, 480))
