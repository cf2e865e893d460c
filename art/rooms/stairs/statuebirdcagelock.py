"""The bird cage's lock, square on: the brass face in its riveted iron drum, cut with three hooked
holes fanned from one root, the very shapes of the three talons laid flat. The talons then lie in
them, their brass band standing at the root."""

from statuebirdcageset import LOCK_R, Cage, lock_place
from kit.blender import *

SCENE = "stairsstatuebirdcagelock"
BASE = "stairsstatuebirdcagelock.jpg"
TALONS = "talonsused.jpg"
FOCAL = 800
RIM = 160  # the lock's rim on the screen, where the game runs its two flares round


def lock(job, talons=False):
    reset()
    _, face = lock_place()
    r = job.rect(SCENE, TALONS)
    # Square on, a little above, so the drum's rim shows beneath the face.
    view = Camera((0, 0, 0), 0, -6, FOCAL).aim(face, r.x, r.y, LOCK_R * FOCAL / RIM)
    view.use()
    set_ = Cage(job, net=False, talons=talons)
    set_.moonlight()
    return set_, view


@picture("stairsstatuebirdcagelock.jpg", scene=SCENE)
def stairsstatuebirdcagelock(job):
    set_, view = lock(job)
    view.expect(set_.drum, job.areas(SCENE)[0])
    background(job, BASE)


@picture("talonsused.jpg", scene=SCENE, kind="patch", base=BASE)
def talonsused(job):
    set_, view = lock(job, talons=True)
    view.expect(set_.talons, job.rect(SCENE, TALONS))
    patch(job, TALONS, BASE, job.rect(SCENE, TALONS), feather=12)
