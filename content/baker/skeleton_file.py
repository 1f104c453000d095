"""Writes a rig in the skeleton format of docs/formats.md, where y points up and angles are anticlockwise."""

import json

from .art import NOTHING, Art, Box
from .atlas import bake_atlas
from .clips import BONE_REST
from .jobs import BakeError, text_file
from .pictures import crop_of

_CLEAR = "clear"


def _offset(rig, point, start=(0, 0)):
    return [round((point[0] - start[0]) * rig.scale, 2), round((start[1] - point[1]) * rig.scale, 2)]


def _bones(rig):
    return [{"name": name, "parent": parent, "at": _offset(rig, joint, rig.bones[parent][1])} if parent
            else {"name": name} for name, (parent, joint) in rig.bones.items()]


def _slots(rig):
    for name, slot in rig.slots.items():
        if slot.shows and not any(slot.shows in skin.get(name, ()) for skin in rig.skins.values()):
            raise BakeError(f'{rig.stem}: no skin has a drawing for the slot "{name}"')
        yield ({"name": name, "bone": slot.bone, "alpha": slot.alpha, "additive": slot.additive}
               | ({"shows": slot.shows} if slot.shows else {}))


def _attachment(rig, slot, content, label, regions):
    joint = rig.bones[slot.bone][1]
    if not isinstance(content, Art):
        return {"outline": [_offset(rig, point, joint) for point in content]}
    art = content.scale(rig.scale) if rig.scale != 1 else content
    if slot.box:
        box = Box(*(round(number * rig.scale) for number in slot.box))
    else:
        box = crop_of(art) if art.painted else Box(joint[0] * rig.scale, joint[1] * rig.scale, 1, 1)
    region = regions.setdefault((art.body, box), label) if art.painted else _CLEAR
    return {"picture": region, "at": _offset(rig, [n / rig.scale for n in box.centre], joint), "size": box[2:]}


def _key(rig, drives, time, value, ease):
    if drives == "shows":
        return [round(time, 3), value]
    numbers = _offset(rig, value) if drives == "move" else [round(n, 3) for n in value]
    return [round(time, 3), {"turn": -numbers[0], "alpha": numbers[0]}.get(drives, numbers), ease]


def _check_shown(rig, slot, track):
    if rig.slots[slot].box:
        raise BakeError(f'{rig.stem}: a clip switches "{slot}" and so drops its picture: use alpha')
    for _, shown, _ in track:
        if shown and not any(shown in skin.get(slot, ()) for skin in rig.skins.values()):
            raise BakeError(f'{rig.stem}: the slot "{slot}" has no drawing "{shown}"')


def _clips(rig):
    # The runtime leaves whatever an interrupted clip had reached, so each clip puts back what it does not drive.
    at_rest = {(name, drives): [(0, rig.rest(name, drives), "hold")]
               for clip in rig.clips.values() for name, drives in clip.tracks if name not in rig.kept}
    for title, clip in rig.clips.items():
        channels = []
        for (name, drives), track in (({} if clip.overlay else at_rest) | clip.channels()).items():
            if drives == "shows":
                _check_shown(rig, name, track)
            channels.append({"bone" if drives in BONE_REST else "slot": name, "drives": drives,
                             "keys": [_key(rig, drives, *key) for key in track]})
        yield title, {"length": clip.length, "channels": channels, "events": sorted(clip.events)}


def bake_skeleton(rig, recipe):
    regions = {(NOTHING.body, Box(0, 0, 2, 2)): _CLEAR}
    skins = {skin: {slot: {name: _attachment(rig, rig.slots[slot], content, f"{skin}/{slot}/{name}", regions)
                           for name, content in contents.items()} for slot, contents in slots.items()}
             for skin, slots in rig.skins.items()}
    document = {"bones": _bones(rig), "slots": list(_slots(rig)), "skins": skins, "clips": dict(_clips(rig))}
    text_file(f"{rig.stem}.json", json.dumps(document, separators=(",", ":")), recipe)
    bake_atlas(rig.stem, {label: (Art(body), box) for (body, box), label in regions.items()}, recipe)
