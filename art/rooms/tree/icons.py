"""The icons of the items the tree room hands out, from the same models as the room (the axe and
the wood drawn again for the bar, so that their shapes read at its size)."""

from treeset import axe, bucket, cauldron, flask, forget_materials, gilded_key, hand_torch, herbs, hemp
from kit.blender import *
from core.baricon import bar_icon


def emptyflaskui(job):
    forget_materials()
    bar_icon(job, "emptyflaskui.png", flask(), (-72, 0, 15), 0.9)


def cauldronui(job):
    forget_materials()
    bar_icon(job, "cauldronui.png", cauldron(), (-62, 0, 10), 0.92)


def bucketui(job):
    forget_materials()
    bar_icon(job, "bucketui.png", group("b", bucket()), (-65, 0, 10), 0.9)


def axe_icon():
    """The room's woodsman's axe drawn for the bar: the head in profile, a broad curved bit with a
    bright ground edge on one side of the eye and a short poll on the other, on a long haft. In
    the x-z plane, the haft along -z, the bit toward +x."""

    def head(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        half = 0.028 + 0.06 * np.clip(x / 0.15, 0, 1) ** 1.6  # the cheeks widen toward the bit
        edge = 0.15 - 1.6 * (z - 0.01) ** 2  # the bit's curve
        cheek = np.maximum(np.maximum(np.abs(z - 0.01) - half, -x), x - edge)
        poll = np.maximum(np.abs(x + 0.035) - 0.035, np.abs(z - 0.01) - 0.03)
        profile = np.minimum(cheek, poll)
        thick = 0.004 + 0.013 * np.clip(1 - x / 0.15, 0, 1)
        return np.maximum(profile, np.abs(y) - thick)

    def bright(v):
        return np.broadcast_to(0.7, v.shape) * (1 + 1.8 * step(0.1, 0.135, v[:, 0]))[:, None]

    steel = build("head", mat.iron(0.2), [sculpt(head, (-0.08, -0.03, -0.1), (0.17, 0.03, 0.12), 0.003, bright)])
    haft = build("haft", mat.wood(), [tube(spline([(0.0, 0, 0.07), (0.0, 0, -0.08), (0.008, 0, -0.2), (0.018, 0, -0.3)]),
                                           (0.016, 0.015, 0.016, 0.02), 10, tint=(2.0, 1.6, 1.1))])
    return group("axe", steel, haft)


def treeaxeui(job):
    forget_materials()
    bar_icon(job, "treeaxeui.png", axe_icon(), (-90, 0, -30), 0.95)


def gildedkeyui(job):
    forget_materials()
    bar_icon(job, "gildedkeyui.png", gilded_key(), (-90, 0, 40), 0.95)


def treeherbsui(job):
    forget_materials()
    bar_icon(job, "treeherbsui.png", herbs(), (-55, 0, 0), 0.92)


def torchlitui(job):
    forget_materials()
    t = hand_torch()
    # The flame, in the picture itself: the bar shows no particles.
    # The head's wraps, charred dark with pitch.
    for ob in t.children:
        if ob.name.startswith("torch head"):
            ob.data.attributes["tint"].data.foreach_set("vector", np.full(len(ob.data.vertices) * 3, 0.06, "f"))
    fire = build("flame", mat.glow(), [sculpt(lambda p: egg(p, (0, 0, 0.1), (0.07, 0.07, 0.14)) + 0.015 * noise(p, 25),
                                              (-0.1, -0.1, -0.02), (0.1, 0.1, 0.28), 0.006,
                                              lambda v: np.broadcast_to((1.3, 0.32, 0.03), v.shape) * (1.6 - v[:, 2:3] * 5).clip(0.25, 1.6) ** (1, 2, 3))])
    fire.parent = t
    bar_icon(job, "torchlitui.png", t, (-90, 0, -35), 0.95)


def treeropeui(job):
    """A coil of the hemp rope."""
    forget_materials()
    turns = np.linspace(0, 4 * 2 * np.pi, 240)
    path = np.c_[0.14 * np.cos(turns) + 0.004 * np.sin(turns * 7), 0.14 * np.sin(turns), 0.022 * turns / (2 * np.pi)]
    tail = [path[-1], path[-1] + (0.05, -0.06, 0.0), (0.12, -0.2, 0.0)]
    coil = build("coil", hemp(), [tube(path, 0.018, 8, tint=(0.5, 0.4, 0.25)), tube(spline(tail, 20), 0.018, 8, tint=(0.5, 0.4, 0.25))])
    bar_icon(job, "treeropeui.png", coil, (-50, 0, 0), 0.92)


def split_log(length, radius, seed):
    """A billet split from the tree: a half round, bark on its round side, the pale split face
    flat, and the end grain's rings on both ends. Along x, the split face down at z 0."""
    r = Rng(seed)
    tilt = r.uniform(-0.25, 0.25)

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        round_ = np.hypot(y, z) - radius * (1 + 0.04 * np.sin(np.arctan2(z, y) * 9 + seed))
        split = -z + tilt * y
        ends = np.abs(x) - length / 2
        return np.maximum(np.maximum(round_, split), ends)

    def tint(v):
        x, y, z = v[:, 0], v[:, 1], v[:, 2]
        rr = np.hypot(y, z)
        bark_ = step(radius * 0.86, radius * 0.93, rr) * step(length / 2 - 0.004, length / 2 - 0.012, np.abs(x))
        furrow = 0.55 + 0.6 * noise(v * (0.15, 1, 1), 80, 2)
        rings = 0.82 + 0.18 * np.sin(rr * 420 + 3 * noise(v, 40))
        heart = np.exp(-((rr / (radius * 0.2)) ** 2)) * 0.25
        wood_ = np.c_[0.72 * rings - heart, 0.52 * rings - heart, 0.32 * rings - heart * 0.8]
        bark_c = np.c_[0.34 * furrow, 0.24 * furrow, 0.15 * furrow]
        return wood_ * (1 - bark_[:, None]) + bark_c * bark_[:, None]

    half = length / 2 + 0.01
    return sculpt(field, (-half, -radius * 1.1, -0.02), (half, radius * 1.1, radius * 1.1), 0.004, tint)


def treewoodui(job):
    """Split wood from the tree: three half-round billets, two below and one laid in the groove
    between them, turned so their ends show the rings and their backs the bark."""
    forget_materials()
    logs = []
    for k, (y, z, roll, length) in enumerate(((-0.055, 0.0, 0, 0.3), (0.055, 0.0, 0, 0.28), (0.0, 0.075, 0, 0.29))):
        form = split_log(length, 0.055, 5 + k)
        logs.append(build("billet", mat.plain(0.8, 0.2), [moved(form, (0.01 * k, y, z), (roll, 0, 0))]))
    bar_icon(job, "treewoodui.png", group("wood", *logs), (-30, -30, 35), 0.95)


def icons(job):
    """All the area's icons in one run."""
    for make in (emptyflaskui, cauldronui, bucketui, treeaxeui, gildedkeyui, treeherbsui, torchlitui, treeropeui, treewoodui,):
        reset()
        make(job)
