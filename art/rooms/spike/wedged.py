"""The boulder as it lies wedged in the right doorway, one stone for the hall and the close-up.

It falls from the gallery and jams in the passage's mouth just inside the wall, high between the
jambs under the doorway's head, with the spike holes open beneath it. The catapult's stone breaks
off its lower part, which falls in pieces over the spikes; the rest stays jammed there, and the
door is reached beneath it. The pieces are the boulder's own stone, each much smaller than what
stays jammed, so that they read as broken off it and not as a second boulder lying there."""

from kit.blender import *

RADII = (0.74, 0.42, 0.5)  # across the doorway, into the passage, up
SEED = 66  # the same rough-hewn block that rests on the gallery


def wedge(view, at, rect, normal):
    """The wedged boulder at `at`, slid in the plane through `at` with `normal` and scaled until it
    fills `rect` on the screen."""
    b = boulder(RADII, SEED)
    put(b, at, (0, 0, 8))
    view.fit(b, rect, 1.0, origin=at, normal=normal)
    return b


# (across, into the passage) of each piece in halves of the spread, and its size in metres
PIECES = ((-0.55, 0.1, 0.2), (0.35, -0.25, 0.24), (0.8, 0.45, 0.15), (-0.1, 0.6, 0.17),
          (0.05, -0.7, 0.13), (-0.85, -0.45, 0.12), (0.6, -0.8, 0.1))


def broken(at, spread, yaw=0.0, scale=1.0, seed=SEED):
    """What the shot broke off the wedged boulder, lying round `at` on the passage floor: a few
    angular lumps of its stone, tipped as they fell, within `spread` (across, into the passage)."""
    r = Rng(seed + 100)
    c, s = np.cos(np.radians(yaw)), np.sin(np.radians(yaw))
    pieces = []
    for k, (u, v, size) in enumerate(PIECES):
        size = size * scale
        radii = (size, size * r.uniform(0.65, 0.9), size * r.uniform(0.45, 0.7))
        b = boulder(radii, seed + 11 + k)
        du, dv = u * spread[0], v * spread[1]
        put(b, vec(*at) + (c * du - s * dv, s * du + c * dv, -0.02 * size),
            (r.uniform(-30, 30), r.uniform(-30, 30), r.uniform(0, 360)))
        pieces.append(b)
    return group("smashed", *pieces)
