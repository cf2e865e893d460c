"""The pedestal seen from above: a round stone top, and in it a dark slate plate with a brass rim
that the studs slide on and that gives a little under the hand; six brass buttons on the arc below
it. Opened, a trough in the plate holds the arrow."""

from basementset import Hub, State, VIEW, arrow
from kit.blender import *

SCENE = "basementpedestal"
BASE = "basementpedestal.jpg"
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)
CENTRE = (569, 265)  # the plate's middle on screen
BUTTONS = [(352, 332), (410, 432), (512, 490), (628, 492), (728, 432), (786, 332)]
PLATE, TOP = 200, 300  # radii on screen: the slate plate, the stone top
SLOT = (570, 272, 272, 54)  # the trough the opened plate shows
# The buttons' brass, evened out under the key light: the first stands nearest it and would shine
# out brighter than the other five.
EVEN = (0.5, 1.0, 1.12, 1.08, 0.95, 0.9)


def coarse(name, material, forms, at, k=0.4):
    """Builds forms given about `at`, k times the size in the object's own frame and scaled back:
    the material's grain comes out k times as coarse. Finer than the room's, seen this close, it
    reads as dressed stone rather than rubble."""
    ob = build(name, material, [moved(f, -np.asarray(at) * k, scale=k) for f in forms])
    return put(ob, at, scale=1 / k)


