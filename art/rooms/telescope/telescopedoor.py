"""The door to the star room, close up: the same wall as the room's, from a step away. The
loose vine on its peg, the broom thrust into the vines, the door swinging open with the ring on
it, the vines burnt off the top, and the ring knocking."""

from kit.blender import *
from kit.blender.overlay import patch_over
from telescopeset import DOOR, Room, State

SCENE = "telescopedoor"
BASE = "telescopedoor.jpg"
SWING = (18, 42, 66, 88)  # the door's swing in the clip's frames, degrees
KNOCK = (0, 22, 44, 58, 44, 20, 0)  # the ring lifted off the door in its frames; 7 strikes


def room(job, **state):
    reset()
    DOOR.use()
    return Room(job, State(**state))


@picture("telescopedoor.jpg", scene=SCENE)
def telescopedoor(job):
    r = room(job)
    DOOR.expect(r.objects["door"], job.rect(SCENE, "telescopedooranim1.jpg"))
    background(job, BASE, 1.35)


@picture("broomplaced.jpg", "vinepickup.jpg", "telescopedoorburnt.jpg",
         scene=SCENE, kind="patch", base="telescopedoor.jpg")
def vines(job):
    r = room(job, broom=True)
    DOOR.expect(r.objects["broom"], job.rect(SCENE, "broomplaced.jpg"))
    patch(job, "broomplaced.jpg", BASE, job.rect(SCENE, "broomplaced.jpg"))
    r = room(job, vine=True)
    DOOR.expect(r.objects["loose vine"], job.rect(SCENE, "vinepickup.jpg"))
    patch(job, "vinepickup.jpg", BASE, job.rect(SCENE, "vinepickup.jpg"))
    room(job, vines="burnt")
    patch_over(job, "telescopedoorburnt.jpg", BASE, job.rect(SCENE, "telescopedoorburnt.jpg"), keep_frame_edges=True)


@picture("telescopedooranim{1-4}.jpg", "lionringanim{1-7}.jpg",
         scene=SCENE, kind="clip", base="telescopedoor.jpg")
def door(job):
    """The door swinging in with the ring on it, and the ring's knock."""
    for i, angle in enumerate(SWING):
        room(job, knocker=True, door=angle)
        name = f"telescopedooranim{i + 1}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name))
    for i, lift in enumerate(KNOCK):
        r = room(job, knocker=True, knock=lift)
        name = f"lionringanim{i + 1}.jpg"
        if i == 3:
            DOOR.expect(r.objects["knocker"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name))
