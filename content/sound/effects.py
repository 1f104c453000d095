"""Every effect, by the stem of its file. Those that the sound table cuts short end before their cut."""

from .synth import bell, bubble, cry, glass, harp, hertz, mix, noise, play, repeat, ring, scatter, tone, wood


def swish(*centres, seconds=0.3):
    return noise(centres, seconds).swelled()


def thud(pitch):
    return tone((pitch * 1.6, pitch, pitch * 0.8), 0.18, (1, 0.4, 0.15)).struck()


def tick(centre, seconds=0.04):
    return noise(centre, seconds, 2).struck()


def boing(pitch, seconds=0.35):
    return tone((pitch, pitch * 1.7, pitch * 2), seconds, (1, 0.3), (18, 0.07)).shaped(1, 0.8, 0.4, 0)


def twinkle(notes="G6 E6 A6 C7", step=0.06):
    return play(bell, notes, step, 0.45)


def firework(pitch):
    return thud(pitch) * 0.7 + noise(pitch * 7, 0.3, 0.8).struck() * 0.6 + bell(hertz("G6"), 0.4).at(0.1) * 0.15


def splash(seconds):
    return noise((1200, 2400, 1600), seconds, 0.9).struck() + scatter(bubble, 500, 1300, 6, seconds - 0.09) * 0.4


def stream(seconds, low, high):
    """Running water: a rush, and many small bubbles."""
    rush = noise((low * 2, high * 1.5), seconds).fluttered(11, 0.4) * 0.5
    return (rush + scatter(bubble, low, high, round(seconds * 45), seconds - 0.08)).shaped(0.3, 1, 1, 1, 0.8, 0)


def crunch(centre):
    return scatter(tick, centre * 0.6, centre * 1.4, 6, 0.11) + thud(190) * 0.2


def gulp():
    return tone((330, 190, 260, 480), 0.17, (1, 0.4)).swelled()


def snip():
    return swish(3000, 5200, seconds=0.08) * 0.7 + (tick(2600) + glass(3100, 0.05) * 0.25).at(0.07)


def chirp(*pitches, seconds=0.16):
    """The voice of a magic pet."""
    return cry(pitches, (900, 1500, 1100), seconds)


def bark(pitch):
    voice = cry((pitch * 0.8, pitch * 1.2, pitch, pitch * 0.6), (500, 1200, 900, 450), 0.17, (70, 0.05))
    return voice + swish(900, 1300, 600, seconds=0.15) * 0.3


def hooves():
    def clop(pitch):
        return ring(pitch, 0.09, ((1, 1), (1.6, 0.5))) + tick(pitch * 2) * 0.5

    stride = clop(720) + clop(540).at(0.13) * 0.8 + scatter(glass, 2900, 3700, 3, 0.12) * 0.09
    return repeat(stride, 19, 0.37).shaped(0.4, 0.8, 1, 0.8, 0.7, 1, 0.6, 0)


def whinny():
    return cry((700, 1150, 1050, 850, 650, 480), (1200, 1900, 1500, 900), 0.9, (11, 0.09)).fluttered(11, 0.55)


def music_box(tune, bass):
    return play(bell, tune, 0.22, 1) + play(bell, bass, 0.66, 1) * 0.5


BUTTONS = {
    "button": lambda: bubble(520, 0.11) + wood(1047, 0.12).at(0.02) * 0.4,
    "close": lambda: play(wood, "G5 C5", 0.07, 0.2),
    "popup": lambda: bubble(380, 0.12) + play(bell, "E5 C6", 0.07, 0.35).at(0.04) * 0.6,
    "cute": lambda: boing(330),
    "camera": lambda: tick(2400, 0.05) + wood(900, 0.05) * 0.3 + swish(1800, 3000, seconds=0.08).at(0.03) * 0.3
    + (tick(1600, 0.07) + wood(600, 0.06) * 0.3).at(0.11),
    "common1": lambda: wood(659),  # a plain tap
    "common4": lambda: wood(784, 0.16) + bubble(780, 0.06) * 0.4,  # an item of a menu
    "Common_39": lambda: tone((420, 560, 900), 0.13, (1, 0.2)).shaped(0.8, 1, 0),  # picking something up
    "common12": lambda: tone((760, 600, 380), 0.28, (1, 0.15)).swelled() + swish(1800, 700) * 0.3,  # it flies back
    "P011-23": lambda: swish(500, 1100, 2200) + play(harp, "C5 E5 G5", 0.05, 0.3) * 0.15,  # a panel slides
    "common38": lambda: play(harp, "G4 C5 E5 G5 C6", 0.055) + twinkle("E6 G6").at(0.28) * 0.5,  # entering a room
}

