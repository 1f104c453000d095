"""The desktop host's own message boxes, which it stretches to their words."""

from baker import *

from ..common.ui import dialog_panel, pill

picture("desktop/panel.png", dialog_panel((0, 0, 420, 420), "lilac", crest=False))
picture("desktop/button.png", pill((0, 0, 240, 76), "aqua"))
