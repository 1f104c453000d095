"""Measures the game against yardsticks of the same run, prints one table, and fails on a miss."""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build/bench"
GAME = [BUILD / "vellora", "--size", "1366x768"]
SCREENS = ("bedroom", "brewing", "drinking", "wand", "spell", "pet", "necklace", "crown", "dress", "pony wash",
           "pony make-up", "garden", "vase", "tea party", "album", "home map")

home = tempfile.TemporaryDirectory()
environment = os.environ | {"XDG_DATA_HOME": home.name, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy",
                            "LIBGL_ALWAYS_SOFTWARE": "1", "LP_NUM_THREADS": str(os.cpu_count())}
rows = []


def row(figure, value, yardstick, unit, most, per):
    rows.append((figure, f"{value:.2f} {unit}", f"{yardstick:.2f} {unit}", value / yardstick, most, per))


def tour(mode):
    lines = subprocess.check_output([BUILD / "bin/tour_bench", mode], env=environment, text=True).splitlines()
    return {name: float(value) for name, value in (line.split("\t") for line in lines if "\t" in line)}


def launch(command):
    """Milliseconds to the first picture, and megabytes at the peak."""
    start = time.monotonic()
    with subprocess.Popen(command, env=environment | {"VELLORA_DEBUG": "1"}, stderr=subprocess.PIPE, text=True) as run:
        next(line for line in run.stderr if "first picture" in line)
        elapsed = time.monotonic() - start
        run.terminate()
        return elapsed * 1000, os.wait4(run.pid, 0)[2].ru_maxrss / 1024


def minimised_share_of_a_core(seconds=10):
    def cpu_seconds(process):
        fields = Path(f"/proc/{process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24"], stdout=subprocess.PIPE,
                          text=True) as screen:
        on_screen = environment | {"DISPLAY": ":" + screen.stdout.readline().strip(), "SDL_VIDEODRIVER": "x11"}
        with subprocess.Popen(GAME, env=on_screen) as game:
            time.sleep(10)
            subprocess.run(["xdotool", "search", "--name", "^Vellora$", "windowunmap"], env=on_screen, check=True)
            time.sleep(1)
            before = cpu_seconds(game)
            time.sleep(seconds)
            share = (cpu_seconds(game) - before) / seconds
            game.terminate()
        screen.terminate()
    return share


frames = tour("frames")
for figure, key, most in [("frame, median", "median", 5), ("frame, 99th percentile", "p99", 10),
                          ("our own work", "own", 0.5), ("building", "build", 250)]:
    for number, screen in enumerate(SCREENS, 1):
        row(f"{figure}: {screen}", frames[f"screen {number:02} {key}"], frames["layer"], "ms", most, "layers")

bare, game = zip(*[(launch([BUILD / "bin/bare_window"]), launch(GAME)) for _ in range(9)])
row("launch to the first picture", statistics.median(t for t, _ in game), statistics.median(t for t, _ in bare), "ms",
    2, "bare windows")
row("peak memory", frames["peak memory"], statistics.median(m for _, m in bare), "MB", 1.8, "bare windows")

laps = tour("laps")
for what, unit in ("memory", "MB"), ("nodes", ""), ("textures", ""):
    row(f"{what} after lap 10", laps[f"lap 10 {what}"], laps[f"lap 2 {what}"], unit, 1.02, "of lap 2")
row("CPU while minimised", 100 * minimised_share_of_a_core(), 100, "%", 0.01, "cores")

print(f"{'figure':38}{'measured':>12}{'yardstick':>12}{'ratio':>9}  at most")
for figure, value, yardstick, ratio, most, per in rows:
    print(f"{figure:38}{value:>12}{yardstick:>12}{ratio:9.3f}  {most} {per}{'' if ratio <= most else '   MISS'}")
sys.exit(any(ratio > most for _, _, _, ratio, most, _ in rows))
