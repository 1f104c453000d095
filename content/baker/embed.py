"""Gives each sheet a copy of the hues and shapes it uses, so that an editor shows it as it is baked."""

import re
from xml.etree import ElementTree

from . import palette
from .sheets import EMBEDDED, REFERENCE, Sheet, shapes

_BLOCK = re.compile(f'<defs id="{EMBEDDED}">.*?</defs>\n?', re.S)
_DEFAULTS = "svg{stroke-width:3;stroke-linejoin:round;stroke-linecap:round;font:700 16px Quicksand}"


def _rules(name):
    paints = palette.class_attributes(name) or {}
    return "".join(f".{name}:not([{key}]){{{key}:{value}}}" for key, value in paints.items())


def _block(sheet, text):
    copies = {}
    while missing := [name for name in re.findall(r'(?:href="|url\()#([^")]+)', text + "".join(copies.values()))
                      if name not in sheet and name not in copies and name in shapes()]:
        copy = ElementTree.tostring(shapes().elements[missing[0]], encoding="unicode")
        copies[missing[0]] = re.sub(r'\s*\n\s*| xmlns:ns0="[^"]*"|ns0:', "", copy)
    text += "".join(copies.values())
    classes = sorted({name for names in re.findall(r'class="([^"]*)"', text) for name in names.split()})
    style = "".join(map(_rules, classes))
    for name in re.findall(r'<stop[^>]* class="([^"]*)"', text):
        style += f"stop.{name}{{stop-color:rgb{palette.rgb(name)}}}"
    paints = sorted({name for name in REFERENCE.findall(text + style) if name not in sheet and palette.is_paint(name)})
    gradients = "".join(palette.definition(*name.partition("-")[::2]) for name in paints)
    return f'<defs id="{EMBEDDED}"><style>{_DEFAULTS}{style}</style>{gradients}{"".join(copies.values())}</defs>\n'


def embedded(path):
    """The text of a sheet with its last line, which baking ignores, made anew from what the sheet uses."""
    head, end, tail = _BLOCK.sub("", path.read_text(encoding="utf-8")).rpartition("</svg>")
    return head + _block(Sheet(path), head) + end + tail


def embed(path):
    """Rewrites the last line of a sheet, and leaves a sheet that already has the right one untouched."""
    if (new := embedded(path)) != path.read_text(encoding="utf-8"):
        path.write_text(new, encoding="utf-8")
