"""The shipped program from outside: program_test.py PROGRAM TEST."""

import array
import collections
import ctypes
import operator
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
PATIENCE = 180
TUNES = Path(PROGRAM).resolve().parent.parent / "content/sound/BGM"
RATE = 44100


def left_channel(raw):
    """The left channel of 16-bit stereo, as the game's mixer writes it."""
    return array.array("h", raw)[0::2]


def decoded(tune):
    return left_channel(subprocess.check_output(
        ["sox", tune, "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", "-"]))


def dot(a, b):
    return sum(map(operator.mul, a, b))


def tune_start(heard, tune):
    """Where in the recording the tune begins. The mixer plays music at its own level, so wherever nothing else
    sounds the recording holds the tune's very samples: each run of eight that is found votes for a beginning."""
    recording = heard.tobytes()
    votes = collections.Counter()
    for at in range(RATE, len(tune) - 8, RATE // 10):
        samples = tune[at:at + 8].tobytes()
        found = recording.find(samples)
        while found >= 0:
            if found % 2 == 0:
                votes[found // 2 - at] += 1
            found = recording.find(samples, found + 1)
    return votes.most_common(1)[0][0] if votes else None


def mixed_moments(heard, tune):
    """The seconds at which the tune sounds at its own level with something else over it; none if it is not heard."""
    start, window = tune_start(heard, tune), 4096
    if start is None:
        return []
    alone, mixed = [], []
    for at in range(RATE, min(len(tune), len(heard) - start) - window, window):
        music, sound = tune[at:at + window], heard[start + at:start + at + window]
        energy = dot(music, music)
        if energy > window * 300 ** 2:
            gain = dot(sound, music) / energy
            rest = dot(sound, sound) - gain * gain * energy
            if rest < 0.01 * dot(sound, sound):
                alone.append(gain)
            elif rest > window * 1000 ** 2:
                mixed.append((gain, round((start + at) / RATE, 1)))
    level = sorted(alone)[len(alone) // 2] if len(alone) > 10 else 0
    return [moment for gain, moment in mixed if abs(gain - level) < 0.15 * level]


class Case(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The graphics driver and the desktop's bus keep memory to the end; leaks are the other tests' business.
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "ASAN_OPTIONS": "detect_leaks=0",
                            "LP_NUM_THREADS": "2"}

    def start(self, *options, **variables):
        self.log = self.home / "log"
        game = subprocess.Popen([PROGRAM, *options], cwd="/", stderr=self.enterContext(self.log.open("w")),
                                env=self.environment | {"VELLORA_DEBUG": "1"} | variables)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        return game

    def until_logged(self, text, action=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while text not in self.log.read_text():
            self.assertLess(time.monotonic(), deadline, f"no {text!r} in:\n{self.log.read_text()}")
            action()
            time.sleep(1)


class Start(Case):
    def test_each_refusal_is_one_clear_line(self):
        (self.home / "file").touch()
        alone = self.home / "a/bin/vellora"
        alone.parent.mkdir(parents=True)
        shutil.copy(PROGRAM, alone)
        for command, variables, reason in [
            ([PROGRAM, "--loud"], {}, "unknown option"),
            ([PROGRAM, "--size", "12x"], {}, "--size needs"),
            ([alone], {}, "content is missing"),
            ([PROGRAM], {"XDG_DATA_HOME": str(self.home / "file")}, "cannot save"),
            ([PROGRAM], {"XDG_RUNTIME_DIR": str(self.home)}, "no display"),
            ([PROGRAM], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2"),
        ]:
            with self.subTest(reason):
                run = subprocess.run(command, env=self.environment | variables, capture_output=True, text=True,
                                     timeout=PATIENCE)
                self.assertIn(run.returncode, (1, 2))
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(reason, run.stderr)

    def test_without_sound_it_plays_on_and_a_signal_ends_it_cleanly(self):
        for stop in signal.SIGINT, signal.SIGTERM:
            game = self.start(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="none")
            self.until_logged("onLaunch")
            game.send_signal(stop)
            self.assertEqual(game.wait(PATIENCE), 0)
            self.assertEqual(self.log.read_text().count("warning/Audio"), 1, self.log.read_text())
        self.assertTrue((self.home / ".local/share/vellora/settings.db").exists())


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("kind", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]


def press_close_button(display_name, window):
    """Does what a window manager would; Xvfb has none."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    message = ClientMessage(type=33, window=window, kind=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def cpu_seconds_over(pid, seconds):
    def used():
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    before = used()
    time.sleep(seconds)
    return used() - before


class Window(Case):
    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.environment, text=True, timeout=PATIENCE)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, round(x), round(y), "click", 1)

    def test_into_a_room_and_back_resized_on_the_way(self):
        screen = self.enterContext(subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1400x900x24"],
                                                    stdout=subprocess.PIPE, text=True))
        self.addCleanup(screen.terminate)
        display = self.environment["DISPLAY"] = ":" + screen.stdout.readline().strip()
        sound = self.home / "sound.raw"
        game = self.start("--size", "683x384", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(sound))
        self.until_logged("onLaunch")
        window = int(self.xdotool("search", "--name", "^Vellora$"))

        self.until_logged("goto scene p013", lambda: self.click(window, 683 / 2, 563 / 2))

        # The frame now lies between bars. The click is on the album room.
        self.xdotool("windowsize", "--sync", window, 546, 800)
        self.until_logged("LOADING", lambda: self.click(window, 917 * 0.4, (800 - 307) / 2 + 550 * 0.4))
        self.assertNotIn("showChartBoost", self.log.read_text(), "that line marks a return to the home map")
        self.until_logged("showChartBoost", lambda: self.xdotool("key", "Escape"))

        # Out of sight is the background, where the game must not keep a core busy.
        self.xdotool("windowunmap", "--sync", window)
        time.sleep(1)
        self.assertLess(cpu_seconds_over(game.pid, 2), 0.2)
        self.xdotool("windowmap", "--sync", window)
        self.until_logged("onEnterForeground")

        press_close_button(display, window)
        self.assertEqual(game.wait(PATIENCE), 0, self.log.read_text())
        self.assertNotIn("missing/", self.log.read_text())
        heard = left_channel(sound.read_bytes())
        mixed = [mixed_moments(heard, decoded(tune)) for tune in sorted(TUNES.glob("*.mp3"))]
        self.assertTrue(any(mixed), "no sound was heard over music that went on beneath it")


unittest.main()
