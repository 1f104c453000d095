"""The nodes of a layout, described in the coordinates of the sheet on which their parent was drawn."""

import json
from dataclasses import dataclass, field

from . import palette
from .art import NOTHING, Art, Box, centred, words
from .jobs import BakeError
from .pictures import PICTURES, Picture
from .rigs import RIGS

WIDTH, HEIGHT = 1363, 768
LABEL_FONT = "Quicksand"
_ALIGNMENTS = {"left": 0, "top": 0, "centre": 1, "right": 2, "bottom": 2}


def up(x, y):
    """The point of a sheet that the game, whose y points up, calls (x, y)."""
    return x, HEIGHT - y


def baked(image):
    """The picture that a path, or a picture, means."""
    if isinstance(image, Picture):
        return image
    if image not in PICTURES:
        raise BakeError(f'no recipe bakes the picture "{image}"')
    return PICTURES[image]


def _flattened(items):
    return [node for item in items for node in ([item] if isinstance(item, Node) else _flattened(item))]


def _colour(colour):
    return dict(zip(("colorR", "colorG", "colorB"), palette.rgb(colour)))


@dataclass
class Node:
    """What all kinds have. `at` moves a node, with its children, from where it was drawn."""
    name: str
    children: list = field(default_factory=list)
    at: tuple | None = None
    anchor: tuple = (0.5, 0.5)
    pivot: tuple | None = None
    z: int = 0
    tag: int = 0
    scale: float | tuple = 1
    turn: float = 0
    alpha: float = 1
    hidden: bool = False

    def __post_init__(self):
        self.children = _flattened(self.children)

    def drawn_box(self, parent_origin):
        return Box(0, 0, 0, 0)

    def anchor_in(self, box):
        if self.pivot and box.w and box.h:
            return (self.pivot[0] - box.x) / box.w, 1 - (self.pivot[1] - box.y) / box.h
        return self.anchor

    def origin(self, box):
        """The point that the node turns about and measures its children from."""
        across, upwards = self.anchor_in(box)
        return box.point(across, 1 - upwards)

    def handle(self, box):
        """The point of the node that its position places."""
        return self.origin(box)

    def arrange(self):
        """Places the children, for kinds that do so themselves."""

    def options(self):
        return {}

    def look(self):
        """Roughly what the game shows, for previews."""
        return NOTHING


class Sprite(Node):
    kind = "ImageView"

    def __init__(self, name, image, *children, flip=False, tint="#fff", **common):
        super().__init__(name, children, **common)
        self.image, self.flip, self.tint = image, flip, tint

    def drawn_box(self, parent_origin):
        return baked(self.image).box

    def options(self):
        key = "normalData" if self.kind == "Button" else "fileNameData"
        return {key: {"path": baked(self.image).path}, "flipX": self.flip} | _colour(self.tint)

    def look(self):
        art, (x, y, w, h) = baked(self.image).art, baked(self.image).box
        art = Art(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">{art.body}</svg>')
        return art.mirror(x + w / 2) if self.flip else art


class Button(Sprite):
    kind = "Button"

    def __init__(self, name, image, *children, pressed=None, **common):
        super().__init__(name, image, *children, **common)
        self.pressed = pressed
        if isinstance(self.scale, tuple) or self.scale < 0:
            raise BakeError(f'a press would undo the scale of the button "{name}": use flip=True')

    def options(self):
        return super().options() | ({"pressedData": {"path": baked(self.pressed).path}} if self.pressed else {})


class Panel(Node):
    """Without a box it only groups nodes, which keep its parent's coordinates."""
    kind = "Panel"

    def __init__(self, name, *children, box=None, clip=False, anchor=(0, 0), **common):
        super().__init__(name, children, anchor=anchor, **common)
        self.box, self.clip = box and Box(*box), clip

    def drawn_box(self, parent_origin):
        return self.box or Box(*parent_origin, 0, 0)

    def handle(self, box):
        return box.point(0, 1)

    def options(self):
        return {"clipAble": self.clip}


class List(Panel):
    """A scrolling window whose items stand in the middles of equal cells, `pitch` long."""
    kind = "ListView"

    def __init__(self, name, *items, box, vertical=True, pitch=None, clip=True, **common):
        super().__init__(name, *items, box=box, clip=clip, **common)
        self.vertical, self.pitch = vertical, pitch
        if not self.children:
            raise BakeError(f'the list "{name}" has no items')

    def arrange(self):
        boxes = [item.drawn_box((0, 0)) for item in self.children]
        pitch = self.pitch or max(box.h if self.vertical else box.w for box in boxes)
        for index, (item, box) in enumerate(zip(self.children, boxes)):
            if not box.w or not box.h:
                raise BakeError(f'"{item.name}" in the list "{self.name}" has no size')
            along, (x, y) = pitch * (index + 0.5), self.box.centre
            x, y = (x, self.box.y + along) if self.vertical else (self.box.x + along, y)
            item.at = (x + item.handle(box)[0] - box.centre[0], y + item.handle(box)[1] - box.centre[1])

    def options(self):
        return {"direction": 1 if self.vertical else 2, "editorClipAble": self.clip}


class Label(Node):
    """Text that the game can change: in a bitmap `font`, or else in the game's own."""

    def __init__(self, name, text="", size=28, colour="plum-dark", area=(0, 0), align="centre", valign="centre",
                 font=None, **common):
        super().__init__(name, **common)
        self.kind = "LabelBMFont" if font else "Label"
        self.text, self.size, self.colour, self.area, self.font = text, size, colour, area, font
        self.alignment = {"hAlignment": _ALIGNMENTS[align], "vAlignment": _ALIGNMENTS[valign]}

    def options(self):
        if self.font:
            return {"text": self.text, "fileNameData": {"path": self.font}}
        return ({"text": self.text, "fontName": LABEL_FONT, "fontSize": self.size, "areaWidth": self.area[0],
                 "areaHeight": self.area[1]} | self.alignment | _colour(self.colour))

    def look(self):
        return words(self.text, size=self.size, colour="#" + bytes(palette.rgb(self.colour)).hex())


class Skeleton(Node):
    """A rig with its origin `at` a point; `touch` is a box about that origin."""
    kind = "ZBSkeletonView"

    def __init__(self, name, rig, *children, skin=None, clip=None, loop=True, touch=None, **common):
        super().__init__(name, children, **({"pivot": (0, 0)} if touch else {}) | common)
        self.stem, self.skin, self.clip, self.loop = getattr(rig, "stem", rig), skin, clip, loop
        self.touch = touch and Box(*touch)

    def drawn_box(self, parent_origin):
        return self.touch or centred(0, 0)

    def options(self):
        if self.stem not in RIGS:
            raise BakeError(f'no recipe bakes the rig "{self.stem}"')
        rig = RIGS[self.stem]
        for name, table in ((self.skin, rig.skins), (self.clip, rig.clips)):
            if name and name not in table:
                raise BakeError(f'{self.stem} has no skin or clip "{name}"')
        custom = {"JsonFile": f"{self.stem}.json", "AtlasFile": f"{self.stem}.atlas", "Skin": self.skin,
                  "Animation": self.clip, "AniLoop": self.loop}
        return {"customProperty": json.dumps({key: value for key, value in custom.items() if value is not None}),
                "ignoreSize": not self.touch}

    def look(self):
        rig = RIGS[self.stem]
        return rig.pose(self.skin or "default").move(-rig.origin[0], -rig.origin[1]).scale(rig.scale)
