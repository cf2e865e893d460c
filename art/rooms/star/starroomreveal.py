"""The star room's door gone: through it, the last stair climbs out onto the castle's roofless
summit, its battlements dark against the violet storm over the portal's room."""

import bpy

from core.tints import scale_tints
from kit.blender import *
from rooms.portal.portalset import storm
from starhub import HubRoom
from starset import DEPTH, VIEW, State, hub_flames

SCENE = "starroom"
BASE = "starroom.jpg"
STAIR_FOOT = DEPTH + 0.7  # where the stair begins, beyond the door's arch stones
RISE, TREAD, STEPS = 0.17, 0.32, 7
SUMMIT_Z = RISE * STEPS  # the summit's paving, where the stair comes out


def summit_beyond():
    """What the doorway looks out on: the stair, its side walls ending where it comes out under
    the sky, the summit's paving and its battlements, and the storm."""
    r = Rng(118)
    treads = [moved(stone((2.0, TREAD + 0.02, RISE * (i + 1)), r.randint(1 << 30), 0.03, 0.5, 3, 0.01),
                    (0, STAIR_FOOT + TREAD * (i + 0.5), RISE * (i + 1) / 2)) for i in range(STEPS)]
    end = STAIR_FOOT + TREAD * STEPS
    sides = [moved(box((0.3, end - DEPTH + 0.2, 3.6), 0.01, 0.55), (x, (DEPTH + end) / 2, 1.8)) for x in (-1.15, 1.15)]
    paving = [moved(box((30, 40, 0.2), 0.01, 0.6), (0, end + 20, SUMMIT_Z - 0.1))]
    stair = build("summit stair", mat.stone(), treads + sides + paving)
    scale_tints(stair, lambda p: np.outer(0.75 + 0.25 * noise(p, 0.8, 2), (1.05, 0.95, 0.86)))
    # the summit's far wall, with its merlons against the sky
    wall_y, wall_top = end + 11.0, SUMMIT_Z + 1.1
    forms = [moved(stone((30, 0.5, 1.1), r.randint(1 << 30), 0.06, 0.6, 4), (0, wall_y, SUMMIT_Z + 0.55))]
    x = -15.0
    while x < 15:
        forms.append(moved(stone((0.7, 0.5, 0.7), r.randint(1 << 30), 0.05, 0.6, 4), (x, wall_y, wall_top + 0.35)))
        x += 1.3
    top = build("summit wall", mat.stone(), forms)
    scale_tints(top, lambda p: np.outer(0.65 + 0.2 * noise(p, 0.7, 2), (1.0, 0.92, 0.86)))
    # the storm over it all, lighting the stair's head violet
    sky = storm()
    for name, pts in (("summit sky", [(-80, wall_y + 40, -5), (80, wall_y + 40, -5), (80, wall_y + 40, 70), (-80, wall_y + 40, 70)]),
                      ("summit lid", [(-80, DEPTH + 0.6, 9), (80, DEPTH + 0.6, 9), (80, wall_y + 40, 9), (-80, wall_y + 40, 9)])):
        ob = build(name, sky, [(np.array(pts, float), np.array([[0, 1, 2, 3]]), np.ones((4, 3)))])
        ob.visible_shadow = False
    light((0.0, end + 3.0, 8.0), (0.62, 0.48, 1.0), 900, 4.0)


@picture("starroomdoorreveal.jpg", scene=SCENE, kind="patch", base="starroom.jpg", emitters=True)
def doorreveal(job):
    reset()
    VIEW.use()
    HubRoom(job, State(door_open=True), flames=hub_flames(job))
    # the set's stand-in beyond the door (a wall of light) gives way to the summit itself
    for name in ("portal light", "passage"):
        bpy.data.objects.remove(bpy.data.objects[name])
    for ob in bpy.data.objects:
        if ob.type == "LIGHT" and tuple(round(c, 2) for c in ob.data.color) == (0.55, 0.75, 1.0):
            ob.data.color, ob.data.energy = (0.62, 0.5, 1.0), ob.data.energy * 0.3
    summit_beyond()
    # the opening's jambs are the natural edge: feather only a little past them
    patch(job, "starroomdoorreveal.jpg", BASE, job.rect(SCENE, "starroomdoorreveal.jpg"), 4)
