"""The old lamp by the statue room's door, close up from beside it and above: its bowl and the
three spouts with their wicks, turned toward the dial; and the lamp lit, its flames' light on the
iron and the wall. The flames themselves are the game's, burning over the wicks."""

import bpy

from kit.emitters import emitters
from statueset import FLAME, Room, State, lamp_form
from statueroom import carve_statue
from kit.blender import *

SCENE = "stairsstatuelamp"
BASE = "stairsstatuelamp.jpg"
# Standing by the wall at the lamp's left, looking down at its bowl. The spouts are spread wider
# and reach a little further here than the room draws them, each turned and reached until its
# wick stands under the flame the game lights on it.
VIEW = Camera((-4.143, 3.708, 2.549), yaw=37.13, pitch=-25.34, focal=706.9)
HIDE_TURN = 26  # degrees: see lampview
STUB = vec(0.003, 0, 0.05)  # a charred wick's top, from the spout's wick point
WICK_Z = 1.69 + 0.012  # the wick points' height on the lamp, as its set has them


def spouts_under(job, at, turn_, scale):
    """Each spout's (turn, reach) for the lamp standing at `at`, turned `turn_` and scaled
    `scale`, so that its wick's top lies under one of the game's flames, right to left."""
    flames = sorted(emitters(job, SCENE), key=lambda e: -e.x)
    top = at[2] + WICK_Z * scale + STUB[2]
    back = np.array(Matrix.Rotation(np.radians(-turn_), 3, "Z"))
    found = []
    for e in flames:
        wick = VIEW.hit(e.x, e.y, origin=(0, 0, top), normal=(0, 0, 1)) - STUB
        local = back @ (wick - at) / scale
        found.append((np.degrees(np.arctan2(local[1], local[0])), np.hypot(local[0], local[1])))
    return tuple(found)


def lampview(job, lit=False):
    reset()
    VIEW.use()
    room = Room(job, State(lamp_lit=lit, scroll=False))
    statue = carve_statue(room.objects["statue"], cell=0.012, face_cell=0.006)
    # The statue shows its right side at the edge of this view, which has no picture of its hands
    # once the ball is taken: it stands turned a little further from the lamp than the room has
    # it (its plinth as the room has it), so that its near sleeve hides the ball in its hands.
    statue.rotation_euler.z += np.radians(HIDE_TURN)
    for child in statue.children:
        child.rotation_euler.z -= np.radians(HIDE_TURN)
    if "ball" in room.objects:
        bpy.data.objects.remove(room.objects.pop("ball"), do_unlink=True)
    old = room.objects["lamp"]
    at, turn_, scale = np.array(old.location), np.degrees(old.rotation_euler.z), old.scale[0]
    for ob in [*old.children_recursive, old]:
        bpy.data.objects.remove(ob, do_unlink=True)
    # Unlit, always: when it burns the game draws the flames, and the light here is the set's.
    lamp, wicks = lamp_form(spouts=spouts_under(job, at, turn_, scale))
    put(lamp, at, (0, 0, turn_), scale)
    rot = Matrix.Rotation(np.radians(turn_), 3, "Z")
    tips = [at + vec(*(rot @ Vector(w))) * scale for w in wicks]
    for p, e in zip(tips, sorted(emitters(job, SCENE), key=lambda e: -e.x)):
        print("KIT wick top seen at", VIEW.project(p + STUB).round(), "under", e)
    # Nearer, each spout shows its mouth and a stub of charred wick standing out of it.
    mouths = [moved(ring(0.024, 0.008, flat=1.3, n=24), p - (0, 0, 0.012)) for p in tips]
    build("mouths", mat.iron(0.5), mouths)
    stubs = [tube([p - (0, 0, 0.01), p + (0, 0, 0.03), p + STUB], (0.011, 0.01, 0.006), 8) for p in tips]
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


@picture("stairsstatuelamp.jpg", scene=SCENE, emitters=True)
def stairsstatuelamp(job):
    lampview(job)
    background(job, BASE)


@picture("stairsstatuelampon.jpg", scene=SCENE, kind="patch", base=BASE, emitters=True)
def lit(job):
    """The three wicks alight: their warm light on the bowl, the shaft and the wall."""
    lampview(job, lit=True)
    name = "stairsstatuelampon.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=40)
