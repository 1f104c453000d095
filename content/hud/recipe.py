"""What lies over every game: the star counter, the two progress bars and the subtitles of the opening talk."""

from baker import *

from ..common.ui import panel, pill

PICTURES = "game/01_common/hud"
UNLIT_STAR = "game/03_minigame/01_common/ui/diybarStar01.png"


def capsule(box, attributes):
    x, y, w, h = box
    return draw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" {attributes}/>')


# Hearts burst 50 left of the counter's middle, and the total is written 5 below "num".
Layout("game/json/star.json",
       Sprite("plate", pill((-62, -31, 150, 62), "lilac")),
       Sprite("touming", shape("bigstar", "gold").scale(0.8).halo("#fff").rotate(-10).move(-48, -3)),
       Label("num", "0", size=36, at=(32, -6)),
       box=centred(180, 84), pictures=f"{PICTURES}/counter")

# The column never shows its fill, but must have one.
Layout("game/json/starBar002.json",
       Sprite("frame", panel(centred(88, 244), "lilac", 44) + shape("bow", "rose").move(0, -120)),
       Sprite("bar_002", capsule(centred(16, 140), 'class="rose"'), z=1),
       [Sprite(f"star{n}", UNLIT_STAR, at=(0, 140 - 68 * n), z=2) for n in (1, 2, 3)],
       box=centred(96, 280), pictures=f"{PICTURES}/column")

# The game turns this one a quarter to the left, so its stars are turned against that.
FILL = centred(330, 24)
Layout("game/json/starBar001.json",
       Sprite("frame", capsule(FILL.grown(11), 'class="gold"') + capsule(FILL.grown(4), 'class="lavender-soft"')),
       Sprite("bar_002", picture(f"{PICTURES}/bar/fill.png",
                                 capsule(FILL, 'class="rose" stroke="none"')
                                 + capsule((FILL.x + 10, -8, FILL.w - 20, 5), 'fill="#fff" opacity=".5"'), FILL), z=1),
       [Sprite(f"star{n}", UNLIT_STAR, at=(FILL.x + FILL.w * 0.33 * n, 0), turn=90, z=2) for n in (1, 2, 3)],
       box=centred(400, 76), pictures=f"{PICTURES}/bar")

SUBTITLES = centred(960, 124, at=(681.5, 690))
posy = (shape("leaf", "mint").rotate(-20).move(0, -8) + shape("leaf", "mint").rotate(200).move(0, 8)
        + shape("rosebud", "pink").scale(1.1)).move(SUBTITLES.x + 10, SUBTITLES.centre[1])
Layout("game/json/dia.json",
       Sprite("bg", capsule(SUBTITLES, 'class="plum" stroke="url(#gold)" stroke-width="7"')
              + capsule(SUBTITLES.grown(-12), 'class="lilac-light-line" stroke-width="4" stroke-dasharray="0 12"')
              + posy + posy.mirror(SUBTITLES.centre[0]), alpha=0),
       [Label(name, size=size, colour="#fff", area=(840, 104), at=SUBTITLES.centre, alpha=0, z=1)
        for name, size in (("talk", 38), ("talk_02", 34))],
       pictures=f"{PICTURES}/talk")
