"""The tea table and its five cloths. The origin is the middle of the top; the far edge is 79 above it."""

import math
from itertools import pairwise
from typing import NamedTuple

from baker import *

END_WIDTH, END_DEPTH = 150, 79
HEM_LENGTH, CLOTH_DROP, SKIRT_DROP = 100, 50, 150

_trimmings = Sheet("trimmings.svg")


class Cloth(NamedTuple):
    top: str
    side: str
    pattern: str
    hem: str
    between: str = ""


CLOTHS = (
    Cloth("pink", "pink", "checks", "lace"),
    Cloth("mint", "mint", "dots", "daisies"),
    Cloth("lilac", "violet", "hearts", "swag", "tassel"),
    Cloth("sky", "aqua", "stripes", "pennants"),
    Cloth("lemon", "gold", "dots", "frill", "ribbon"),
)


class Table(NamedTuple):
    """Two round ends with a straight piece between them; without that it is the round table of the icons."""
    straight: int

    @property
    def half(self):
        return self.straight / 2 + END_WIDTH

    def _outline(self, attributes, inset=0):
        x, y = self.half - inset, END_DEPTH - inset / 2
        return draw(f'<rect x="{-x}" y="{-y}" width="{2 * x}" height="{2 * y}" rx="{END_WIDTH - inset}" ry="{y}" '
                    f'{attributes}/>')

    def _front(self, x):
        """The y of the near edge."""
        into_end = max(abs(x) - self.straight / 2, 0) / END_WIDTH
        return END_DEPTH * math.sqrt(max(1 - into_end ** 2, 0))

    def _side(self, drop, attributes):
        end = f"a{END_WIDTH} {END_DEPTH} 0 0 0 {END_WIDTH}"
        return draw(f'<path d="M{-self.half} 0v{drop}{end} {END_DEPTH}h{self.straight}{end} {-END_DEPTH}V0Z" '
                    f'{attributes}/>')

    def _joints(self):
        """Where the lengths of a hem meet; round the ends they are seen ever more from the side."""
        end = [self.straight / 2 + END_WIDTH * math.sin(math.radians(angle)) for angle in (30, 58, 90)]
        middle = range(-self.straight // 2, self.straight // 2 + 1, HEM_LENGTH)
        return [-x for x in reversed(end)] + list(middle) + end

    def _along_edge(self, art):
        pieces, joints = [], self._joints()
        for left, right in pairwise(joints):
            (y0, y1), squeeze = (self._front(left), self._front(right)), (right - left) / HEM_LENGTH
            pieces.append(art.styled(
                transform=f"matrix({squeeze} {(y1 - y0) / HEM_LENGTH} 0 1 {(left + right) / 2} {(y0 + y1) / 2 + 3})"))
        return group(pieces)

    def board(self):
        return self._outline('class="birch"', inset=3)

    def skirt(self):
        """Reaches the floor, to hide the legs of the company."""
        def pleat(left, right):
            y0, y1 = self._front(left), self._front(right)
            return draw(f'<path class="white" stroke-width="2" d="M{left} {y0}L{left * 1.01} {y0 + SKIRT_DROP}'
                        f'Q{(left + right) / 2} {(y0 + y1) / 2 + SKIRT_DROP + 22} {right * 1.01} {y1 + SKIRT_DROP}'
                        f'L{right} {y1}Z"/>')

        joints = self._joints()
        edges = sorted(joints + [(left + right) / 2 for left, right in pairwise(joints[1:-1])])
        return group(pleat(left, right) for left, right in pairwise(edges)).scale(0.99, 1)

    def top(self, cloth):
        return (self._outline(f'class="{cloth.top}"') + self._outline('fill="#fff" opacity=".3"', 2)
                + self._outline(f'fill="url(#{cloth.pattern})"', 2)
                + self._outline('fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="10 9"', 14))

    def hanging(self, cloth):
        art = (self._side(CLOTH_DROP, f'class="{cloth.side}"') + self._side(CLOTH_DROP, f'fill="url(#{cloth.pattern})"')
               + self._along_edge(_trimmings[cloth.hem]))
        if cloth.between:
            art += group(_trimmings[cloth.between].move(x, self._front(x)) for x in self._joints()[2:-2])
        return art

    def icon(self, cloth):
        """On a leg and seen from lower down, or it would be taken for a cake."""
        return _trimmings["leg"] + (self.hanging(cloth) + self.top(cloth)).scale(1, 0.66)
