"""The bedroom: the room, its furniture and small decorations, and the mirror's rig."""

from baker import *

PICTURES = "game/03_minigame/P001"
ROOM = Box(0, 0, 1433, 768)
# The room steps aside for the dress-up menu, and so shows more wall on the right.
WALL = Box(0, 0, 1540, 768)

room = Sheet("room.svg")
_beds, _chests, _windows, _mirrors, _carpets = (Sheet(f"{kind}s.svg") for kind in "bed chest window mirror carpet".split())
NUMBERS = [f"{n:02}" for n in range(1, 7)]

# The six variants of each piece, about their origin.
FURNITURE = {
    "bed": [_beds[f"bed{n}"] for n in NUMBERS],
    "chest": [_chests[f"chest{n}"] for n in NUMBERS],
    "window": [_windows[f"window{n}"] for n in NUMBERS],
    "mirror": [_mirrors[f"stand{n}", f"glass{n}"] for n in NUMBERS],
    "carpet": [_carpets[f"carpet{n}"] for n in NUMBERS],
}
DECORATIONS = [room["lamp", "lamp-light"], room["painting"], room["chandelier"], room["roses"], room["teddy"],
               room["canopy"]]
CARPET_PERSPECTIVE = (2.05, 0.88)


def _shared_box(drawings):
    box = drawings[0].bounds
    for drawing in drawings[1:]:
        box |= drawing.bounds
    return box


def _piece(kind, x, y, z, scale=(1, 1)):
    """The variants replace each other on one sprite, so they share a box."""
    variants = [variant.scale(*scale).move(x, y) for variant in FURNITURE[kind]]
    box = _shared_box(variants)
    pictures = [picture(f"{PICTURES}/{kind}{n}.png", variant, box) for n, variant in zip(NUMBERS, variants)]
    return Sprite(kind, pictures[0], z=z)


def _light(number, lit, rise=0):
    """Both pictures of a light, in a box about its middle. The game raises the lit one by `rise`."""
    unlit = DECORATIONS[number - 1]
    box = _shared_box([unlit, lit])
    picture(f"{PICTURES}/decorate{number:02}_s.png", lit, box._replace(y=box.y - rise, h=box.h + rise))
    return Sprite(f"d{number:03}", picture(f"{PICTURES}/decorate{number:02}.png", unlit, box))


def _decoration(number, **options):
    return Sprite(f"d{number:03}", picture(f"{PICTURES}/decorate{number:02}.png", DECORATIONS[number - 1]), **options)


def _mirror_rig(centre):
    rig = Rig("game/skeleton/p001/mirror/mirror", origin=centre)
    rig.bone("glass", (0, -220))
    rig.bone("heart", (0, -232), "glass")
    rig.slot("stand", "root")
    rig.slot("glass", "glass")
    rig.slot("heart", "heart", shape("bigheart", "rose").halo("#fff", 5, 4).move(0, -232), alpha=0)
    sparkles = [(-84, -330, 0.5), (80, -300, 0.7), (-70, -130, 0.9), (76, -160, 1.1), (10, -392, 1.25)]
    for index, (x, y, _) in enumerate(sparkles):
        rig.bone(f"sparkle{index}", (x, y))
        rig.slot(f"sparkle{index}", f"sparkle{index}", shape("sparkle", "gold").scale(1.3).move(x, y), alpha=0)
    for n in NUMBERS:
        rig.skin(n, stand=_mirrors[f"stand{n}"], glass=_mirrors[f"glass{n}"])

    # The glass spins once, and then shows a beating heart.
    clip = (rig.clip("aniMirror", 2.2)
            .scale("glass", {0.35: (-1, 1), 0.7: (1, 1), 0.82: (1.04, 1.03), 0.95: (1, 1)})
            .alpha("heart", {0.6: 0, 0.8: 1, 1.8: 1, 2.1: 0})
            .scale("heart", {0.6: 0.2, 0.9: 1.1, 1.1: 0.85, 1.3: 1.1, 1.5: 0.85, 1.8: 1.1}))
    for index, (_, _, start) in enumerate(sparkles):
        name = f"sparkle{index}"
        clip.alpha(name, {start: 0, start + 0.2: 1, start + 0.5: 1, start + 0.8: 0})
        clip.scale(name, {start: 0.2, start + 0.35: 1.2, start + 0.8: 0.3}).turn(name, {start: 0, start + 0.8: 90})


_lit_lamp = room["lamp-glow", "lamp"] + room["lamp-light"].recolour(rose="lemon")
_lit_chandelier = room["chandelier-glow", "chandelier", "chandelier-light"]
_mirror = _piece("mirror", 1288, 696, z=30)
_mirror_rig(_shared_box(FURNITURE["mirror"]).centre)

Layout("game/json/p001.json",
       Sprite("bg", picture(f"{PICTURES}/bg.png", room["background"], WALL), z=-1),
       _piece("carpet", 716, 654, z=1, scale=CARPET_PERSPECTIVE),
       _piece("window", 1030, 462, z=2),
       _piece("chest", 486, 568, z=10),
       _piece("bed", 212, 664, z=20),
       Sprite("bgsofa01", room["sofa"], z=10),
       Sprite("bgsofa02", room["footstool"], z=45),
       _mirror,
       Panel("decorate", _light(1, _lit_lamp), _decoration(2, pivot=(1290, 130)), _light(3, _lit_chandelier, rise=1),
             _decoration(4), _decoration(5), _decoration(6), z=40, hidden=True),
       box=ROOM, pictures=PICTURES)

# The butterfly comes to the window, leaves it, or crosses the room.
_PERCH = (1120, 140)
paths(f"{PICTURES}/guiji.plist", [(-70, 330), (480, 200), _PERCH], [_PERCH, (1620, 330)],
      [(1620, 180), (900, 420), (-70, 220)])
