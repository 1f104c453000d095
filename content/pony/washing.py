"""The wash room in the stable, its seven tools, and the close-up of the pony's teeth."""

from baker import *

from ..common.emitters import BUBBLE, HEART, PINKS, stream
from ..common.ui import panel
from ..ponies.washed import PICTURES, TUFT

stable = Sheet("stable.svg")
tools = Sheet("tools.svg")
teeth = Sheet("teeth.svg")


def _blade_box(width, height, across, upwards):
    """The box in which a blade's pivot lies at the anchor that the game gives it."""
    return -across * width, (upwards - 1) * height, width, height


# The game turns each tool as it leaves the list, the shower by a quarter and the upper blade back by 50 degrees.
lower_blade = tools["blade"].mirror().rotate(-12)
upper_blade = (tools["blade"] + tools["rivet"]).rotate(6)
shower_box = tools.box("shower-box")
picture(f"{PICTURES}/clean01.png", tools["sponge"].rotate(-30))
picture(f"{PICTURES}/clean02.png", tools["shower"].rotate(-90), (0, -shower_box.w, shower_box.h, shower_box.w))
picture(f"{PICTURES}/clean03.png", tools["towel"])
picture(f"{PICTURES}/clean04.png", tools["dryer"], tools.box("dryer-box"))
picture(f"{PICTURES}/clean05_01.png", upper_blade, _blade_box(100, 240, 0.24, 0.593))
picture(f"{PICTURES}/clean05_02.png", lower_blade, _blade_box(160, 230, 0.78, 0.5729))
picture(f"{PICTURES}/clean06.png", tools["comb"])
toothbrush = picture(f"{PICTURES}/clean07.png", tools["toothbrush"], tools.box("toothbrush-box"))
foam = picture(f"{PICTURES}/foam01.png", tools["foam"])
picture(f"{PICTURES}/wind.png", tools["wind"].halo("aqua-mid", 2))
picture(f"{PICTURES}/fur01.png", TUFT.scale(0.6))

ICONS = [tools["sponge"], tools["shower"] + group(shape("drop", "aqua").scale(0.8).rotate(45).move(x, y)
                                                  for x, y in [(-8, 84), (4, 116), (36, 128)]),
         tools["towel"].rotate(-20), tools["dryer"], lower_blade + upper_blade.rotate(-50), tools["comb"].rotate(-35),
         tools["toothbrush"].scale(1, 0.62).rotate(-42)]
for number, icon in enumerate(ICONS, 1):
    picture(f"{PICTURES}/cleanui/ui01/hricon{number:02}.png", icon.fit(centred(78, 74)), centred(92, 92))

# The game turns the water by 35 degrees in all, so that it falls down and to the left.
stream("showerWater", shape("drop").styled(fill="#fff", stroke="#a9cdee").scale(1, 1.5).rotate(180),
       ["aqua-light", "sky-deep", "aqua-mid", "#fff"], 230, 11, life=0.65, x=(0, 24), direction=(260, 7), speed=(880, 120),
       alignToPath=True, fadeIn=0.03, fadeOut=0.3)
stream("shuaya", BUBBLE, ["#fff", "aqua-light", "pink-light"], 9, 28, x=(0, 30), y=(0, 25), speed=(45, 25), gravityY=50,
       duration=3)
stream("heartup", HEART, PINKS, 18, 44, life=1.4, duration=0.9, x=(0, 150), y=(-90, 50), direction=(90, 20),
       speed=(150, 50), angle=(0, 20))

# Bubbles that drift up from the tub: where each starts, and its size.
BUBBLES = {"bubble1": ((1150, 540), 0.9), "bubble2": ((1236, 560), 0.6), "bubble3": ((1290, 545), 1.1)}

(Layout("game/json/p009clean.json",
        Sprite("bg", picture(f"{PICTURES}/stable.png", stable["room"], SCREEN), z=-10),
        [Sprite(name, shape("bubble").scale(size).move(*start), z=-5) for name, (start, size) in BUBBLES.items()],
        Sprite("paomola", stable["soap-foam"], z=-3),
        Sprite("feizao", stable["soap"], z=-2),
        Sprite("hezi", stable["soap-dish"], z=-1),
        Sprite("CategoryFrame", picture(f"{PICTURES}/cleanui/panel.png", panel((-44, 124, 184, 632), "aqua"),
                                        (0, 124, 140, 632)),
               Panel("CategoryLayer", box=(14, 146, 110, 590)), z=5),
        pictures=f"{PICTURES}/cleanui")
    .animation("bubbles", {name: [Key(0, alpha=0), Key(0.6 + n, move=(-8, -20), ease="linear"),
                                  Key(3.2 + n * 0.7, move=(12, -140), ease="linear"),
                                  Key(5, move=(-6, -210), alpha=0, ease="linear")]
                           for n, name in enumerate(BUBBLES)}, loop=True))


def _in_mouth(art, place):
    """Sets a drawing on one of the five teeth, which are counted from -2 to 2."""
    return art.rotate(-3 * place).move(660 + 76 * place, 504 - 3.5 * place * place)


SCRAPS = dict(enumerate(["grass", "germ", "carrot", "berry", "germ"], -2))

Layout("game/json/p009magnify.json",
       Sprite("lens", teeth["lens"] + group(_in_mouth(teeth["tooth"], place) for place in SCRAPS)),
       [Sprite(f"tee{place + 4:02}", _in_mouth(teeth["stain"] + teeth[f"scrap-{scrap}"], place), z=1)
        for place, scrap in SCRAPS.items()],
       Sprite("toothbrush", toothbrush, at=(960, 384), turn=-90, z=10),
       Sprite("foam", foam, at=(710, 384), z=11, hidden=True),
       Button("cancel", "button/close.png", at=(916, 150), tag=3104, z=20),
       pictures=f"{PICTURES}/teeth")
