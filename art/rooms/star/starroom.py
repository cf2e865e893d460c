"""The star room seen whole: the star door in its arch between the star wheel and the panel of
gold discs, and each torch breathing brighter in turn. The door open is in starroomreveal."""

from kit.blender import *
from starhub import HubRoom
from starset import VIEW, State, hub_flames

SCENE = "starroom"
BASE = "starroom.jpg"


def room(job, **state):
    reset()
    VIEW.use()
    return HubRoom(job, State(**state), flames=hub_flames(job))


@picture("starroom.jpg", scene=SCENE, emitters=True)
def starroom(job):
    r = room(job)
    areas = job.areas(SCENE)
    for name, area in zip(("leaf", "wheel", "gold"), areas):
        if name in r.objects:
            VIEW.expect(r.objects[name], area)
    background(job, BASE, 1.25)


@picture("starroomlefttorchglow.jpg", "starroomrighttorchglow.jpg", scene=SCENE, kind="patch",
         base="starroom.jpg", emitters=True)
def torchglows(job):
    """The torches at the top of their breath."""
    room(job, left_torch=1.8)
    patch(job, "starroomlefttorchglow.jpg", BASE, job.rect(SCENE, "starroomlefttorchglow.jpg"), 40)
    room(job, right_torch=1.8)
    patch(job, "starroomrighttorchglow.jpg", BASE, job.rect(SCENE, "starroomrighttorchglow.jpg"), 40)
