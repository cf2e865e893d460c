"""The golden mask close: the sleeping face, its empty third eye; the crystal set in it, and the
jaw dropping open."""

from stairsset import EYE, FACE, HALL, Hall, MASK_AT, State
from kit.blender import *

SCENE = "stairsroompitmask"
BASE = "stairsroompitmask.jpg"
VIEW = Camera((0, 0, 0), pitch=-8, focal=760)


def mask(job, **state):
    reset()
    HALL.use()
    at = HALL.hit(*MASK_AT, (0, FACE, 0), (0, 1, 0))
    area = job.areas(SCENE)[0]
    hall = Hall(job, State(**state), close="mask")
    VIEW.aim(at + (0, -0.05, 0), area.x, area.y, 1.2).use()
    light(at + (-0.55, -0.9, 0.6), (1, 0.66, 0.4), 28, 0.12)
    light(at + (0.6, -0.7, -0.1), (0.5, 0.66, 1.0), 10, 0.3)
    return hall


@picture("stairsroompitmask.jpg", scene=SCENE, emitters="stairsroom")
def stairsroompitmask(job):
    hall = mask(job)
    VIEW.expect(hall.objects["mask"], job.areas(SCENE)[0])
    background(job, BASE)


@picture("crystalplaced.jpg", "maskanim{1-5}.jpg", scene=SCENE, kind="clip", base=BASE, emitters="stairsroom")
def opening(job):
    """The crystal in the eye, then the jaw dropping open in five frames, the last held."""
    mask(job, crystal=True)
    patch(job, "crystalplaced.jpg", BASE, job.rect(SCENE, "crystalplaced.jpg"), feather=8)
    for k, t in enumerate((0.15, 0.4, 0.65, 0.88, 1.0), 1):
        mask(job, crystal=True, mask_open=t)
        name = f"maskanim{k}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), feather=12)
