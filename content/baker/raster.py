"""Turns SVG into pixels with librsvg, called in process: cropping needs to see the pixels."""

import ctypes
import math
from contextlib import contextmanager
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p
from functools import cache

from .jobs import BakeError

REACH = 4096  # Nothing is looked for further than this from the origin.
BLUR_MARGIN = 64  # librsvg leaves what filters add out of a drawing's extent.


class _Rectangle(ctypes.Structure):
    _fields_ = [(name, c_double) for name in ("x", "y", "w", "h")]


class _Error(ctypes.Structure):
    _fields_ = [("domain", c_int), ("code", c_int), ("message", c_char_p)]


_SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "rsvg_handle_get_geometry_for_layer": (c_int, c_void_p, c_char_p, c_void_p, c_void_p, c_void_p, c_void_p),
    "g_object_unref": (None, c_void_p),
    "cairo_image_surface_create": (c_void_p, c_int, c_int, c_int),
    "cairo_image_surface_get_data": (c_void_p, c_void_p),
    "cairo_surface_write_to_png": (c_int, c_void_p, c_char_p),
    "cairo_surface_flush": (None, c_void_p),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_destroy": (None, c_void_p),
}


@cache
def _library():
    library = ctypes.CDLL("librsvg-2.so.2")
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _checked(function, *arguments):
    error = POINTER(_Error)()
    result = function(*arguments, byref(error))
    if error:
        raise BakeError(error.contents.message.decode())
    return result


@contextmanager
def _document(body, box):
    x, y, w, h = box
    data = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}" '
            f'stroke-width="3" stroke-linejoin="round" stroke-linecap="round" font-weight="700" '
            f'font-family="Quicksand, WenQuanYi Micro Hei">{body}</svg>').encode()
    handle = _checked(_library().rsvg_handle_new_from_data, data, len(data))
    try:
        yield handle
    finally:
        _library().g_object_unref(handle)


@contextmanager
def _surface(body, box):
    library = _library()
    surface = library.cairo_image_surface_create(0, box[2], box[3])
    context = library.cairo_create(surface)
    try:
        with _document(body, box) as handle:
            _checked(library.rsvg_handle_render_document, handle, context, byref(_Rectangle(0, 0, *box[2:])))
        library.cairo_surface_flush(surface)
        yield surface
    finally:
        library.cairo_destroy(context)
        library.cairo_surface_destroy(surface)


def write_png(body, box, path):
    """Draws the whole-numbered box (x, y, w, h) of some SVG elements into a file."""
    with _surface(body, box) as surface:
        if _library().cairo_surface_write_to_png(surface, str(path).encode()):
            raise BakeError(f"cannot write a picture of {box[2]} x {box[3]}")


def _rough_box(body):
    # The extent is not clipped to the viewport, and a large one would cost a canvas for each translucent group.
    ink, viewport = _Rectangle(), (0, 0, 1, 1)
    with _document(body, viewport) as handle:
        _checked(_library().rsvg_handle_get_geometry_for_layer, handle, None, byref(_Rectangle(*viewport)),
                 byref(ink), byref(_Rectangle()))
    margin = BLUR_MARGIN if "filter" in body else 8
    left, top = (max(math.floor(edge) - margin, -REACH) for edge in (ink.x, ink.y))
    right, bottom = (min(math.ceil(edge) + margin, REACH) for edge in (ink.x + ink.w, ink.y + ink.h))
    return left, top, max(right - left, 1), max(bottom - top, 1)


def painted_box(body):
    """The smallest box (x, y, w, h) round the pixels that some SVG elements paint, or None."""
    x, y, w, h = _rough_box(body)
    with _surface(body, (x, y, w, h)) as surface:
        alpha = ctypes.string_at(_library().cairo_image_surface_get_data(surface), w * h * 4)[3::4]
    blank = bytes(w)
    rows = {index: row for index in range(h) if (row := alpha[index * w:(index + 1) * w]) != blank}
    if not rows:
        return None
    left = w - max(len(row.lstrip(b"\0")) for row in rows.values())
    right = max(len(row.rstrip(b"\0")) for row in rows.values())
    return x + left, y + min(rows), right - left, max(rows) - min(rows) + 1
