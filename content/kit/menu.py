"""What the layout of every workshop that stands on the kit holds."""

from baker import *

from ..common.ui import panel

ITEMS = Box(0, 0, 184, 580)


def _list(level, art, box, window, folder):
    backing = picture(f"{folder}/scrollBar{level}.png", art, box)
    return Sprite(f"scrollBar_bg_level_{level}", backing, Panel(f"scroll_level_{level}", box=window), hidden=True)


def workshop_nodes(folder, hue, pale_hue, category_height=470, category_margin=38):
    """The menu's two panels with their windows, the place of the stars, and the finger.

    Three categories fill the first panel; four take a taller one with a smaller margin.
    """
    box = Box(0, 0, 144, category_height)
    # Both panels run off to the left: one off the screen, the other under the first.
    categories = panel(box._replace(x=-50, w=box.w + 50), hue)
    return [
        _list(1, categories, box, (2, category_margin, 126, box.h - 2 * category_margin), folder),
        _list(2, panel(ITEMS, pale_hue), ITEMS, (34, 22, 132, ITEMS.h - 44), folder),
        Panel("star_bar"),
        Sprite("finger", "game/03_minigame/01_common/ui/finger_001.png", hidden=True),
    ]
