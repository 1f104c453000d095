"""Bakes content/ into the files that the game loads. See docs/content.md."""

import argparse
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)

from baker import embed, review
from baker.bake import bake, read_recipes
from baker.jobs import CONTENT, JOBS, BakeError
from baker.layouts import LAYOUTS
from baker.rigs import RIGS

BUILD = CONTENT.parent / "build"
SKELETON_SHEET = BUILD / "test/bin/skeleton_sheet"


def parse_options():
    parser = argparse.ArgumentParser(prog="python3 content/baker", description=__doc__)
    parser.add_argument("command", nargs="?", default="bake", choices=COMMANDS)
    parser.add_argument("names", nargs="*", help="what the command works on")
    parser.add_argument("--source", type=Path, default=CONTENT, help="the folder of sources")
    parser.add_argument("--out", type=Path, default=BUILD / "content", help="the folder of baked files")
    parser.add_argument("--only", action="append", default=[], metavar="FOLDER", help="bake one content folder")
    parser.add_argument("--jobs", type=int, help="how many files to bake at once")
    parser.add_argument("--to", type=Path, help="the PNG that a review command writes")
    parser.add_argument("--zoom", type=float, default=1, help="the scale of a preview")
    parser.add_argument("--cell", type=int, help="the largest side of a picture on a contact sheet")
    options = parser.parse_intermixed_args()
    if options.command not in ("bake", "embed") and not options.names:
        parser.error(f"{options.command} needs a name")
    return options


def screen_path(options):
    name = re.sub(r"\W+", "_", options.names[0].removesuffix(".svg")).strip("_")
    return options.to or BUILD / "screens" / options.command / f"{name}.png"


def run_bake(options):
    start = time.monotonic()
    only = [folder.removeprefix("content/") for folder in options.only]
    count = bake(options.source.resolve(), options.out.resolve(), only, options.jobs)
    print(f"Baked {count} files in {time.monotonic() - start:.1f} s".ljust(79 * sys.stdout.isatty()))


def run_contact(options):
    run_bake(options)
    review.contact_sheet(options.out, options.names, screen_path(options), options.cell)


def run_preview(options):
    review.preview(options.names[0], options.names[1:], screen_path(options), options.zoom, options.cell)


def described(options, table):
    """Bakes, then finds the rig or layout whose path ends in the command's first name."""
    run_bake(options)
    if not JOBS:
        read_recipes(options.source.resolve())
    for path, value in table.items():
        if f"/{path}".removesuffix(".json").endswith("/" + options.names[0].removesuffix(".json")):
            return value
    raise BakeError(f'no recipe describes "{options.names[0]}"')


def run_poses(options):
    review.poses(described(options, RIGS), options.names[1:], screen_path(options), options.cell)


def run_skeleton(options):
    stem = described(options, RIGS).stem
    if not SKELETON_SHEET.exists():
        raise BakeError(f"build {SKELETON_SHEET} first")
    cell = ["--cell", str(options.cell)] if options.cell else []
    sys.stdout.flush()
    sys.exit(subprocess.call([SKELETON_SHEET, stem, *options.names[1:], *cell]))


def run_layout(options):
    review.layout(described(options, LAYOUTS), options.names[1:], screen_path(options))


def run_embed(options):
    for path in map(Path, options.names) if options.names else options.source.rglob("*.svg"):
        embed.embed(path)


COMMANDS = {"bake": run_bake, "contact": run_contact, "preview": run_preview, "poses": run_poses,
            "skeleton": run_skeleton, "layout": run_layout, "embed": run_embed}

if __name__ == "__main__":
    try:
        chosen = parse_options()
        COMMANDS[chosen.command](chosen)
    except BakeError as error:
        sys.exit(f"baker: {error}")
