"""The old lamp by the statue room's door, close up from beside it and above: its bowl and the
three spouts with their wicks, turned toward the dial; and the lamp lit, its flames' light on the
iron and the wall. The flames themselves are the game's, burning over the wicks."""

import bpy

from statueset import FLAME, Room, State, lamp_form
from kit.blender import *

SCENE = "stairsstatuelamp"
BASE = "stairsstatuelamp.jpg"
# Standing by the wall at the lamp's left, looking down at its bowl. The spouts are spread wider
# and reach a little further here than the room draws them, so each wick lies under its flame.
VIEW = Camera((-4.143, 3.708, 2.549), yaw=37.13, pitch=-25.34, focal=706.9)
SPOUTS = ((-60, 0.3), (-5.83, 0.3), (60, 0.3))
WICKS_SEEN = ((742, 141), (640, 121), (485, 123))


def lampview(job, lit=False):
    reset()
    VIEW.use()
    room = Room(job, State(lamp_lit=lit, scroll=False))
    # The statue turns its left side to this view, and its arm hides the ball in its hands, which
    # this view has no picture of once the ball is taken.
    if "ball" in room.objects:
        bpy.data.objects.remove(room.objects.pop("ball"), do_unlink=True)
    old = room.objects["lamp"]
    at, turn_, scale = np.array(old.location), np.degrees(old.rotation_euler.z), old.scale[0]
    for ob in [*old.children_recursive, old]:
        bpy.data.objects.remove(ob, do_unlink=True)
    # Unlit, always: when it burns the game draws the flames, and the light here is the set's.
    lamp, wicks = lamp_form(spouts=SPOUTS)
    put(lamp, at, (0, 0, turn_), scale)
    rot = Matrix.Rotation(np.radians(turn_), 3, "Z")
    tips = [at + vec(*(rot @ Vector(w))) * scale for w in wicks]
    for p, seen in zip(tips, WICKS_SEEN):
        print("KIT wick seen at", VIEW.project(p).round(), "for", seen)
    # Nearer, each spout shows its mouth and a stub of charred wick standing out of it.
    mouths = [moved(ring(0.024, 0.008, flat=1.3, n=24), p - (0, 0, 0.012)) for p in tips]
    build("mouths", mat.iron(0.5), mouths)
    stubs = [tube([p - (0, 0, 0.01), p + (0, 0, 0.03), p + (0.003, 0, 0.05)], (0.011, 0.01, 0.006), 8) for p in tips]
    build("stubs", mat.plain(0.95), [(v, f, np.tile(np.array((0.12, 0.1, 0.08), "f"), (len(v), 1))) for v, f, _ in stubs])
    if lit:
        # The set lights the room's own wicks; here the flames' light comes from these.
        for ob in bpy.context.scene.objects:
            if ob.type == "LIGHT" and tuple(np.round(ob.data.color, 2)) == FLAME:
                ob.location = sum(tips) / 3 + vec(0, 0, 0.3)
                ob.data.energy = 70
    # A little cold fill from the room, so the iron reads against the wall.
    light(at + vec(1.2, -1.2, 2.6), (0.6, 0.72, 1.0), 40, 0.8)
    return lamp


@picture("stairsstatuelamp.jpg", scene=SCENE)
def stairsstatuelamp(job):
    lampview(job)
    background(job, BASE)


@picture("stairsstatuelampon.jpg", scene=SCENE, kind="patch", base=BASE)
def lit(job):
    """The three wicks alight: their warm light on the bowl, the shaft and the wall."""
    lampview(job, lit=True)
    name = "stairsstatuelampon.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=40)
