"""The princess's invitation, which flies out of its envelope."""

from baker import *

from ..home.recipe import fluttering, there_and_back
from ..home.scenery import CASTLE
from ..princess.recipe import portrait

sheet = Sheet("letter.svg")
ENVELOPE = (190, 540)
MIDDLE = (681, 384)
HEARTS = [((200, 330), 0.5, "rose"), ((1170, 250), 0.42, "red"), ((236, 240), 0.3, "lilac"),
          ((1190, 390), 0.3, "pink")]

_likeness = (CASTLE.art.fit((330, 250, 290, 320)).fade(0.55)
             + portrait(clip="aniWave", time=0.7).scale(0.74).move(466, 712)).inside(sheet["cameo"])
_message = (words("Dear friend,", "亲爱的朋友：", size=46, colour="berry-deep").move(836, 286)
            + words("please come to my castle\nand play with me!", "请来我的城堡\n一起玩吧！", size=31,
                    colour="violet-deep").move(836, 384)
            + words("Love,\nPrincess Oriela", "爱你的\n欧瑞拉公主", size=34, colour="berry-deep").move(826, 510))

(Layout("game/json/letter.json",
        Sprite("desk", picture("game/01_common/letter/desk.png", sheet["desk"], SCREEN)),
        Sprite("paper", sheet["paper"] + _likeness + sheet["frame"] + _message, pivot=MIDDLE, at=ENVELOPE, scale=0.2),
        [Sprite(f"heart{n}", shape("bigheart", hue).scale(size).move(*place))
         for n, (place, size, hue) in enumerate(HEARTS)],
        Sprite("butterfly", shape("butterfly", "aqua").scale(1.3).rotate(15).move(1090, 120)),
        pictures="game/01_common/letter")
    .animation("Animation0", {f"heart{n}": there_and_back(2 + 0.3 * n, move=(0, -22), turn=12 * (-1) ** n)
                              for n in range(len(HEARTS))}, loop=True)
    .animation("Animation1", {"butterfly": fluttering(6, 40)}, loop=True))
