"""The statue room as the stairs hall's right doorway opens on it, and the small pictures that
show from afar what has been done in its close-ups.

The scroll's picture lies over the table until the scroll is taken, so the room's own picture
shows the table bare and the scroll's picture is the one that carries it.

The lamp stands between the room's corner and the door, where a tap on it leads to the door and
where the lit lamp's picture holds it whole, flames and all."""

import bpy

from orbglow import glowing
from statueset import DIAL, DIAL_FOOT_Y, FLAME, ROOM, Room, State
from kit.blender import *

SCENE = "stairsstatueroom"
BASE = "stairsstatueroom.jpg"
# The lamp on the screen, its feet's middle and its top: inside the door's touch area (from x 119),
# and inside the lit lamp's picture clear of its feathered edge (to x 196).
LAMP_X, LAMP_FOOT_Y, LAMP_TOP_Y = 162, 462, 238


def room(job, **state):
    reset()
    ROOM.use()
    set_ = Room(job, State(**state))
    lamp = set_.objects["lamp"]
    before, size = vec(*lamp.location), lamp.scale[0]
    lamp.location = Vector(ROOM.hit(LAMP_X, LAMP_FOOT_Y))
    to = ROOM.hit(DIAL[0], DIAL_FOOT_Y) - vec(*lamp.location)  # its spouts still toward the dial
    lamp.rotation_euler[2] = np.arctan2(to[1], to[0])
    for _ in range(6):
        bpy.context.view_layer.update()
        b = ROOM.bounds(lamp)
        lamp.scale = (lamp.scale[0] * (LAMP_FOOT_Y - LAMP_TOP_Y) / (b[3] - b[1]),) * 3
        bpy.context.view_layer.update()
        b = ROOM.bounds(lamp)
        at = ROOM.project(vec(*lamp.location))
        lamp.location = Vector(ROOM.hit(at[0] + LAMP_X - (b[0] + b[2]) / 2, at[1] + LAMP_FOOT_Y - b[3]))
    bpy.context.view_layer.update()
    foot = vec(*lamp.location)
    k = lamp.scale[0] / size
    for l in bpy.context.scene.objects:
        # The flames' light goes with the lamp.
        if l.type == "LIGHT" and tuple(np.round(l.data.color, 2)) == FLAME:
            l.location = Vector(foot + (vec(*l.location) - before) * k)
    if "ball" in set_.objects:
        # No light thrown from here: the picture of the hands once the ball is gone is too small
        # to carry a glow on the robe about them.
        glowing(set_.objects["ball"], throw=0)
        # Nor does its glow light the robe: the empty hands' picture is too small to take it away.
        set_.objects["ball"].visible_diffuse = set_.objects["ball"].visible_glossy = False
        for m in set_.objects["ball"].data.materials:
            m.cycles.sample_as_light = False
        # A shade smaller from this far, so that it lies wholly inside that picture's feathered edge.
        set_.objects["ball"].scale = (0.8,) * 3
    return set_


@picture("stairsstatueroom.jpg", scene=SCENE)
def stairsstatueroom(job):
    set_ = room(job, scroll=False)
    ROOM.expect(set_.objects["lamp"], job.areas(SCENE)[1])
    ROOM.expect(set_.objects["lamp"], job.rect(SCENE, "lamplitdoorafar.jpg").grown(-24))
    for name, key in (("orbtakenafarafar.jpg", "ball"), ("netcutafar.jpg", "net")):
        ROOM.expect(set_.objects[key], job.rect(SCENE, name))
    background(job, BASE)


@picture("scrollpickupafar.jpg", scene=SCENE, kind="patch", base=BASE)
def scroll(job):
    set_ = room(job)
    name = "scrollpickupafar.jpg"
    ROOM.expect(set_.objects["scroll"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("orbtakenafarafar.jpg", scene=SCENE, kind="patch", base=BASE)
def orb(job):
    """The statue's hands empty, the ball taken."""
    room(job, scroll=False, orb=False)
    name = "orbtakenafarafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=3)


@picture("arrowheadplacedafarroom.jpg", scene=SCENE, kind="patch", base=BASE)
def arrowhead(job):
    """The arrowhead standing in the dial as its gnomon."""
    room(job, scroll=False, arrowhead=True)
    name = "arrowheadplacedafarroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("lamplitdoorafar.jpg", scene=SCENE, kind="patch", base=BASE)
def lamp(job):
    """The lamp's three wicks alight, their glow on the wall and the floor about it."""
    room(job, scroll=False, lamp_lit=True)
    name = "lamplitdoorafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=24)


@picture("netcutafar.jpg", "birdcagenetdroppedroom.jpg", "birdcagenettakenroom.jpg", scene=SCENE,
         kind="patch", base=BASE)
def net(job):
    """The rope cut, only its end hanging; the cage fallen below, in the net or freed of it."""
    room(job, scroll=False, net_cut=True)
    for name in ("netcutafar.jpg", "birdcagenetdroppedroom.jpg"):
        patch(job, name, BASE, job.rect(SCENE, name), feather=5)
    room(job, scroll=False, net_cut=True, net_on_cage=False)
    name = "birdcagenettakenroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=5)
