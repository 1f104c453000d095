"""List frames, stars, digits and the small pictures that the framework asks for."""

from baker import *

from .ui import FRAMES

UI = "game/03_minigame/01_common/ui"
FRAME_BOX = centred(128, 116)
ROSETTE_BOX = centred(116, 116)
DIGITS = "0123456789"

picture("base/none.png", NOTHING, (0, 0, 2, 2))
picture("pen/solid_brush.png", draw('<circle r="11.5" fill="#fff"/>').blur(0.8), centred(28, 28))
picture("snapshotEffect.png", draw('<rect width="4" height="4" fill="#fff"/>'), (0, 0, 4, 4))
picture("snapshotBg.png", FRAMES["snapshot"], (0, 0, 1100, 768))
picture("dotGray.png", draw('<circle r="14" class="lavender"/>'), centred(48, 48))
picture("dotWhite.png", draw('<circle r="20" class="rose" fill="#fff" stroke-width="6"/>'), centred(48, 48))

for suffix, frame in (("", FRAMES["frame"]), ("_l", FRAMES["frame-lit"])):
    picture(f"{UI}/frame007{suffix}.png", frame, FRAME_BOX)
    picture(f"{UI}/frame008{suffix}.png", frame.recolour(lavender="pink") + FRAMES["own-work"], FRAME_BOX)
picture(f"{UI}/iconButton.png", FRAMES["rosette"], ROSETTE_BOX)
picture(f"{UI}/iconButton_p.png", FRAMES["rosette"].recolour(rose="gold"), ROSETTE_BOX)

# Hints place the middle of the picture, so that is where the fingertip is.
picture(f"{UI}/finger_001.png", FRAMES["finger"], centred(204, 216))

picture(f"{UI}/endStar.png", shape("bigstar", "gold").scale(1.7).halo("#fff"), centred(180, 180))
picture(f"{UI}/diybarStar.png", shape("bigstar", "gold").scale(0.6).halo("lemon-light", 3, 1), centred(66, 66))
picture(f"{UI}/diybarStar01.png", shape("bigstar", "white").scale(0.6), centred(66, 66))

# The price is written 15 left of this picture's middle and 9 below it.
picture("game/01_common/starSmall.png", FRAMES["price"], centred(84, 60))

for file, size, outline in (("numbers", 44, "rose-dark"), ("numbers02", 25, "berry-dark")):
    bitmap_font(f"fonts/{file}.fnt", {d: words(d, size=size, colour="#fff", outline=outline) for d in DIGITS},
                overlap=size // 8)
