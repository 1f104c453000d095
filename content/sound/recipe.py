"""The music, the effects and the voices."""

import json
import re

from baker import *
from baker.jobs import digest
from baker.sounds import FliteVoice, HtsVoice, MandarinVoice, effect, speech, tune

from .effects import EFFECTS, WAVE_FILES
from .synth import mix

# Crotchets in each tune, and crotchets a minute.
TUNES = [(96, 140), (72, 105), (96, 112), (64, 100)]

NAMES = '("oriela" nil (((ao) 0) ((r iy) 0) ((eh) 1) ((l ax) 0)))'
SPEAKERS = {
    "princess": (HtsVoice(4, NAMES, pace=0.9), MandarinVoice("f3", 64)),
    "lady1": (HtsVoice(0.5, NAMES, pace=0.93), MandarinVoice("f2", 50)),
    "lady2": (HtsVoice(2, NAMES), MandarinVoice("f4", 55)),
    "lady3": (HtsVoice(-1, NAMES, pace=0.95), MandarinVoice("f1", 60)),
    "prince1": (FliteVoice("rms", 120, pace=1.1), MandarinVoice("m3", 58)),
    "prince2": (FliteVoice("awb", 140), MandarinVoice("m2", 62)),
}
LANGUAGE_FOLDERS = ("EN_US", "ZH_CN")


def read_subtitles():
    rows = re.findall(r"^\{(.*)\},$", source("../../Classes/tables/TalkLines.inc").read_text("utf-8"), re.MULTILINE)
    return {key: texts for key, *texts in (json.loads(f"[{row}]") for row in rows)}


def bake_voices():
    subtitles = read_subtitles()
    for line in source("lines.txt").read_text("utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        stem, speaker, *cells = line.split(" | ")
        for language, cell in enumerate((cells[0], cells[-1])):
            hurry, dots, text = re.fullmatch(r"(?:([\d.]+)x )?(\.*)(.*)", cell).groups(default="1")
            if text.startswith("@"):
                text = subtitles[text[1:]][language]
            if text != "-":
                path = f"sound/{LANGUAGE_FOLDERS[language]}/{stem}.mp3"
                speech(path, SPEAKERS[speaker][language], text, float(hurry), pause=0.5 if dots else 0)


def bake_effects():
    version = digest(source("synth.py").read_bytes(), source("effects.py").read_bytes())
    for stem, make in EFFECTS.items():
        path = f"sound/FX/{stem}.{'wav' if stem in WAVE_FILES else 'mp3'}"
        effect(path, version, lambda make=make: mix([make()]).samples)


for number, (beats, tempo) in enumerate(TUNES, 1):
    tune(f"sound/BGM/backgroundmusic{number}.mp3", source(f"music/backgroundmusic{number}.abc"), beats * 60 / tempo)
bake_effects()
bake_voices()
