"""Bakes tunes, effects and speech, each brought to the loudness of its kind."""

import re
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .jobs import BakeError, digest, task

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
HTS_VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"

# Decibels below full scale at the loudest moment. The ceiling leaves room for a voice, an effect and music at once.
VOICE_LOUDNESS, EFFECT_LOUDNESS, MUSIC_LOUDNESS = -19, -24, -27
PEAK_CEILING = -7

_OWN_CODE = digest(Path(__file__).read_bytes())


class Studio:
    """A scratch folder in which the tools run."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def run(self, *arguments):
        result = subprocess.run([str(argument) for argument in arguments], cwd=self.folder, capture_output=True,
                                text=True, errors="replace")
        if result.returncode:
            raise BakeError(f"{arguments[0]} failed: {(result.stderr or result.stdout).strip()}")
        return result.stdout + result.stderr

    def sox(self, *arguments):
        return self.run("sox", "-R", "--single-threaded", *arguments)

    def decibels(self, statistic, *effects):
        report = self.sox("take.wav", "-n", *effects, "stats", "-w", 0.15)
        return float(re.search(rf"{statistic} dB\s+(\S+)", report)[1])

    def master(self, loudness, path):
        """Levels take.wav and encodes it."""
        # The ear hears little of the bass, and the meter needs a moment to settle.
        heard = self.decibels("RMS Pk", "highpass", 100, "pad", 1, 1)
        gain = min(loudness - heard, PEAK_CEILING - self.decibels("Pk lev"))
        is_wave = path.suffix == ".wav"
        self.sox("take.wav", "-b", 16, path if is_wave else "master.wav", "gain", f"{gain:.2f}")
        if not is_wave:
            self.run("lame", "--quiet", "-V", 4, "-q", 5, "--resample", RATE / 1000, "master.wav", path)


def _record(output, key, loudness, perform):
    """Bakes what perform(studio) leaves in take.wav."""
    def action(path):
        with tempfile.TemporaryDirectory() as folder:
            studio = Studio(folder)
            perform(studio)
            studio.master(loudness, path.resolve())

    return task(output, (_OWN_CODE, key), action)


def tune(output, score, seconds):
    """Bakes an ABC score as a loop of that length: what rings on after its end is laid over its start."""
    def perform(studio):
        complaints = re.findall(r"(?:Error|Warning).*", studio.run("abc2midi", score, "-o", "score.mid"))
        if complaints:
            raise BakeError(f"{score}: {complaints[0]}")
        studio.run("fluidsynth", "-ni", "-r", RATE, "-g", 0.4, "-C", 0, "-O", "float", "-F", "played.wav",
                   "-o", "synth.reverb.room-size=0.6", SOUND_FONT, "score.mid")
        end = f"{round(seconds * RATE)}s"
        studio.sox("played.wav", "warm.wav", "highpass", 45, "treble", -3, 5000, "fade", 0.01, 0, 0.3)
        studio.sox("warm.wav", "tail.wav", "trim", end)
        studio.sox("-m", "-v", 1, "warm.wav", "-v", 1, "tail.wav", "take.wav", "trim", 0, end)

    return _record(output, (score.read_text(), seconds), MUSIC_LOUDNESS, perform)


def effect(output, key, synthesise):
    """Bakes the mono samples that synthesise() gives, whenever `key` has changed."""
    def perform(studio):
        samples = synthesise()
        scale = 0.5 / max(map(abs, samples))
        (studio.folder / "take.f32").write_bytes(array("f", (sample * scale for sample in samples)).tobytes())
        studio.sox("-r", RATE, "-c", 1, "take.f32", "take.wav")

    return _record(output, key, EFFECT_LOUDNESS, perform)


@dataclass(frozen=True, kw_only=True)
class Voice:
    """A speech synthesiser, set up as one character."""

    pace: float = 1

    def say(self, studio, text, speed):
        """Writes spoken.wav."""
        raise NotImplementedError


@dataclass(frozen=True)
class HtsVoice(Voice):
    """A woman's English. Her pitch is raised in the vocoder, as shifting a finished recording blurs the words."""

    semitones: float = 0
    lexicon: str = ""  # Festival's entries for the words that it would get wrong.

    def say(self, studio, text, speed):
        quoted = text.replace("\\", "\\\\").replace('"', '\\"')
        studio.run("festival", "--heap", 500000, "-b",
                   f"(begin (voice_cmu_us_slt_arctic_hts) (mapcar lex.add.entry '({self.lexicon}))"
                   " (define (Wave_Synth utt) utt)"  # Only its analysis of the text is wanted.
                   f' (hts_dump_feats (SynthText "{quoted}") hts_feats_list "words.lab"))')
        studio.run("hts_engine", "-m", HTS_VOICE, "-fm", self.semitones, "-r", speed, "-jf", 1.2, "-g", -6,
                   "-ow", "spoken.wav", "words.lab")


@dataclass(frozen=True)
class FliteVoice(Voice):
    """A man's English."""

    name: str
    hertz: int

    def say(self, studio, text, speed):
        studio.run("flite", "-voice", self.name, "--setf", f"duration_stretch={1 / speed}",
                   "--setf", f"int_f0_target_mean={self.hertz}", "-t", text, "spoken.wav")


@dataclass(frozen=True)
class MandarinVoice(Voice):
    variant: str
    pitch: int  # 0 to 99

    def say(self, studio, text, speed):
        # Plain "cmn" would read the tones out as English numbers.
        studio.run("espeak-ng", "-v", f"cmn-latn-pinyin+{self.variant}", "-p", self.pitch, "-s", round(175 * speed),
                   "-a", 60, "-w", "spoken.wav", text)


def speech(output, voice, text, hurry=1, pause=0):
    """Bakes a spoken line with no silence at either end, but for `pause` seconds in front."""
    def perform(studio):
        voice.say(studio, text, voice.pace * hurry)
        trim = ["silence", 1, 0.002, "-52d", "fade", 0.01, "reverse"]
        studio.sox("spoken.wav", "-b", 32, "take.wav", "gain", -6, "rate", RATE,
                   "highpass", 90, "equalizer", 3000, "1q", 2, "norm", -6, *trim, *trim, "pad", pause)

    return _record(output, (voice, text, hurry, pause), VOICE_LOUDNESS, perform)
