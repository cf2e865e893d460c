"""The icon of the item the telescope door hands out: the cut length of vine off its peg, wound
into a coil, its leaves as on the door's."""

from kit.blender import *
from core.baricon import bar_icon
from telescopeset import leaf_form, leafy


def vine_coil(seed=40):
    """The loose vine taken down and wound into a coil, a tail left hanging: for the item bar."""
    r = Rng(seed)
    t = np.linspace(0, 1, 90)
    a = t * 2.6 * 2 * np.pi
    rad = 0.12 + 0.015 * np.sin(a * 1.7)
    coil = np.c_[rad * np.cos(a), rad * np.sin(a), 0.02 * np.sin(a * 0.5) + 0.012 * t]
    tail = spline([coil[-1], coil[-1] + (0.05, -0.06, 0.0), coil[-1] + (0.06, -0.16, -0.01)], 16)
    stems, leaves = [], []
    for path in (coil, tail):
        stems.append(tube(path, 0.011, 8, tint=vec(0.2, 0.14, 0.07)))
        for i in range(0, len(path), 3):
            g = r.uniform(0, 1)
            tint_ = (vec(0.07, 0.17, 0.035) * (1 - g) + vec(0.22, 0.3, 0.07) * g) * r.uniform(0.8, 1.2)
            out = unit(path[i] * (1, 1, 0) + 1e-6) * 0.03 * r.choice((-1, 1))
            leaves.append(moved(leaf_form(r.uniform(0.06, 0.08), r, tint_), path[i] + out,
                                (r.uniform(-70, -20), r.uniform(-40, 40), r.uniform(0, 360))))
    return group("vine coil", build("coil stems", mat.wood(), stems), build("coil leaves", leafy(), leaves, 0))


def vineui(job):
    # The coil lies flat, seen from above a little tipped, its tail trailing to the lower right.
    bar_icon(job, "vineui.png", vine_coil(), (18, 0, -20), 0.92)
