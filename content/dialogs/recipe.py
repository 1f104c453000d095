"""The star dialog, the gift that flies into the album, and the parents' dialog."""

from baker import *

from ..common.logo import logo
from ..common.ui import SYMBOLS, dialog_panel, pill
from ..pets.animals import PETS
from .tips import MIDDLE, PICTURES, sheet, smiling_star

picture("game/02_main/ui/gift.png", sheet["gift"].halo("#fff"))

# The game only scales and spins the stars, so each waits at scale 0 over its empty place.
STAR_PLACES = [(-190, 40, -14), (0, -10, 0), (190, 40, 14)]
STAR_SIZE = 1.9
KITTEN, PUPPY = PETS[1], PETS[2]
lit_star = picture(f"{PICTURES}/stars/star.png", smiling_star().scale(STAR_SIZE).halo("#fff"), centred(200, 200))
places = group(shape("bigstar", "lavender-soft").scale(STAR_SIZE * 0.94).rotate(turn).move(x, y).fade(0.7)
               for x, y, turn in STAR_PLACES)
banner = sheet["banner"] + words("Well done!", "你真棒！", size=52, colour="#fff", outline="rose-dark").move(0, -11)
friends = group(pet.pose(clip="aniHappy", time=0.5).fit(centred(170, 190, at=(x, 160)), align=(0.5, 1))
                for pet, x in ((KITTEN, -362), (PUPPY, 362)))
Layout("game/json/starp.json",
       Sprite("rays", group(sheet["ray"].rotate(angle) for angle in range(0, 360, 24)).scale(1.2, 0.9), z=-2),
       Sprite("page", dialog_panel(centred(680, 380, at=(0, 10)), crest=False) + places + friends
              + shape("crown", "rose").scale(1.3).move(0, -248) + banner.move(0, -170), z=-1),
       [Sprite(f"star{n:02}", lit_star, at=(x, y), turn=turn, scale=0) for n, (x, y, turn) in enumerate(STAR_PLACES, 1)],
       box=centred(1024, 768), pictures=f"{PICTURES}/stars")


def link(name, y, hue, sign, english, chinese):
    face = (pill(centred(400, 88), hue) + sign.fit(centred(52, 50, at=(-142, 0)))
            + words(english, chinese, size=36, colour="#fff", outline=f"{hue}-dark").move(26, -1))
    return Button(name, face.move(MIDDLE[0], y))


INFO_PAGE = centred(560, 600, at=MIDDLE)
Layout("infoDialog/infoDialog.json",
       Sprite("bg", dialog_panel(INFO_PAGE, "lilac", crest=False)
              + logo.pose().fit(centred(380, 184, at=(MIDDLE[0], 216))), z=-1),
       link("likeUs", 368, "rose", shape("bigheart", "white"), "Like us", "关注我们"),
       link("contactUs", 470, "aqua", SYMBOLS["letter"], "Contact us", "联系我们"),
       link("rateUs", 572, "mint", smiling_star(), "Rate us", "给个好评"),
       Button("close", "button/close.png", at=(INFO_PAGE.x + INFO_PAGE.w - 20, INFO_PAGE.y + 20)),
       pictures="infoDialog")
