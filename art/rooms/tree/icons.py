"""The icons of the items the tree room hands out, from the same models as the room."""

from treeset import axe, bucket, cauldron, flask, forget_materials, gilded_key, hand_torch, herbs, hemp
from kit.blender import *
from kit.blender.icon import icon


def emptyflaskui(job):
    forget_materials()
    icon(job, "emptyflaskui.png", flask(), (-72, 0, 15), 0.9)


def cauldronui(job):
    forget_materials()
    icon(job, "cauldronui.png", cauldron(), (-62, 0, 10), 0.92)


def bucketui(job):
    forget_materials()
    icon(job, "bucketui.png", group("b", bucket()), (-65, 0, 10), 0.9)


def treeaxeui(job):
    forget_materials()
    icon(job, "treeaxeui.png", axe(), (-90, 0, -50), 0.95)


def gildedkeyui(job):
    forget_materials()
    icon(job, "gildedkeyui.png", gilded_key(), (-90, 0, 40), 0.95)


def treeherbsui(job):
    forget_materials()
    icon(job, "treeherbsui.png", herbs(), (-55, 0, 0), 0.92)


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
    icon(job, "torchlitui.png", t, (-90, 0, -35), 0.95)


def treeropeui(job):
    """A coil of the hemp rope."""
    forget_materials()
    turns = np.linspace(0, 4 * 2 * np.pi, 240)
    path = np.c_[0.14 * np.cos(turns) + 0.004 * np.sin(turns * 7), 0.14 * np.sin(turns), 0.022 * turns / (2 * np.pi)]
    tail = [path[-1], path[-1] + (0.05, -0.06, 0.0), (0.12, -0.2, 0.0)]
    coil = build("coil", hemp(), [tube(path, 0.018, 8, tint=(0.5, 0.4, 0.25)), tube(spline(tail, 20), 0.018, 8, tint=(0.5, 0.4, 0.25))])
    icon(job, "treeropeui.png", coil, (-50, 0, 0), 0.92)


def treewoodui(job):
    """Split wood from the tree: three billets with pale cut faces."""
    forget_materials()
    from treeset import bark
    r = Rng(3)
    logs = []
    for k, (x, y) in enumerate(((-0.06, 0), (0.06, 0), (0, 0.09))):
        body = moved(tube([(0, 0, -0.2), (0, 0, 0.2)], 0.06 + 0.008 * k, 10, tint=(0.4, 0.3, 0.2)), (x, 0, y), (0, 90, r.uniform(-12, 12)))
        logs.append(build("billet", bark(), [body]))
        face = moved(tube([(0, 0, 0.2), (0, 0, 0.205)], 0.055 + 0.008 * k, 14, tint=(1.6, 1.25, 0.8)), (x, 0, y), (0, 90, 0))
        logs.append(build("cut", mat.wood(), [face]))
    icon(job, "treewoodui.png", group("wood", *logs), (-70, 0, 25), 0.92)


@picture("emptyflaskui.png", "cauldronui.png", "bucketui.png", "treeaxeui.png", "gildedkeyui.png", "treeherbsui.png", "torchlitui.png", "treeropeui.png", "treewoodui.png", scene="hud", kind="icon")
def icons(job):
    """All the area's icons in one run."""
    for make in (emptyflaskui, cauldronui, bucketui, treeaxeui, gildedkeyui, treeherbsui, torchlitui, treeropeui, treewoodui,):
        reset()
        make(job)
