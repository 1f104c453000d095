"""Pictures: PNG files that remember where on their sheet they were drawn."""

from . import raster
from .art import Box
from .jobs import BakeError, digest, task

PICTURES = {}
CHINESE_FOLDER = "zh-cn/"


def crop_of(art):
    """The painted box with one clear pixel round it, which keeps the edges smooth when it is turned."""
    return art.bounds.grown(1)


def bake_png(path, art, box=None, recipe=None):
    """Adds the jobs that draw a box of a drawing, by default its crop, in each of its languages."""
    for chinese in (False, True) if art.has_words else (False,):
        body = art.svg(chinese)
        task(CHINESE_FOLDER * chinese + path, digest(body, art.body, box),
             lambda out, body=body: raster.write_png(body, box or crop_of(art), out), recipe)


class Picture:
    """A baked drawing."""

    def __init__(self, path, art, box):
        self.path, self.art, self._box = path, art, box

    @property
    def box(self):
        """The part of the sheet that the file shows."""
        return self._box or crop_of(self.art)


def picture(path, art, box=None):
    """Bakes a drawing, cropped to what it paints or to a fixed box (x, y, w, h) of its sheet."""
    if not path.endswith(".png"):
        raise BakeError(f'the picture "{path}" must end in .png')
    if box:
        box = Box(*(round(number) for number in box))
    bake_png(path, art, box)
    PICTURES[path] = Picture(path, art, box)
    return PICTURES[path]
