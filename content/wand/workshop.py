"""The star-gazer's workshop in which the wand is decorated."""

from baker import *

from ..common.emitters import BUBBLE, FLOWER, GLINT, GOLDS, HEART, PASTELS, PINKS, STAR, stream
from ..common.ui import panel

wands, rooms = Sheet("wands.svg"), Sheet("rooms.svg")
FOLDER = "game/03_minigame/P004"
UI = "game/03_minigame/01_common/ui"
# The wand's own scale, which it keeps on the terrace. Here its stand makes up for it.
WAND_SCALE = 0.6


def pieces(kind, names):
    return [wands[f"{kind}-{name}"] for name in names.split()]


def cluster(art, hues):
    """What a sparkle's particles look like."""
    places = [(-8, 8, 1), (36, -26, 0.55), (-40, -32, 0.42), (38, 32, 0.4)]
    return group(art(hues[index % len(hues)]).scale(size).move(x, y) for index, (x, y, size) in enumerate(places))


# The third, sixth and ninth of each have a price.
HEADS = pieces("head", "star heart orb moon daisy snow butterfly rainbow diamond shell")
BODIES = pieces("body", "wood candy sceptre vine pearls crystal night spools filigree wave")
HANDLES = pieces("handle", "plain heart royal tassel star wings berry key crown fin")
DECORATIONS = pieces("deco", "knot bow angel bells posy fairy charms streamers roses cloud")
SPARKLES = [cluster(lambda hue: shape("bigstar", hue).scale(0.7), ["gold", "lemon"]),
            cluster(lambda hue: shape("bigheart", hue).scale(0.7), ["rose", "pink", "red"]),
            cluster(lambda hue: shape("sparkle", hue).scale(2), ["orchid", "aqua", "gold", "mint"]),
            cluster(lambda hue: shape("flower", hue).scale(2.1), ["pink", "lilac", "sky", "mint"]),
            cluster(lambda hue: draw(f'<circle r="31" class="{hue}-soft"/><circle cx="-11" cy="-12" r="8" fill="#fff"/>')
                    + shape("bubble").scale(1.4), ["aqua", "lilac"])]

# A list's drawings, and its icons' scale, at which a dragged copy comes out about as large as the piece.
LISTS = [(HEADS, 0.5), ([body.scale(1.45, 1).rotate(48) for body in BODIES], 0.9), (HANDLES, 0.75), (DECORATIONS, 0.6),
         (SPARKLES, 1)]
SIGNS = [HEADS[0], BODIES[1].scale(1.7, 1).rotate(45), HANDLES[2], DECORATIONS[1], SPARKLES[2]]


def part(name, drawings, **common):
    return Panel(name, [Sprite(f"{number:03}_{number - 1}", picture(f"{FOLDER}/{name}/{number:03}.png", art),
                               hidden=number > 1) for number, art in enumerate(drawings, 1)], **common)


# Its anchor is the middle of the head, which draws the spell.
wand = Panel("wand", Sprite("wand_a", wands["halo"]),
             part("wandb", BODIES, z=1), part("wandw", HANDLES, z=2), part("wandd", DECORATIONS, z=3),
             # The sparkle is put at (80, 120) from this box's corner.
             part("wandh", HEADS, z=4, box=(-80, -40, 160, 160)),
             box=wands.box("reach"), pivot=(0, 0), scale=WAND_SCALE, at=up(681, 600))


def piece_list(category, drawings, scale):
    """An icon fills its frame, so that all of the frame can be touched."""
    frames = [Sprite(f"itemFrame_{category:02}_{number:02}", f"{UI}/frame007.png",
                     Sprite(f"itemImage_{category:02}_{number:02}", scale=scale, image=picture(
                         f"{FOLDER}/icons/{category}_{number:02}.png", art.fit(centred(104 / scale, 92 / scale)),
                         centred(round(128 / scale), round(116 / scale)))))
              for number, art in enumerate(drawings, 1)]
    return List(f"ListViewDec_{category:02}", frames, box=(168, 94, 140, 570), pitch=126, hidden=True)


def choice(category, sign):
    return Sprite(f"choice{category:02}", f"{UI}/iconButton.png",
                  Sprite(f"choiceMark{category:02}", f"{UI}/iconButton_p.png", tag=1, hidden=True),
                  Sprite(f"ImageChoiseIma_{category:02}", sign.fit(centred(70, 70)), z=1))


# The game shows the panel 20 further left, from the window's edge, and 66 lower.
menu = Panel("UI",
             Sprite("frame01", panel((154, 76, 168, 606), "pink", 34),
                    [piece_list(category, *each) for category, each in enumerate(LISTS, 1)]),
             Sprite("choiceBack", panel((-30, 68, 194, 622), "violet"), z=1),
             List("ListViewChoise", [choice(*each) for each in enumerate(SIGNS, 1)], box=(26, 84, 124, 590), pitch=118, z=2),
             z=50)


def spot(name, x, y):
    """A point at which the game adds particles."""
    return Panel(name, box=(x, y, 0, 0), z=2)


Layout("game/json/p004_01.json",
       Sprite("bg", picture(f"{FOLDER}/workshop.png", rooms["workshop"], SCREEN)),
       [Sprite(f"light{number:02}", picture(f"{FOLDER}/light{number:02}.png", rooms["glimmer"]), at=place, z=1)
        for number, place in enumerate([(505, 72), (446, 186), (900, 112)], 1)],
       # The game nudges the dial by (1, 4).
       Sprite("clock", rooms["dial"], at=(999, 218), z=1),
       Sprite("hat", rooms["hat"], z=3),
       spot("ball", 1072, 524), spot("bottleBluePar", 930, 300), spot("bottleRedPar", 1062, 300),
       Panel("stand", wand, scale=1 / WAND_SCALE, z=10),
       menu,
       pictures=FOLDER)

# A wand's sparkles are born round its head, which they must not hide.
for number, (art, colors, size) in enumerate([(STAR, GOLDS, 36), (HEART, PINKS, 36), (GLINT, PASTELS, 54), (FLOWER, PASTELS, 36),
                                              (BUBBLE, ["#fff", "aqua-light", "lilac-light"], 42)], 1):
    stream(f"part{number:03}", art, colors, 14, size, life=1.5, radius=(90, 12), speed=(40, 16), gravityY=-45, spin=(0, 90),
           endSize=size / 2)
stream("004ball", GLINT, ["#fff", "gold-light", "aqua-light"], 9, 20, life=1.4, radius=(16, 12), speed=(6, 4), swirl=30)
RISING = {"life": 1.8, "direction": (90, 16), "speed": (42, 12), "endSize": 22}
stream("004back001", HEART, PINKS, 3, 11, angle=(0, 20), **RISING)
stream("004back002", BUBBLE, ["aqua-light", "#fff"], 4, 11, **RISING)
# The game puts it on the handle, and it is born at the head.
stream("line", GLINT, PASTELS, 46, 58, life=0.7, y=369, radius=(70, 30), speed=(90, 50), gravityY=-140, endSize=14)
