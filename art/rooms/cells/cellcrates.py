"""The crates beyond the cell's bars, close up. The hook pulls the top one down: it tips off the
stack toward the bars and falls, and then lies broken open on the floor, splinters flying."""

from cellset import Cell, State
from kit.blender import *
from mathutils import Euler, Matrix, Quaternion, Vector

SCENE = "cellcrates"
FRAMES = 13
IMPACT = 10  # the frame the crate strikes the floor (the crash sound comes at 1200 ms)
STACK = (-1.101, 9.34)  # where the cell fits its stack of crates (checked in crates_set)


def crates_camera():
    """Inside the cell, close to the gate, looking through its bars at the stack on the left."""
    stack = vec(*STACK, 0.52)
    return Camera((0, 0, 0), 12, -8, 820).aim(stack, 410, 300, 3.3)


def top_crate():
    """The crate on top of the stack: the cell's crates are built once and found by height."""
    stack = bpy.data.objects["crates"]
    bpy.context.view_layer.update()
    return max(stack.children, key=lambda c: c.matrix_world.translation.z)


def crates_set(job, state=State()):
    view = crates_camera().use()
    set_ = Cell(job, state)
    stack = bpy.data.objects["crates"]
    print("KIT stack at", np.array(stack.location).round(3), "expected", STACK)
    # The moonbeam crosses this view near the camera: thin its haze, or it veils the crates.
    set_.beam["haze"] = 22.0
    # The corridor's far end, which the cell never sees.
    Wall((-2.9, 9.8), (-2.9, 7.9), 3.7, 62).build()
    # A warm lamp from the corridor's torch, on the crates' faces toward the bars.
    light(vec(*STACK, 0) + (1.3, -0.5, 1.7), TORCH, 150, 0.2, vec(*STACK, 0.5), 60)
    return set_, view


def fall_pose(crate, k):
    """The top crate's local matrix at frame k: on the stack at 1, tipping forward, falling, then
    striking the floor at IMPACT and rocking still into the pose the cell shows it lying in."""
    rest = Matrix.Translation((-0.12, 0.03, 0.63)) @ Matrix.Rotation(np.radians(20), 4, "Z")
    down = (
        Matrix.Translation((-0.02, -0.48, 0.27))
        @ Euler(np.radians((0, 82, 36))).to_matrix().to_4x4()
    )
    h = 0.27  # half the crate's size: its origin is the middle of its base
    c0, c1 = rest @ Vector((0, 0, h)), down @ Vector((0, 0, h))
    q0, q1 = rest.to_quaternion(), down.to_quaternion()
    if k <= IMPACT:
        t = ((k - 1) / (IMPACT - 1)) ** 1.6
        centre = c0.lerp(c1, t) + Vector((0, -0.06, 0.14)) * np.sin(np.pi * t)
        turn_ = q0.slerp(q1, min(1, t * 1.08))
    else:
        rock = (0.05, 0.018, 0)[k - IMPACT - 1]
        centre = c1 + Vector((0, 0, rock * 0.6))
        turn_ = q1 @ Quaternion((1, 0, 0), rock * 2)
    m = turn_.to_matrix().to_4x4()
    return Matrix.Translation(centre) @ m @ Matrix.Translation((0, 0, -h))


@picture("cellcrates.jpg", scene=SCENE, emitters="cell")
def cellcrates(job):
    set_, view = crates_set(job)
    view.expect(bpy.data.objects["crates"], job.rect(SCENE, "cratefallanim1.jpg"))
    background(job, "cellcrates.jpg")


@picture("cratefallanim{1-13}.jpg", scene=SCENE, emitters="cell", kind="clip", base="cellcrates.jpg")
def fall(job):
    set_, view = crates_set(job)
    crate, rect = top_crate(), job.rect(SCENE, "cratefallanim1.jpg")
    for k in range(1, FRAMES + 1):
        crate.matrix_basis = fall_pose(crate, k)
        bpy.context.view_layer.update()
        view.expect(crate, rect)
        patch(job, f"cratefallanim{k}.jpg", "cellcrates.jpg", rect)
        if k == IMPACT:
            print(
                "KIT crate lands at", view.project(np.array(crate.matrix_world.translation)).round()
            )


