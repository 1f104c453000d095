"""Pictures for the artist's eye: contact sheets of baked files and previews of sheets."""

import base64
import math
import struct
from xml.sax.saxutils import escape

from . import raster
from .art import Art, Box, group
from .jobs import BakeError
from .sheets import Sheet

WIDTH = 1600
CAPTION = 18
BACKDROP = "#cfd3e2"
NARROWEST_WINDOW = 1024
MOMENTS = (0.15, 0.3, 0.5, 0.7, 0.85)


def _write_grid(cells, path, cell=None):
    """Draws (caption, drawing, its box) in rows, each at its own size unless that is too large."""
    cell = cell or max(130, min(520, int(math.sqrt(WIDTH * 1100 / len(cells)))))
    parts, x, y, row = [], 6, 6, 0
    for caption, art, box in cells:
        factor = min(1, cell / box.w, cell / box.h)
        w, h = box.w * factor, box.h * factor
        label = f"{caption} {box.w}x{box.h}"
        step = max(w, 6.2 * len(label)) + 10
        if x + step > WIDTH:
            x, y, row = 6, y + row + CAPTION + 8, 0
        parts += [Art(f'<rect x="{x}" y="{y + CAPTION}" width="{w}" height="{h}" fill="#fff" opacity=".25"/>'
                      f'<text x="{x}" y="{y + 13}" font-size="11" fill="#223">{escape(label)}</text>'),
                  art.move(-box.x, -box.y).scale(factor).move(x, y + CAPTION)]
        x, row = x + step, max(row, h)
    _write(group(parts), Box(0, 0, WIDTH, y + row + CAPTION + 6), path)


def _write(art, box, path):
    box = box.whole()
    path.parent.mkdir(parents=True, exist_ok=True)
    backdrop = f'<rect x="{box.x}" y="{box.y}" width="{box.w}" height="{box.h}" fill="{BACKDROP}"/>'
    raster.write_png(backdrop + art.svg(), box, path)
    print(path)


def contact_sheet(out, patterns, path, cell=None):
    """Draws the baked pictures of some folders or wildcard patterns side by side."""
    cells, missed = [], []
    for pattern in patterns:
        is_folder = (out / pattern).is_dir()
        files = sorted((out / pattern).rglob("*.png") if is_folder else out.glob(pattern))
        if not files:
            missed.append(pattern)
        for file in files:
            data = file.read_bytes()
            w, h = struct.unpack(">II", data[16:24])
            image = f'<image width="{w}" height="{h}" href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
            name = file.relative_to(out / pattern if is_folder else file.parent).with_suffix("")
            cells.append((str(name), Art(image), Box(0, 0, w, h)))
    # A name that matches nothing is a typo, even beside names that do.
    if missed:
        raise BakeError(f'no pictures in {", ".join(missed)} of {out}')
    _write_grid(cells, path, cell)


def _outermost(sheet, element):
    for child in element:
        if child.get("id"):
            yield child.get("id")
        else:
            yield from _outermost(sheet, child)


def preview(file, names, path, zoom=1, cell=None):
    """Draws the named drawings of a sheet over each other, or else all its drawings side by side."""
    sheet = Sheet(file)
    if names:
        art = sheet[tuple(names)].scale(zoom)
        _write(art, art.bounds.grown(10), path)
        return
    drawings = [(name, sheet[name].paint("rose").scale(zoom)) for name in _outermost(sheet, sheet.root)]
    _write_grid([(name, art, art.bounds) for name, art in drawings if art.painted], path, cell)


def poses(rig, names, path, cell=None):
    """Draws a rig's skins, then a row of moments for each clip; `names` picks skins and clips."""
    skins = [name for name in names if name in rig.skins]
    clips = [name for name in names if name not in rig.skins] or ([] if skins else rig.clips)
    skins = skins or list(rig.skins)[1:] or ["default"]
    drawings = [(skin, rig.pose(skin)) for skin in skins]
    for clip in clips:
        length = rig.clips[clip].length if clip in rig.clips else 0
        drawings += [(f"{clip} {share * length:.1f}", rig.pose(skins[0], clip, share * length)) for share in MOMENTS]
    box = group(art for _, art in drawings).bounds
    _write_grid([(name, art, box) for name, art in drawings], path, cell)


def layout(described, shown, path):
    """Draws a layout, with lines where the narrowest window ends."""
    box = described.root.box
    edges = "".join(f"M{box.centre[0] + side * NARROWEST_WINDOW / 2} {box.y}v{box.h}" for side in (-1, 1))
    guides = Art(f'<path d="{edges}" stroke="#f0f" stroke-width="1" stroke-dasharray="4 10"/>')
    _write(described.look(shown) + guides, box, path)
