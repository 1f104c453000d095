"""The names of the pets and flowers, and a few words about each."""

from baker import *

from ..common.ui import pill

UI = "game/03_minigame/P012/ui"

# hue, name, Chinese name, words, Chinese words
PETS = [
    ("rose", "Clover", "团团", "A bouncy bunny who\nhops over rainbows.", "蹦蹦跳跳的小兔，\n能跳过彩虹。"),
    ("orange", "Mittens", "咪咪", "A curious kitten who\nchases sunbeams.", "好奇的小猫，\n最爱追阳光。"),
    ("aqua", "Waffles", "旺旺", "A faithful puppy who\nwags all day long.", "忠诚的小狗，\n整天摇尾巴。"),
    ("coral", "Maple", "枫枫", "A clever fox who\nloves hide-and-seek.", "聪明的小狐狸，\n最爱捉迷藏。"),
    ("mint", "Dumpling", "圆圆", "A sleepy panda who\ngives the best hugs.", "爱睡觉的熊猫，\n抱抱最温暖。"),
    ("lilac", "Fleecy", "绵绵", "A gentle lamb,\nas soft as a cloud.", "温柔的小羊，\n像云朵一样软。"),
    ("rose", "Truffle", "嘟嘟", "A jolly piglet who\ndances in puddles.", "快乐的小猪，\n爱在水坑里跳舞。"),
    ("green", "Hazel", "点点", "A shy fawn who\nknows every flower.", "害羞的小鹿，\n认识每一朵花。"),
    ("blue", "Bubbles", "泡泡", "A kind elephant who\nnever forgets a friend.", "善良的小象，\n从不忘记朋友。"),
    ("violet", "Twinkle", "咕咕", "A wise owl who\ncounts the stars.", "博学的猫头鹰，\n每晚数星星。"),
    ("orange", "Sunny", "阳阳", "A brave lion cub\nwith a tiny roar.", "勇敢的小狮子，\n吼声小小的。"),
    ("teal", "Cinder", "火火", "A little dragon who\nsneezes sparkles.", "可爱的小龙，\n打喷嚏冒火花。"),
    ("orchid", "Moonbeam", "月月", "A dreamy unicorn who\nmakes wishes come true.", "梦幻的独角兽，\n让愿望都成真。"),
]

FLOWERS = [
    ("red", "Rose", "玫瑰", "The queen of the\ngarden smells\nsweetest of all.", "花园里的女王，\n香气最甜美。"),
    ("rose", "Tulip", "郁金香", "She holds up\nher cup to catch\nthe spring rain.", "举起小杯子，\n接住春天的雨。"),
    ("orange", "Sunflower", "向日葵", "He smiles at\nthe sun from\nmorning till night.", "从早到晚，\n对着太阳微笑。"),
    ("mint", "Daisy", "雏菊", "She wakes up early\nto say good\nmorning to you.", "早早醒来，\n向你说早安。"),
    ("orchid", "Starflower", "星星花", "It grows wherever\na wishing star\nhas landed.", "流星落下的地方，\n就会开出它。"),
    ("coral", "Lily", "百合", "She plays her\ntrumpet for\nthe busy bees.", "吹起小喇叭，\n唱给蜜蜂听。"),
    ("lilac", "Hydrangea", "绣球花", "Many little flowers\nin one big,\nround hug.", "许多小花朵，\n抱成一个球。"),
    ("blue", "Bluebell", "风铃草", "Its little bells\nring when the\nfairies dance.", "仙子一跳舞，\n小铃铛就响。"),
]


def name_plate(hue, name, chinese, width=220):
    return pill(centred(width, 58), hue) + words(name, chinese, size=29, colour="#fff", outline=f"{hue}-dark")


for _number, (_hue, _name, _zh_name, _words, _zh_words) in enumerate(PETS, 1):
    picture(f"{UI}/name{_number:02}.png", name_plate(_hue, _name, _zh_name), centred(224, 68))
    picture(f"{UI}/word{_number:02}.png", words(_words, _zh_words, size=23), centred(296, 70))

for _number, (_hue, _name, _zh_name, _words, _zh_words) in enumerate(FLOWERS, 1):
    picture(f"{UI}/frameword{_number:02}.png",
            name_plate(_hue, _name, _zh_name).move(0, -58) + words(_words, _zh_words, size=26).move(0, 38),
            centred(270, 190))
