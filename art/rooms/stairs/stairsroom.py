"""The stairs hall: the great stair and the window at its head, the two torches and their swinging
glows, and from afar the mask and the casket once opened."""

from stairsset import HALL, Hall, State
from kit.blender import *

SCENE = "stairsroom"
BASE = "stairsroom.jpg"


def hall(job, **state):
    reset()
    HALL.use()
    return Hall(job, State(**state))


@picture("stairsroom.jpg", scene=SCENE, emitters=True)
def stairsroom(job):
    hall(job)
    background(job, BASE)


@picture("maskopenafarafar.jpg", "chestopenafar.jpg", scene=SCENE, kind="patch", base=BASE, emitters=True)
def afar(job):
    """The mask open with the crystal in its eye; the casket open, the bellows still inside (the
    hall shows it so until the table is visited again, and the far view is too small to tell)."""
    set_ = hall(job, mask_open=1.0, crystal=True)
    name = "maskopenafarafar.jpg"
    HALL.expect(set_.objects["mask"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)
    set_ = hall(job, chest=1.0)
    name = "chestopenafar.jpg"
    HALL.expect(set_.objects["casket"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=5)


@picture("stairstorchglow{1-2}.jpg", scene=SCENE, kind="patch", base=BASE, emitters=True)
def glow(job):
    """Each torch flaring in turn: the hall swings these in and out over its picture."""
    for k in (1, 2):
        hall(job, torch_boost=1.5, torches=(k == 1, k == 2))
        name = f"stairstorchglow{k}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), feather=40)
