"""The item icons of the basement, from the same models as its rooms, lit by the shared icon rig."""

from basementset import arrow, bear_trap, bow, gear
from forgeprops import bottle, tongs
from kit.blender import *
from kit.blender.icon import icon


@picture("tongsui.png", scene="hud", kind="icon")
def tongsui(job):
    icon(job, "tongsui.png", tongs(), (0, 0, 50), 0.95)


@picture("gearbottleui.png", scene="hud", kind="icon")
def gearbottleui(job):
    icon(job, "gearbottleui.png", bottle(), (-90, 0, 20), 0.9)


@picture("bottleofoilui.png", scene="hud", kind="icon")
def bottleofoilui(job):
    icon(job, "bottleofoilui.png", bottle(full=True), (-90, 0, 20), 0.9)


@picture("beartrapui.png", scene="hud", kind="icon")
def beartrapui(job):
    trap = bear_trap()
    for o in list(trap.children):
        if o.name.startswith("chain"):
            bpy.data.objects.remove(o)
    icon(job, "beartrapui.png", trap, (-48, 0, 0), 0.98)


@picture("bmentgearui.png", scene="hud", kind="icon")
def bmentgearui(job):
    g = gear(0.3, 16, 0, 0.06, 6, 0.5)
    icon(job, "bmentgearui.png", g, (-60, 0, 0), 0.92)


@picture("bowui.png", scene="hud", kind="icon")
def bowui(job):
    b, _ = bow(0, 2.2)
    icon(job, "bowui.png", b, (90, 0, 40), 0.95)


@picture("arrowui.png", scene="hud", kind="icon")
def arrowui(job):
    icon(job, "arrowui.png", arrow(), (0, 0, 48), 0.97)


@picture("bowandarrowui.png", scene="hud", kind="icon")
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
    icon(job, "bowandarrowui.png", b, (90, 0, 40), 0.95)


@picture("ironballui.png", scene="hud", kind="icon")
def ironballui(job):
    ball = build("ball", mat.iron(0.45), [sculpt(lambda p: egg(p, (0, 0, 0), (0.1,) * 3), (-0.11,) * 3, (0.11,) * 3, 0.006)])
    icon(job, "ironballui.png", ball, (0, 0, 0), 0.8)


@picture("chainshackleui.png", scene="hud", kind="icon")
def chainshackleui(job):
    links = chain([(-0.2, -0.12, 0), (-0.05, -0.15, 0), (0.03, 0, 0), (-0.02, 0.12, 0), (0.12, 0.16, 0)], 0.1)
    s = put(shackle(), (0.17, 0.16, 0), (0, 0, 20), 2.2)
    icon(job, "chainshackleui.png", group("chainshackle", links, s), (0, 0, 0), 0.95)


@picture("coalsbrickui.png", scene="hud", kind="icon")
def coalsbrickui(job):
    b = build("brick", mat.stone(), [stone((0.24, 0.12, 0.08), 5, 0.012, 0.8, 6, 0.012)[:2] + ((0.5, 0.24, 0.15),)])
    icon(job, "coalsbrickui.png", b, (25, 0, 30), 0.92)


@picture("pickaxeui.png", scene="hud", kind="icon")
def pickaxeui(job):
    haft = build("haft", mat.wood(), [tube([(-0.3, 0, 0), (0.3, 0, 0)], (0.02, 0.024), 10, tint=(0.62, 0.44, 0.26))])
    head = build("pickhead", mat.iron(0.35), [tube(spline([(0.27, -0.26, 0), (0.31, -0.1, 0), (0.32, 0, 0), (0.31, 0.1, 0), (0.27, 0.26, 0)]),
                                                    (0.003, 0.02, 0.03, 0.02, 0.003), 10)])
    icon(job, "pickaxeui.png", group("pickaxe", haft, head), (0, 0, 52), 0.95)


@picture("coalstorchui.png", scene="hud", kind="icon")
def coalstorchui(job):
    t = torch(20)
    icon(job, "coalstorchui.png", t, (0, 45, 40), 0.95)
