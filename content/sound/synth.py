"""A small synthesiser for the effects: clips that are mixed with +, scaled with * and placed with .at()."""

import math
import random
from functools import cache
from itertools import accumulate
from operator import add, mul

RATE = 44100
SOFT_EDGE = round(0.006 * RATE)  # The shortest fade that does not click.


def curve(values, count):
    """`count` samples of a constant, or of straight lines through evenly spaced values."""
    if not isinstance(values, (tuple, list)):
        return [values] * count
    result = []
    for part, (first, last) in enumerate(zip(values, values[1:]), 1):
        length = count * part // (len(values) - 1) - len(result)
        slope = (last - first) / length
        result += [first + slope * i for i in range(length)]
    return result


class Clip:
    """Mono samples, which begin after `start` samples of silence. A clip is never changed."""

    def __init__(self, samples, start=0):
        self.samples = list(samples)
        self.start = start

    def __add__(self, other):
        return mix((self, other))

    def __mul__(self, gain):
        return Clip([sample * gain for sample in self.samples], self.start)

    def at(self, seconds):
        """The clip, starting later."""
        return Clip(self.samples, self.start + round(seconds * RATE))

    def shaped(self, *levels):
        """The clip, its volume passing through the levels."""
        return self.under(curve(levels, len(self.samples)))

    def swelled(self):
        return self.shaped(0, 0.7, 1, 0.6, 0.2, 0)

    def struck(self):
        """The clip, dying away to nothing by its end."""
        count = len(self.samples)
        return self.under(accumulate([math.exp(-5.5 / count)] * count, mul))

    def fluttered(self, hertz, depth=1):
        turn = math.pi * hertz / RATE
        return self.under(1 - depth * math.cos(i * turn) ** 2 for i in range(len(self.samples)))

    def under(self, envelope):
        """The clip times a gain for each sample, its two ends softened."""
        samples = list(map(mul, self.samples, envelope))
        for i in range(SOFT_EDGE):
            samples[i] *= i / SOFT_EDGE
            samples[-1 - i] *= i / SOFT_EDGE
        return Clip(samples, self.start)

    def through(self, centre, sharpness):
        """The clip through a band-pass filter, whose centre in hertz may be a curve; its peak is 1."""
        low = band = 0.0
        result = []
        for sample, hertz in zip(self.samples, curve(centre, len(self.samples))):
            g = math.tan(math.pi * hertz / RATE)
            passed = (band + g * (sample - low)) / (1 + g * (g + 1 / sharpness))
            band, low = 2 * passed - band, low + 2 * g * passed
            result.append(passed)
        return Clip(result, self.start) * (1 / max(map(abs, result)))

    def looped(self, seconds):
        """The first seconds, with the rest cross-faded over their start so that the end leads into it."""
        count = round(seconds * RATE)
        body, tail = self.samples[:count], self.samples[count:]
        for i, sample in enumerate(tail):
            angle = math.pi / 2 * i / len(tail)
            body[i] = body[i] * math.sin(angle) + sample * math.cos(angle)
        return Clip(body)


def mix(clips):
    total = []
    for clip in clips:
        end = clip.start + len(clip.samples)
        total += [0.0] * (end - len(total))
        total[clip.start:end] = map(add, total[clip.start:end], clip.samples)
    return Clip(total)


def hertz(note):
    """The pitch of a note such as "C5" or "F#6"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def tone(pitch, seconds, harmonics=(1,), vibrato=(0, 0)):
    """A wave whose pitch may be a curve; vibrato is its rate in hertz and its share of the pitch."""
    rate, depth = vibrato
    pitches = curve(pitch, round(seconds * RATE))
    if depth:
        pitches = [now * (1 + depth * math.sin(math.tau * rate * i / RATE)) for i, now in enumerate(pitches)]
    cycles = list(accumulate(pitches))

    def harmonic(number, level):
        turn = math.tau * number / RATE
        return Clip([level * math.sin(turn * cycle) for cycle in cycles])

    return mix(harmonic(number, level) for number, level in enumerate(harmonics, 1))


def noise(centre, seconds, sharpness=1.5):
    """Hiss around a pitch, filtered twice to take off its harsh top."""
    dice = random.Random(f"{centre} {seconds}")
    hiss = Clip([dice.random() - 0.5 for _ in range(round(seconds * RATE))])
    return hiss.through(centre, sharpness).through(centre, sharpness / 2)


@cache
def ring(pitch, seconds, partials):
    """Something struck, from (frequency ratio, level) pairs; the higher a partial, the sooner it dies."""
    return mix(tone(pitch * ratio, seconds / ratio ** 0.7).struck() * level
               for ratio, level in partials if pitch * ratio < 12000)


def bell(pitch, seconds=0.6):
    return ring(pitch, seconds, ((1, 1), (2, 0.2), (4.02, 0.08)))


def glass(pitch, seconds=0.3):
    return ring(pitch, seconds, ((1, 1), (1.51, 0.3), (2.76, 0.25)))


def wood(pitch, seconds=0.18):
    return ring(pitch, seconds, ((1, 1), (3.9, 0.25)))


def harp(pitch, seconds=0.7):
    return ring(pitch, seconds, ((1, 1), (2, 0.45), (3, 0.2), (4, 0.08)))


def bubble(pitch, seconds=0.08):
    return tone((pitch, pitch * 1.25, pitch * 1.9), seconds).struck()


def play(instrument, notes, step, seconds=0.5):
    """A note every `step` seconds; "." rests and "C5+E5" is a chord."""
    return mix(instrument(hertz(note), seconds).at(i * step)
               for i, chord in enumerate(notes.split()) if chord != "." for note in chord.split("+"))


def repeat(clip, times, step):
    return mix(clip.at(i * step) for i in range(times))


def scatter(instrument, low, high, count, seconds):
    """Uneven strokes of chance pitches, the same in every bake."""
    dice = random.Random(f"{low} {high} {count}")
    return mix((instrument(dice.uniform(low, high)) * dice.uniform(0.4, 1)).at((i + dice.random()) * seconds / count)
               for i in range(count))


def cry(pitch, mouth, seconds, vibrato=(6, 0.01)):
    """An animal's voice: a buzz through a mouth, whose resonance in hertz rises as it opens."""
    buzz = tone(pitch, seconds, [1 / n for n in range(1, 11)], vibrato)
    throat = buzz.through(mouth, 3) + buzz.through([centre * 2.2 for centre in mouth], 5) * 0.3
    return throat.shaped(0, 1, 1, 0.9, 0.6, 0)
