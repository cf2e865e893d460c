"""The tree room's door close up, between its two symbol drums: the drums turning, the levers
pulled, the shield in its slot, the door swinging open, and the glow of a symbol that is on."""

import treedoorset
from treedoorset import DoorWall, State
from treeset import TreeRoom, State as RoomState, ray_seen, rope
from kit.blender import *

SCENE = "treeroomdoor"
BASE = "treeroomdoor.jpg"
TURN_FEATHER = 5  # the drums turn close to their frames' edges: feather only over the stones
# Where the empty slot's beam may show: inside the placed shield's picture, clear of its fade, so
# that the shield, once placed, hides the whole of it.
RAY_SEEN = (234, 14, 434, 190)
RUBY = (0.16, -0.34, 1.195)  # the right slot's ruby on the cage, as the room sets it


def door_wall(job, state=State()):
    """The door wall with what the room and the tree close-up show at it: the chandelier's rope
    coming down from the limb and tied off to the door's ring (it swings with the door), and, while the slot
    is empty, its beam setting out toward the cage's ruby."""
    ruby = None if state.shield else np.array(TreeRoom.cage_pose(job, RoomState()) @ Vector(RUBY))
    wall = DoorWall(job, state)
    tie_rope(wall)
    rope_up(wall)
    if ruby is not None:
        slot = wall.objects["slot"]
        a = np.array(slot.matrix_world.translation) + np.array(slot.matrix_world.to_3x3() @ Vector((0, -0.1, 0.05)))
        end = ray_seen(a, ruby, RAY_SEEN)
        print("KIT ray", Camera.active.project(a).round(1), Camera.active.project(end).round(1))
    return wall


def tie_rope(wall):
    """The rope's end, knotted through the bottom of the door's ring and hanging a hand below it."""
    door = wall.objects["door"]
    width = wall.arch.u1 - wall.arch.u0
    x, y, z = width / 2 + 0.35, -0.085, 1.0 - 0.08  # the ring's lowest point, in the door's frame
    ob = rope([(x - 0.005, y + 0.012, z + 0.035), (x, y - 0.01, z - 0.005), (x + 0.012, y - 0.03, z - 0.06),
               (x + 0.02, y - 0.028, z - 0.17), (x + 0.016, y - 0.022, z - 0.26)], 0.02)
    knot = rope([(x - 0.03, y - 0.02, z - 0.02), (x, y - 0.04, z - 0.035), (x + 0.03, y - 0.022, z - 0.02)], 0.024)
    for o in (ob, knot):
        o.parent = door
    bpy.context.view_layer.update()


def ring_point(wall):
    """Where the rope leaves the knot at the door's ring for the limb above, in the world, and the
    door's outward normal, as the door stands now."""
    door = wall.objects["door"]
    width = wall.arch.u1 - wall.arch.u0
    m = door.matrix_world
    at = np.array(m @ Vector((width / 2 + 0.35 - 0.004, -0.085 - 0.016, 1.0 - 0.08 + 0.02)))
    normal = np.array(m.to_3x3() @ Vector((0, -1, 0))).astype(float)
    return at, normal / np.linalg.norm(normal)


def rope_up(wall):
    """The rope from the knot at the ring up to the low limb over the door, where it runs over to
    the chandelier (the room shows it so): taut, it leaves the picture at the top a little left of
    the ring. It passes the doorway's head close in front of it; when the door swings in, the rope
    is drawn in after the ring and bears on the head there, so above that point it stays put
    (the door's frames end just above it)."""
    for o in [o for o in bpy.context.scene.objects if o.name.startswith("rope up")]:
        bpy.data.objects.remove(o, do_unlink=True)
    cam = Camera.active
    at, normal = ring_point(wall)
    if "rope top" not in wall.objects:
        x, _ = cam.project(at)
        # The limb stands out from the wall: the rope leaves the door's recess in front of its arch.
        top = cam.hit(x - 28, -40, origin=at + normal * 0.5, normal=normal)
        head_y = job_rect_top(wall) + 22
        along = [at + (top - at) * t for t in np.linspace(0, 1, 400)]
        bear = min(along, key=lambda p: abs(cam.project(p)[1] - head_y))
        wall.objects["rope top"], wall.objects["rope bears"] = top, bear
    top, bear = (np.asarray(wall.objects[k], float) for k in ("rope top", "rope bears"))
    line = rope([at, at + (0, 0, 0.04) + normal * 0.01, bear, top], 0.02)
    line.name = "rope up"
    bpy.context.view_layer.update()


def job_rect_top(wall):
    """The top edge of the door's frames on screen."""
    return wall.job.rect(SCENE, "treedooranim1.jpg").box[1]


@picture("treeroomdoor.jpg", scene=SCENE)
def treeroomdoor(job):
    wall = door_wall(job)
    Camera.active.expect(wall.objects["door"], job.areas(SCENE)[5])
    for side in ("left", "right"):
        # Where the front face's glyphs land, against where their glows burn.
        ob = wall.objects[side + " drum"]
        m = np.array(ob.matrix_world)
        for z in (0.2095, -0.2095):
            p = m[:3, :3] @ (0, -0.185, z) + m[:3, 3]
            print("KIT glyph", side, z, Camera.active.project(p).round(1))
    background(job, BASE)


@picture("leftrotateanim{1-24}.jpg", "rightrotateanim{1-24}.jpg", scene=SCENE, kind="clip", base=BASE)
def turning(job):
    """Each drum's four quarter turns, six frames each: frame 6 rests at position 2, 12 at 3,
    18 at 4 and 24 back at 1, the same as the room's picture."""
    wall = DoorWall(job)
    for side in ("left", "right"):
        rect = job.rect(SCENE, f"{side}rotateanim1.jpg")
        for f in range(1, 25):
            quarter, k = divmod(f - 1, 6)
            wall.set_turn(side, quarter + treedoorset.treedrums.ease((k + 1) / 6))
            patch(job, f"{side}rotateanim{f}.jpg", BASE, rect, TURN_FEATHER)
        wall.set_turn(side, 0)


@picture("treeleftleveranim{1-6}.jpg", "treerightleveranim{1-6}.jpg", scene=SCENE, kind="clip", base=BASE)
def levers(job):
    """A lever pulled down, frame 1 at rest as in the room's picture, frame 6 all the way."""
    wall = DoorWall(job)
    for side in ("left", "right"):
        rect = job.rect(SCENE, f"tree{side}leveranim1.jpg")
        for f in range(1, 7):
            wall.set_pull(side, (f - 1) / 5)
            patch(job, f"tree{side}leveranim{f}.jpg", BASE, rect, 8)
        wall.set_pull(side, 0)


@picture("treedooranim{1-8}.jpg", scene=SCENE, kind="clip", base=BASE)
def opening(job):
    """The door swings in onto the passage to the shield room; frame 8 stands open."""
    rect = job.rect(SCENE, "treedooranim1.jpg")
    wall = door_wall(job)
    for f in range(1, 9):
        wall.set_door(f / 8)
        rope_up(wall)
        patch(job, f"treedooranim{f}.jpg", BASE, rect)


@picture("treeshieldrightplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def shield(job):
    door_wall(job, State(shield=True))
    patch(job, "treeshieldrightplaced.jpg", BASE, job.rect(SCENE, "treeshieldrightplaced.jpg"))
