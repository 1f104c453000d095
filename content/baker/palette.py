"""The named hues of content/common/palette.txt, and the classes and paints that drawings make of them."""

import re
from functools import cache

from .jobs import CONTENT, BakeError

SHADES = ("pale", "light", "mid", "deep", "dark")
HUES = {line.split()[0]: line.split()[1:] for line in (CONTENT / "common/palette.txt").read_text().splitlines()
        if line and not line.startswith("#")}
PAINT = re.compile(r"url\(#([a-z0-9]+)(?:-([a-z]+))?\)")


def rgb(colour):
    """The channels, 0 to 255, of "#rgb", "#rrggbb", a hue ("rose") or a shade ("rose-dark")."""
    if not colour.startswith("#"):
        hue, _, shade = colour.partition("-")
        colour = shades(hue)[shade or "mid"]
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return tuple(bytes.fromhex(digits))


def _mix(first, second, share):
    return "#" + bytes(round(a + (b - a) * share) for a, b in zip(rgb(first), rgb(second))).hex()


@cache
def shades(hue):
    """The five flat colours of a hue; "x" and six hex digits is a hue made from that colour."""
    if hue in HUES:
        light, deep, dark = HUES[hue]
    elif re.fullmatch("x[0-9a-f]{6}", hue):
        colour = "#" + hue[1:]
        light, deep, dark = _mix(colour, "#fff", 0.4), colour, _mix(colour, "#2a1030", 0.35)
    else:
        raise BakeError(f'no hue "{hue}" in the palette')
    return dict(zip(SHADES, (_mix(light, "#fff", 0.6), light, _mix(light, deep, 0.5), deep, dark)))


def hue_name(hue):
    """Checks the name of a hue, and makes one for a "#rrggbb" colour."""
    name = "x" + bytes(rgb(hue)).hex() if hue.startswith("#") else hue
    shades(name)
    return name


def is_paint(name):
    """Whether url(#name) is one of the palette's paints."""
    hue, _, shade = name.partition("-")
    return hue in HUES and shade in ("", "soft", "glow", "ball", *SHADES)


@cache
def class_attributes(name):
    """The fill and stroke that a class stands for, or None if it is not the palette's."""
    is_line = name.endswith("-line")
    paint = name.removesuffix("-line")
    if not is_paint(paint):
        return None
    hue, _, shade = paint.partition("-")
    if is_line:
        return {"fill": "none", "stroke": f"url(#{hue}-{shade or 'dark'})"}
    return {"fill": f"url(#{paint})", "stroke": f"url(#{hue}-dark)" if shade in ("", "soft", "ball") else "none"}


@cache
def definition(hue, shade):
    """The gradient element behind a paint."""
    tones, name = shades(hue), f"{hue}-{shade}" if shade else hue
    if shade == "glow":
        return (f'<radialGradient id="{name}"><stop stop-color="{tones["mid"]}" stop-opacity=".9"/>'
                f'<stop offset="1" stop-color="{tones["mid"]}" stop-opacity="0"/></radialGradient>')
    if shade == "ball":
        return (f'<radialGradient id="{name}" cx=".35" cy=".3" r=".75"><stop stop-color="{tones["pale"]}"/>'
                f'<stop offset="1" stop-color="{tones["deep"]}"/></radialGradient>')
    top, bottom = {"": (tones["light"], tones["deep"]), "soft": ("#fff", _mix(tones["pale"], tones["light"], 0.4))
                   }.get(shade) or (tones[shade],) * 2
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def resolve(body):
    """Makes SVG elements self-contained: flat paints become colours, and gradients are defined."""
    gradients = {}

    def replace(match):
        hue, shade = match[1], match[2] or ""
        if shade in SHADES:
            return shades(hue)[shade]
        gradients[match[0]] = definition(hue, shade)
        return match[0]

    body = PAINT.sub(replace, body)
    return f'<defs>{"".join(gradients.values())}</defs>{body}'
