"""The fourth scene of the ending: the warlord's fall. Before the castle gate, in the grey of
dawn, his black-cloaked body lies among dropped weapons; beyond, his soldiers kneel with their
hands empty. A beacon still burns red on the gate tower, where the game sets its flare."""

from castle import castle, hills, tower
from realm import sun
from storyset import backdrop, ember, prisoner, sky, wool
from kit.blender import *

SCENE = "endfour"
BASE = "end4.jpg"
VIEW = Camera((0, 0, 0.9), yaw=0, pitch=3, focal=800)
BEACON_AT = (472, 95)


def kneeling(points, seed):
    """Beaten soldiers on their knees, heads bowed: one cloaked figure, crouched low, set down
    again and again, each turned a little differently."""
    r = Rng(seed)
    one = prisoner(look=(0, -40), cell=0.012)
    for ob in one.children:
        ob.data.materials[0] = wool()
    put(one, vec(*points[0]), (0, 0, 180), 1)
    one.scale = (1.05, 1.05, 0.6)
    for p in points[1:]:
        twin = one.copy()
        bpy.context.scene.collection.objects.link(twin)
        for child in one.children:
            c = child.copy()
            bpy.context.scene.collection.objects.link(c)
            c.parent = twin
        twin.location = vec(*p)
        twin.rotation_euler = (0, 0, np.radians(180 + r.uniform(-25, 25)))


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
    """The warlord where he fell: a long black cloak spread on the stones, a horned helm rolled
    from his head, his great sword beside his hand."""
    def field(p):
        body = egg(p, vec(0, 0, 0.12), (0.32, 0.95, 0.16))
        cloak = egg(p, vec(0.1, 0.1, 0.03), (0.75, 1.15, 0.05)) + 0.02 * noise(p, 5, 2)
        shoulders = egg(p, vec(0, -0.65, 0.15), (0.3, 0.16, 0.13))
        return melt(0.06, body, cloak, shoulders)
    v, f, _ = sculpt(field, (-0.9, -1.3, -0.05), (0.95, 1.3, 0.35), 0.015)
    cloak = build("warlord", wool(), [(v, f, np.broadcast_to(vec(0.03, 0.025, 0.03), v.shape))])
    def helm(p):
        h = egg(p, vec(0, 0, 0.15), (0.14, 0.16, 0.15))
        for s in (-1, 1):
            h = melt(0.02, h, rod(p, vec(0.1 * s, 0, 0.2), vec(0.3 * s, 0.05, 0.42), 0.025))
        return h
    hv, hf, _ = sculpt(helm, (-0.4, -0.25, -0.05), (0.4, 0.25, 0.5), 0.008)
    h = build("helm", mat.iron(0.3), [(hv, hf, 0.5)])
    sword = build("sword", mat.iron(0.2), [tube([(0.55, -0.4, 0.03), (0.6, 0.9, 0.03)], 0.03, 4),
                                          tube([(0.42, -0.4, 0.04), (0.7, -0.42, 0.04)], 0.025, 4)])  # fmt: skip
    g = group("fallen", cloak, sword, put(h, (-0.7, -1.4, 0), (80, 0, 30)))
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