REWARDS = {
    "common10": lambda: bubble(600) * 0.6 + twinkle("C6 E6 G6 C7", 0.05),  # something changes its look
    "P011-24": twinkle,
    "common9": lambda: play(harp, "C4 E4 G4 A4 C5 E5 G5 A5", 0.06)  # a creation is shown off
    + play(bell, "C6+E6+G6", 0, 1.3).at(0.5) * 0.6,
    "common15": lambda: play(harp, "G4 A4 C5 D5 E5 G5 A5 C6 D6 E6", 0.045, 0.6) * 0.5  # the game is finished
    + scatter(firework, 130, 210, 7, 1.8),
    "common20": lambda: play(bell, "G5 C6 E6 G6 . E6 G6+C6+E6", 0.11, 0.9)  # the fanfare of the stars
    + play(harp, "C4+G4 E4+C5 C4+G4+E5", 0.33, 1.1) * 0.6,
    "common21": lambda: thud(220) * 0.6 + play(bell, "C6+G6", 0, 0.7) * 0.6,  # a star lands
    "common39": lambda: play(bell, "G5 C6 E6+C7", 0.09, 0.8),  # a star is won, a gift appears
    "common22": lambda: swish(700, 1500, 3200, seconds=0.4) + twinkle("C6 G6 C7", 0.1) * 0.15,  # the gift flies
    "common34": lambda: play(bell, "C7 G6 E6 C6+G5", 0.08, 0.9),  # and arrives
    "common33": lambda: twinkle("C6 E6 D6 G6 E6 A6 G6 C7 A6 D7 C7", 0.055) + play(harp, "C5+G5", 0, 1.1) * 0.5,
    "P12-2": lambda: play(harp, "C4 G4 C5 D5 E5 G5 A5 C6 D6 E6", 0.11, 0.8).shaped(0.4, 1, 1),  # an album gains colour
    "P12-3": lambda: boing(392, 0.2) * 0.5 + twinkle("E6 G6 C7").at(0.1),
}

BEDROOM_AND_WORKSHOPS = {
    "P1-8": lambda: play(glass, "E6 G6 B6 D7 B6 G6 B6 E7", 0.09, 0.6),  # the mirror shimmers
    "P1-15": lambda: tick(2200) + wood(1200, 0.05) * 0.4 + (tick(1500) + bell(1319, 0.3) * 0.3).at(0.07),  # a lamp
    "P1-16": lambda: chirp(900, 1400, 1300, seconds=0.14) + chirp(1300, 1100, 850).at(0.17),  # a squeaky toy
    "common17": lambda: glass(2093, 0.15) + glass(2637, 0.3).at(0.06) * 0.7,  # a bead is strung
    "common42": lambda: tick(2000) * 0.5 + glass(1568),  # a gem is set
    "P7-15": lambda: twinkle("E6 G6 C7").at(0.1),
}

