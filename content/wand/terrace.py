"""The terrace under the night sky, and the three spells that are traced there."""

from math import atan2, cos, degrees, dist, pi, sin

from baker import *

from ..common.emitters import GLINT
from .workshop import FOLDER, rooms, spot

POINTS = 10
MIDDLE = (681, 318)
# The game starts the wand at (500, 200) from the corner of the patterns' layer.
WAND_START = (296, 300)
# How far the wand may stray from the line. Wherever it stops, the line passes near enough to go on from there.
LEEWAY = 78


def heart(share):
    turn = pi + 2 * pi * share
    return 15 * 16 * sin(turn) ** 3, -36 - 15.5 * (13 * cos(turn) - 5 * cos(2 * turn) - 2 * cos(3 * turn) - cos(4 * turn))


def star(share):
    def corner(index):
        turn, radius = (index - 2) * pi / 5, (256, 122)[index % 2]
        return radius * sin(turn), 22 - radius * cos(turn)
    index, rest = divmod(share * 10, 1)
    return tuple(a + (b - a) * rest for a, b in zip(corner(int(index)), corner(int(index) + 1)))


def swirl(share):
    turn, radius = 3.3 * pi * share, 262 - 196 * share
    return 26 - radius * cos(turn), 12 - radius * sin(turn)


class Pattern:
    """A line through the sky. Its points divide the first `traced` of it evenly; a closed one ends by itself."""

    def __init__(self, number, curve, traced, hues, ornament):
        self.number, self.hues, self.ornament = number, hues, ornament
        self.line = [(MIDDLE[0] + x, MIDDLE[1] + y) for x, y in (curve(step / 400) for step in range(401))]
        self.lengths = [0]
        for a, b in zip(self.line, self.line[1:]):
            self.lengths.append(self.lengths[-1] + dist(a, b))
        self.stride = traced * self.lengths[-1] / (POINTS - 1)
        self.points = [self.at(index) for index in range(POINTS)]

    def at(self, strides):
        return min(zip(self.lengths, self.line), key=lambda each: abs(each[0] - strides * self.stride))[1]

    def stroke(self, attributes):
        corners = " ".join(f"{x:.1f},{y:.1f}" for x, y in self.line)
        return draw(f'<polyline points="{corners}" fill="none" {attributes}/>')

    def outline(self):
        beads = (draw(f'<circle r="{30 if number == 1 else 21}" class="{"mint" if number == 1 else "lavender"}"/>')
                 + words(str(number), size=38 if number == 1 else 25, colour="night-deep") for number in range(1, POINTS + 1))
        return (self.stroke('stroke="#fff" stroke-width="46" opacity=".25"')
                + self.stroke('stroke="#fff" stroke-width="8" stroke-dasharray="0 18"')
                + group(bead.move(*point) for bead, point in zip(beads, self.points)))

    def lit(self):
        outer, inner = self.hues
        return (self.stroke(f'class="{outer}-mid-line" stroke-width="60"').blur(7)
                + self.stroke(f'class="{outer}-mid-line" stroke-width="46"')
                + self.stroke(f'class="{inner}-light-line" stroke-width="28"')
                + self.stroke('stroke="#fff" stroke-width="10"').blur(2)
                + group(self.ornament.move(*point) for point in self.points))

    def hint(self):
        """Arrows that lead from the wand to the first point, and on along the line."""
        def arrow(a, b, share):
            art = draw('<path class="gold" d="M-22-9H0V-21L25 0L0 21V9H-22Z"/>').rotate(heading(a, b))
            return art.move(*between(a, b, share))
        first = self.points[0]
        lead = max(1, round(dist(WAND_START, first) / 90) - 1)
        return group([arrow(WAND_START, first, (step + 1.2) / (lead + 1.1)) for step in range(lead)]
                     + [arrow(self.at(index + 0.4), self.at(index + 0.6), 0.5) for index in range(POINTS - 1)])

    def check_area(self, index):
        """Lies along the way from a point to the next."""
        a, b = self.points[index], self.points[min(index + 1, POINTS - 1)]
        return Panel(f"line00{self.number}_check_{index + 1:03}", anchor=(0.5, 0.5), turn=heading(a, b),
                     box=centred(round(dist(a, b)) + 120, 2 * LEEWAY, at=between(a, b, 0.5)))

    def nodes(self):
        name = f"line00{self.number}"
        # The points lie under the outline's numbers, and are left as a constellation round the pet.
        return [[Sprite(f"{name}_pt{index + 1:03}", POINT, at=point, hidden=True) for index, point in enumerate(self.points)],
                [self.check_area(index) for index in range(POINTS)],
                Sprite(f"{name}_a", self.outline(), z=1, hidden=True),
                Sprite(f"{name}_b", picture(f"{FOLDER}/{name}_b.png", self.lit(), centred(600, 570, at=MIDDLE)), hidden=True),
                Sprite(f"hint{self.number:02}", self.hint(), z=5, hidden=True)]


def heading(a, b):
    return degrees(atan2(b[1] - a[1], b[0] - a[0]))


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


POINT = picture(f"{FOLDER}/point.png", GLINT.scale(0.55))
PATTERNS = [Pattern(1, heart, 0.93, ("rose", "pink"), shape("bigheart", "red").scale(0.6)),
            Pattern(2, star, 0.9, ("orange", "gold"), shape("bigstar", "gold").scale(0.62)),
            Pattern(3, swirl, 1, ("teal", "mint"), shape("flower", "pink").scale(1.8))]

circle = Rig("game/skeleton/p004/circle", origin=(0, 0))
for ring in ("ring", "flower"):
    circle.bone(ring, (0, 0))
    circle.slot(ring, ring, rooms[f"rune-{ring}"])
(circle.clip("aniCircle", 16)
    .turn("ring", {0: 0, 4: 90, 8: 180, 12: 270, 16: 360}, ease="linear")
    .turn("flower", {0: 0, 4: -90, 8: -180, 12: -270, 16: -360}, ease="linear").pulse("flower", 1.06, 1.06, times=6))

Layout("game/json/p004_02.json",
       Sprite("bg", picture(f"{FOLDER}/terrace.png", rooms["terrace"], SCREEN)),
       Sprite("glitter", rooms["glitter"]),
       Sprite("clock", f"{FOLDER}/clock.png", at=(1086, 372)),
       spot("bottleBluePar", 395, 422), spot("bottleRedPar", 967, 422),
       Skeleton("aniCircle", circle, at=(681, 676), scale=(1, 0.18)),
       Sprite("light", rooms["radiance"].move(681, 500), z=3, hidden=True),
       Panel("patterns", [pattern.nodes() for pattern in PATTERNS], box=(WAND_START[0] - 500, WAND_START[1] + 200, 0, 0), z=4),
       # The pet's feet are 40 above this point.
       Panel("magicPet", box=(681, 700, 0, 0), z=5),
       pictures=FOLDER)