def broken_open(crate, view, sticks=False):
    """The crate as it lies after the fall, broken open: its side toward the bars stove in and
    two boards knocked loose beside it, straw spilling from it. The crate's close-up shows the
    dynamite; from here only straw is seen, which stays true once the dynamite is taken."""
    bpy.context.view_layer.update()
    r = Rng(61)
    # The side toward the bars, that struck the floor first, is knocked out.
    where = lambda s: world_points(s).mean(0)
    sides = sorted(crate.children, key=lambda s: np.linalg.norm(view.pos - where(s)))
    for ob in sides[0].children_recursive:
        ob.hide_render = True
    sides[0].hide_render = True
    inside = np.array(crate.matrix_world @ Vector((0, 0, 0.27)))
    facing = unit(where(sides[0]) - inside)
    mouth = inside + facing * 0.2
    for i in range(3):
        a = mouth + facing * r.uniform(0.15, 0.4) + np.r_[r.uniform(-0.25, 0.25, 2), 0] * (1, 1, 0)
        a[2] = 0.02
        d = np.r_[np.cos(r.uniform(0, 6.3)), np.sin(r.uniform(0, 6.3)), 0]
        plank(a - d * 0.22, a + d * 0.22 + (0, 0, 0.03), 0.12, 0.02, r, r.uniform(-20, 20), 1.2)
    straw(inside - (0, 0, 0.18), (0.18, 0.18), 500, 62, 0.08)
    straw(np.r_[mouth[:2], 0], (0.3, 0.22), 400, 63, 0.02)
    if sticks:
        put(dynamite(), inside + facing * 0.05 - (0, 0, 0.12), (0, 0, 60), 0.9)
    return inside, facing


@picture("crateafaropen.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellcrates.jpg")
def opened(job):
    set_, view = crates_set(job)
    crate = top_crate()
    crate.matrix_basis = fall_pose(crate, FRAMES)
    broken_open(crate, view)
    patch(job, "crateafaropen.jpg", "cellcrates.jpg", job.rect(SCENE, "crateafaropen.jpg"))


# The splinters: (file, size in content units, seed). Each is a board of the crate snapped off,
# its broken end frayed into slivers.
SPLINTERS = [("objectcratefly1.png", (96, 88), 71), ("objectcratefly2.png", (92, 124), 72),
             ("objectcratefly3.png", (80, 80), 73), ("objectcratefly4.png", (104, 32), 74)]  # fmt: skip


def splinter(seed, length):
    """A board snapped off at both ends, lying along x, with slivers standing off its breaks."""
    r = Rng(seed)
    parts = [plank((-length / 2, 0, 0), (length / 2, 0, 0), 0.07, 0.02, r, 0, 1.3)]
    for end in (-1, 1):
        for _ in range(r.randint(3, 6)):
            y = r.uniform(-0.03, 0.03)
            a = vec(end * length / 2 * 0.9, y, r.uniform(-0.006, 0.006))
            b = a + vec(
                end * r.uniform(0.03, 0.09), r.uniform(-0.015, 0.015), r.uniform(-0.01, 0.01)
            )
            parts.append(plank(a, b, r.uniform(0.006, 0.014), 0.006, r, 0, 1.3))
    return group("splinter", *parts)


@picture("objectcratefly{1-4}.png", scene=SCENE, emitters="cell", kind="sprite")
def splinters(job):
    for name, (w, h), seed in SPLINTERS:
        reset()
        view = Camera((0, 0, 1.2), pitch=-90, focal=900, size=(w, h)).use()
        thing = splinter(seed, 0.3 if w > h * 2 else 0.22)
        turn_ = np.degrees(np.arctan2(h, w)) if w < h * 2 else 0
        put(thing, (0, 0, 0), (25, 10, turn_ + Rng(seed).uniform(-8, 8)))
        view.fit(thing, Rect(w / 2, h / 2, w, h), 0.92)
        icon_rig()
        light((0.8, -0.6, 0.6), TORCH, 30, 0.2)
        sprite(job, name, size=job.pixels((w, h)))
