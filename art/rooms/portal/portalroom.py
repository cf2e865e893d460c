"""The portal room seen whole, and what changes in it: the open case from afar, the staff raised
at the portal, the portal awake."""

from portalset import HUB, State, Summit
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


@picture("staffopenafar.jpg", scene=SCENE, kind="patch", base=BASE)
def staffopenafar(job):
    summit(job, case_open=True, staff_in_case=False)
    patch(job, "staffopenafar.jpg", BASE, job.rect(SCENE, "staffopenafar.jpg"), feather=8)


@picture("malvstaffuse.jpg", scene=SCENE, kind="patch", base=BASE)
def malvstaffuse(job):
    # the staff has left its case by now: the case behind the arm stands open and empty
    summit(job, case_open=True, staff_in_case=False, raised=True)
    patch(job, "malvstaffuse.jpg", BASE, job.rect(SCENE, "malvstaffuse.jpg"))


@picture("portalactivered.jpg", scene=SCENE, kind="patch", base=BASE)
def portalactivered(job):
    summit(job, active=True)
    patch(job, "portalactivered.jpg", BASE, job.rect(SCENE, "portalactivered.jpg"))
