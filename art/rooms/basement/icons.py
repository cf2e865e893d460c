"""The item icons of the basement, from the same models as its rooms, lit by the shared icon rig."""

from basementset import arrow, bear_trap, bow, gear
from forgeprops import bottle, tongs
from kit.blender import *
from core.baricon import bar_icon


def tongsui(job):
    bar_icon(job, "tongsui.png", tongs(), (0, 0, 50), 0.95)


def gearbottleui(job):
    bar_icon(job, "gearbottleui.png", bottle(), (-90, 0, 20), 0.9)


def bottleofoilui(job):
    bar_icon(job, "bottleofoilui.png", bottle(full=True), (-90, 0, 20), 0.9)


def beartrapui(job):
    trap = bear_trap()
    for o in list(trap.children):
        if o.name.startswith("chain"):
            bpy.data.objects.remove(o)
    bar_icon(job, "beartrapui.png", trap, (-15, 0, 0), 0.98)


def bmentgearui(job):
    g = gear(0.3, 16, 0, 0.06, 6, 0.5)
    bar_icon(job, "bmentgearui.png", g, (-60, 0, 0), 0.92)


def bowui(job):
    b, _ = bow(0, 2.2)
    bar_icon(job, "bowui.png", b, (90, 0, 40), 0.95)


def arrowui(job):
    bar_icon(job, "arrowui.png", arrow(), (0, 0, 48), 0.97)


def bowandarrowui(job):
    b, nock = bow(0.6, 2.2)
    a = arrow()
    for o in a.children:
        o.scale = (1, 2.0, 2.0)
    a.parent = b
    a.location = (nock[0] - 0.75 - 0.0, 0, 0)
    a.location = (-0.72 + nock[0] + 0.75 - 0.75, 0, 0)
    a.rotation_euler = (0, 0, np.radians(180))
    a.location = (nock[0] - 0.75 + 0.0, 0, 0)
    bar_icon(job, "bowandarrowui.png", b, (90, 0, 40), 0.95)


def ironballui(job):
    ball = build("ball", mat.iron(0.45), [sculpt(lambda p: egg(p, (0, 0, 0), (0.1,) * 3), (-0.11,) * 3, (0.11,) * 3, 0.006)])
    bar_icon(job, "ironballui.png", ball, (0, 0, 0), 0.8)


def chainshackleui(job):
    links = chain([(-0.2, -0.12, 0), (-0.05, -0.15, 0), (0.03, 0, 0), (-0.02, 0.12, 0), (0.12, 0.16, 0)], 0.1)
    s = put(shackle(), (0.17, 0.16, 0), (0, 0, 20), 2.2)
    bar_icon(job, "chainshackleui.png", group("chainshackle", links, s), (0, 0, 0), 0.95)


def coalsbrickui(job):
    b = build("brick", mat.stone(), [stone((0.24, 0.12, 0.08), 5, 0.012, 0.8, 6, 0.012)[:2] + ((0.5, 0.24, 0.15),)])
    bar_icon(job, "coalsbrickui.png", b, (25, 0, 30), 0.92)


def pickaxeui(job):
    haft = build("haft", mat.wood(), [tube([(-0.3, 0, 0), (0.3, 0, 0)], (0.02, 0.024), 10, tint=(0.62, 0.44, 0.26))])
    head = build("pickhead", mat.iron(0.35), [tube(spline([(0.27, -0.26, 0), (0.31, -0.1, 0), (0.32, 0, 0), (0.31, 0.1, 0), (0.27, 0.26, 0)]),
                                                    (0.003, 0.02, 0.03, 0.02, 0.003), 10)])
    bar_icon(job, "pickaxeui.png", group("pickaxe", haft, head), (0, 0, 52), 0.95)


def coalstorchui(job):
    t = torch(20)
    bar_icon(job, "coalstorchui.png", t, (0, 45, 40), 0.95)
