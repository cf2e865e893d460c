"""The portal room seen whole, and what changes in it: the open case from afar, the staff raised
at the portal, the portal awake."""

import bpy
import numpy as np

from portalset import HUB, State, Summit, case_frame, recess, tinted
from kit.blender import *

SCENE = "portalroom"
BASE = "portalroom.jpg"


def summit(job, **state):
    reset()
    HUB.use()
    return Summit(job, State(**state))


@picture("portalroom.jpg", scene=SCENE)
def portalroom(job):
    s = summit(job)
    areas = job.areas(SCENE)
    HUB.expect(s.objects["portal"], areas[0])
    HUB.expect(s.objects["case"], areas[1])
    background(job, BASE)


def shade_recess():
    """From across the room the open case's recess lies in deep shadow: its mouth is shut to
    every light (though not to the eye) and the glow at its back all but dies, so that only the
    stonework round it catches the torch. The room shows this one picture whether the staff still
    stands inside or has been taken, and nothing can be made out in there either way."""
    x, d, w, z0, _ = case_frame()
    xc, half, zb, zt = recess(x, w, z0)
    lid = build("recessshade", mat.plain(0.9), [moved(box((2 * half + 0.02, 0.01, zt - zb + 0.02), 0.002, 0.0), (xc, d - 0.02, (zb + zt) / 2))])
    lid.visible_camera = False
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name.startswith("caseglow"):
            tinted(ob, lambda p: np.full((len(p), 3), 0.12))


@picture("staffopenafar.jpg", scene=SCENE, kind="patch", base=BASE)
def staffopenafar(job):
    summit(job, case_open=True, staff_in_case=False)
    shade_recess()
    patch(job, "staffopenafar.jpg", BASE, job.rect(SCENE, "staffopenafar.jpg"), feather=8)


@picture("malvstaffuse.jpg", scene=SCENE, kind="patch", base=BASE)
def malvstaffuse(job):
    # the staff has left its case by now; the case behind the arm stands open, its recess in
    # the same shadow as the room shows it before and after
    summit(job, case_open=True, staff_in_case=False, raised=True)
    shade_recess()
    patch(job, "malvstaffuse.jpg", BASE, job.rect(SCENE, "malvstaffuse.jpg"))


@picture("portalactivered.jpg", scene=SCENE, kind="patch", base=BASE)
def portalactivered(job):
    summit(job, active=True)
    patch(job, "portalactivered.jpg", BASE, job.rect(SCENE, "portalactivered.jpg"))
