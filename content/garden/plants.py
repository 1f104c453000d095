"""The packets and seeds of the eight flowers, and the rigs in which they grow."""

from baker import *

from .blossoms import BLOSSOMS, HEAD, part

FOLDER = "game/03_minigame/P010"
HUES = ("red", "rose", "gold", "lilac", "orchid", "orange", "violet", "blue")
STAGE = 0.9  # Seconds.
BUDDING = 0.62  # The size of a plant in bud.

tools = Sheet("tools.svg")


def _packet(number, hue):
    art = tools["packet"].recolour(rose=hue) + part(number, "head").fit(centred(68, 68, at=(0, -5)))
    return picture(f"{FOLDER}/UI/blossom{number:02}.png", art, centred(92, 114))


def _grow(number, hue):
    rig = Rig(f"game/skeleton/p010/blossom/blossom{number:02}")
    for bone in ("sway", "ground"):
        rig.bone(bone, (0, 0))
    for bone in ("sprout", "plant"):
        rig.bone(bone, (0, 0), "sway")
    rig.bone("bud", (0, -160), "plant")
    rig.bone("head", HEAD, "plant")
    rig.slot("ground", "ground", tools["ground-leaves"], hidden=True)
    rig.slot("sprout", "sprout", tools["sprout"], hidden=True)
    rig.slot("stalk", "plant", part(number, "leaves") + part(number, "stem"), hidden=True)
    rig.slot("bud", "bud", tools["bud"].recolour(rose=hue).scale(1.3, about=(0, -160)), hidden=True)
    rig.slot("head", "head", part(number, "head"), hidden=True)
    # In bloom the whole flower is this one slot, which the game makes transparent when it is picked.
    rig.slot("fl", "plant", BLOSSOMS[number - 1], hidden=True)

    def clip(name, stage, length, *shown):
        made = rig.clip(f"ani{name}{number:02}-{stage}", length, stay=True)
        for slot in shown:
            made.show(slot, {0: slot})
        return made

    clip("Blossom", 1, STAGE, "sprout").scale("sprout", {0: 0.1, 0.45: (0.9, 1.25), 0.7: (1.1, 0.92), STAGE: 1})
    clip("Idle", 1, 2, "sprout").sway("sway", 7)

    (clip("Blossom", 2, STAGE, "sprout", "stalk", "bud", "ground").scale("sprout", {0: 1, 0.35: 0.01})
        .scale("ground", {0: 0.1, 0.4: 1}).scale("bud", {0: 0.2, 0.3: 0.3, 0.7: 1.15, STAGE: 1})
        .scale("plant", {0: 0.15, 0.55: (0.58, 0.7), STAGE: BUDDING}))
    clip("Idle", 2, 2.2, "stalk", "bud", "ground").scale("plant", {0: BUDDING}).sway("sway", 4).pulse("bud", 1.06, 1.06)

    (clip("Blossom", 3, STAGE + 0.3, "stalk", "bud", "head", "ground")
        .scale("plant", {0: BUDDING, 0.5: (0.96, 1.06), 0.8: 1}).scale("bud", {0: 1, 0.35: 1.15, 0.7: 0.01})
        .scale("head", {0: 0.01, 0.3: 0.01, 0.8: 1.2, 1.1: 1}).turn("head", {0: -50, 0.3: -50, 0.9: 0}))
    clip("Idle", 3, 2.6 + number / 10, "fl", "ground").sway("sway", 2.5)


PACKETS = [_packet(number, hue) for number, hue in enumerate(HUES, 1)]
SEEDS = [picture(f"{FOLDER}/seed{number:02}.png", tools["seed"].recolour(rose=hue).move(0, -6), centred(60, 76))
         for number, hue in enumerate(HUES, 1)]
for _number, _hue in enumerate(HUES, 1):
    _grow(_number, _hue)
