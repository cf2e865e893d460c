"""The dragon room seen whole from its door, and the door the right wall reveals, from afar."""

from dragonset import HUB, Hall, State
from kit.blender import *

SCENE = "dragonroom"
BASE = "dragonroom.jpg"


def hall(job, **state):
    reset()
    HUB.use()
    return Hall(job, State(**state))


@picture("dragonroom.jpg", scene=SCENE)
def dragonroom(job):
    h = hall(job)
    for area, name in zip(job.areas(SCENE), ("left wall", "dragon wall", "right wall")):
        print("KIT area", name, area.box)
    HUB.expect(h.objects["slab"], job.rect(SCENE, "dragondoorrevealafar.jpg"))
    background(job, BASE)


@picture("dragondoorrevealafar.jpg", scene=SCENE, kind="patch", base="dragonroom.jpg")
def dooropenafar(job):
    hall(job, door_open=True)
    patch(job, "dragondoorrevealafar.jpg", BASE, job.rect(SCENE, "dragondoorrevealafar.jpg"))
