"""The cask hanging over the drain door, seen across from the gallery: whole, then burst by the
throwing star with the catapult's wheel caught in its broken staves, then empty."""

from functools import lru_cache

from kit.blender import *
from spikeset import DAMP, damp, handwheel, seep

SCENE = "spikecask"
BASE = "spikecask.jpg"
CENTRE = vec(0.0, 0.0, 0.0)  # the cask's middle
VIEW = Camera((0, 0, 0), yaw=-4, pitch=-10, focal=700).aim(CENTRE, 535, 322, 1.32)
R, LENGTH = 0.3, 0.86


def stave_part(x0, x1, length, radius, bulge, tint, grid=(8, 2, 1), across=(-1, 1), taper=0.0):
    """A stave of a cask lying along x, from x0 to x1 of its length, bellied like the whole.
    `across` is the share of its width it spans (-1 to 1); `taper` narrows it toward x1, to a
    point at 1."""
    v, f = cube_grid(*grid)
    t = (v[:, 0] + 1) / 2
    x = x0 + t * (x1 - x0)
    rad = radius * (1 - bulge * (2 * x / length - 1) ** 2)
    lo, hi = across
    mid, half = (lo + hi) / 2, (hi - lo) / 2 * (1 - taper * t)
    return np.c_[x - length / 2, (mid + v[:, 1] * half) * rad * 0.2, rad + v[:, 2] * 0.011], f, tint


def splintered_end(r, x_end, d, tint):
    """The broken end of a stave, torn into slivers of the wood along its grain: three or four
    of them, of uneven reach, each narrowing to a ragged point."""
    n = r.randint(3, 5)
    edges = np.sort(np.r_[-1, r.uniform(-0.8, 0.8, n - 1), 1])
    out = []
    for lo, hi in zip(edges[:-1], edges[1:]):
        reach = r.uniform(0.015, 0.09)
        out.append(stave_part(x_end, x_end + d * reach, LENGTH, R, 0.12, tint * r.uniform(0.7, 0.95), (6, 2, 1),
                              (lo, hi), r.uniform(0.5, 0.95)))
    return out


@lru_cache(None)
def near_wood():
    """The staves' oak near to: the grain drawn tighter and wavier than the kit's wood, which
    at this distance smears into long streaks."""
    g = mat.Graph()
    grain = g.noise(150, 6, 0.62, (0.07, 1, 1), 1.6)
    colour = g.ramp(grain, (0.3, (0.03, 0.017, 0.009)), (0.46, (0.16, 0.085, 0.04)), (0.72, (0.36, 0.23, 0.12)))
    return g.finish(colour, (0.17, 0.1, 0.05), grain, 0.003, 0.55)


def cask(broken=False, seed=77, near=False):
    """The cask on its side along x. Burst, the staves facing -y are smashed out of its middle,
    leaving jagged ends, and the middle hoops are gone. `near` is the cask as its own close-up
    sees it: finer staves, their broken ends splintered, and a closer grain."""
    r = Rng(seed)
    grid = (24, 3, 1) if near else (8, 2, 1)
    forms, splinters = [], []
    for a in np.arange(0, 360, 360 / 18):
        tint = r.uniform(0.65, 1.25)
        facing = np.cos(np.radians(a - 90))  # 1 for the stave nearest the camera (-y)
        if broken and facing > 0.2:
            cut = (facing - 0.2) / 0.8
            lo = LENGTH * (0.3 - 0.12 * cut + r.uniform(-0.05, 0.05))
            hi = LENGTH * (0.7 + 0.12 * cut + r.uniform(-0.05, 0.05))
            parts = [(0, lo), (hi, LENGTH)]
            for x_end, d in ((lo, 1), (hi, -1)):
                if near:
                    splinters += [moved(tip, rot=(a, 0, 0)) for tip in splintered_end(r, x_end - d * 0.001, d, tint)]
                else:
                    tip = stave_part(x_end - d * 0.001, x_end + d * r.uniform(0.02, 0.06), LENGTH, R, 0.12, tint * 0.8)
                    splinters.append(moved(tip, rot=(a, 0, 0)))
        else:
            parts = [(0, LENGTH)]
        for x0, x1 in parts:
            forms.append(moved(stave_part(x0, x1, LENGTH, R, 0.12, tint, grid), rot=(a, 0, 0)))
    heads = [moved(tube([(0, 0, 0), (0.02, 0, 0)], R * 0.86, 24, tint=0.7), (s * (LENGTH / 2 - 0.05), 0, 0)) for s in (-1, 1)]
    wood_ob = build("cask", near_wood() if near else mat.wood(), [moved(f, rot=(0, 0, 0)) for f in forms + splinters + heads])
    hoops = []
    for t in ((0.07, 0.93) if broken else (0.07, 0.28, 0.72, 0.93)):
        x = (t - 0.5) * LENGTH
        rad = R * (1 - 0.12 * (2 * t - 1) ** 2) + 0.012
        hoops.append(moved(ring(rad, 0.006, flat=4, n=40), (x, 0, 0), (0, 90, 0)))
    iron = build("caskhoops", mat.iron(0.55), hoops)
    parts = [wood_ob, iron]
    return group("caskall", *parts)


