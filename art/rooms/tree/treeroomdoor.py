"""The tree room's door close up, between its two symbol drums: the drums turning, the levers
pulled, the shield in its slot, the door swinging open, and the glow of a symbol that is on."""

import treedoorset
from treedoorset import DoorWall, State
from treeset import TreeRoom, State as RoomState, ray_seen
from kit.blender import *
from shieldpaint import deepen_shield

SCENE = "treeroomdoor"
BASE = "treeroomdoor.jpg"
TURN_FEATHER = 5  # the drums turn close to their frames' edges: feather only over the stones
# Where the empty slot's beam may show: inside the placed shield's picture, clear of its fade, so
# that the shield, once placed, hides the whole of it.
RAY_SEEN = (234, 14, 434, 190)
RUBY = (0.16, -0.34, 1.195)  # the right slot's ruby on the cage, as the room sets it


def door_wall(job, state=State()):
    """The door wall with, while the slot is empty, its beam setting out toward the cage's ruby.
    The chandelier's rope is left out, as the coffin and the braziers are from the hearth's close
    up: the room and the tree close-up show it tied to the door's ring, but this picture stays the
    same once the glass has cut it and the rope is taken, so it shows the ring bare, as the cage
    close up does."""
    ruby = None if state.shield else np.array(TreeRoom.cage_pose(job, RoomState()) @ Vector(RUBY))
    wall = DoorWall(job, state)
    if ruby is not None:
        slot = wall.objects["slot"]
        a = np.array(slot.matrix_world.translation) + np.array(slot.matrix_world.to_3x3() @ Vector((0, -0.1, 0.05)))
        end = ray_seen(a, ruby, RAY_SEEN)
        print("KIT ray", Camera.active.project(a).round(1), Camera.active.project(end).round(1))
    return wall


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
        patch(job, f"treedooranim{f}.jpg", BASE, rect)


# The close-up stands in the full daylight from the broken roof, which washes the knights' crimson
# out to salmon; the room sees the same shield in shade. Its paint here is darkened and dulled so
# that it reads the same crimson, and its gold the same gold, near to as from across the room.
SHIELD_PAINT = {"crimson": (0.15, 0.11, 0.12), "gold": 0.5}
SHIELD_ROUGH = 0.7


@picture("treeshieldrightplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def shield(job):
    deepen_shield(door_wall(job, State(shield=True)).objects["slot"], SHIELD_PAINT["crimson"],
                  SHIELD_PAINT["gold"], SHIELD_ROUGH)
    patch(job, "treeshieldrightplaced.jpg", BASE, job.rect(SCENE, "treeshieldrightplaced.jpg"))
