"""The logo, still and alive, and the application's icon."""

from baker import *

sheet = Sheet("logo.svg")
MIDDLE = (18, 0)
GLINTS = [(-292, -104), (236, -122), (344, -52), (-96, -104)]


def lettered(stroke):
    def line(paint, width):
        return stroke.styled(stroke=f"url(#{paint})", stroke_width=width)

    return (line("berry-dark", 33).move(0, 3) + line("berry-dark", 33) + line("rose-deep", 26)
            + line("rose-mid", 17).move(-1, -3) + line("pink-pale", 5).move(-3, -6).fade(0.9))


logo = Rig("game/01_common/logo", origin=MIDDLE)
logo.bone("whole", MIDDLE)
logo.slot("backing", "whole", sheet["backing"])
logo.slot("ribbon", "whole", sheet["ribbon", "posy"] + sheet["posy"].mirror(MIDDLE[0]))
alive = logo.clip("animation", 4).bob("whole", 0, -8)

for index, name in enumerate(sheet.names("letter")):
    letter = lettered(sheet[name])
    logo.bone(name, letter.bounds.point(0.5, 1), "whole")
    logo.slot(name, name, letter)
    start = 0.3 + 0.13 * index
    alive.move(name, {start: (0, 0), start + 0.25: (0, -15), start + 0.5: (0, 0)})
    alive.scale(name, {start + 0.4: 1, start + 0.55: (1.05, 0.93), start + 0.75: 1})

logo.bone("tiara", (108, -66), "whole")
logo.slot("tiara", "tiara", sheet["tiara"])
alive.sway("tiara", 6, times=2)

for index, point in enumerate(GLINTS):
    name = f"glint{index}"
    logo.bone(name, point, "whole")
    logo.slot(name, name, shape("sparkle", "gold").move(*point))
    alive.pulse(name, 0.3, times=2, phase=index / len(GLINTS))

picture("base/launch.png", sheet["launch-sky"] + logo.pose().fit(centred(760, 380, at=(681, 230))), SCREEN)
picture("appIcon.png", sheet["icon-tile"].scale(0.5), centred(128, 128))
