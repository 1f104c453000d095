"""The shipped program from outside: program_test.py PROGRAM TEST."""

import ctypes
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
        self.assertGreater(max(memoryview(sound.read_bytes()).cast("h")), 3000, "nothing was heard")


unittest.main()
