"""The particles of the core screens and those that several rooms use."""

from baker import *


# Drawn in white with a grey line, which the emitter's colours turn into a darker shade of themselves.
def _tintable(name):
    return shape(name).styled(fill="#fff", stroke="#d2bfd4")


STAR = _tintable("bigstar").scale(0.6)
HEART = _tintable("bigheart").scale(0.6)
FLOWER = _tintable("flower").scale(1.8)
GLINT = draw('<circle r="26" class="white-glow"/>') + _tintable("sparkle").scale(1.5)
BUBBLE = shape("bubble").scale(1.4)
PUFF = draw('<g fill="#fff"><circle cx="-20" cy="8" r="28"/><circle cx="20" cy="10" r="26"/>'
            '<circle cy="-16" r="29"/></g>').blur(3)
STREAK = draw('<path d="M0-60Q9-48 0 60Q-9-48 0-60Z" fill="#fff"/>') + GLINT.scale(0.6).move(0, -46)
CONFETTI = draw('<path d="M-16-9Q0-15 16-9V9Q0 3-16 9Z" fill="#fff"/>')

GOLDS = ["gold-light", "gold-mid", "lemon-deep", "#fff"]
PINKS = ["rose-light", "rose-mid", "pink-deep", "red-light"]
PASTELS = ["rose-light", "gold-light", "mint-light", "aqua-light", "lilac-light", "#fff"]
BRIGHTS = ["rose-mid", "gold-mid", "mint-mid", "aqua-mid", "lilac-mid"]
ALL_ROUND = (90, 180)


def emitter(name, art, colors, **keys):
    particles(f"particles/{name}.plist", art, colors, **{"direction": ALL_ROUND, "fadeOut": 0.4} | keys)


def burst(name, art, colors, count, reach, size, life=0.9, **keys):
    """One puff that spreads to about `reach` units."""
    drag = 3 / life
    emitter(name, art, colors, **{"burst": count, "capacity": count, "rate": 0, "duration": 0.1, "drag": drag,
                                  "life": (life, life / 4), "speed": (reach * drag * 0.75, reach * drag * 0.35),
                                  "size": (size, size / 3), "endSize": size / 3, "spin": (0, 160)} | keys)


def stream(name, art, colors, rate, size, life=1.0, duration=-1, **keys):
    """A steady flow, endless unless it has a duration."""
    emitter(name, art, colors, **{"rate": rate, "capacity": int(rate * life * 1.4) + 2, "duration": duration,
                                  "life": (life, life / 4), "size": (size, size / 3), "fadeIn": 0.2} | keys)


# Rewards
burst("heart", HEART, PINKS, 12, 80, 28, spin=(0, 60))
burst("starRank001", STAR, GOLDS, 16, 85, 26)
burst("starEnd001", STAR, GOLDS, 18, 170, 38, gravityY=-160)
burst("starEnd002", GLINT, PASTELS, 22, 130, 40, life=1.2, radius=30)
burst("giftbox", CONFETTI, BRIGHTS, 70, 420, 24, life=2, direction=(90, 55), gravityY=-260, spin=(0, 400), endSize=20)
burst("commonFirework", STAR, BRIGHTS, 60, 560, 42, life=1.8, gravityY=-90)
burst("opennning", GLINT, PASTELS, 46, 380, 52, life=1.4, radius=(90, 50))
stream("fangshe", STREAK, GOLDS + ["rose-light"], 55, 34, life=0.8, duration=1.1, radius=40, speed=(520, 140),
       alignToPath=True)
stream("yanhua", GLINT, BRIGHTS + ["#fff"], 34, 34, life=1.1, duration=3, speed=(290, 60), drag=1.8, gravityY=-90,
       endSize=10, fadeIn=0.05)

# Magic and changes
stream("magic", GLINT, PASTELS, 60, 44, duration=0.8, radius=(60, 50), speed=(120, 60), swirl=220, endSize=10)
burst("004magic", GLINT, PASTELS, 26, 130, 42, swirl=260)
burst("change02", GLINT, PASTELS, 30, 150, 44, x=(0, 40), y=(0, 50), gravityY=60)
burst("yifu", GLINT, PINKS + GOLDS, 28, 140, 40, x=(0, 50), y=(0, 60))
burst("grey", STAR, PASTELS, 26, 170, 30, life=1.1, radius=(30, 20), gravityY=90)
burst("twinkle01", GLINT, GOLDS, 14, 75, 36, life=0.7)
burst("twinkle02", GLINT, PASTELS, 44, 320, 50, life=1.3)
burst("twinkle04", GLINT, GOLDS + ["rose-light", "aqua-light"], 26, 140, 42, x=(0, 70), y=(0, 40))
burst("yellowstar", STAR, GOLDS, 26, 230, 38, life=1.2, gravityY=-80)
burst("flower", FLOWER, PASTELS, 20, 200, 38, life=1.3, gravityY=-110, endSize=24)
burst("smoke", PUFF, ["#fff", "lavender-light", "pink-light"], 30, 150, 130, life=1.4, endSize=(190, 30), spin=(0, 40),
      fadeOut=0.5)
burst("warn01", GLINT, GOLDS, 12, 0, 28, radius=36, speed=-26, drag=0, fadeIn=0.2)
stream("heartsmall", HEART, PINKS, 10, 32, life=1.3, duration=0.8, x=(0, 35), direction=(90, 25), speed=(110, 30),
       angle=(0, 20))
stream("003smoke", PUFF, ["#ffffffa0", "#f3e2ffa0", "#ffe6f3a0"], 7, 60, life=2.2, x=(0, 55), direction=(90, 12),
       speed=(85, 20), endSize=(130, 20), spin=(0, 25), fadeOut=0.65)

# Showing a creation
burst("show", HEART, PINKS + ["gold-light", "lilac-light"], 14, 120, 34, gravityY=70, spin=(0, 80))
stream("show02", CONFETTI, BRIGHTS, 42, 20, life=3.2, duration=2.2, x=(0, 660), y=410, direction=(270, 20),
       speed=(230, 70), angle=(0, 180), spin=(0, 300), fadeIn=0, fadeOut=0.2)
stream("diyback", GLINT, ["#fff", "gold-light", "pink-light"], 9, 30, life=2.6, x=(0, 620), y=(0, 360),
       direction=(90, 30), speed=(14, 8), spin=(0, 40), fadeIn=0.4, fadeOut=0.5)
stream("p011back", GLINT, PASTELS, 13, 36, life=2.8, x=(0, 260), y=(0, 160), radius=(110, 60), speed=(50, 25),
       spin=(0, 60), fadeIn=0.3)

# Title and map
stream("title", GLINT, GOLDS, 7, 32, life=1.5, x=(0, 320), y=(0, 130), spin=(0, 60), fadeIn=0.4, fadeOut=0.5)
burst("play", STAR, BRIGHTS, 30, 240, 36, life=1.1, radius=40)
stream("door", GLINT, GOLDS, 55, 44, life=1.2, duration=1.6, x=(0, 20), y=(0, 230), speed=(170, 80), endSize=12)
stream("horse", GLINT, PASTELS, 22, 34, x=(0, 30), y=(0, 25), speed=(30, 20), gravityY=40, endSize=8)
