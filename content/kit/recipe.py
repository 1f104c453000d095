"""The stage on which the princess shows what was made in a workshop."""

from baker import *

stage = Sheet("stage.svg")

# The necklace and the crown zoom in on her by 1.3 and move her 100 down, which must leave her crown on the screen.
Layout("game/json/DIYShow.json",
       Sprite("bg", picture("game/03_minigame/01_common/diyShow.png", stage["stage"], SCREEN), z=-10),
       Sprite("role", "base/none.png", at=up(681.5, 70), z=10))
