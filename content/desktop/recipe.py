"""The desktop host's own message boxes, which it stretches to their words."""

from baker import *

from ..common.ui import pill

picture("desktop/panel.png", draw('<rect width="240" height="240" rx="46" class="lilac" stroke-width="4"/>'
                                  '<rect x="20" y="20" width="200" height="200" rx="28" class="cream-pale"'
                                  ' stroke="url(#gold-deep)" stroke-width="4"/>'))
picture("desktop/button.png", pill((0, 0, 240, 76), "aqua"))
