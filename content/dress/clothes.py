"""Every piece of a designed dress, baked for the princess's slots: each style in each cloth and with each flower."""

from baker import *

from ..princess.recipe import garment, oriela

CLOTHES = "game/03_minigame/P008/clothesdiy"
# The workshop shows the dress form so much larger than life, and the pictures are as much finer.
ZOOM = 1.25

styles = Sheet("styles.svg")
trimmings = Sheet("trimmings.svg")

# Where a style's flowers sit, as (x, y, scale); one off the middle has a twin on the other side.
STYLES = {
    "ball": {"skirt": [(0, -226, 0.6), (80, -204, 0.75), (0, -66, 1), (74, -72, 0.95), (140, -90, 0.85),
                       (42, -130, 0.55), (108, -140, 0.5)],
             "bodice": [(0, -341, 0.62), (0, -316, 0.36)]},
    "frock": {"skirt": [(0, -234, 0.55), (52, -242, 0.5), (32, -176, 0.68), (88, -188, 0.6), (0, -116, 0.75),
                        (64, -120, 0.72), (120, -134, 0.62)],
              "bodice": [(24, -338, 0.42), (19, -312, 0.32)], "sleeve": [(47, -362, 0.5)]},
    "royal": {"skirt": [(0, -100, 0.8), (50, -208, 0.7), (100, -190, 0.8), (134, -96, 0.9), (108, -140, 0.5),
                        (90, -24, 0.85)],
              "bodice": [(24, -346, 0.46), (19, -320, 0.32)], "sleeve": [(50, -344, 0.48)]},
    "fairy": {"skirt": [(0, -76, 0.75), (36, -108, 0.62), (86, -130, 0.72), (126, -142, 0.55), (80, -196, 0.5),
                        (112, -84, 0.55), (40, -244, 0.45)],
              "bodice": [(22, -340, 0.5), (4, -318, 0.36)]},
    "mermaid": {"skirt": [(0, -226, 0.7), (22, -184, 0.45), (0, -156, 0.4), (58, -100, 0.6), (0, -52, 0.8),
                          (84, -58, 0.7), (48, -18, 0.65), (124, -30, 0.6)],
                "bodice": [(0, -316, 0.55), (20, -304, 0.3)], "sleeve": [(47, -368, 0.46)]},
}
# The hues of cloth and lining, and what is woven in.
CLOTHS = [("rose", "pink", None), ("aqua", "sky", None), ("gold", "lemon", "glitter"), ("mint", "ice", None),
          ("navy", "blue", "starry"), ("lilac", "lavender", None)]
FLOWERS = ["daisy", "red-rose", "jewel-lily", "forget-me-not", "heart-orchid", "tulip"]
# As (picture, slot, drawing), in the order of the menu, which leaves out the last.
DECORATIONS = [("dress01/1-02", "dress01diy", "lace-collar"), ("acc/001", "dress01diy", "pearl-collar"),
               ("dress01/2-01", "dress01diy", "capelet"), ("belt/001", "belt", "sash"),
               ("dress08pl/2-01", "dress08zz", "overskirt"), ("wing/01", "wing", "butterfly-wings"),
               ("wing/02", "wing", "fairy-wings"), ("dress01/4-04", "dress01diy", "ruff")]


def dyed(art, cloth):
    hue, lining, weave = CLOTHS[cloth]
    # Gold braid would be lost on gold cloth.
    art = art.recolour(rose=hue, pink=lining, petal="petal" if hue == "rose" else "white",
                       gold="coral" if hue == "gold" else "gold")
    if weave:
        x, y, w, h = art.bounds
        pattern = trimmings.draw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{weave})"/>')
        # Within the outline, which it would otherwise nibble at.
        art += pattern.inside(art.move(-5, -3)).inside(art.move(5, -3)).inside(art.move(0, 4))
    return art


SKIRT_SLOTS = ("dress08diy", "dress08fl", "dress08pl")


def hem_lift(style):
    """How far a style's skirt and all that is on it rise, so that the hem stays above her feet: the album's icon of
    a dress is cut off there."""
    outline = 2
    _, y, _, h = styles[f"{style}-skirt"].bounds
    return max(0, y + h + outline)


def lifted(style, pieces):
    return {slot: art.move(0, -hem_lift(style)) if slot in SKIRT_SLOTS else art for slot, art in pieces.items()}


def cut(style, cloth):
    """A style's pieces by slot."""
    pieces = {}
    for part, slot, twin in [("skirt", "dress08diy", None), ("bodice", "dress06diy", None),
                             ("butterfly", "dress08pl", None), ("sleeve", "dress05diy", "dress04diy"),
                             ("shoulder", "dress03diy", "dress02diy")]:
        if f"{style}-{part}" in styles:
            pieces[slot] = dyed(styles[f"{style}-{part}"], cloth)
            if twin:
                pieces[twin] = pieces[slot].mirror()
    return lifted(style, pieces)


def flowered(style, flower):
    """A style's flowers by slot."""
    def placed(part):
        return [trimmings[flower].scale(size).rotate(-x / 7).move(x, y) for x, y, size in STYLES[style][part]]

    def both_sides(part):
        return group(art + art.mirror() if x else art for art, (x, _, _) in zip(placed(part), STYLES[style][part]))

    pieces = {"dress08fl": both_sides("skirt"), "dress06fl": both_sides("bodice")}
    if "sleeve" in STYLES[style]:
        sleeve = group(placed("sleeve"))
        pieces |= {"dress05fl": sleeve, "dress04fl": sleeve.mirror()}
    return lifted(style, pieces)


def gown(style, cloth, flower=None):
    """A whole dress as one drawing."""
    return garment(cut(style, cloth) | (flowered(style, flower) if flower else {}))


def _bake(name, slot, art):
    picture(f"{CLOTHES}/{name}.png", art.scale(ZOOM), [round(n * ZOOM) for n in oriela.slots[slot].box])


for _number, _style in enumerate(STYLES, 1):
    for _variant, _flower in enumerate(FLOWERS):
        for _slot, _art in (cut(_style, _variant) | flowered(_style, _flower)).items():
            _bake(f"{_slot.removesuffix('diy')}/{_variant + 1}-{_number:02}", _slot, _art)
for _name, _slot, _drawing in DECORATIONS:
    _bake(_name, _slot, trimmings[_drawing])