POTIONS = {
    "P3-2": lambda: swish(1200, 500, seconds=0.25) * 0.2  # the pot lands
    + (thud(150) + ring(311, 0.6, ((1, 0.5), (2.4, 0.3), (3.7, 0.15)))).at(0.22),
    "P3-3": lambda: scatter(glass, 1800, 3200, 5, 0.35),  # crystals dissolve
    "P3-4": lambda: tick(900) * 0.6 + bubble(300, 0.1) + glass(1760, 0.2).at(0.12) * 0.2,  # a cork
    "P3-5": lambda: stream(0.38, 450, 1000),
    "P3-6": lambda: bubble(260, 0.16) + splash(0.33).at(0.04) * 0.6,  # a crystal plops in
    "P3-7": lambda: splash(0.45) + bubble(420, 0.1) * 0.5,  # a leaf or flower does
    "P3-8": lambda: play(glass, "A6 E6 C7", 0.06, 0.24),  # a crystal is thrown
    "P3-9": lambda: noise((2200, 3600, 2600), 0.34).fluttered(23, 0.7).swelled(),  # a leaf or flower is
    "P3-12": lambda: glass(1397) + bubble(400).at(0.07) * 0.5,  # a bottle is lifted
    "P3-13": lambda: repeat(swish(400, 900, 500, seconds=0.7), 3, 0.65) + scatter(bubble, 250, 650, 20, 1.9) * 0.7,
    "P3-17": lambda: swish(1500, 3200, seconds=0.16) + swish(2800, 1200, seconds=0.2).at(0.14),  # pages turn
    "common6": lambda: swish(900, 1700, 600, seconds=0.45) + glass(1175).at(0.35) * 0.2,  # the spoon dips
}

WANDS_AND_PETS = {
    "P4-5": lambda: swish(2500, 5000, seconds=0.4) * 0.25 + twinkle("A6 G6 E6 D6 G6 C7", 0.05),  # new wand dust
    "P4-7": lambda: twinkle("C6 E6 G6 A6 G6 E6 D6 G6 A6 C7 A6 G6 " * 3, 0.15).shaped(1, 1, 1, 0.8, 0.3),  # tracing
    "P4-8": lambda: noise((500, 1400, 700), 0.6, 0.8).shaped(0, 1, 0.5, 0.2, 0.1, 0) + thud(140) * 0.4  # poof
    + twinkle("C6 G6 E6 A6 G6 C7", 0.08).at(0.15) * 0.35,
    "P5-2": lambda: bubble(330, 0.12) + twinkle("G5 E6").at(0.06) * 0.5,  # a part pops onto the egg
    "P5-3": lambda: mix((chirp(520, 600, 450, seconds=0.13) * 0.4 + crunch(1800)).at(0.27 * i) for i in range(4)),
    "P5-4": lambda: stream(0.5, 500, 1100) * 0.5 + repeat(gulp(), 3, 0.3).at(0.5),
    "P5-6": lambda: chirp(620, 640, 600) + chirp(520, 500, 410, seconds=0.34).at(0.22),  # "uh-oh"
    "P5-13": lambda: play(bubble, "G4 C5 E5", 0.1, 0.1) + bell(1568).at(0.32) * 0.4,  # a wish bubble
    "P5-15": lambda: boing(220, 0.3) + boing(277, 0.3).at(0.36),  # the egg hops
    "common37": lambda: chirp(650, 950, 880) + chirp(760, 1150, seconds=0.2).at(0.19),
    "common28-1": lambda: chirp(600, 760) + chirp(760, 1250, 1100, seconds=0.34).at(0.18),  # happy pets
    "common28-2": lambda: mix(chirp(pitch, pitch * 1.15, pitch, seconds=0.1).at(0.12 * i)
                              for i, pitch in enumerate((1050, 980, 900, 980, 1100))),
    "common28-3": lambda: cry((620, 900, 1200, 1000), (800, 1600, 1200), 0.55, (14, 0.06)),
    "common26": lambda: mix(cry((pitch, pitch * 1.1, pitch * 0.9), (2100, 2500), 0.11).at(0.14 * i)  # the witch giggles
                            for i, pitch in enumerate((620, 660, 590, 540, 490, 560))),
    "common27": lambda: cry((170, 240, 200, 150), (350, 800, 500), 0.5, (16, 0.1))  # a monster gargles and hiccups
    + cry((300, 520), (600, 1200), 0.12).at(0.6),
}

