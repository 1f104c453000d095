"""Layouts: trees of nodes and their animations, written as first-generation scene files."""

import json
from dataclasses import dataclass

from .art import NOTHING, Art, group
from .jobs import JOBS, BakeError, postpone, text_file
from .nodes import HEIGHT, WIDTH, Panel, Sprite
from .pictures import picture

LAYOUTS = {}
_FRAME = 0.01  # seconds
_FIRST_ACTION_TAG = 7000
_TWEENS = {"linear": 0, "in": 1, "out": 2, "smooth": 3, "back": 23, "bounce": 26}


def _both(scale):
    return scale if isinstance(scale, tuple) else (scale, scale)


@dataclass
class Key:
    """A node's state at a time; what is left out is as in the layout. `ease` shapes the way to this key."""
    time: float
    move: tuple = (0, 0)
    turn: float | None = None
    scale: float | tuple | None = None
    alpha: float | None = None
    ease: str = "smooth"

    def frame(self, options):
        scale = (options["scaleX"], options["scaleY"]) if self.scale is None else _both(self.scale)
        return {"frameid": round(self.time / _FRAME), "tweenType": _TWEENS[self.ease],
                "positionx": options["x"] + self.move[0], "positiony": options["y"] - self.move[1],
                "rotation": options["rotation"] if self.turn is None else self.turn,
                "scalex": scale[0], "scaley": scale[1],
                "opacity": options["opacity"] if self.alpha is None else round(255 * self.alpha)}


class Layout:
    """Bakes a scene file. Sprites given as drawings are baked as <pictures>/<name>.png."""

    def __init__(self, path, *children, box=(0, 0, WIDTH, HEIGHT), pictures=None, **root):
        self.path, self.root = path, Panel("root", *children, box=box, **root)
        self.animations = {}
        self._options = {}
        self._bake_drawings(self.root, pictures)
        LAYOUTS[path] = self
        postpone(lambda recipe: text_file(path, json.dumps(self._document(), ensure_ascii=False), recipe))

    def animation(self, name, tracks, loop=False):
        """A named animation from {node name: [Key, ...]}."""
        self.animations[name] = (tracks, loop)
        return self

    def _bake_drawings(self, node, folder):
        if isinstance(node, Sprite) and isinstance(node.image, Art):
            if not folder:
                raise BakeError(f'the drawing of "{node.name}" needs the layout to have pictures=<folder>')
            node.image = picture(f"{folder}/{node.name}.png", node.image)
        for child in node.children:
            self._bake_drawings(child, folder)

    def _widget(self, node, parent_origin):
        box = node.drawn_box(parent_origin)
        (x, y), anchor, scale = node.at or node.handle(box), node.anchor_in(box), _both(node.scale)
        options = {"classname": node.kind, "name": node.name,
                   "x": round(x - parent_origin[0], 2), "y": round(parent_origin[1] - y, 2),
                   "width": box.w, "height": box.h, "anchorPointX": anchor[0], "anchorPointY": anchor[1],
                   "scaleX": scale[0], "scaleY": scale[1], "rotation": node.turn, "ZOrder": node.z, "tag": node.tag,
                   "opacity": round(255 * node.alpha), "visible": not node.hidden} | node.options()
        if node.kind == "LabelBMFont" and node.font not in JOBS:
            raise BakeError(f'no recipe bakes the font "{node.font}"')
        if node.alpha != 1 and (isinstance(node, Panel) or node.kind == "ZBSkeletonView"):
            raise BakeError(f'the game reads no opacity for "{node.name}": use hidden=True')
        if node is not self.root:
            self._options.setdefault(node.name, options)
        node.arrange()
        return {"classname": node.kind, "options": options,
                "children": [self._widget(child, node.origin(box)) for child in node.children]}

    def _animation(self, number, name):
        tracks, loop = self.animations[name]
        for node, keys in tracks.items():
            if node not in self._options:
                raise BakeError(f'"{name}" animates "{node}", which is not in {self.path}')
            if not keys or any(later.time < earlier.time for earlier, later in zip(keys, keys[1:])):
                raise BakeError(f'the keys of "{node}" in "{name}" are not in order of time')
        return {"name": name, "loop": loop, "unittime": _FRAME, "actionnodelist": [
            {"name": node, "ActionTag": _FIRST_ACTION_TAG + number,
             "actionframelist": [key.frame(self._options[node]) for key in keys]} for node, keys in tracks.items()]}

    def _document(self):
        tree = self._widget(self.root, self.root.handle(self.root.box))
        return {"widgetTree": tree,
                "animation": {"actionlist": [self._animation(*each) for each in enumerate(self.animations)]}}

    def look(self, shown=()):
        """The layout as one drawing, with the hidden nodes that are named in `shown`."""
        def look(node, parent_origin):
            if (node.hidden or not node.alpha) and node.name not in shown:
                return NOTHING
            box = node.drawn_box(parent_origin)
            origin, handle = node.origin(box), node.handle(box)
            layers = [(0, node.look())] + [(child.z, look(child, origin)) for child in node.children]
            art = group(art for _, art in sorted(layers, key=lambda layer: layer[0])).fade(node.alpha or 1)
            if getattr(node, "clip", False) is True:
                art = art.inside(Art('<rect x="{}" y="{}" width="{}" height="{}"/>'.format(*box)))
            x, y = node.at or handle
            return art.scale(*_both(node.scale), origin).rotate(node.turn, origin).move(x - handle[0], y - handle[1])

        return look(self.root, (0, 0))
