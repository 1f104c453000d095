"""The crown workshop: ten crowns in gold and in silver, seven stones, and the jeweller's bench."""

from baker import *

from ..kit.menu import workshop_nodes

FOLDER = "game/03_minigame/P007"
CROWN_AT = (765, 346)
ICON = centred(104, 86)

room = Sheet("workshop.svg")
crowns = Sheet("crowns.svg")
stones = Sheet("stones.svg")

# The princess wears the whole canvas, so all crowns share it and have their band at its foot.
CANVAS = crowns.box("canvas")

# A crown's sockets in the order in which taps fill them; one off the middle has a twin on the other side. Three stars
# need a different stone in each, and five kinds are free, so only the crowns that cost stars have more than five.
SOCKETS = {
    "classic": [(0, 22), (84, 44), (158, 66)],
    "hearts": [(0, -2), (128, 52)],
    "royal": [(0, -14), (0, 58), (94, 26), (166, 62)],
    "blossoms": [(0, -16), (96, 36), (168, 76)],
    "stars": [(0, -70), (104, 2), (180, 66)],
    "wings": [(0, 20), (86, -34), (156, -80), (104, 60)],
    "mermaid": [(0, -52), (66, 6), (146, 72)],
    "snow": [(0, -28), (95, 22), (179, 70)],
    "peacock": [(0, -84), (76, -60), (130, -5), (148, 63)],
    "castle": [(0, -8), (0, 62), (116, 54)],
}
STONES = ["ruby", "sapphire", "rainbow", "emerald", "amethyst", "opal-wings", "pearl-daisy"]


def places(name):
    return [(side * x, y) for x, y in SOCKETS[name] for side in ((-1, 1) if x else (1,))]


def crown(name):
    return group(crowns[name], *(crowns["socket"].move(*place) for place in places(name)))


def in_silver(art):
    return art.recolour(gold="silver", rose="aqua", pink="sky", berry="blue", teal="orchid", cream="ice")


def crown_node(index, name):
    # The game swaps colours by a suffix from the last underscore on, so the plain names have none.
    path = f"{FOLDER}/crown{index + 1:02}"
    picture(f"{path}_01.png", in_silver(crown(name)), CANVAS)
    picture(f"{FOLDER}/ui01_01/{index + 1:02}.png", crown(name).fit(ICON))
    slots = [Sprite(f"crown_{index}_slot{n}", "base/none.png", at=place) for n, place in enumerate(places(name))]
    return Sprite(f"crown_{index}", picture(f"{path}.png", crown(name), CANVAS), slots, at=CROWN_AT, z=5,
                  hidden=index > 0)


for number, name in enumerate(STONES, 1):
    picture(f"{FOLDER}/diydeco{number:02}.png", stones[name], centred(80, 80))
    picture(f"{FOLDER}/diydeco{number:02}_a.png", stones[name].recolour(gold="silver"), centred(80, 80))
    picture(f"{FOLDER}/ui01_03/{number:02}.png", stones[name].scale(1.1))

for number, art in enumerate([shape("crown", "rose"), room["palette"], shape("gem", "aqua").scale(2)], 1):
    picture(f"{FOLDER}/ui01/{number:02}.png", art.fit(centred(72, 62)))

for number, art in enumerate([room["paint-pot"], in_silver(room["paint-pot"])], 1):
    picture(f"{FOLDER}/ui01_02/{number:02}.png", art, centred(100, 96))

FIRST_SOCKET = (CROWN_AT[0], CROWN_AT[1] + SOCKETS["classic"][0][1])
Layout("game/json/p007.json",
       Panel("bg", Sprite("room", picture(f"{FOLDER}/bg.png", room["room"], SCREEN))),
       [crown_node(index, name) for index, name in enumerate(SOCKETS)],
       Sprite("slot_0", "base/none.png", at=FIRST_SOCKET),
       Sprite("deco_0", "base/none.png", at=CROWN_AT),
       workshop_nodes(FOLDER, "rose", "pink"))

# The butterfly comes to rest on the tools and leaves, and then on the alcove's frame.
paths(f"{FOLDER}/p007fly.plist",
      [(1440, 300), (1220, 330), (1140, 478)], [(1140, 478), (1060, 200), (1180, -90)],
      [(300, -90), (440, 110), (590, 128)], [(590, 128), (900, 50), (1440, 140)])
