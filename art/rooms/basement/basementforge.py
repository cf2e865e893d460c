"""The forge alcove: the hearth under its stepped hood with the coals aglow, the anvil on its stump
to the right, and a pickaxe leaning on the wall to the left. The ball and chain lies in the coals,
and on the anvil once it has been laid there."""

from basementset import Hub, State, VIEW, FLOOR_Y, soot
from closeups import quiet_glow
from coalbed import BALL_TURN, coal_bed, fired
from kit.blender import *

SCENE = "basementforge"
BASE = "basementforge.jpg"
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)
COALS = (569, 330)


def ball_and_chain():
    """An iron ball with a few links of its chain curled beside it and the shackle at the end; seen
    from afar it is mostly the ball. Origin at the ball's foot."""
    ball = build("ball", mat.iron(0.4), [sculpt(lambda p: egg(p, (0, 0, 0.1), (0.1,) * 3), (-0.11, -0.11, -0.01), (0.11, 0.11, 0.21), 0.008)])
    links = chain([(0.08, -0.04, 0.03), (0.14, -0.1, 0.02), (0.1, -0.17, 0.02)], 0.06)
    s = put(shackle(), (0.03, -0.2, 0.02), (90, 0, 100), 1.2)
    return group("ballandchain", ball, links, s)


def pickaxe():
    haft = build("haft", mat.wood(), [tube([(-0.42, 0, 0), (0.42, 0, 0)], (0.04, 0.05), 10, tint=(0.62, 0.44, 0.26))])
    head = build("pickhead", mat.iron(0.35), [tube(spline([(0.38, -0.34, 0), (0.43, -0.13, 0), (0.44, 0, 0), (0.43, 0.13, 0), (0.38, 0.34, 0)]),
                                                    (0.008, 0.04, 0.06, 0.04, 0.008), 10)])
    return group("pickaxe", haft, head)


def forge_camera(job):
    """Square on to the hearth, its coals on COALS."""
    fa = job.areas("basement")[3]
    guess = VIEW.hit(fa.x - 10, fa.y + fa.h / 2 - 8) + (0, 0.2, 0.8)
    return Camera((0, 0, 0), -8, -14, 760).aim(guess, *COALS, 2.6)


class Forge:
    """The alcove as this close-up sees it; `look` is another camera to render it with. `bed` lays
    the coals' own bed in the hearth (views that do not see into it keep the room's cheaper glow)."""

    def __init__(self, job, in_coals=False, on_anvil=False, with_pickaxe=False, look=None, bed=False):
        reset()
        D = VIEW.hit(566, FLOOR_Y)[1]
        view = forge_camera(job)
        (look or view).use()
        self.view, self.D = view, D
        hub = Hub(job, State(**EMPTY))
        bpy.context.view_layer.update()
        forge = hub.objects["forge"]
        s = forge.scale[0]
        # This close, the hearth's fire is tempered: coals a deep orange, and a lamp for their glow
        # that does not bleach the stone.
        quiet_glow(forge)
        for o in forge.children_recursive:
            if o.name.startswith("coals"):
                soot(o, lambda p: np.tile((0.26, 0.18, 0.2), (len(p), 1)))
            if o.type == "LIGHT":
                o.data.energy *= 0.35
                o.data.shadow_soft_size = 0.5
        if bed:
            # the coals the close-up shows, lump for lump, in place of the room's far-off glow
            for o in list(forge.children_recursive):
                if o.name.startswith("coals") and o.type == "MESH":
                    bpy.data.objects.remove(o)
            embers = coal_bed()
            embers.matrix_world = forge.matrix_world
        # The anvil stands to the right of the hearth here, where the close-up looks at it; the
        # water tub goes with it out of the way.
        an = hub.objects["anvil"]
        for o in list(bpy.context.scene.objects):
            if o.name.startswith("barrel") and np.linalg.norm(vec(*o.matrix_world.translation)[:2] - vec(*forge.matrix_world.translation)[:2]) < 2.5:
                bpy.data.objects.remove(o)
        an.location = view.hit(891, 520)
        an.rotation_euler = (0, 0, np.radians(-10))
        view.fit(an, Rect(891, 446, 150, 166), 0.95)
        view.expect(an, job.rect(SCENE, "ballchainafar.jpg").grown(90))
        bpy.context.view_layer.update()
        self.anvil_top = vec(*an.matrix_world.translation) + (0, 0, 0.6 * an.scale[0])
        self.s = s
        if in_coals:
            # the ball and chain as the coals' close-up shows it, lying the same way on the bed
            b = ball_and_chain()
            rect = job.rect(SCENE, "ballandchainafar.jpg")
            coal_z = vec(*forge.matrix_world.translation)[2] + 0.84 * s  # on the lumps, as the close-up lays it
            put(b, view.hit(rect.x, rect.y + 10, (0, 0, coal_z)), BALL_TURN, 1.0)
            view.fit(b, rect.grown(-6), 0.95, origin=(0, 0, coal_z))
            view.expect(b, rect)
            fired(b)
        if on_anvil:
            b = ball_and_chain()
            rect = job.rect(SCENE, "ballchainafar.jpg")
            z = self.anvil_top[2]
            put(b, view.hit(rect.x, rect.y + 6, (0, 0, z)), (0, 0, 170), 1.0)
            view.fit(b, rect.grown(-6), 0.95, origin=(0, 0, z))
            view.expect(b, rect)
        if with_pickaxe:
            p = pickaxe()
            rect = job.rect(SCENE, "pickaxepickup.jpg")
            plane = dict(origin=(0, D - 0.35, 0), normal=(0, 1, 0))
            put(p, view.hit(rect.x, rect.y, **plane), (0, -62, -10))
            view.fit(p, rect.grown(-10), 0.95, **plane)
            view.expect(p, rect)
        light(view.pos + (-0.6, 0.4, 0.5), (1, 0.72, 0.46), 7, 0.5)
        light(view.hit(300, 420, (0, D - 0.6, 0), (0, 1, 0)) + (0.2, -0.4, 0.3), (1, 0.6, 0.3), 10, 0.3)
        light(view.hit(891, 380, (0, D - 1.0, 0), (0, 1, 0)) + (-0.4, -0.8, 0.6), (1, 0.62, 0.35), 30, 0.3)  # the anvil, in the fire's light


def cut(job, name, **kw):
    Forge(job, bed=True, **kw)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("basementforge.jpg", scene=SCENE)
def forge(job):
    Forge(job, bed=True)
    background(job, BASE)


@picture("ballandchainafar.jpg", "pickaxepickup.jpg", "ballchainafar.jpg", scene=SCENE, kind="patch",
         base="basementforge.jpg")
def things(job):
    cut(job, "ballandchainafar.jpg", in_coals=True)
    cut(job, "pickaxepickup.jpg", with_pickaxe=True)
    cut(job, "ballchainafar.jpg", on_anvil=True)
