"""Values that change over time: lists of keys (time, value, ease)."""

import math

from .jobs import BakeError

SAMPLES_PER_SECOND = 20
_EASES = {
    "linear": lambda t: t,
    "hold": lambda t: 0,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
}


def timed(keys, length):
    """Spreads a list evenly between the two ends, and makes a single value last throughout."""
    if isinstance(keys, list):
        return {length * (index + 1) / (len(keys) + 1): value for index, value in enumerate(keys)}
    return dict(keys) if isinstance(keys, dict) else {0: keys, length: keys}


def make_track(keys, ease):
    """Keys from {time: value}, with one ease or {time: ease}."""
    eases = ease if isinstance(ease, dict) else dict.fromkeys(keys, ease)
    if unknown := set(eases.values()) - _EASES.keys():
        raise BakeError(f'no ease "{unknown.pop()}": there are {", ".join(_EASES)}')
    return [(time, keys[time], eases.get(time, "smooth")) for time in sorted(keys)]


def value_at(track, time):
    for (start, first, ease), (end, second, _) in zip(track, track[1:]):
        if start <= time < end:
            if ease == "hold":
                return first
            share = _EASES[ease]((time - start) / (end - start))
            return tuple(a + (b - a) * share for a, b in zip(first, second))
    return track[0 if time < track[0][0] else -1][1]


def wave(length, times, phase):
    """{time: -1 to 1} along whole sine waves."""
    count = max(4, round(12 * times))
    return {length * step / count: math.sin(math.tau * (times * step / count - phase)) for step in range(count + 1)}


def layered(tracks, length, combine):
    """One track that is several at once, each number of its values combined by sum or product."""
    if len(tracks) == 1:
        return tracks[0]
    count = math.ceil(length * SAMPLES_PER_SECOND)
    times = {length * step / count for step in range(count)} | {key[0] for track in tracks for key in track}
    return [(time, tuple(map(combine, zip(*(value_at(track, time) for track in tracks)))), "linear")
            for time in sorted({round(time, 3) for time in times})]
