"""The yes-or-no tips about stars, and `tip` for a room's own."""

from baker import *

from ..common.ui import dialog_panel, round_button

sheet = Sheet("dialogs.svg")
PICTURES = "game/01_common/dialogs"
MIDDLE = (681.5, 384)
PAGE = centred(640, 420, at=(MIDDLE[0], 370))
ANSWERS_Y = PAGE.y + PAGE.h - 14


def sentence(english, chinese, size=32):
    return words(english, chinese, size=size, colour="berry-dark")


def smiling_star(hue="gold"):
    return shape("bigstar", hue) + sheet["smile"]


def tip(path, pictures, *children, hue="rose"):
    """A page of the size `PAGE` with these nodes on it, and "no" and "yes" on its lower edge."""
    return Layout(path, Sprite("bg", dialog_panel(PAGE, hue), z=-1), *children,
                  Button("no", "button/no.png", at=(MIDDLE[0] - 100, ANSWERS_Y), z=5),
                  Button("yes", "button/yes.png", at=(MIDDLE[0] + 100, ANSWERS_Y), z=5), pictures=pictures)


def _way_to_stars(way, english, chinese):
    stars = group(smiling_star().scale(size).rotate(turn).move(x, y)
                  for x, y, size, turn in ((52, 22, 0.85, -14), (192, 22, 0.85, 14), (122, -12, 1.15, 0)))
    return ((way.fit(centred(140, 130, at=(-166, 0))) + sheet["arrow"].scale(1.2).move(-42, 6) + stars).move(MIDDLE[0], 312)
            + sentence(english, chinese).move(MIDDLE[0], 444))


tip("game/json/nostars.json", f"{PICTURES}/nostars",
    Sprite("words", _way_to_stars(round_button("games", "orange"), "Not enough stars yet.\nPlay a game to win more?",
                                  "星星还不够哦。\n去玩游戏赢星星吗？")),
    Sprite("wordsp01", _way_to_stars(round_button("next", "mint"), "Not enough stars yet.\nFinish the game to win more!",
                                     "星星还不够哦。\n完成游戏就能赢星星！"), hidden=True),
    Sprite("cancel", "button/no.png", at=(MIDDLE[0], ANSWERS_Y)))

# The game moves this page next to the item, so it is small, and its picture's box takes in the answers.
offer = (dialog_panel((-200, -142, 400, 250), "lilac", crest=False) + smiling_star().scale(0.88).move(-92, -62)
         + sheet["arrow"].move(0, -60) + sheet["gift"].scale(0.38).move(92, -64)
         + sentence("Use your stars?", "用星星换它吗？", 30).move(0, 10))
Layout("game/json/usestar.json",
       Sprite("bg", picture(f"{PICTURES}/usestar.png", offer, centred(420, 290)), at=MIDDLE),
       Button("no", "button/no.png", at=(MIDDLE[0] - 70, MIDDLE[1] + 92), scale=0.9, z=1),
       Button("yes", "button/yes.png", at=(MIDDLE[0] + 70, MIDDLE[1] + 92), scale=0.9, z=1))
