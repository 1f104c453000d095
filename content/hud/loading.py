"""The curtain between two scenes: the castle in the clouds. Its lace hems show only while it slides."""

from baker import *

from ..common.ui import pill
from ..pets.animals import PETS

sheet = Sheet("loading.svg")
MIDDLE = 681
BUNNY, UNICORN = PETS[0], PETS[12]

pets = (BUNNY.pose().fit(centred(210, 230, at=(306, 450)), align=(0.5, 1))
        + UNICORN.pose().fit(centred(210, 230, at=(1056, 450)), align=(0.5, 1)))
plate = (pill(centred(320, 76, at=(MIDDLE, 664)))
         + words("Loading…", "加载中…", size=38, colour="#fff", outline="rose-dark").move(MIDDLE, 663))
view = sheet["sky", "castle", "side-clouds"] + pets + sheet["front-clouds"] + plate

Layout("game/json/load.json",
       Sprite("view", picture("game/loading/view.png", view, (-8, -16, 1379, 800))),
       Sprite("leftHem", sheet["hem"]),
       Sprite("rightHem", sheet["hem"].mirror(MIDDLE + 0.5)),
       pictures="game/loading")
