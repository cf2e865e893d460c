"""The basement's small things, shared by its close-ups and the item icons."""

from kit.blender import *


def tongs(open_=26):
    """Smith's tongs: two long iron reins crossing at a rivet, short curved jaws at +x."""
    forms = []
    for side in (-1, 1):
        a = np.radians(side * open_ / 2)
        rein = [(-0.42, side * 0.03, 0), (-0.1, side * 0.012, 0), (0, 0, 0), (0.06, -side * 0.012, 0),
                (0.12, -side * 0.03, 0), (0.15, -side * 0.018, 0)]
        p = spline(rein, 30) @ turn(z=np.degrees(a)).T
        forms.append(tube(p, np.linspace(0.014, 0.02, 30), 8))
    forms.append(tube([(0, 0, -0.024), (0, 0, 0.024)], 0.026, 10))
    return build("tongs", mat.iron(0.35), forms)


def bottle(full=False):
    """A squat green glass bottle with a cork; `full` shows dark oil to the shoulder."""
    body = sculpt(lambda p: melt(0.02, egg(p, (0, 0, 0.085), (0.065, 0.065, 0.09)),
                                  rod(p, vec(0, 0, 0.1), vec(0, 0, 0.22), 0.022)),
                  (-0.08, -0.08, -0.01), (0.08, 0.08, 0.24), 0.006,
                  lambda v: np.tile(vec(0.12, 0.3, 0.14) if not full else vec(0.5, 0.3, 0.04), (len(v), 1)))
    glass_ = build("bottle", mat.plain(0.12, 0.9), [body])
    cork = build("cork", mat.wood(), [tube([(0, 0, 0.21), (0, 0, 0.245)], (0.021, 0.024), 10, tint=(0.6, 0.45, 0.28))])
    return group("bottlegroup", glass_, cork)
