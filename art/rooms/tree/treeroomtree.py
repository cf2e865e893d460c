"""The tree close up: the chandelier's rope tied off at the door's ring, the axe stuck in the
trunk, herbs at its side and the golden disk with its drop of water, high up; the chandelier crashed at the foot
with its torch, the trunk chopped, the disk open on the gilded key."""

from kit.blender.overlay import patch_over, room_sprite
from treeset import TreeRoom, State, tree_camera, forget_materials
from kit.blender import *
from kit.blender.icon import icon

SCENE = "treeroomtree"
BASE = "treeroomtree.jpg"
# The disk's lid, frame by frame (degrees open); 5 open on the key, 6 open and empty.
LID = (0, 22, 50, 80, 105, 105)


def tree(job, **state):
    forget_materials()
    tree_camera().use()
    set_ = TreeRoom(job, State(close="tree", **state))
    # The disk's case stands proud of the bark, so its hollow (and the key) shows when it opens.
    disk = set_.objects["disk"]
    out = -np.array(disk.matrix_world.to_3x3().col[1].normalized())
    disk.location += Vector(out * 0.16 * disk.scale[0])
    bpy.context.view_layer.update()
    return set_


def cut(job, name, **state):
    tree(job, **state)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("treeroomtree.jpg", scene=SCENE, emitters="treeroom")
def treeroomtree(job):
    set_ = tree(job)
    a = job.areas(SCENE)
    Camera.active.expect(set_.objects["disk"], a[1])
    background(job, BASE)


def rope_cut(job):
    """The rope gone but for its end at the ring; the patch runs to the frame's top edge, where
    the whole rope must not show through its fade."""
    tree(job, rope_cut=True)
    patch_over(job, "ropecutbytree.jpg", BASE, job.rect(SCENE, "ropecutbytree.jpg"), keep_frame_edges=True)


def axe_in_tree(job):
    cut(job, "axeintree.jpg", axe=True)


def herbs_growing(job):
    cut(job, "herbspickup.jpg", herbs=True)


def chopped(job):
    cut(job, "treecut.jpg", chopped=True)


