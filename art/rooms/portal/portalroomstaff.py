"""The staff's case close up: the staff in its recess (the bars are sprites that slide out under
the right jamb), the case empty, the staff lifted out while the orb flies into its claws, and the
bar and orb sprites."""

import bpy
import numpy as np

from portalset import ORB, State, Summit, close_camera
from kit import files
from kit.blender import *

SCENE = "portalroomstaff"
BASE = "portalroomstaff.jpg"
# What stands while the orb goes in: the case open and empty, the staff held up before it.
LIFTED = dict(bars=False, case_open=True, staff_in_case=False)
# The orb clip: the cup glowing as the orb comes (under the open claws and the flying orb), then
# the orb seated and the claws closing on it.
FRAMES = [dict(held=2, glow=0.3), dict(held=2, glow=0.65), dict(held=2, glow=1.0),
          dict(held=2, orb=1), dict(held=2, orb=1, claws=0.6), dict(held=2, orb=1, claws=0.28),
          dict(held=1, orb=1, claws=0.0)]


def case(job, **state):
    reset()
    close_camera().use()
    set_ = Summit(job, State(**state))
    # a soft fill from the viewer's side, so the recess and the staff read
    light(tuple(Camera.active.pos + (0.4, 0.3, 0.5)), (1.0, 0.86, 0.72), 14, 0.8)
    return set_


@picture("portalroomstaff.jpg", scene=SCENE)
def portalroomstaff(job):
    s = case(job, bars=False)
    Camera.active.expect(s.objects["staff"], job.rect(SCENE, "stafftaken.jpg"))
    background(job, BASE)


@picture("stafftaken.jpg", scene=SCENE, kind="patch", base=BASE)
def stafftaken(job):
    case(job, **LIFTED)
    patch(job, "stafftaken.jpg", BASE, job.rect(SCENE, "stafftaken.jpg"), feather=6)


@picture("portalstaffcover.jpg", scene=SCENE, kind="patch", base=BASE)
def cover(job):
    """The right jamb and what lies beyond, exactly as the room's picture has them: the bars
    slide under it."""
    x0, y0, x1, y1 = job.pixels(job.rect(SCENE, "portalstaffcover.jpg").box)
    files.save(files.load(job.path(BASE))[y0:y1, x0:x1], job.path("portalstaffcover.jpg"))


@picture("staffclose.jpg", scene=SCENE, kind="patch", base=BASE)
def staffclose(job):
    s = case(job, **LIFTED, held=1)
    Camera.active.expect(s.objects["held"], job.rect(SCENE, "staffclose.jpg"))
    patch(job, "staffclose.jpg", BASE, job.rect(SCENE, "staffclose.jpg"), feather=4)


@picture("stafforbanim{1-7}.jpg", scene=SCENE, kind="patch", base=BASE)
def orbclip(job):
    # Each frame is the whole lifted state, nearly hard-edged: it agrees with the staff's picture under
    # it rather than fading into the case behind.
    for k, state in enumerate(FRAMES):
        name = f"stafforbanim{k + 1}.jpg"
        case(job, **LIFTED, **state)
        patch(job, name, BASE, job.rect(SCENE, name), feather=3)


@picture("staffopenclaws.png", scene=SCENE, kind="sprite")
def claws(job):
    """The claws spread for the orb, alone, cut from the lifted staff's view."""
    name = "staffopenclaws.png"
    case(job, **LIFTED, held=2)
    keep = {"staffclaws"}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and not ob.name.startswith(tuple(keep)):
            ob.is_holdout = True
    sprite(job, name)
    x0, y0, x1, y1 = job.pixels(job.rect(SCENE, name).box)
    files.save(files.load(job.path(name))[y0:y1, x0:x1], job.path(name))
