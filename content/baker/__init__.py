"""The words that recipes are written in: `from baker import *`. See docs/content.md."""

from .art import NOTHING, SCREEN, Art, Box, centred, group, words
from .effects import bitmap_font, particles, paths
from .jobs import BakeError, job, source, task, text_file
from .layouts import Key, Layout
from .nodes import Button, Label, List, Panel, Skeleton, Sprite, up
from .pictures import picture
from .rigs import Rig
from .sheets import Sheet, draw, shape
