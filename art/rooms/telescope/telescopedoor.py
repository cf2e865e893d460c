"""The door to the star room, close up: the same wall as the room's, from a step away. The
loose vine on its peg, the broom thrust into the vines, the door swinging open with the ring on
it, the vines burnt off the top, and the ring knocking."""

import bpy
import numpy as np

from kit.blender import *
from kit.blender.overlay import patch_over
from telescopeset import DOOR, Room, State

SCENE = "telescopedoor"
BASE = "telescopedoor.jpg"
SWING = (18, 42, 66, 88)  # the door's swing in the clip's frames, degrees
KNOCK = (0, 22, 44, 58, 44, 20, 0)  # the ring lifted off the door in its frames; 7 strikes


def bolder_mount():
    """Close up, the knocker's fitting must be found by eye: a broad brass rose with a staple
    bridged across it, plainly something to hang a ring from, and a raised boss below for the
    ring to strike. Built where the set's smaller one stands, which the far view keeps."""
    ob = next(o for o in bpy.data.objects if o.name.startswith("knocker mount"))
    v = np.empty(len(ob.data.vertices) * 3, "f")
    ob.data.vertices.foreach_get("co", v)
    v = v.reshape(-1, 3)
    rose = v[:, 2] > v[:, 2].min() + 0.08  # the boss is the part below
    mx, mz = v[rose, 0].mean(), v[rose, 2].max() - 0.07
    bz = v[~rose, 2].mean()
    parts = [moved(tube([(0, 0, 0), (0, -0.024, 0)], (0.105, 0.094), 40), (mx, -0.036, mz)),
             moved(ring(0.098, 0.01, n=48), (mx, -0.06, mz), (90, 0, 0)),
             moved(tube([(0, 0, 0), (0, -0.02, 0)], 0.034, 20), (mx, -0.058, mz))]
    for k in range(8):
        a = np.radians(22.5 + 45 * k)
        parts.append(moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.012, 0.008, 0.012)), (-0.014,) * 3, (0.014,) * 3, 0.003),
                           (mx + 0.078 * np.cos(a), -0.062, mz + 0.078 * np.sin(a))))
    # the staple: a bridge standing out from the rose's heart, the ring's pivot through it
    parts.append(tube([(mx - 0.03, -0.06, mz + 0.01), (mx - 0.03, -0.1, mz + 0.01), (mx + 0.03, -0.1, mz + 0.01),
                       (mx + 0.03, -0.06, mz + 0.01)], 0.009, 10))
    # the striker: a domed boss on its own plate
    parts += [moved(tube([(0, 0, 0), (0, -0.02, 0)], (0.055, 0.05), 28), (mx, -0.036, bz)),
              moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.036, 0.026, 0.036)), (-0.04,) * 3, (0.04,) * 3, 0.004), (mx, -0.056, bz))]
    bold = build("knocker mount close", mat.brass(), [(pv, pf, (0.95, 0.78, 0.5)) for pv, pf, _ in parts])
    bold.parent = ob.parent
    bpy.data.objects.remove(ob)


def room(job, **state):
    reset()
    DOOR.use()
    r = Room(job, State(**state))
    bolder_mount()
    return r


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
