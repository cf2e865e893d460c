"""The star room's door gone: the passage beyond it filled with the portal's deep blue light,
brightest low in the middle where it shines up the passage."""

import bpy

from core.tints import scale_tints
from kit.blender import *
from starset import VIEW, Room, State

SCENE = "starroom"
BASE = "starroom.jpg"


@picture("starroomdoorreveal.jpg", scene=SCENE, kind="patch", base="starroom.jpg")
def doorreveal(job):
    reset()
    VIEW.use()
    Room(job, State(door_open=True))
    scale_tints(bpy.data.objects["portal light"],
                lambda p: np.outer(0.05 + 0.16 * np.exp(-(((p[:, 2] - 1.1) / 1.1) ** 2)), (0.8, 0.9, 1.1)))
    for ob in bpy.data.objects:
        if ob.type == "LIGHT" and tuple(round(c, 2) for c in ob.data.color) == (0.55, 0.75, 1.0):
            ob.data.energy *= 0.35
    # the opening's jambs are the natural edge: feather only a little past them
    patch(job, "starroomdoorreveal.jpg", BASE, job.rect(SCENE, "starroomdoorreveal.jpg"), 4)
