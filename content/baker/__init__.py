"""The words that recipes are written in: `from baker import *`. See docs/content.md."""

from .art import NOTHING, SCREEN, Art, Box, centred, group, words
from .jobs import BakeError, job, source, task, text_file
from .pictures import picture
from .rigs import Rig
from .sheets import Sheet, draw, shape