def burning(set_):
    """The chandelier's torch alight, as the room burns its flame over it from the moment it
    falls until it is taken: the wraps charred black, the pitch at the top glowing under the
    flame."""
    torch = set_.objects.get("torch")
    if torch is None:
        return
    for ob in torch.children:
        if ob.name.startswith("torch head"):
            tint = ob.data.attributes["tint"]
            c = np.empty(len(tint.data) * 3, "f")
            tint.data.foreach_get("vector", c)
            c = np.tile(np.array(CHARRED, "f"), len(c) // 3)
            tint.data.foreach_set("vector", c)
            ob.data.update()
    glowing = build("torch burning", mat.glow(), [
        (*moved(ring(0.033, 0.016, n=24), (0, 0, -0.022))[:2], EMBER),
        sculpt(lambda p: egg(p, (0, 0, -0.004), (0.038, 0.038, 0.02)), (-0.05,) * 3, (0.05,) * 3, 0.005,
               lambda v: np.broadcast_to(FLAME_FOOT, v.shape)),
    ])
    glowing.parent = torch


CHARRED = (0.03, 0.024, 0.02)  # the burnt wraps of the torch's head
EMBER = (3.2, 0.75, 0.12)  # the pitch glowing in the wraps' top
FLAME_FOOT = (5.0, 1.7, 0.35)  # the head's top, under the flame


def crashed(job):
    burning(tree(job, rope_cut=True, crashed=True))
    patch(job, "chandeliercrashed.jpg", BASE, job.rect(SCENE, "chandeliercrashed.jpg"))


def torch_taken(job):
    cut(job, "torchtakenchandelier.jpg", rope_cut=True, crashed=True, torch=False)


def disk(job):
    rect = job.rect(SCENE, "treediskanim1.jpg")
    for i, angle in enumerate(LID):
        reset()
        tree(job, disk=angle, key=i < 5)
        patch(job, f"treediskanim{i + 1}.jpg", BASE, rect)


def stuck_axe(job):
    """The axe as it is stuck in the trunk: its matrix, where it bites and the trunk's normal there."""
    set_ = tree(job, axe=True)
    ob = set_.objects["axe"]
    return ob, set_


def rope_pulls_axe(job):
    """The rope tied to the haft pulls the axe out of the trunk; it tumbles away to the lower right.
    The herbs are an overlay above these frames, so they are left out."""
    from treeset import rope
    rect = job.rect(SCENE, "axeropeanim1.jpg")
    ob, set_ = stuck_axe(job)
    cam = Camera.active
    home = ob.matrix_world.copy()
    bite, normal = set_.axe_bite
    seen = cam.project(bite)
    away = cam.pos + cam.ray(1100, 720) * 1.4
    # Where the blade is, frame by frame, on screen; and how far the axe has turned.
    path = ((0, 0, 0), (22, 30, 20), (70, 100, 55), (130, 180, 100), (190, 265, 150), (240, 340, 200))
    for i, (dx, dy, spin) in enumerate(path):
        target = cam.hit(seen[0] + dx, seen[1] + dy, origin=bite - normal * 0.1 * min(i, 1), normal=cam.rot[:, 2])
        turn_ = Matrix.Rotation(np.radians(spin), 4, Vector(normal))
        ob.matrix_world = Matrix.Translation(Vector(target)) @ turn_ @ Matrix.Translation(-Vector(bite)) @ home
        bpy.context.view_layer.update()
        end = np.array(ob.matrix_world @ Vector((-0.66, 0, 0.03)))
        for o in [o for o in bpy.context.scene.objects if o.name.startswith("pull")]:
            bpy.data.objects.remove(o)
        line = rope([end, end + (away - end) * 0.5 - (0, 0, 0.04), away], 0.014)
        line.name = "pull"
        patch(job, f"axeropeanim{i + 1}.jpg", BASE, rect)


def chop(job):
    """The axe swung into the trunk's foot, from the top of the swing to the blow."""
    ob, set_ = stuck_axe(job)
    rect = job.rect(SCENE, "treechopanim1.jpg")
    scale = ob.matrix_world.to_scale()[0] * 1.5
    at, normal = set_.surface(712, 458)
    handle = unit(normal * 0.8 + (-0.7, 0, -0.1))
    strike = Matrix.Translation(Vector(at - handle * 0.05)) @ Matrix(along(-handle, 80)).to_4x4() @ Matrix.Scale(scale, 4)
    hands = np.array(strike @ Vector((-0.62, 0, 0)))
    axis = Vector(unit(np.cross(handle, (0, 0, 1))))
    for i, t in enumerate(np.linspace(0, 1, 8)):
        angle = -70 * (1 - t) ** 1.6
        pivot = Matrix.Translation(Vector(hands))
        ob.matrix_world = pivot @ Matrix.Rotation(np.radians(angle), 4, axis) @ pivot.inverted() @ strike
        bpy.context.view_layer.update()
        patch(job, f"treechopanim{i + 1}.jpg", BASE, rect)


def chandelier_falling(job):
    """The chandelier as it lands, torch and all; the game swings it down into this place."""
    set_ = tree(job, rope_cut=True, crashed=True)
    burning(set_)
    room_sprite(job, "chandelierfall.png", Rect(295, 458, 300, 204),
                [set_.objects["crashed"], set_.objects["torch"]])


def bucket_pouring(job):
    """The bucket tipped, its mouth to the lower left where the water leaves it: the wooden bucket
    of the bar's icon, drawn as the icon is, turned over."""
    from treeset import bucket
    forget_materials()
    rect = job.rect(SCENE, "bucketuseontree.png")
    icon(job, "bucketuseontree.png", group("b", bucket()), (-65, 0, 145), 0.86, size=job.pixels((rect.w, rect.h)))


@picture("ropecutbytree.jpg", "axeintree.jpg", "herbspickup.jpg", "treecut.jpg", "chandeliercrashed.jpg", "torchtakenchandelier.jpg", "treediskanim{1-6}.jpg", "axeropeanim{1-6}.jpg", "treechopanim{1-8}.jpg", "chandelierfall.png", "bucketuseontree.png",
         scene=SCENE, kind="patch", base="treeroomtree.jpg", emitters="treeroom")
def states(job):
    """Every patch, clip and sprite over the tree's picture, in one run."""
    for make in (rope_cut, axe_in_tree, herbs_growing, chopped, crashed, torch_taken, disk, rope_pulls_axe, chop, chandelier_falling, bucket_pouring,):
        reset()
        make(job)
