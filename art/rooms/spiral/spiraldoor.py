"""The door at the top of the spiral stairs: a slab of dressed stone in an arched doorway, carved
with the six runes of the windows, upright, two to a row, the window's emblem beside each row (the
moon's row at the top). While it is shut, a rune that stands upright below glows green over its
carving; once all do, the carvings fade and the door swings in onto the room beyond."""

from kit.blender import *

from kit.glyphs import spiral as glyphs
from spiralset import glyph_tubes, on_face

SCENE = "spiraldoor"
VIEW = Camera((0, -3.2, 1.6), 0, -5, 760)
CARVINGS = ((514, 105), (619, 105), (517, 224), (621, 224), (519, 340), (623, 340))
EMBLEMS_X = 464  # the emblems' middles, left of each row
DOOR = (566, 220, 308, 440)  # as the game draws the door's frames (fallback)
RIGHT, UP, OUT = vec(1, 0, 0), vec(0, 0, 1), vec(0, -1, 0)


def face(x, y, out=0.0):
    return VIEW.hit(x, y, origin=(0, -out, 0), normal=(0, 1, 0))


def door_set(job, carved=True, swing=0.0):
    VIEW.use()
    rect = job.rect(SCENE, "spiraldooranim1.jpg", DOOR)
    x0, y0, x1, y1 = rect.box
    left, right = face(x0 + 16, 300), face(x1 - 16, 300)
    top = face(rect.x, y0 + 4)
    # The doorway stands up a step, so the door keeps within its frames' rectangle.
    zb = face(rect.x, y1 - 5)[2]
    wall = Wall((-3, 0.0), (3, 0.0), 4.2, 71)
    u0, u1 = left[0] + 3, right[0] + 3
    arch = Arch(u0, u1, zb, top[2], (u1 - u0) * 0.42, 0.24)
    wall.build(arch, depth=0.5)
    flagstones(-3, -4, 3, 0.2, 72)
    # The slab: dressed stone, a little in from the face, hinged on its left.
    w, h = (u1 - u0), top[2] - zb
    slab = stone((w - 0.02, 0.16, h), 73, VIEW.grain(vec(0, 0, h / 2), 1.2), 0.35, 3, 0.01)
    v = slab[0]
    # The head follows the arch.
    head = arch.head(v[:, 0] + (u0 + u1) / 2) - zb - h / 2
    v[:, 2] = np.minimum(v[:, 2], head - 0.01)
    forms = [(v, slab[1], vec(0.44, 0.42, 0.37))]
    door_centre = vec((u0 + u1) / 2 - 3, 0.14, zb + h / 2)
    for i, z in enumerate(np.arange(zb, 0, -0.19)):
        step_ = stone((w + 0.5 + 0.3 * i, 0.4 + 0.35 * i, z), 74 + i, VIEW.grain(vec(0, -0.3, z), 1), 0.6, 5)
        put(build("step", mat.stone(), [weather(step_, 0.3)], 0), vec(door_centre[0], -0.2 - 0.35 * i / 2, z / 2))
    parts = []
    carve = []
    if carved:
        for k, (x, y) in enumerate(CARVINGS, 1):
            at = face(x, y, -0.14 + 0.085)
            size = face(x, y - 42, -0.055)[2] - face(x, y + 42, -0.055)[2]
            carve += glyph_tubes(glyphs.rune(k), glyphs.rune_box(k), at, RIGHT, UP, size * 0.86, size * 0.05, vec(0.05, 0.04, 0.035))
    emblems = []
    for window, y in enumerate((105, 224, 340), 1):
        at = face(EMBLEMS_X, y, -0.14 + 0.085)
        size = face(EMBLEMS_X, y - 24, -0.055)[2] - face(EMBLEMS_X, y + 24, -0.055)[2]
        emblems += glyph_tubes(glyphs.emblem(window), (1, 1), at, RIGHT, UP, size, size * 0.05, 1.2)
    body = build("door", mat.stone(), forms, 0)
    put(body, door_centre)
    parts.append(body)
    if carve:
        grooves = build("carvings", mat.plain(0.8), carve, 40)
        parts.append(grooves)
    parts.append(build("emblems", mat.brass(), emblems, 40))
    hinge = vec(u0 - 3, 0.14, zb)
    pivot = link("pivot", None)
    pivot.location = hinge
    for p in parts:
        attach(p, pivot)
    pivot.rotation_euler = (0, 0, np.radians(-100 * swing))
    # Beyond the door: the landing on to the spike room, a lamp far off; shut, only its dark.
    light((0.2, 2.5, 2.4), TORCH, 60 if swing > 0 else 0.01, 0.2)
    if swing > 0:
        landing(door_centre[0], u0 - 3, u1 - 3, zb)
    else:
        build("beyond", mat.stone(), [moved(box((4, 0.2, 4), tint=0.25), (0, 3.5, 2))])
    light((-1.2, -1.6, 2.6), TORCH, 120, 0.1, haze=1.5)
    light((1.6, -2.2, 2.8), (0.45, 0.55, 0.9), 60, 0.6)
    return parts


