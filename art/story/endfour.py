"""The fourth scene of the ending: the warlord's fall. Before the castle gate, in the grey of
dawn, he lies face down in his black plate among the weapons his men have thrown down; beyond him
they are on their knees, bowed to the stones or holding up empty hands for mercy. Summoned
soldiers stand over them at the sides, their backs to us, spears grounded and a banner up. A beacon
still burns red on the gate tower, where the game sets its flare."""

import army
from castle import castle, hills, tower
from realm import sun
from storyset import backdrop, ember, sky
from kit.blender import *

SCENE = "endfour"
BASE = "end4.jpg"
VIEW = Camera((0, 0, 1.7), yaw=0, pitch=-6, focal=800)
BEACON_AT = (472, 95)
# The warlord's men: black and oxblood, rust and dun.
BEATEN = ((0.08, 0.07, 0.075), (0.22, 0.05, 0.05), (0.2, 0.12, 0.07), (0.16, 0.14, 0.11))
# The summoned army: slate, rust and faded blue.
SUMMONED = ((0.16, 0.18, 0.27), (0.36, 0.16, 0.12), (0.24, 0.24, 0.23))
# Where the beaten men are seen on the ground (their feet), near ones first.
KNEELING = ((250, 382), (360, 386), (470, 378), (700, 382), (810, 386), (920, 380),
            (200, 362), (305, 360), (410, 364), (520, 358), (630, 362), (740, 360), (850, 364), (960, 360),
            (160, 346), (260, 344), (370, 348), (480, 342), (590, 346), (700, 344), (810, 348), (910, 344),
            (1010, 348), (320, 334), (540, 332), (760, 334))  # fmt: skip
# The fallen warlord before them, lying across our view above the text: where he lies, his heading.
WARLORD = ((575, 426), 100)


def beaten(job):
    """The warlord's men on their knees before the gate, their hands empty."""
    cell = 0.012 if not job.draft else 0.02
    pool = army.kinds(("plead", "bow", "plead", "kneel", "plead", "bow", "kneel", "plead"), 260, cell, 8,
                      weapon=None, shield=None, colours=BEATEN)  # fmt: skip
    r = Rng(261)
    for k, (x, y) in enumerate(KNEELING):
        # Each turns to the nearer of the soldiers standing over them, or to us.
        toward = -1 if x < 560 else 1
        yaw = toward * r.choice([20, 45, 65]) + r.normal(0, 12)
        pool[k % len(pool)].place(VIEW.hit(x, y), yaw, r.normal(1.0, 0.05))


def guards(job):
    """Summoned soldiers standing over them, near at the sides, turned from us toward the beaten men."""
    cell = 0.01 if not job.draft else 0.016
    # Each in a helm of his own kind: a nasal helm over a mail hood, a kettle hat, a crested
    # helm with its cheek pieces, and the standard bearer's pointed helm.
    spear = [army.kinds((pose,), seed, cell, 1, weapon="spear", colours=SUMMONED, helm=helm)[0]
             for pose, seed, helm in (("stand", 270, "nasal"), ("lean", 272, "kettle"), ("stand", 273, "crest"))]
    banner = army.kinds(("stand",), 271, cell, 1, weapon="banner", shield=None, colours=SUMMONED, helm="nasal")
    for kind, (x, y), yaw in ((spear[0], (70, 520), 190), (banner[0], (215, 480), 175),
                              (spear[1], (1065, 510), 165), (spear[2], (940, 476), 182)):  # fmt: skip
        kind.place(VIEW.hit(x, y), yaw, 1.02)


def weapons(centre, count, spread, seed):
    """What the beaten men threw down on the stones: swords with their cross-guards, spears with
    their heads, axes, and shields lying face up or on their rims."""
    r = Rng(seed)
    wood, steel, paint = [], [], []
    for _ in range(count):
        at = vec(*centre) + np.r_[r.uniform(-1, 1, 2) * spread, 0.02]
        a = r.uniform(0, 2 * np.pi)
        d, side = vec(np.cos(a), np.sin(a), 0), vec(-np.sin(a), np.cos(a), 0)
        kind = r.choice(["sword", "spear", "spear", "axe", "shield"])
        if kind == "sword":
            steel += [tube([at - d * 0.12, at + d * 0.8], (0.025, 0.022, 0.004), 4, flat=0.25),
                      tube([at - d * 0.12 - side * 0.11, at - d * 0.12 + side * 0.11], 0.013, 5),
                      tube([at - d * 0.14, at - d * 0.3], (0.016, 0.03), 5)]  # fmt: skip
        elif kind == "spear":
            wood.append(tube([at - d * 1.2, at + d * 1.2], 0.017, 5, tint=vec(0.5, 0.4, 0.3)))
            tip = at + d * 1.2
            steel.append(tube([tip, tip + d * 0.06, tip + d * 0.16, tip + d * 0.28], (0.02, 0.032, 0.022, 0.002), 6, flat=0.3))
        elif kind == "axe":
            wood.append(tube([at - d * 0.5, at + d * 0.5], 0.02, 5, tint=vec(0.5, 0.4, 0.3)))
            head = at + d * 0.42
            steel.append(tube([head - side * 0.02, head + side * 0.14, head + side * 0.19], (0.04, 0.09, 0.11), 5, flat=0.15))
        else:
            frame = turn(z=np.degrees(a)) @ turn(x=-90 + r.normal(0, 6))
            shape = r.choice(["round", "kite", "heater"])
            lift = vec(0, 0, 0.03)
            paint.append(army.shield_form(shape, at + lift, frame, vec(*BEATEN[r.randint(len(BEATEN))]) * 1.6))
            steel.append(moved(army.boss_form(shape), at + lift, frame))
    build("blades", army.steel(), steel, 30)
    build("shafts", mat.wood(), wood, 30)
    if paint:
        build("shields", army.painted(), paint, 30)


@picture(BASE, scene=SCENE)
def end4(job):
    VIEW.use()
    flagstones(-14, 3, 14, 34, 161)
    hills(162, grass=(0.1, 0.11, 0.06))
    bpy.data.objects["hills"].location.z = -3.2
    front = vec(0, 34, 0)
    castle(front, 170)
    # The beacon on the gate's left tower, burning still.
    tip = VIEW.pos + VIEW.ray(*BEACON_AT) * np.linalg.norm(front - VIEW.pos)
    fire = build("beacon", ember((1.0, 0.3, 0.1), 8), [moved(box((0.8, 0.8, 0.5), 0.2), tip)])
    fire.visible_shadow = False
    light(tip + (0, -0.8, 0.4), (1.0, 0.35, 0.15), 500, 0.8, haze=2)
    army.warlord(VIEW.hit(*WARLORD[0]), WARLORD[1], 0.01 if not job.draft else 0.016).scale = (1.15,) * 3
    weapons(VIEW.hit(575, 420), 10, (1.6, 0.6), 163)
    weapons(VIEW.hit(570, 372), 40, (6, 2.0), 164)
    beaten(job)
    guards(job)
    backdrop(sky((0.1, 0.13, 0.22), (0.75, 0.55, 0.5), (0.9, 0.5, 0.35)), vec(0, 420, -40), 0, 1200, 360)
    sun((0.6, -0.6, 0.35), (1.0, 0.75, 0.55), 2.6, 3)
    sun((-0.4, -0.4, 0.8), (0.55, 0.62, 0.8), 0.6, 40)
    background(job, BASE)
