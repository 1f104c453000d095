"""The library in which the spell is cast, and the book that it is read from."""

from baker import *

from ..common.emitters import GLINT, PASTELS, stream
from .bottling import BOTTLES, corked, filled
from .cauldrons import FOLDER, floating, princess

rooms, books = Sheet("rooms.svg"), Sheet("books.svg")
TABLE = (780, 491)  # A creature's feet are 13 below this point.

# A cover's hue and emblem, the picture inside, and the magic words.
SPELLS = [
    ("rose", shape("bigheart", "petal").scale(0.62), "hearts-spell", "Flutter,\nflutter,\nlittle heart!", "小爱心，\n飞呀飞！"),
    ("blue", shape("moon", "gold").scale(1.3), "moon-spell", "Glimmer,\nglimmer,\nsleepy moon!", "小月亮，\n亮呀亮！"),
    ("mint", shape("bigstar", "gold").scale(0.62), "star-spell", "Shimmer,\nshimmer,\nwishing star!", "小星星，\n闪呀闪！"),
]


def row_of_books(row, floor):
    hues = ["pink", "sky", "sand", "mint", "coral", "lavender", "lime"]
    spines = ""
    for index in range(7):
        x, height = 29 + 28.5 * index, 70 + (index * 5 + row * 3) % 4 * 8
        spines += (f'<rect x="{x}" y="{floor - height}" width="26" height="{height}" rx="4" stroke-width="2" '
                   f'class="{hues[(index * (row + 1) + row) % 7]}"/>'
                   f'<path d="M{x + 6} {floor - height + 14}h14m-14 8h14M{x + 6} {floor - 12}h14" stroke="#fff"/>')
    return draw(spines)


def on_table(number, name):
    """A bottle that rocks about its foot."""
    sparkles = shape("spark").move(22, 112) + shape("spark").scale(0.7).move(-16, 146) + shape("bubble").scale(0.4).move(-20, 104)
    art = corked(name, filled(name, 78) + sparkles).move(TABLE[0], TABLE[1] - 184)
    return Panel(f"bottle{number:03}", Sprite(f"bottle{number:03}_a", art), box=(*TABLE, 0, 0), hidden=True)


library = rooms["library"] + group(row_of_books(row, floor) for row, floor in enumerate((389, 504, 624)))
Layout("game/json/p003_02.json",
       Sprite("bg", picture(f"{FOLDER}/spell/library.png", library, SCREEN)),
       floating([(shape("star", "gold"), 590, 400), (shape("sparkle", "pink"), 966, 410),
                 (shape("butterfly", "aqua"), 930, 130), (shape("bubble"), 560, 150)]),
       princess(385),
       Panel("mouthLayer", box=centred(140, 120, at=up(385, 447))),
       # The game shifts the light by (-5, -60) as it shows it.
       Sprite("light", rooms["light"].move(5, -60), z=2, hidden=True),
       Panel("bottleDone", Sprite("glimmer", GLINT.move(*TABLE)), z=2),
       [on_table(number, name) for number, name in enumerate(BOTTLES, 1)],
       Sprite("bookShelf", books["bookcase"],
              [Sprite(f"book{number:02}", (books["cover"].recolour(rose=hue) + emblem.move(7, -7)).move(0, 154 * number - 292))
               for number, (hue, emblem, *_) in enumerate(SPELLS, 1)], at=(1263, 384), z=30),
       pictures=f"{FOLDER}/spell")


def pages(hue, emblem, drawing, english, chinese):
    verse = words(english, chinese, size=36, colour=f"{hue}-dark").move(168, -6)
    return books[drawing] + verse + emblem.recolour(petal="rose").scale(0.9).move(168, -132)


MIDDLE = (681, 360)
Layout("game/json/p003_spell.json",
       Sprite("bg", books["open-book"].move(*MIDDLE)),
       [Sprite(f"spell{number:02}", pages(*spell).move(*MIDDLE), z=1, hidden=True) for number, spell in enumerate(SPELLS, 1)],
       Button("no", "button/no.png", at=(513, 572), z=2),
       Button("yes", "button/yes.png", at=(849, 572), z=2),
       pictures=f"{FOLDER}/book")

# It shines out from behind the open book.
stream("003spell", GLINT, PASTELS, 40, 76, life=1.8, x=(0, 130), radius=(270, 40), speed=(110, 40), spin=(0, 90))