def landing(xc, xl, xr, zb):
    """What the opened door shows: a short landing of damp, green-grey stone running on to the
    head of the steps down into the spike room, its walls and flags caught by the torchlight
    that rises from below, and a low arch at its end onto the warm glow beyond."""
    left_x, right_x, far = xl - 0.5, xr + 0.35, 3.2
    height = 3.4
    walls = [
        Wall((left_x, 0.45), (left_x, far), height, 78).build(depth=0.3),
        Wall((right_x, far), (right_x, 0.45), height, 79).build(depth=0.3),
    ]
    end = Wall((left_x, far), (right_x, far), height, 80)
    width = right_x - left_x
    way = Arch(0.35, width - 0.35, 0.0, 2.3, 0.5, 0.22)
    walls.append(end.build(way, depth=0.4))
    floor = flagstones(left_x, 0.3, right_x, far + 0.1, 81)
    for ob in [*walls, floor]:
        ob.location.z += zb
    # Damp: greener and darker than the stairs' own dressed stone.
    for ob in walls + [floor]:
        tint = ob.data.attributes["tint"].data
        c = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", c)
        c = c.reshape(-1, 3) * (0.62, 0.72, 0.66)
        tint.foreach_set("vector", c.astype("f").ravel())
    # The first steps down, seen through the far arch, and the room's glow rising from them.
    for i in range(4):
        step_ = stone((width - 0.8, 0.34, 0.2), 82 + i, VIEW.grain(vec(xc, far + 0.5, zb), 1), 0.6, 5)
        put(build("down", mat.stone(), [weather(step_, 0.6)], 0), vec(xc, far + 0.3 + 0.32 * i, zb - 0.1 - 0.19 * i))
    # Below the steps, the spike room's far wall in its torchlight, seen through the arch.
    room = Wall((left_x - 1.5, far + 2.6), (right_x + 1.5, far + 2.6), 6, 85).build()
    room.location.z += zb - 2.0
    tint = room.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    tint.foreach_set("vector", (c.reshape(-1, 3) * (0.62, 0.72, 0.66)).astype("f").ravel())
    light((xc + 0.4, far + 1.5, zb + 0.6), TORCH, 160, 0.2)
    light((xc - 0.3, far + 0.9, zb + 1.2), (1, 0.62, 0.3), 25, 0.4)
    # The sconce's torchlight on the landing's right wall, from a torch out of sight by the door.
    light((right_x - 0.25, 1.2, zb + 2.0), TORCH, 30, 0.15, haze=0.8)
    # Grit along the foot of the walls.
    rubble(vec(left_x + 0.2, 1.8, zb), (0.1, 1.2), 25, 0.06, 83)
    rubble(vec(right_x - 0.2, 1.4, zb), (0.1, 0.9), 18, 0.05, 84)


def attach(ob, parent):
    bpy.context.view_layer.update()
    ob.parent = parent
    ob.matrix_parent_inverse = parent.matrix_world.inverted()


@picture("spiraldoor.jpg", scene=SCENE)
def spiraldoor(job):
    door_set(job)
    background(job, "spiraldoor.jpg")


@picture("spiraldoornorune.jpg", scene=SCENE, kind="patch", base="spiraldoor.jpg")
def norune(job):
    door_set(job, carved=False)
    patch(job, "spiraldoornorune.jpg", "spiraldoor.jpg", job.rect(SCENE, "spiraldoornorune.jpg", DOOR))


@picture("spiraldooranim{1-6}.jpg", scene=SCENE, kind="clip", base="spiraldoor.jpg")
def opening(job):
    for f in range(1, 7):
        reset()
        door_set(job, carved=False, swing=(f - 1) / 5)
        name = f"spiraldooranim{f}.jpg"
        patch(job, name, "spiraldoor.jpg", job.rect(SCENE, name, DOOR))
