"""The right wall close: the sealed arch with its nine symbol seats, and the arch opened."""

from dragonset import RIGHT, Hall, State
from kit.blender import *

SCENE = "dragonroomrightwall"
BASE = "dragonroomrightwall.jpg"


def hall(job, **state):
    reset()
    RIGHT.use()
    return Hall(job, State(**state))


@picture("dragonroomrightwall.jpg", scene=SCENE)
def rightwall(job):
    h = hall(job)
    RIGHT.expect(h.objects["slab"], job.rect(SCENE, "dragondoorreveal.jpg"))
    background(job, BASE)


@picture("dragondoorreveal.jpg", scene=SCENE, kind="patch", base="dragonroomrightwall.jpg")
def dooropen(job):
    hall(job, door_open=True)
    patch(job, "dragondoorreveal.jpg", BASE, job.rect(SCENE, "dragondoorreveal.jpg"))
