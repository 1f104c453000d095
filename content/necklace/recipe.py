"""The necklace workshop: a boudoir by the sea, six chains in three colours, and twenty-five gems."""

from math import ceil

from baker import *

from ..common.ui import panel
from .chains import CANVAS, CHAINS, COLOURS, parts

FOLDER = "game/03_minigame/P006"
AXIS = 765
LARGEST_ICON = 112

room = Sheet("boudoir.svg")
gems = Sheet("gems.svg")

# Each gem's radius, and for a pendant how far its middle hangs below the cord, as in the game's table (Gem.cpp).
BEADS = {"brilliant": 27.25, "cushion": 21.75, "opal": 13.75, "great-pearl": 18, "candy": 15, "diamond": 9.5,
         "daisy": 26.5, "garden-rose": 21.5, "flutter": 13.5, "sweetheart": 25.5, "emerald": 21, "coronet": 13,
         "starlet": 21, "scallop": 17, "frost": 11}
PENDANTS = {"teardrop": (32, 40), "strawberry": (15, 20), "winged-heart": (23, 30), "bell": (12, 15),
            "night-moon": (30, 30), "sun": (18, 19), "chandelier": (28, 40), "key": (13, 30), "pearl-oyster": (36, 40),
            "goldfish": (17, 20)}


def bead(name, radius):
    box = centred(2 * ceil(radius), 2 * ceil(radius))
    return gems[name].fit(box), box


def pendant(name, radius, offset):
    """The game hangs a pendant by the point a twentieth of its height below its top."""
    height = ceil((offset + radius) / 0.95)
    top, ring = -height / 20, 1.5 + radius / 10
    body = gems[name].fit(Box(-radius, top + 2 * ring, 2 * radius, height - 2 * ring), align=(0.5, 0))
    hanger = draw(f'<path d="M0 {top + ring}v{3 * ring + radius / 3}" class="gold-mid-line" stroke-width="{ring}"/>'
                  f'<circle cy="{top + ring + 1}" r="{ring}" class="gold" stroke-width="1.2"/>')
    return (hanger + body).move(0, -top), Box(-radius, 0, 2 * radius, height)


GEMS = [bead(*row) for row in BEADS.items()] + [pendant(name, *size) for name, size in PENDANTS.items()]
for number, (art, box) in enumerate(GEMS, 1):
    picture(f"{FOLDER}/gem{number:02}.png", art, box)
    # Small gems are magnified more, to be recognised, yet still look the smaller ones.
    side = min(50 + max(box.w, box.h), LARGEST_ICON)
    picture(f"{FOLDER}/ui01_03/{number:02}.png", art.fit(centred(side, side)))

# Thin chains would be lost on a white frame.
VELVET = draw('<rect x="-62" y="-55" width="124" height="110" rx="22" class="navy"/>')


def within(frame, box):
    """Whether a box lies inside the frame with a clear pixel to spare all round, so that nothing of it is cut."""
    return (frame.x < box.x and frame.y < box.y and box.x + box.w < frame.x + frame.w
            and box.y + box.h < frame.y + frame.h)


def chain_node(index, chain):
    number = f"{index + 1:02}"
    if not within(CANVAS, chain.bounds):
        raise BakeError(f"chain {number} runs out of the necklace's picture, {CANVAS}: it paints {chain.bounds}")
    pictures = [picture(f"{FOLDER}/diyneck{number}{suffix}.png", chain.recolour(**hues), CANVAS)
                for suffix, hues in zip(("", "_01", "_02"), COLOURS)]
    picture(f"{FOLDER}/ui01_01/{number}.png", VELVET + chain.fit(centred(108, 96)))
    return Sprite(f"necklace_{index}", pictures[0], at=(AXIS, CANVAS.centre[1]), z=10, hidden=index > 0)


for number, hues in enumerate(COLOURS, 1):
    picture(f"{FOLDER}/ui01_02/{number:02}.png", parts["spool"].recolour(**hues).fit(centred(116, 104)))

STRING = draw('<path d="M-26-40C-62 0-30 24 0 24C30 24 62 0 26-40" class="gold-line" stroke-width="15" '
              'stroke-dasharray="0 13.4"/>'
              '<path d="M-26-40C-62 0-30 24 0 24C30 24 62 0 26-40" class="gold-mid-line" stroke-width="11" '
              'stroke-dasharray="0 13.4"/>') + gems["sweetheart"].scale(0.6).move(0, 38)
for number, art in enumerate([STRING, parts["paints"], shape("gem", "aqua").scale(2)], 1):
    picture(f"{FOLDER}/ui01/{number:02}.png", art.fit(centred(86, 84)))


def menu_panel(level, art, box, window):
    return Sprite(f"scrollBar_bg_level_{level}", picture(f"{FOLDER}/scrollBar{level}.png", art, box),
                  Panel(f"scroll_level_{level}", box=window), hidden=True)


# The first panel runs off the screen. Its list must cover the second one, which stays touchable when folded behind it.
CATEGORIES = Box(0, 0, 136, 480)
ITEMS = Box(0, 0, 200, 590)

Layout("game/json/p006.json",
       Sprite("bg", picture(f"{FOLDER}/bg.png", room["room"], SCREEN)),
       Sprite("bg03", room["bust"], z=5),
       [chain_node(index, chain) for index, chain in enumerate(CHAINS)],
       menu_panel(1, panel(CATEGORIES._replace(x=-50, w=CATEGORIES.w + 50), "teal"), CATEGORIES, (8, 48, 112, 420)),
       menu_panel(2, panel(ITEMS, "sky"), ITEMS, (58, 22, 132, ITEMS.h - 44)),
       pictures=FOLDER)
