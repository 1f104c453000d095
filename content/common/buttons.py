from baker import *

from .ui import BUTTON_SIDE, SYMBOLS, pill, round_button

TITLE_BAR_SIDE = 70

# file, symbol, hue, side
BUTTONS = [
    ("button/home", "home", "aqua", BUTTON_SIDE),
    ("button/next", "next", "mint", BUTTON_SIDE),
    ("button/camera", "camera", "lilac", BUTTON_SIDE),
    ("button/menu", "menu", "aqua", BUTTON_SIDE),
    ("button/menu_opened", "cross", "aqua", BUTTON_SIDE),
    ("button/music_on", "music", "rose", BUTTON_SIDE),
    ("button/music_off", "silence", "grey", BUTTON_SIDE),
    ("button/music_def_on", "music", "rose", BUTTON_SIDE),
    ("button/music_def_off", "silence", "grey", BUTTON_SIDE),
    ("button/rate", "rate", "mint", BUTTON_SIDE),
    ("button/moregame", "games", "orange", BUTTON_SIDE),
    ("button/decoration", "armchair", "mint", BUTTON_SIDE),
    ("button/makeup", "gown", "rose", BUTTON_SIDE),
    ("button/yes", "tick", "mint", 110),
    ("button/no", "cross", "rose", 110),
    ("button/close", "cross", "rose", 80),
    ("button/tool001", "down", "lilac", TITLE_BAR_SIDE),
    ("button/uiButton014", "info", "aqua", TITLE_BAR_SIDE),
    ("button/uiButton015", "music", "rose", TITLE_BAR_SIDE),
    ("button/uiButton016", "silence", "grey", TITLE_BAR_SIDE),
    ("button/snapshot/close", "cross", "rose", 80),
    ("game/01_common/skip", "skip", "mint", BUTTON_SIDE),
]
for file, symbol, hue, side in BUTTONS:
    picture(f"{file}.png", round_button(symbol, hue, side), centred(side, side))

upwards = SYMBOLS["down"].rotate(180).recolour(aqua="lilac")
picture("button/tool002.png", round_button(upwards, "lilac", TITLE_BAR_SIDE), centred(TITLE_BAR_SIDE, TITLE_BAR_SIDE))

# The game shrinks the first of these less than the others, so it is drawn smaller.
for file, symbol, hue, side in [("facebook", "share", "aqua", 84), ("email", "letter", "lilac", 96),
                                ("photos", "photos", "mint", 96)]:
    picture(f"button/snapshot/{file}.png", round_button(symbol, hue, side), centred(side, side))
    picture(f"button/snapshot/{file}_selected.png", round_button(symbol, "orange", side * 0.92), centred(side, side))

picture("button/forParents.png",
        pill((0, 0, 196, 66), "lilac") + SYMBOLS["family"].recolour(aqua="lilac").scale(0.82).move(41, 33)
        + words("Parents", "家长专区", size=26, colour="#fff", outline="lilac-dark").move(121, 33))
