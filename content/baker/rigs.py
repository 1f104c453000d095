"""Rigs: a character drawn assembled on a sheet, cut into slots that hang on bones."""

from dataclasses import dataclass

from .art import NOTHING, Art, Box
from .clips import BONE_REST, Clip
from .jobs import BakeError, postpone
from .pictures import picture
from .skeleton_file import bake_skeleton

RIGS = {}
_OPPOSITE = {"L": "R", "R": "L"}


@dataclass
class Slot:
    bone: str
    shows: str | None
    alpha: float = 1
    additive: bool = False
    box: Box | None = None


class Rig:
    """Bakes <stem>.json and <stem>.atlas. `origin` is the point of the sheet at which the game places it."""

    def __init__(self, stem, origin=(0, 0), scale=1):
        self.stem, self.origin, self.scale = stem, origin, scale
        self.bones = {"root": (None, origin)}
        self.slots = {}
        self.skins = {"default": {}}
        self.clips = {}
        self.kept = set()
        RIGS[stem] = self
        postpone(lambda recipe: bake_skeleton(self, recipe))

    def _add(self, table, kind, name, value):
        if name in table:
            raise BakeError(f'the {kind} "{name}" is there already')
        table[name] = value
        return value

    def _check(self, table, kind, name):
        if name not in table:
            raise BakeError(f'{self.stem} has no {kind} "{name}"')
        return name

    def bone(self, name, joint, parent="root"):
        """A bone that turns about a point of the sheet."""
        self._add(self.bones, "bone", name, (self._check(self.bones, "bone", parent), tuple(joint)))

    def pair(self, name, joint, parent="root"):
        """The bone <name>R at a joint and <name>L at its mirror image; the parent may be a pair too."""
        for side, x in (("R", joint[0]), ("L", 2 * self.origin[0] - joint[0])):
            self.bone(name + side, (x, joint[1]), parent if parent in self.bones else parent + side)

    def slot(self, name, bone, art=None, alpha=1, additive=False, hidden=False):
        """The next slot towards the front, with a drawing, or {name: drawing} of which the first shows."""
        shows = None if hidden else next(iter(art)) if isinstance(art, dict) else name
        self._add(self.slots, "slot", name, Slot(self._check(self.bones, "bone", bone), shows, alpha, additive))
        if art is not None:
            self.skin("default", {name: art})

    def slot_pair(self, name, bone, art, **options):
        """The slots <name>L and <name>R, from the drawing of the R side; the bone may be a pair."""
        x = self.origin[0]
        mirrored = {key: each.mirror(x) for key, each in art.items()} if isinstance(art, dict) else art.mirror(x)
        for side, drawing in (("L", mirrored), ("R", art)):
            self.slot(name + side, bone if bone in self.bones else bone + side, drawing, **options)

    def swap(self, name, bone, box, art=NOTHING, **options):
        """A slot into whose fixed box the game puts pictures."""
        self.slot(name, bone, art, **options)
        self.slots[name].box = Box(*box).whole()

    def picture(self, path, slot, art):
        """Bakes a picture for a swap slot, drawn in place."""
        box = self.slots[self._check(self.slots, "slot", slot)].box
        if not box:
            raise BakeError(f'"{slot}" is no swap slot')
        return picture(path, art.scale(self.scale) if self.scale != 1 else art, [n * self.scale for n in box])

    def polygon(self, name, bone, points):
        """A slot with an outline for the game to test points against."""
        self.slot(name, bone)
        self.skins["default"][name] = {name: [tuple(point) for point in points]}

    def skin(self, name, drawings=(), **more):
        """Gives slots their drawings in a skin: slot=drawing or slot={name: drawing}."""
        skin = self.skins.setdefault(name, {})
        for slot, art in (dict(drawings) | more).items():
            shows = self.slots[self._check(self.slots, "slot", slot)].shows or slot
            skin.setdefault(slot, {}).update({shows: art} if isinstance(art, Art) else art)

    def clip(self, name, length, stay=False, overlay=False):
        """A clip that ends at rest unless it is to `stay`. Without a name it serves only to be added to others."""
        clip = Clip(self, length, stay, overlay)
        return self._add(self.clips, "clip", name, clip) if name else clip

    def keep(self, names):
        """Bones and slots that stay as the last clip left them, where a clip does not mention them."""
        self.kept.update(names.split())

    def targets(self, names, drives):
        """The bones or slots that names parted by spaces mean, and whether each is a pair's mirrored side."""
        table, kind = (self.bones, "bone") if drives in BONE_REST else (self.slots, "slot")
        for name in names.split():
            if name == "root" and kind == "bone":
                raise BakeError("the root must stay still: move a child of it")
            if name not in table and name + "L" in table and name + "R" in table:
                yield from ((name + "R", False), (name + "L", True))
            else:
                yield self._check(table, kind, name), False

    def opposite(self, name, drives):
        other = name[:-1] + _OPPOSITE.get(name[-1], name[-1])
        return other if other in (self.bones if drives in BONE_REST else self.slots) else name

    def rest(self, name, drives):
        """The value of a channel in the setup pose."""
        if drives in BONE_REST:
            return BONE_REST[drives]
        slot = self.slots[name]
        return {"alpha": (slot.alpha,), "tint": (1, 1, 1), "shows": slot.shows}[drives]

    def pose(self, skin="default", clip=None, time=0, **swaps):
        """The whole character as one drawing, for portraits and icons; slot=drawing dresses it."""
        now = self.clips[self._check(self.clips, "clip", clip)].values_at(time) if clip else {}
        worn, whole = self.skins[self._check(self.skins, "skin", skin)], NOTHING

        def value(name, drives):
            return now.get((name, drives), self.rest(name, drives))

        for name, slot in self.slots.items():
            drawings = self.skins["default"].get(name, {}) | worn.get(name, {})
            art, bone, (alpha,) = swaps.get(name) or drawings.get(value(name, "shows")), slot.bone, value(name, "alpha")
            if not isinstance(art, Art) or not alpha:
                continue
            while clip and bone != "root":
                parent, joint = self.bones[bone]
                art = art.scale(*value(bone, "scale"), joint).rotate(*value(bone, "turn"), joint)
                art, bone = art.move(*value(bone, "move")), parent
            whole += art if alpha == 1 else art.fade(alpha)
        return whole
