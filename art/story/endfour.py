"""The fourth scene of the ending: the warlord's fall. Before the castle gate, in the grey of
dawn, his black-cloaked body lies among dropped weapons; beyond, his soldiers kneel with their
hands empty. A beacon still burns red on the gate tower, where the game sets its flare."""

from castle import castle, hills, tower
from realm import sun
from army import kinds, place
from storyset import backdrop, ember, sky, wool
from kit.blender import *

SCENE = "endfour"
BASE = "end4.jpg"
VIEW = Camera((0, 0, 0.9), yaw=0, pitch=3, focal=800)
BEACON_AT = (472, 95)


def kneeling(points, seed):
    """Beaten soldiers on their knees, heads bowed, their hands empty: kneeling men of several
    kinds, each set down with its own size and turn, facing the gate."""
    r = Rng(seed)
    pool = kinds(wool(), vec(0.2, 0.16, 0.12), 0.012, seed)
    for k, ob in enumerate(pool):
        # Their coats in the browns and dun greys of wool, each kind its own.
        tint = ob.data.attributes["tint"].data
        c = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", c)
        grey = c.reshape(-1, 3).mean(1, keepdims=True)
        hue = np.array(((1.15, 0.9, 0.72), (1.0, 0.95, 0.9), (1.2, 0.85, 0.7), (0.95, 0.92, 0.95))[k % 4])
        tint.foreach_set("vector", (grey * hue).ravel().astype("f"))
    for p in points:
        place(pool[r.randint(len(pool))], p, 180 + r.uniform(-25, 25), r.normal(1.0, 0.06))


def weapons(centre, count, spread, seed):
    """Swords and spears thrown down on the ground, and a few round shields."""
    r, iron, wood = Rng(seed), [], []
    for _ in range(count):
        at = vec(*centre) + np.r_[r.uniform(-1, 1, 2) * spread, 0.03]
        a = r.uniform(0, np.pi)
        d = vec(np.cos(a), np.sin(a), 0)
        if r.rand() < 0.5:
            iron.append(tube([at - d * 0.5, at + d * 0.5], 0.018, 4))
            iron.append(tube([at - d * 0.5 + np.cross(d, (0, 0, 1)) * 0.12, at - d * 0.5 - np.cross(d, (0, 0, 1)) * 0.12], 0.015, 4))
        else:
            wood.append(tube([at - d * 1.2, at + d * 1.2], 0.022, 5))
            iron.append(moved(box((0.2, 0.05, 0.02), 0.01), at + d * 1.3, (0, 0, np.degrees(a))))
    build("blades", mat.iron(0.3), iron, 30)
    build("shafts", mat.wood(), wood, 30)


