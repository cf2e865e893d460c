"""The bucket of the drawn catapult, looked down into: empty in the picture itself, the saw lying
in it until it is taken, and the large stone loaded in it."""

from kit.blender import *
from spikeset import DAMP, damp, handsaw, large_stone

SCENE = "spikecatapultbucket"
BASE = "spikecatapultbucket.jpg"
VIEW = Camera((0, 0, 0), yaw=-6, pitch=-50, focal=700).aim(vec(0.0, 0.0, 0.33), 548, 318, 0.86)
CUP = 0.25  # the bucket's radius at its rim


def bucket_set(job, with_saw=False, with_stone=False):
    """The drawn arm's bucket resting low over the floor, the arm's beam running back to the
    pivot, the rope lashed under the rim, and the catapult's frame round it."""
    reset()
    VIEW.use()
    r = Rng(7)
    tub = barrel(CUP, 0.24, 74, bulge=0.0, lid=False)
    put(tub, (0, 0, 0.2), (0, 0, 12))
    # the beam of the arm, leaving the bucket's back toward the pivot
    plank((0.0, 0.3, 0.3), (-0.1, 1.4, 0.95), 0.16, 0.14, r, 0, 1.4)
    plank((-0.05, 0.18, 0.16), (0.0, 0.36, 0.24), 0.2, 0.08, r, 0, 1.2)
    # iron straps from the beam round the rim
    build("bucketirons", mat.iron(0.5), [moved(ring(CUP + 0.012, 0.008, n=48), (0, 0, 0.43)),
                                         moved(ring(CUP - 0.02, 0.008, n=48), (0, 0, 0.24))]
          + [rivet((CUP * np.cos(a), CUP * np.sin(a), 0.43), 0.01) for a in np.linspace(0, 2 * np.pi, 9)[:-1]])
    # the rope, tied to a ring under the rim and running off behind
    rope_tint = (0.85, 0.65, 0.38)
    build("bucketrope", mat.wood(), [tube(spline([(0.05, 0.24, 0.27), (0.3, 0.5, 0.12), (0.7, 1.0, 0.08), (1.2, 1.6, 0.1)], 40), 0.017, 8, tint=rope_tint),
                                     moved(ring(0.035, 0.01), (0.05, 0.24, 0.27), (0, 90, 0))])
    # the frame's side beams either side, the floor beneath
    plank((-1.2, -0.45, 0.09), (1.0, 0.55, 0.09), 0.18, 0.16, r, 90, 0.9)
    plank((-0.6, 1.3, 0.09), (1.5, 0.35, 0.09), 0.18, 0.16, r, 90, 0.8)
    plank((0.55, -0.5, 0.2), (1.1, 0.6, 0.2), 0.13, 0.11, r, 0, 0.8)
    floor = flagstones(-2.0, -1.5, 2.0, 2.5, 75)
    floor.location = (0, 0, -0.02)
    damp(floor, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
    placed = {}
    if with_saw:
        s = handsaw()
        put(s, (0.02, -0.02, 0.345), (0, -10, -24), 0.88)
        VIEW.fit(s, job.rect(SCENE, "handsawpickup.jpg").grown(-34), 0.94, origin=(0, 0, 0.345))
        placed["saw"] = s
    if with_stone:
        st = build("largestone", mat.stone(), [large_stone()])
        put(st, (0, 0, 0.33), (0, 0, 30), 0.85)
        VIEW.fit(st, job.rect(SCENE, "largestoneplaced.jpg").grown(-60), 0.9, origin=(0, 0, 0.33))
        placed["stone"] = st
    light((-1.2, -0.6, 1.6), (0.42, 0.6, 1), 60, 0.4)
    light((1.3, 0.2, 1.2), (1, 0.6, 0.32), 55, 0.12)
    light((0.2, -0.9, 1.0), (1, 0.8, 0.6), 14, 0.6)
    light((0, 0, 0.9), (1, 0.7, 0.45), 4, 0.3)
    return placed


@picture("spikecatapultbucket.jpg", scene=SCENE)
def spikecatapultbucket(job):
    bucket_set(job)
    background(job, BASE)


@picture("handsawpickup.jpg", "largestoneplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def bucketcontents(job):
    placed = bucket_set(job, with_saw=True)
    VIEW.expect(placed["saw"], job.rect(SCENE, "handsawpickup.jpg").grown(-14))
    patch(job, "handsawpickup.jpg", BASE, job.rect(SCENE, "handsawpickup.jpg"))
    placed = bucket_set(job, with_stone=True)
    VIEW.expect(placed["stone"], job.rect(SCENE, "largestoneplaced.jpg").grown(-14))
    patch(job, "largestoneplaced.jpg", BASE, job.rect(SCENE, "largestoneplaced.jpg"))
