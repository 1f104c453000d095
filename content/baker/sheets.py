"""SVG sheets: files of many named drawings, which may use the palette and the shared shapes."""

import re
from functools import cache
from xml.etree import ElementTree
from xml.sax.saxutils import escape

from . import palette
from .art import Art, Box, attributes_text, bilingual
from .jobs import CONTENT, BakeError, digest, source

EMBEDDED = "embedded"  # The id of the copy of palette and shapes that a sheet carries for editors.
REFERENCE = re.compile(r"url\(#([^)]+)\)")
_NOT_OF_ROOT = ("width", "height", "viewBox", "version", "x", "y")
_SCOPE = "_SCOPE_"


def _local(name):
    return name.rpartition("}")[2]


def _classes(element):
    return element.get("class", "").split()


class Sheet:
    """The drawings of an SVG file beside the recipe: sheet["id"]."""

    def __init__(self, name, text=None):
        self.path = source(name)
        try:
            self.root = ElementTree.fromstring(text or self.path.read_bytes())
        except (OSError, ElementTree.ParseError) as error:
            raise BakeError(f"{self.path}: {error}") from error
        self.root[:] = [child for child in self.root if child.get("id") != EMBEDDED]
        self.parents = {child: parent for parent in self.root.iter() for child in parent}
        self.elements = {}
        self._drawings = {}
        for element in self.parents:
            if (key := element.get("id")) and self.elements.setdefault(key, element) is not element:
                raise BakeError(f'{self.path}: the id "{key}" is used twice')

    def __contains__(self, name):
        return name in self.elements

    def __getitem__(self, name):
        """A drawing where it lies on the sheet; several names give them together."""
        if isinstance(name, tuple):
            return Art("".join(self[each].body for each in name))
        if name not in self._drawings:
            self._drawings[name] = self.without(name)
        return self._drawings[name]

    def get(self, name, default=Art()):
        return self[name] if name in self else default

    def names(self, prefix=""):
        """The ids that start with a prefix, in the order of the file."""
        return [e.get("id") for e in self.root.iter() if e.get("id", "") in self and e.get("id").startswith(prefix)]

    def box(self, name):
        """The box of a <rect> that serves as a guide."""
        return Box(*(float(self._element(name).get(key, 0)) for key in ("x", "y", "width", "height")))

    def point(self, name):
        """The centre of a <circle> that serves as a guide."""
        return tuple(float(self._element(name).get(key, 0)) for key in ("cx", "cy"))

    def without(self, name, *left_out):
        """A drawing less some of its named parts."""
        element = self._element(name)
        writer = _Writer({self._element(each) for each in left_out})
        body = writer.write(self, element, is_drawing=True)
        while (element := self.parents.get(element)) is not None:
            if attributes := writer.attributes(self, element, is_drawing=True):
                body = f"<g{attributes_text(attributes)}>{body}</g>"
        return writer.finish(body)

    def draw(self, elements):
        """SVG worked out in a recipe, which may use this sheet's drawings, gradients and patterns."""
        writer = _Writer()
        return writer.finish(writer.write(self, ElementTree.fromstring(f"<g>{elements}</g>")))

    def _element(self, name):
        if name not in self.elements:
            raise BakeError(f'{self.path}: no drawing "{name}"')
        return self.elements[name]

    def find(self, name):
        """The sheet and the element that a reference means: this sheet's own, or else a shared shape."""
        sheet = self if name in self or name not in shapes() else shapes()
        return sheet, sheet._element(name)


class _Writer:
    """Writes elements out so that they stand alone: uses are expanded and definitions brought along."""

    def __init__(self, left_out=()):
        self.left_out = left_out
        self.definitions = {}
        self.open = []

    def finish(self, body):
        if self.definitions:
            body = f'<defs>{"".join(self.definitions.values())}</defs>{body}'
        return Art(body.replace(_SCOPE, f"_{digest(body)}_"))

    def _define(self, sheet, name):
        if name not in sheet and palette.is_paint(name):
            return name
        sheet, element = sheet.find(name)
        key = _SCOPE + ("shapes." if sheet is shapes() else "") + name
        if key not in self.definitions:
            self.definitions[key] = ""
            self.definitions[key] = self.write(sheet, element, key=key)
        return key

    def attributes(self, sheet, element, is_drawing=False):
        result = {}
        for name, value in element.attrib.items():
            if name.startswith("{") and _local(name) not in ("href", "space") or name in ("id", "class", "data-zh"):
                continue
            if "url(" in value:
                value = REFERENCE.sub(lambda match: f"url(#{self._define(sheet, match[1])})", value)
            result[_local(name)] = value
        for name in reversed(_classes(element)):
            if paints := palette.class_attributes(name):
                result = ({"stop-color": paints["fill"]} if _local(element.tag) == "stop" else paints) | result
            elif name != "cell":
                raise BakeError(f'{sheet.path}: no class "{name}" in the palette')
        ignored = ("transform",) if "cell" in _classes(element) else _NOT_OF_ROOT if element is sheet.root else ()
        for name in ignored + (("display",) if is_drawing else ()):
            result.pop(name, None)
        return result

    def _use(self, sheet, attributes):
        name = attributes.pop("href", "").removeprefix("#")
        x, y = attributes.pop("x", 0), attributes.pop("y", 0)
        if x or y:
            attributes["transform"] = f'{attributes.get("transform", "")} translate({x} {y})'
        return f"<g{attributes_text(attributes)}>{self.write(*sheet.find(name), is_drawing=True)}</g>"

    def write(self, sheet, element, is_drawing=False, key=None):
        tag = _local(element.tag)
        if element in self.left_out or tag == "defs":
            return ""
        if element in self.open and not key:
            raise BakeError(f'{sheet.path}: "{element.get("id")}" uses itself')
        attributes = self.attributes(sheet, element, is_drawing) | ({"id": key} if key else {})
        self.open.append(element)
        try:
            return self._use(sheet, attributes) if tag == "use" else self._plain(sheet, element, attributes)
        finally:
            self.open.pop()

    def _plain(self, sheet, element, attributes):
        tag = _local(element.tag)
        if attributes.get("href", "").startswith("#"):
            attributes["href"] = "#" + self._define(sheet, attributes["href"][1:])
        is_text = tag in ("text", "tspan", "textPath")
        inner = escape(element.text or "") if is_text else ""
        for child in element:
            inner += self.write(sheet, child) + (escape(child.tail or "") if is_text else "")
        if chinese := element.get("data-zh"):
            inner = bilingual(inner, escape(chinese))
        if tag == "clipPath":
            inner = _ungrouped(inner)
        return f"<{tag}{attributes_text(attributes)}>{inner}</{tag}>"


def _ungrouped(body):
    """A clip path may hold no groups, so those that its uses became hand their transforms down."""
    def leaves(element, transform):
        transform += " " + element.get("transform", "")
        if element.tag == "g":
            return "".join(leaves(child, transform) for child in element)
        element.set("transform", transform + " scale(1)")
        return ElementTree.tostring(element, encoding="unicode")

    return leaves(ElementTree.fromstring(f"<g>{body}</g>"), "")


@cache
def shapes():
    """The sheet of shapes that every other sheet may use."""
    return Sheet(CONTENT / "common/shapes.svg")


def shape(name, paint=None):
    """A shared shape about the origin, painted with a class of the palette."""
    return shapes()[name].paint(paint) if paint else shapes()[name]


def draw(elements):
    """A drawing from SVG text, for what a recipe works out in a loop."""
    return Sheet("inline drawing", f'<svg><g id="_">{elements}</g></svg>')["_"]
