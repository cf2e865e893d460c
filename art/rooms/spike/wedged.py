"""The boulder as it lies wedged in the right doorway, one stone for the hall and the close-up.

It falls from the gallery and jams in the passage's mouth just inside the wall, high between the
jambs under the doorway's head, with the spike holes open beneath it. The catapult's stone breaks
off its lower part, which falls in rubble over the spikes; the rest stays jammed there, and the
door is reached beneath it."""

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
