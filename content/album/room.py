"""The album room: a gallery with an exhibit for each album, all within the middle 1024 units."""

from baker import *

from .exhibits import (BOOK, CROWN, FLOWER_PAINTING, GOWN, LOCKET, NECKLACE, PONY_PAINTING, TIARA, VASE, room)

PICTURES = "game/03_minigame/P012/room"


def _hung(names, drawings, x, y):
    """A frame, its painting and what lies over both. They share a box, so that they swing about one nail."""
    layers = [drawing.move(x, y) for drawing in drawings]
    box = layers[0].bounds | layers[2].bounds
    return [Sprite(name, picture(f"{PICTURES}/{name}.png", layer, box), z=z)
            for z, (name, layer) in enumerate(zip(names.split(), layers), 1)]


Layout("game/json/p012.json",
       Sprite("bg", picture(f"{PICTURES}/bg.png", room["gallery"], SCREEN)),
       _hung("ponyfra pony01 ponylight", [room["pony-frame"], PONY_PAINTING, room["frame-roses"]], 345, 280),
       _hung("bgzobrik zobrik flowerlight", [room["oval-frame"], FLOWER_PAINTING, room["oval-roses"]], 1018, 276),
       Sprite("model01", GOWN.scale(0.68).move(681.5, 570), z=5),
       Sprite("tiarashow02", TIARA.scale(0.58).move(398, 478), z=5),
       Sprite("neckshow", LOCKET.scale(0.5).move(965, 478), z=5),
       Sprite("tiarashow01", CROWN.move(272, 598), z=10),
       Sprite("neckshow02", NECKLACE.move(1091, 598), z=10),
       Sprite("vase01", VASE.move(889, 658), z=10),
       Sprite("book01", room["open-book"].move(474, 658), z=9, alpha=0),
       Sprite("book02", BOOK.move(474, 658), z=10),
       pictures=PICTURES)