def cask_set(job, broken=False, wheel=False):
    reset()
    VIEW.use()
    near_wood.cache_clear()
    c = cask(broken, near=True)
    put(c, CENTRE, (0, 0, 0))
    # slung in two chains from the beam above
    beam_z = CENTRE[2] + 1.3
    for s in (-1, 1):
        x = s * (LENGTH / 2 - 0.12)
        chain([(x - s * 0.08, 0.05, beam_z), (x, -0.02, CENTRE[2] + R + 0.05), (x, 0.0, CENTRE[2] + R)], 0.06)
        build("sling", mat.iron(0.5), [moved(ring(R + 0.02, 0.01, n=40), (x, 0, CENTRE[2]), (0, 90, 0))])
    r = Rng(3)
    plank((-2.0, 0.05, beam_z + 0.1), (2.0, 0.05, beam_z + 0.1), 0.22, 0.24, r, 90, 0.7)
    # the hall's wall beyond, and the gallery's parapet at the foot of the view
    far = Wall((-3.5, 2.4), (3.5, 2.4), 4.0, 97)
    wall = far.build()
    wall.location = (0, 0, -2.6)
    damp(wall, seep)
    near = [moved(stone((0.55, 0.25, 0.3), 960 + k, 0.02, 0.8, 6), (-1.3 + 0.57 * k, -0.9, -0.7)) for k in range(6)]
    damp(build("parapet", mat.stone(), near), seep)
    if wheel:
        w = handwheel(0.2, 6, 10)
        put(w, CENTRE + (0.03, 0.03, -0.08), (-8, 20, 6), 0.95)
    light(vec(-1.4, 0.8, -2.2), (1, 0.55, 0.28), 320, 0.2)  # a torch far below, by the drain door
    light(vec(1.2, -1.2, 1.4), (0.45, 0.6, 1), 55, 0.6)
    light(vec(-0.6, -1.4, 0.6), (1, 0.75, 0.5), 30, 0.5)
    light(vec(0.4, 1.6, 0.5), (0.5, 0.62, 1), 30, 0.6)
    return c


@picture("spikecask.jpg", scene=SCENE)
def spikecask(job):
    c = cask_set(job)
    VIEW.expect(c, job.rect(SCENE, "caskwheelpickup.jpg"))
    background(job, BASE)


@picture("caskwheelpickup.jpg", "caskwheeltaken.jpg", scene=SCENE, kind="patch", base=BASE)
def burst(job):
    cask_set(job, broken=True, wheel=True)
    patch(job, "caskwheelpickup.jpg", BASE, job.rect(SCENE, "caskwheelpickup.jpg"))
    cask_set(job, broken=True)
    patch(job, "caskwheeltaken.jpg", BASE, job.rect(SCENE, "caskwheeltaken.jpg"))