def fallen(at, yaw):
    """The warlord where he fell: face down in his black plate, one arm flung out toward his great
    sword, the other under him, his legs sprawled; his long cloak spread over his back and across
    the stones, and his horned helm rolled from his head."""

    def armour(p):
        parts = [
            egg(p, vec(0, -0.42, 0.16), (0.24, 0.3, 0.13)),  # the back and breastplate
            egg(p, vec(0, -0.05, 0.13), (0.19, 0.18, 0.1)),  # the hips and tassets
            egg(p, vec(0.02, -0.86, 0.11), (0.085, 0.12, 0.09)),  # the bare head, face to the stones
            rod(p, vec(0, -0.7, 0.14), vec(0, -0.8, 0.12), 0.06),
        ]
        for s, knee, foot in ((1, (0.16, 0.42, 0.08), (0.2, 0.85, 0.07)), (-1, (-0.2, 0.38, 0.1), (-0.34, 0.78, 0.08))):
            parts += [rod(p, vec(0.09 * s, 0.05, 0.12), vec(*knee), 0.075), rod(p, vec(*knee), vec(*foot), 0.06),
                      egg(p, vec(*foot) + (0, 0.06, 0.02), (0.05, 0.1, 0.05))]  # fmt: skip
        # The right arm flung out toward the sword, the left bent under the chest.
        parts += [rod(p, vec(0.22, -0.58, 0.16), vec(0.5, -0.68, 0.08), 0.065), rod(p, vec(0.5, -0.68, 0.08), vec(0.62, -0.5, 0.06), 0.055),
                  egg(p, vec(0.64, -0.45, 0.05), (0.05, 0.06, 0.04)),
                  rod(p, vec(-0.22, -0.58, 0.15), vec(-0.3, -0.4, 0.07), 0.065), rod(p, vec(-0.3, -0.4, 0.07), vec(-0.12, -0.5, 0.05), 0.055)]  # fmt: skip
        return melt(0.04, *parts)

    def cloak(p):
        # Thrown over his back from the shoulders, and spread on the ground to his left and past
        # his feet in a few broad folds.
        over = np.maximum(armour(p) - 0.025, 0.1 - p[..., 2])
        over = np.maximum(over, p[..., 1] - 0.45)
        over = np.maximum(over, -0.62 - p[..., 1])
        spread = egg(p, vec(-0.3, 0.15, 0.015), (0.62, 0.95, 0.035)) + 0.012 * np.sin(p[..., 0] * 14 + 3 * noise(p, 3))
        return melt(0.06, over, spread)

    v, f, _ = sculpt(armour, (-0.6, -1.05, -0.02), (0.8, 1.05, 0.35), 0.012)
    plate = build("warlord", mat.iron(0.15), [(v, f, np.broadcast_to(vec(0.12, 0.11, 0.11), v.shape))])
    v, f, _ = sculpt(cloak, (-1.0, -0.7, -0.02), (0.5, 1.15, 0.36), 0.012)
    cloth = build("cloak", wool(), [(v, f, vec(0.035, 0.012, 0.014) * (0.7 + 0.6 * noise(v, 4, 3))[:, None])])
    def helm(p):
        h = egg(p, vec(0, 0, 0.15), (0.14, 0.16, 0.15))
        for s in (-1, 1):
            h = melt(0.02, h, rod(p, vec(0.1 * s, 0, 0.2), vec(0.3 * s, 0.05, 0.42), 0.025))
        return h
    hv, hf, _ = sculpt(helm, (-0.4, -0.25, -0.05), (0.4, 0.25, 0.5), 0.008)
    h = build("helm", mat.iron(0.3), [(hv, hf, 0.5)])
    sword = build("sword", mat.iron(0.2), [tube([(0.72, -0.42, 0.03), (0.8, 0.95, 0.03)], 0.03, 4),
                                          tube([(0.58, -0.4, 0.04), (0.86, -0.44, 0.04)], 0.025, 4),
                                          tube([(0.71, -0.42, 0.03), (0.7, -0.62, 0.03)], 0.022, 5)])  # fmt: skip
    g = group("fallen", plate, cloth, sword, put(h, (-0.75, -1.3, 0), (80, 0, 30)))
    return put(g, at, (0, 0, yaw))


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
    fallen(VIEW.hit(540, 446), 70)
    weapons(VIEW.hit(600, 440), 16, (2.0, 1.0), 163)
    weapons(VIEW.hit(600, 405), 30, (5, 3), 164)
    kneeling([VIEW.hit(x, y) for x, y in ((280, 414), (350, 406), (420, 416), (720, 412), (780, 404),
                                         (850, 414), (910, 404), (230, 398), (980, 398), (470, 398),
                                         (660, 396), (560, 392), (330, 394), (800, 392))], 165)  # fmt: skip
    backdrop(sky((0.1, 0.13, 0.22), (0.75, 0.55, 0.5), (0.9, 0.5, 0.35)), vec(0, 420, -40), 0, 1200, 360)
    sun((0.6, -0.6, 0.35), (1.0, 0.75, 0.55), 2.6, 3)
    sun((-0.4, -0.4, 0.8), (0.55, 0.62, 0.8), 0.6, 40)
    background(job, BASE)
