"""The castle and its grounds with all the rooms shut: what the map shows while the carriage arrives."""

import random

from baker import *

land = Sheet("land.svg")
parts = Sheet("castle.svg")

MAP = Box(0, -30, 1840, 1090)
MIDDLE = 985  # Of the castle.
BAY = 222  # From the castle's middle to that of a side room.
FLOORS = (796, 600, 404)


def planted(drawing, *places):
    """Copies at (x, y, scale), the nearer ones in front."""
    return group(drawing.scale(size).move(x, y) for x, y, size in sorted(places, key=lambda place: place[1]))


def _wild_flowers():
    chance = random.Random(7)
    blooms = [shape("flower", hue).styled(stroke_opacity=0.4) for hue in ("petal", "lemon", "pink", "lavender")]
    scattered = []
    for _ in range(330):
        x, y = chance.uniform(0, MAP.w), chance.uniform(540, 1060)
        nearness = y / MAP.h
        kind = chance.choice(blooms).scale(0.55) if chance.random() < 0.55 else land["tuft"]
        scattered.append(kind.scale(nearness).move(x, y))
    return group(scattered)


def _grounds():
    tree, cypress, bush = land["tree"], land["cypress"], land["bush"]
    blossom, wisteria = tree.recolour(green="pink"), tree.recolour(green="lavender")
    far_woods = (planted(tree.recolour(green="mint"), (40, 440, 0.4), (150, 424, 0.32), (330, 432, 0.36),
                         (1400, 304, 0.3), (1570, 276, 0.26), (1690, 258, 0.24))
                 + planted(blossom, (96, 436, 0.3), (1610, 270, 0.2), (1440, 298, 0.22), (284, 430, 0.26))
                 + planted(cypress, (200, 430, 0.36), (222, 434, 0.3), (1490, 290, 0.26), (1750, 254, 0.22)))
    near_woods = (planted(tree, (60, 670, 0.9), (1750, 560, 0.95), (70, 960, 1.05))
                  + planted(blossom, (1700, 660, 0.85), (250, 1010, 0.95)) + planted(wisteria, (1770, 810, 1))
                  + planted(cypress, (140, 650, 0.85), (1664, 520, 0.8), (1690, 500, 0.65)))
    hedge = [(x, 1010 + 30 * (n % 2), 1.15) for n, x in enumerate((650, 790, 920, 1540, 1660, 1770))]
    borders = (planted(bush, *hedge[::2], (20, 1056, 1.2), (400, 1050, 1.2))
               + planted(bush.recolour(rose="lemon"), *hedge[1::2], (150, 1062, 1.1))
               + planted(bush.recolour(rose="lilac"), (730, 968, 0.62), (1490, 962, 0.6), (960, 966, 0.55)))
    return (land["heavens"] + far_woods.fade(0.8) + land["fields"] + _wild_flowers() + land["drive"]
            + shape("shadow").scale(4.8, 2).move(MIDDLE, 822) + near_woods + borders)


def _finished(outline, hue, texture):
    """A wall or a roof: its colour, its stones or tiles, and the light that makes it round."""
    coats = "".join(f'<path d="{outline}" fill="url(#{coat})"/>' for coat in (texture, "roundness"))
    return parts.draw(f'<path d="{outline}" class="{hue}"/>{coats}')


def _wall(x, top, bottom, width):
    return _finished(f"M{x - width / 2} {top}h{width}V{bottom}h{-width}Z", "petal", "masonry")


def _scallops(width, step):
    count = round(width / step)
    return f"a{width / count / 2:g} {step * 0.4:g} 0 0 1 {-width / count:g} 0" * count


def _cornice(x, y, width, hue="lavender"):
    return draw(f'<path class="{hue}" stroke-width="2" d="M{x - width / 2} {y}h{width}v9{_scallops(width, 17)}Z"/>')


def _battlements(x, y, width):
    count = round(width / 30)
    step = (width + 12) / count
    teeth = f"h{step - 12:g}v10h12v-10" * (count - 1)
    return draw(f'<path class="lavender" stroke-width="2.5" d="M{x - width / 2} {y - 10}{teeth}h{step - 12:g}v20'
                f'{_scallops(width, 20)}Z"/>')


def _roof(x, eaves, width, height, hue):
    half, tip = width / 2, eaves - height
    outline = (f"M{x - half} {eaves}Q{x - half * 0.3} {eaves - height * 0.32} {x} {tip}"
               f"Q{x + half * 0.3} {eaves - height * 0.32} {x + half} {eaves}{_scallops(width, 18)}Z")
    finial = draw(f'<path class="gold-line" d="M{x} {tip}v-32"/>'
                  f'<circle cx="{x}" cy="{tip}" r="5.5" class="gold" stroke-width="2"/>')
    return _finished(outline, hue, "tiles") + finial


def _turret(x, eaves, bottom, width, height, hue, windows=1):
    panes = planted(parts["window"], *((x, eaves + 48 + 88 * row, width / 72) for row in range(windows)))
    return _wall(x, eaves, bottom, width) + panes + _roof(x, eaves, width + 26, height, hue)


def _shut(x, floor):
    return planted(parts["window"], (x - 58, floor - 68, 1.25), (x, floor - 78, 1.6), (x + 58, floor - 68, 1.25))


def _castle():
    ground, first, second = FLOORS
    spires = (_turret(-300, 330, 460, 44, 96, "aqua") + _turret(-142, 250, 460, 54, 116, "lilac")
              + _turret(338, 372, 620, 44, 92, "rose"))
    top = (_wall(BAY, 240, 440, 186) + parts["dome"] + parts["window"].scale(1.7).move(BAY, 330)
           + _wall(0, 226, 440, 232) + _shut(0, second) + _roof(0, 226, 272, 114, "rose") + parts["dormer"])
    middle = (group(_wall(x, 420, 630, 224) + _shut(x, first) for x in (-BAY, BAY, 0))
              + _roof(-BAY, 422, 256, 150, "lilac") + parts["window"].scale(0.9).move(-BAY, 382)
              + _battlements(BAY, 416, 236) + _cornice(0, 414, 240, "pink"))
    hall = (group(_wall(x, 616, 816, 226) for x in (-BAY, BAY, 0)) + _shut(-BAY, ground) + _shut(BAY, ground)
            + _cornice(0, 610, 672) + draw('<rect x="-340" y="802" width="680" height="22" rx="5" class="lavender"/>'))
    corner = (_turret(-364, 560, 826, 62, 124, "rose", windows=2) + _cornice(-364, 742, 70)
              + parts["ivy"].move(-388, 822))
    greenery = (planted(land["bush"], (-372, 842, 0.72), (-190, 846, 0.56))
                + planted(land["bush"].recolour(rose="petal"), (-280, 846, 0.56)))
    lamp = land["lamp-post"].scale(0.9).move(-103, 822)
    side = corner + greenery + lamp
    return (spires + top + middle + hall + parts["gate"] + side + side.mirror()).move(MIDDLE, 0)


# Where each pennant is tied to its pole, and its hue.
PENNANTS = [((MIDDLE + x, y), hue) for x, y, hue in
            ((0, 92, "gold"), (-142, 114, "rose"), (-BAY, 252, "mint"), (-364, 416, "aqua"), (364, 416, "aqua"),
             (-300, 214, "lilac"), (338, 260, "gold"))]

GROUNDS = picture("game/02_main/grounds.png", _grounds(), MAP)
CASTLE = picture("game/02_main/castle.png", _castle())
