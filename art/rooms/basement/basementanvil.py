"""The anvil close up, on its oak stump beside the hearth, whose glow lights it from the left. The
ball and chain is laid across its face and cut there with the pickaxe: the ball rolls free of the
chain, is taken, and the chain with its shackle is left."""

from basementforge import Forge, ball_and_chain, forge_camera, pickaxe
from kit.blender import *

SCENE = "basementanvil"
BASE = "basementanvil.jpg"
FACE = (578, 236)  # the middle of the anvil's face on screen


def camera(job):
    """Close over the anvil's face, from a little above and in front."""
    at = forge_camera(job).hit(891, 520)  # where the forge's close-up stands the anvil
    return at, Camera((0, 0, 0), -12, -30, 760).aim(at + (0, 0, 0.36), *FACE, 0.62)


def chain_on_face(top, stage):
    """The ball and chain lying across the face: whole (0), cut with the ball rolled aside (1), or
    with the ball gone (2)."""
    ball = build("ball", mat.iron(0.4), [sculpt(lambda p: egg(p, (0, 0, 0.1), (0.1,) * 3), (-0.11, -0.11, -0.01), (0.11, 0.11, 0.21), 0.006)])
    parts = []
    if stage == 0:
        put(ball, top + (0.1, -0.02, 0))
        links = chain([top + (0.0, -0.02, 0.02), top + (-0.1, 0.02, 0.02), top + (-0.19, -0.02, 0.02)], 0.06)
        parts += [ball, links]
    else:
        if stage == 1:
            put(ball, top + (0.22, -0.05, 0))
            parts.append(ball)
        links = chain([top + (-0.05, -0.02, 0.02), top + (-0.12, 0.02, 0.02), top + (-0.2, -0.02, 0.02)], 0.06)
        parts.append(links)
        # the cut link, opened, left by itself at the cut
        put(build("cutlink", mat.iron(0.3), [ring(0.025, 0.008, 0.01)]), top + (0.03, -0.03, 0.01), (0, 0, 30))
    s = put(shackle(), top + (-0.27, -0.03, 0.02), (90, 0, 70), 1.3)
    parts.append(s)
    return parts


class Anvil:
    def __init__(self, job, stage=None):
        at, view = camera(job)
        Forge(job, look=view)
        bpy.context.view_layer.update()
        an = [o for o in bpy.context.scene.objects if o.name.startswith("anvil") and o.type == "EMPTY"][0]
        iron = [o for o in an.children if o.type == "MESH" and o.name.startswith("anvil")][0]
        p = world_points(iron)
        s = np.ptp(p[:, 0]) / 0.72  # the iron runs 0.72 from the horn's tip to the heel
        face = p[p[:, 2] > p[:, 2].max() - 0.02 * s]
        top = np.r_[(face[:, :2].min(0) + face[:, :2].max(0)) / 2, p[:, 2].max() - 0.01 * s]
        # now the camera square on to the face, the face across the touch area
        view = Camera((0, 0, 0), -12, -48, 760).aim(top, *FACE, 0.5 * s * 760 / 430).use()
        self.view = view
        if stage is not None:
            # sized and placed whole, so that the cut pieces lie just where they lay
            whole = group("whole", *chain_on_face(vec(0, 0, 0), 0))
            put(whole, top, (0, 0, 62), s * 0.42)
            view.fit(whole, job.rect(SCENE, "ballchainanvil.jpg").grown(-8), 1.0, origin=top, normal=(0, 0, 1))
            at, size = vec(*whole.location), whole.scale[0]
            for o in [*whole.children_recursive, whole]:
                bpy.data.objects.remove(o)
            grp = put(group("onanvil", *chain_on_face(vec(0, 0, 0), stage)), at, (0, 0, 62), size)
            view.expect(grp, job.rect(SCENE, "ballchainanvil.jpg"))
        light(top + (-0.3, -0.5, 0.6), (1, 0.8, 0.6), 9, 0.3)
        light(top + (0.6, -0.2, 0.35), (0.45, 0.6, 1), 2, 0.3)


def cut(job, name, **kw):
    Anvil(job, **kw)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("basementanvil.jpg", scene=SCENE)
def anvil(job):
    Anvil(job)
    background(job, BASE)


@picture("ballchainanvil.jpg", "ballchaindetachanvil.jpg", "balltakenanvil.jpg", scene=SCENE, kind="patch",
         base="basementanvil.jpg")
def on_the_anvil(job):
    cut(job, "ballchainanvil.jpg", stage=0)
    cut(job, "ballchaindetachanvil.jpg", stage=1)
    cut(job, "balltakenanvil.jpg", stage=2)


@picture("pickaxeuse.png", scene=SCENE, kind="sprite")
def pickaxe_in_hand(job):
    """The pickaxe as it is swung: its grip at the lower left (where the game turns it), the haft
    up to the right, the head across its end with the point toward the anvil."""
    reset()
    size = (356, 288)  # its own size: the game turns it, so the layout gives a turned box
    view = Camera((0, 0, 0), 0, -90, 900, size=size).aim(vec(0, 0, 0), size[0] / 2, size[1] / 2, 1.6).use()
    p = pickaxe()
    # lying flat, the haft from the lower left (grip) toward the upper right
    put(p, (0, 0, 0), (0, 0, 38))
    view.fit(p, Rect(size[0] / 2, size[1] / 2, *size), 0.96)
    icon_rig()
    sprite(job, "pickaxeuse.png")