class Top:
    """The pedestal top, built where the room's pedestal stands, with a camera straight above."""

    def __init__(self, job, pressed=0, opened=False, with_arrow=True):
        reset()
        VIEW.use()
        hub = Hub(job, State(**EMPTY))
        ped = hub.objects["pedestal"]
        bpy.context.view_layer.update()
        s, at = ped.scale[0], vec(*ped.matrix_world.translation)
        for o in [*ped.children_recursive, ped]:
            bpy.data.objects.remove(o)
        self.z = at[2] + 1.08 * s
        self.H = 1.0
        focal = TOP * self.H / (0.46 * s)
        self.view = Camera((0, 0, 0), 0, -90, focal).aim(vec(at[0], at[1], self.z), *CENTRE, self.H).use()
        self.m = self.H / focal  # metres a screen unit on the top
        self.s, self.at = s, at
        # The room's own lights are far off from up here: dimmed, they leave the floor in the dusk.
        for o in bpy.context.scene.objects:
            if o.type == "LIGHT":
                o.data.energy *= 0.3
        self.build(pressed, opened, with_arrow)

    def on(self, x, y, dz=0.0):
        return self.view.hit(x, y, (0, 0, self.z + dz))

    def build(self, pressed, opened, with_arrow):
        m, z0, c = self.m, self.z, self.on(*CENTRE)
        s = self.s
        col = tube([(0, 0, 0), (0, 0, 0.9 * s)], 0.22 * s, 24, tint=(0.5, 0.47, 0.42))
        put(build("column", mat.stone(), [col]), (self.at[0], self.at[1], 0))
        slab = [moved(tube([(0, 0, -0.09 * s), (0, 0, 0)], TOP * m, 96, tint=(0.42, 0.38, 0.33)), c)]
        # a moulded edge under the lip
        slab.append(moved(tube([(0, 0, -0.13 * s), (0, 0, -0.08 * s)], (TOP - 12) * m, 96, tint=(0.45, 0.41, 0.37)), c))
        top = coarse("top", mat.stone(), slab, c)
        plate = coarse("plate", mat.stone(), [moved(tube([(0, 0, -0.03), (0, 0, 0.012)], PLATE * m, 128, tint=(0.12, 0.12, 0.14)), c)], c, 0.6)
        groove = build("groove", mat.plain(0.9), [moved(tube([(0, 0, -0.002), (0, 0, 0.0015)], (PLATE + 9) * m, 128, tint=0.01), c)])
        rim = build("rim", mat.brass(), [moved(ring(PLATE * m, 3.2 * m, n=160), c + (0, 0, 0.012))])
        # eight ticks round the plate's edge: the ways a line can point
        ticks = []
        for k in range(8):
            a = np.radians(45 * k)
            d = vec(np.sin(a), np.cos(a), 0)
            ticks.append(tube([c + d * (PLATE - 20) * m + (0, 0, 0.0125), c + d * (PLATE - 6) * m + (0, 0, 0.0125)], 2.2 * m, 6, tint=(0.7, 0.55, 0.3)))
        ticks.append(moved(ring((TOP - 26) * m, 1.6 * m, n=160), c + (0, 0, 0.0008)))
        build("ticks", mat.brass(), ticks)
        if opened:
            self.open_slot((top, plate, groove), with_arrow)
        caps, collars = [], []
        for k, (x, y) in enumerate(BUTTONS, 1):
            p = self.on(x, y)
            collars.append(moved(tube([(0, 0, -0.01), (0, 0, 0.004)], 33 * m, 40, tint=(0.16, 0.14, 0.12)), p))
            # Pressed, a cap sinks nearly flush with its collar, a dark gap round it, and goes dark
            # in its well.
            down = k == pressed
            h, r = (0.009, 0.88) if down else (0.03, 1.0)
            shade = vec(0.62, 0.45, 0.2) * EVEN[k - 1] * (0.25 if down else 1.0)
            caps.append(moved(tube([(0, 0, 0), (0, 0, h * 0.7), (0, 0, h)], (26 * m * r, 25 * m * r, 21 * m * r), 40, tint=shade), p))
        build("collars", mat.stone(), collars)
        build("buttons", mat.brass(), caps)
        self.lights(c)

    def open_slot(self, cut, with_arrow):
        m = self.m
        x, y, w, h = SLOT
        c = self.on(x, y)
        cutter = build("cutter", mat.plain(), [moved(box((w * m, h * m, 0.08)), c)])
        cutter.hide_render = True
        for ob in cut:
            mod = ob.modifiers.new("slot", "BOOLEAN")
            mod.operation, mod.object = "DIFFERENCE", cutter
        floor = build("velvet", mat.plain(0.95, 0.1), [moved(box((w * m, h * m, 0.01), tint=(0.16, 0.025, 0.02)), c + (0, 0, -0.04))])
        lip = [moved(box((w * m + 0.012, 0.006, 0.006)), c + (0, sy * h * m / 2, 0.012)) for sy in (-1, 1)]
        lip += [moved(box((0.006, h * m, 0.006)), c + (sx * w * m / 2, 0, 0.012)) for sx in (-1, 1)]
        build("lip", mat.brass(), lip)
        if with_arrow:
            a = arrow()
            for o in a.children:
                o.scale = (1, 2.4, 2.4)
            length = 0.86
            scale = (w - 26) * m / length
            put(a, c + (0.8 * scale - (w - 26) * m / 2 + 0.02 * scale, 0, -0.026), (0, 0, 0), scale)
            self.view.expect(a, Rect(*SLOT))

    def lights(self, c):
        # a warm key thrown on the top alone, so the floor far below stays in the room's dusk
        light(c + (-0.6, 0.5, 1.3), (1, 0.72, 0.46), 70, 0.3, at=c, cone=56)
        light(c + (0.8, -0.4, 0.9), (0.45, 0.6, 1), 10, 0.4, at=c, cone=56)
        light(c + (0.2, -0.6, 1.2), (1, 0.9, 0.8), 1.5, 0.8)


@picture("basementpedestal.jpg", scene=SCENE)
def pedestal(job):
    Top(job)
    background(job, BASE)


@picture("pedestalbtn{1-6}.jpg", scene=SCENE, kind="patch", base="basementpedestal.jpg")
def buttons(job):
    for k in range(1, 7):
        name = f"pedestalbtn{k}.jpg"
        Top(job, pressed=k)
        patch(job, name, BASE, job.rect(SCENE, name))


@picture("pedestalarrowreveal.jpg", "pedestalarrowtaken.jpg", scene=SCENE, kind="patch",
         base="basementpedestal.jpg")
def opened(job):
    for name, full in (("pedestalarrowreveal.jpg", True), ("pedestalarrowtaken.jpg", False)):
        Top(job, opened=True, with_arrow=full)
        patch(job, name, BASE, job.rect(SCENE, name))
