"""Clips: how a rig moves. As on a sheet, y points down and angles are clockwise."""

import math

from . import palette
from .jobs import BakeError
from .tracks import layered, make_track, timed, value_at, wave

BONE_REST = {"move": (0, 0), "turn": (0,), "scale": (1, 1)}


def _numbers(drives, value):
    if drives == "shows":
        return value
    if drives == "tint":
        return tuple(channel / 255 for channel in palette.rgb(value))
    if drives == "move" and not isinstance(value, tuple):
        raise BakeError(f"a move is (x, y), not {value}")
    return value if isinstance(value, tuple) else (value, value) if drives == "scale" else (value,)


def _mirrored(drives, track):
    if drives not in ("move", "turn"):
        return track
    return [(time, (-value[0], *value[1:]), ease) for time, value, ease in track]


class Clip:
    """Each operation takes names parted by spaces, and returns the clip so that calls can be chained."""

    def __init__(self, rig, length, stay, overlay):
        self.rig, self.length, self.stay, self.overlay = rig, length, stay, overlay
        self.tracks = {}
        self.events = []

    def _drive(self, drives, targets, keys, ease):
        keys = {time: _numbers(drives, value) for time, value in timed(keys, self.length).items()}
        if not keys or min(keys) < 0 or max(keys) > self.length + 1e-6:
            raise BakeError(f'the keys of "{targets}" do not lie within the clip\'s {self.length} s')
        for name, is_mirrored in self.rig.targets(targets, drives):
            rest = self.rig.rest(name, drives)
            ends = {0: rest} if self.stay or max(keys) > self.length - 1e-6 else {0: rest, self.length: rest}
            track = make_track(ends | keys, ease)
            self.tracks.setdefault((name, drives), []).append(_mirrored(drives, track) if is_mirrored else track)
        return self

    def turn(self, bones, keys, ease="smooth"):
        return self._drive("turn", bones, keys, ease)

    def move(self, bones, keys, ease="smooth"):
        return self._drive("move", bones, keys, ease)

    def scale(self, bones, keys, ease="smooth"):
        return self._drive("scale", bones, keys, ease)

    def alpha(self, slots, keys, ease="linear"):
        return self._drive("alpha", slots, keys, ease)

    def tint(self, slots, keys, ease="linear"):
        return self._drive("tint", slots, keys, ease)

    def show(self, slots, keys):
        """Switches between a slot's named drawings; None shows nothing."""
        return self._drive("shows", slots, keys, "hold")

    def _waving(self, drives, bones, times, phase, value):
        keys = {time: value(height) for time, height in wave(self.length, times, phase).items()}
        return self._drive(drives, bones, keys, "linear")

    def sway(self, bones, degrees, times=1, phase=0):
        """Rocks to both sides; `phase` is the share of a swing by which it lags."""
        return self._waving("turn", bones, times, phase, lambda height: degrees * height)

    def bob(self, bones, x, y, times=1, phase=0):
        """Goes out to an offset and back."""
        return self._waving("move", bones, times, phase + 0.25, lambda h: (x * (h + 1) / 2, y * (h + 1) / 2))

    def pulse(self, bones, x, y=None, times=1, phase=0):
        """Swells to a scale and back, as in breathing."""
        return self._waving("scale", bones, times, phase + 0.25,
                            lambda h: tuple(1 + (most - 1) * (h + 1) / 2 for most in (x, x if y is None else y)))

    def blink(self, slots, *times, shut="shut", lasting=0.14):
        """Shows the drawing `shut` for a moment at each of these times."""
        for name, _ in self.rig.targets(slots, "shows"):
            self.show(name, dict.fromkeys(times, shut) | {t + lasting: self.rig.rest(name, "shows") for t in times})
        return self

    def event(self, time, name, text=None):
        self.events.append([time, name, text] if text else [time, name])
        return self

    def add(self, other, mirror=False):
        """Lays another clip's movement over this one, stretched to its length, with left and right swapped if asked."""
        for (name, drives), tracks in other.tracks.items():
            for track in tracks:
                track = [(time * self.length / other.length, value, ease) for time, value, ease in track]
                key = (self.rig.opposite(name, drives) if mirror else name, drives)
                self.tracks.setdefault(key, []).append(_mirrored(drives, track) if mirror else track)
        return self

    def channels(self):
        """One track for each thing driven. Movements of a bone add up; of a slot's tracks the last holds."""
        return {(name, drives): layered(tracks, self.length, math.prod if drives == "scale" else sum)
                if drives in BONE_REST else tracks[-1] for (name, drives), tracks in self.tracks.items()}

    def values_at(self, time):
        return {channel: value_at(track, time) for channel, track in self.channels().items()}
