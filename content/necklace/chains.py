"""The six chains, drawn about the bust's axis on the ellipses on which the game hangs its gems."""

from math import atan2, cos, degrees, dist, radians, sin

from baker import *

parts = Sheet("chains.svg")

# The saved picture, from above the cords' ends at her neck to below the longest pendant; the princess wears the part
# of it that is painted. The album keeps pictures of this size, so a chain that grows must fit within it.
CANVAS = Box(-276, 118, 552, 460)
NECK = (90, 140)


def _cord(middle, lowest, major, minor, half_arc):
    """Points from the left of the neck, round the arc, to the right of it."""
    def half(side):
        angles = [radians(half_arc) * n / 120 for n in range(121)]
        arc = [(middle + side * minor * sin(a), lowest - major * (1 - cos(a))) for a in angles]
        x, y = arc[-1]
        controls = [(x, y), (x + side * 30 * cos(angles[-1]), y - 38), (side * (NECK[0] + 30), NECK[1] + 36),
                    (side * NECK[0], NECK[1])]
        return arc + [_bezier(controls, n / 40) for n in range(1, 41)]
    return half(-1)[:0:-1] + half(1)


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


# The game centres the short strand's box, whose gems lie a little to the right of its middle.
SHORT = _cord(4.94, 335, 154, 145, 75)
LONG = _cord(0, 497, 263, 188, 89.2)


def _line(cord, paint, width):
    points = " ".join(f"{x:.1f},{y:.1f}" for x, y in cord)
    return draw(f'<polyline points="{points}" class="{paint}" stroke-width="{width}"/>')


def _band(cord, width):
    return _line(cord, "gold-line", width + 4) + _line(cord, "gold-mid-line", width)


def _along(cord, name, pitch):
    steps = [(a, b, dist(a, b)) for a, b in zip(cord, cord[1:])]
    length = sum(step for _, _, step in steps)
    pitch = length / round(length / pitch)
    placed, ahead = [], pitch / 2
    for a, b, step in steps:
        while ahead <= step:
            turn = degrees(atan2(b[1] - a[1], b[0] - a[0]))
            placed.append(parts[name].rotate(turn).move(*_bezier([a, b], ahead / step)))
            ahead += pitch
        ahead -= step
    return group(placed)


def _clasps(name, x, y, turn=0):
    clasp = parts[name].rotate(turn).move(x, y)
    return clasp + clasp.mirror()


def _double(name, pitch):
    return group(_band(cord, 2) + _along(cord, name, pitch) for cord in (LONG, SHORT))


CHAINS = [
    _along(LONG, "link", 28) + _clasps("medal", 164, 192),
    _band(LONG, 15) + _along(LONG, "stitch", 15) + _clasps("ribbon-bow", 160, 188, 24),
    _double("seed-pearl", 22) + _clasps("rosette", 140, 182, 20),
    _double("twist", 11) + _clasps("stars", 136, 180, 12),
    _along(SHORT, "lace", 27) + _clasps("jewelled-butterfly", 128, 178, 24),
    _band(SHORT, 4) + _along(SHORT, "sprig", 26) + _clasps("blossom", 126, 176),
]

# Gold, silver and rose, each with stones that stand out on it.
COLOURS = [{}, {"gold": "silver", "rose": "aqua"}, {"gold": "rose", "rose": "mint"}]
