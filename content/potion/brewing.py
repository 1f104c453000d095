"""The potion kitchen: pots, ingredients, and the flasks that pour themselves."""

from baker import *

from ..common.emitters import BUBBLE, FLOWER, GLINT, HEART, PASTELS, PINKS, STAR, burst, stream
from ..common.ui import panel
from .cauldrons import FOLDER, POTS, back, floating, front, princess

things = Sheet("ingredients.svg")
FRAME = "game/03_minigame/01_common/ui/frame007.png"
MOUTH = up(805, 396)
FLASKS = {"honey": "gold", "dew": "aqua", "wishes": "berry", "fizz": "lime", "moonlight": "violet"}

# The name of a category's button, the prefix of its list, its hue and its ingredients; the third has a price.
CATEGORIES = [
    ("crystal", "cry", "aqua", [things[name] for name in ("amber", "emerald", "diamond", "quartz", "amethyst")]),
    ("herb", "herb", "mint", [things[name] for name in ("sprig", "clover", "fern", "toadstool", "berries")]),
    ("mf", "mf", "rose", [things[name] for name in ("tulip", "sunflower", "lotus", "bluebells", "rose-bloom")]),
    ("pt", "pt", "lilac", [things["cork"] + things[name] for name in FLASKS]),
]


def tray(name, prefix, hue, drawings, scale):
    """A row of five that waits below the screen. A picture fills its frame, so that all of the frame can be touched."""
    top = up(0, -33)[1]
    entries = [Sprite(f"{prefix}_frame{number:02}", FRAME,
                      Sprite(f"{prefix}_item{number:02}", scale=scale, image=picture(
                          f"{FOLDER}/{prefix}{number:02}.png", art.fit(centred(108 / scale, 94 / scale)),
                          centred(round(128 / scale), round(116 / scale)))))
               for number, art in enumerate(drawings, 1)]
    return Panel(f"UI_{name}", Sprite(f"{prefix}_tray", panel((425, top, 740, 190), hue)),
                 List(f"{prefix}_layer01", entries, box=(445, top + 14, 700, 136), vertical=False, pitch=140), z=15)


def lantern(index, name, hue, sign):
    """A category's button on its cord. The game shifts it by (-57, -200) before it shows."""
    x, y = 622 + 112 * index + 57, (150, 118)[index % 2] - 200
    cord = draw('<path d="M0-300V-64" class="gold-deep-line" stroke-width="7" stroke-dasharray="0 8"/>')
    art = cord + things["lantern"].recolour(rose=hue) + sign.fit(centred(68, 70, at=(0, 4)))
    return Panel(name, Sprite(f"{name}_lantern", art.move(x, y)), box=centred(108, 108, at=(x, y)), anchor=(0.5, 0.5))


def pouring(number, name, hue):
    """A flask that tips over about its middle, until its mouth is 49 to the left."""
    rig = Rig(f"game/skeleton/p003/pour{number:03}", origin=(0, 0))
    rig.bone("flask", (0, 0))
    rig.bone("cork", (0, -60), "flask")
    rig.bone("stream", (-49, 18))
    rig.bone("splash", (-49, 132))
    rig.slot("stream", "stream", things["stream"].recolour(rose=hue).move(-49, 18), alpha=0)
    rig.slot("splash", "splash", things["splash"].recolour(rose=hue).move(-49, 132), alpha=0)
    rig.slot("cork", "cork", things["cork"])
    rig.slot("flask", "flask", things[name])
    (rig.clip("animation", 2.2, stay=True)
        .move("cork", {0.35: (30, -60)}, ease="out").turn("cork", {0.35: 140}).alpha("cork", {0.2: 1, 0.4: 0})
        .turn("flask", {0.3: 8, 0.85: -110, 1.2: -114, 1.45: -108, 1.7: -112, 2.1: -20})
        .alpha("flask", {1.9: 1, 2.2: 0})
        .scale("stream", {0: (1, 0.05), 0.85: (1, 0.05), 1.1: (1, 1), 1.3: (1.3, 1), 1.6: (1, 1), 1.75: (0.2, 1)})
        .alpha("stream", {0.8: 0, 0.86: 1, 1.65: 1, 1.75: 0})
        .alpha("splash", {1.05: 0, 1.15: 1, 1.7: 1, 1.95: 0}).pulse("splash", 1.2, 1.4, times=7))
    return Skeleton(f"pour{number:03}", rig, at=up(880, 520), hidden=True)


Layout("game/json/p003_01.json",
       Panel("bg", Sprite("kitchen", picture(f"{FOLDER}/brewing/kitchen.png", Sheet("rooms.svg")["kitchen"], SCREEN)),
             floating([(shape("star", "gold"), 580, 290), (shape("bubble"), 1050, 210),
                       (shape("butterfly", "pink"), 1046, 470), (shape("sparkle", "lemon"), 226, 140)]),
             princess(385)),
       # A dragged pot flies to this layer's corner, so that lies in the middle of the pot.
       Panel("pan", [Sprite(f"{half}{number:03}", cut(pot).move(*MOUTH), hidden=True)
                     for number, pot in enumerate(POTS, 1) for half, cut in (("pan", back), ("panFront", front))],
             box=(MOUTH[0], MOUTH[1] + 96, 0, 0), z=5),
       Panel("potionLayer", [lantern(index, name, hue, drawings[(3, 0, 0, 1)[index]])
                             for index, (name, _, hue, drawings) in enumerate(CATEGORIES)], z=8),
       Panel("panTouchLayer", box=(570, 190, 470, 410)),
       Panel("allowLayer", box=(615, 290, 380, 215)),
       # A dragged flask flies to (76, 122) from this corner.
       Panel("pourLayer", [pouring(number, *flask) for number, flask in enumerate(FLASKS.items(), 1)],
             box=(*up(880 - 76, 520 - 122), 0, 0), z=20),
       tray("pan", "pan", "orchid", POTS, 0.4),
       [tray(name, prefix, hue, drawings, 0.7) for name, prefix, hue, drawings in CATEGORIES],
       pictures=f"{FOLDER}/brewing")

FLAME = draw('<path d="M2-34C6-14 22-6 22 12A22 22 0 0 1-22 12C-22-6-6-14 2-34Z" fill="#fff"/>').blur(1.5)
stream("fire", FLAME, ["gold-light", "gold-mid", "lemon-deep", "orange-mid"], 44, 74, life=1.0, x=(-8, 92), y=24,
       direction=(90, 12), speed=(150, 40), endSize=22, endColor="#ffa23c", angle=(0, 12), fadeIn=0.1)

# What leaps out of the pot: two kinds for each category.
LEAF = shape("leaf").styled(fill="#fff", stroke="#d2bfd4").scale(1.4)
GEM = shape("gem").styled(fill="#fff", stroke="#d2bfd4").scale(1.4)
DROP = shape("drop").styled(fill="#fff", stroke="#d2bfd4").scale(1.4)
for category, (first, second, colors) in enumerate([
        (GEM, STAR, ["aqua-light", "lilac-light", "gold-light", "#fff"]),
        (LEAF, GLINT, ["grass-mid", "lime-mid", "mint-light"]),
        (FLOWER, HEART, PINKS),
        (BUBBLE, DROP, PASTELS)], 1):
    for kind, art in enumerate((first, second), 1):
        burst(f"mix{category:03}_{kind:03}", art, colors, 20, 210, 36, life=1.4, x=(0, 90), direction=(90, 38),
              gravityY=-130, endSize=22)
