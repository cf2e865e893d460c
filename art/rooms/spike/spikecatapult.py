"""The catapult close up, and the wheel on its crank."""

from kit.blender import *
from spikeset import handwheel

WHEEL_SIZE = (248, 248)  # twice the close-up's 124 x 124


@picture("turnwheelanim{1-5}.png", scene="spikecatapult", kind="sprite")
def wheel(job):
    """The wheel on the crank, seen square on; five frames of a sixth of a turn (one spoke on)."""
    for k in range(5):
        reset()
        view = Camera((0, -1.0, 0), pitch=0, focal=560, size=WHEEL_SIZE).use()
        w = handwheel(0.2, 6, 60 * k / 5)
        put(w, (0, 0, 0), (0, 0, 14))
        view.fit(w, Rect(WHEEL_SIZE[0] / 2, WHEEL_SIZE[1] / 2, *WHEEL_SIZE), 0.96, origin=(0, 0, 0), normal=(0, 1, 0))
        icon_rig()
        sprite(job, f"turnwheelanim{k + 1}.png", exposure=1.5)