PONY = {
    "horse": lambda: hooves() + whinny().at(0.5) * 0.45,
    "P9-1": lambda: scatter(bubble, 700, 1700, 9, 0.28) + swish(2000, 3000, seconds=0.35) * 0.3,  # soap
    "P9-2": lambda: swish(2400, 3600, seconds=0.17) + swish(3300, 2100, seconds=0.17).at(0.19),  # toothbrush
    "P9-3": lambda: (noise(3000, 2.3, 0.8) + scatter(bubble, 1100, 2600, 130, 2.22) * 0.22).looped(2),  # shower
    "P9-4": lambda: swish(600, 1100, seconds=0.19) + swish(1000, 550, seconds=0.19).at(0.18),  # towel
    "P9-5": lambda: (noise((500,) + (1200,) * 9, 5, 0.8)  # dryer
                     + tone((120,) + (260,) * 9, 5, (1, 0.5, 0.3)) * 0.07).shaped(0, *[1] * 12, 0),
    "P9-6": lambda: repeat(noise((2800, 1500), 0.95).fluttered(38, 0.6).swelled(), 2, 1.5).at(0.2),  # comb
    "P9-9": lambda: repeat(snip(), 5, 0.2),
    "P9-23": lambda: whinny() * 0.7 + twinkle("C6 E6 G6 C7", 0.08) * 0.6,  # one more job is done
}

GARDEN = {
    "P10-9": lambda: swish(3000, 1800, seconds=0.15) * 0.4 + glass(1047, 0.4).at(0.08),  # a flower into the vase
    "P10-11": lambda: cry((700, 560, 380, 240), (1300, 500), 0.55, (12, 0.05)),  # a weed wilts
    "P10-13": lambda: thud(200) + scatter(tick, 700, 1600, 5, 0.2) * 0.4,  # a seed into the soil
    "P10-20": lambda: play(wood, "C5 D5 E5 G5 A5", 0.08, 0.22) + tone((260, 330, 520), 0.5).swelled() * 0.25,  # growing
    "P10-21": lambda: bubble(500, 0.1) + play(bell, "E6 C6+G6", 0.1, 0.8).at(0.05) * 0.7,  # blooming
    "P10-22": lambda: swish(2600, 1400, seconds=0.2) * 0.6 + play(wood, "E5 G5", 0.09, 0.2).at(0.08),  # into the basket
}

TEA_PARTY = {
    "P11-6": lambda: stream(1.5, 650, 1500),
    "P11-7": lambda: mix(crunch(centre).at(0.3 * i) for i, centre in enumerate((2200, 1800, 1600, 1400))),
    "P11-8": lambda: noise((1300, 2600), 0.4, 4).fluttered(30, 0.6).swelled() + repeat(gulp(), 2, 0.32).at(0.48) * 0.5,
    "P11-9": lambda: bubble(620, 0.11) + glass(2349).at(0.1) * 0.3,  # a sugar cube
    "P11-14": lambda: repeat(boing(440, 0.18) * 0.6 + glass(1976, 0.2).at(0.24) * 0.6, 2, 0.3),  # the teapot hops
    "P11-10-1": lambda: cry((560, 760, 800, 700, 520), (700, 2200, 1700, 1100, 600), 0.75),  # the cat
    "P11-10-2": lambda: cry((620, 850, 760), (800, 2100, 900), 0.3)
    + cry((640, 900, 820, 600), (800, 2200, 1400, 700), 0.55).at(0.38),
    "P11-11-1": lambda: bark(420) + bark(400).at(0.27),  # the dog
    "P11-11-2": lambda: bark(480) + bark(520).at(0.22) + bark(450).at(0.5),
    "P011-22-1": lambda: music_box("E6 G6 C7 B6 . G6 A6 F6 A6 G6 . E6 D6 G6 B6 C7", "C5 G4 F4 C5 G4 C5+E5"),
    "P011-22-2": lambda: music_box("G6 E6 C6 A6 . F6 G6 C7 E6 D6 . E6 F6 D6 B5 C6", "C5 F4 E5 G4 G4 C5+E5"),
}

EFFECTS = BUTTONS | REWARDS | BEDROOM_AND_WORKSHOPS | POTIONS | WANDS_AND_PETS | PONY | GARDEN | TEA_PARTY
WAVE_FILES = {"camera"}
