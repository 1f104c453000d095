"""Packs drawings into the pages of a skeleton's atlas."""

from posixpath import basename

from .art import Art, Box
from .jobs import BakeError, text_file
from .pictures import bake_png

PAGE = 2048
GAP = 2


def _shelves(sizes):
    """Gives each name a page and a corner, filling rows from the tallest picture down."""
    area = sum((w + GAP) * (h + GAP) for w, h in sizes.values())
    width = min(PAGE, max(int(1.2 * area ** 0.5), *(w + 2 * GAP for w, _ in sizes.values())))
    pages, x, y, row = [{}], GAP, GAP, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if max(w, h) + 2 * GAP > PAGE:
            raise BakeError(f'"{name}" is {w} x {h}, too large for an atlas')
        if x + w + GAP > width:
            x, y, row = GAP, y + row + GAP, 0
        if y + h + GAP > PAGE:
            pages.append({})
            x, y, row = GAP, GAP, 0
        pages[-1][name] = Box(x, y, w, h)
        x, row = x + w + GAP, max(row, h)
    return pages


def bake_atlas(stem, regions, recipe):
    """Adds the jobs for <stem>.atlas and its pages; `regions` maps a name to (drawing, whole box)."""
    lines = []
    for number, places in enumerate(_shelves({name: box[2:] for name, (_, box) in regions.items()}), 1):
        path, body, extent = f"{stem}_atlas{number}.png", "", Box(0, 0, 1, 1)
        lines += ["", basename(path), "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
        for name, (x, y, w, h) in places.items():
            art, box = regions[name]
            body += (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{box.x} {box.y} {w} {h}">'
                     f"{art.body}</svg>")
            extent |= Box(x, y, w + GAP, h + GAP)
            lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                      "  offset: 0, 0", "  index: -1"]
        bake_png(path, Art(body), extent, recipe)
    text_file(f"{stem}.atlas", "\n".join(lines) + "\n", recipe)
