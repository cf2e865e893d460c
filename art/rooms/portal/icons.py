"""The item icon first picked up in the portal room's close-up: the staff with the orb set in its
claws, from the same model as the room, lit by the shared icon rig."""

from portalset import staff
from kit.blender import *
from core.baricon import SIZE, SLOT

from core.tints import scale_tints


def malvstaffui(job):
    """The staff across the square, head up at the right, its orb aglow; thickened so it reads in
    the bar."""
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    thing = staff(1.0, lit=True, scale=2.2)
    put(thing, (0, 0, 0), (-90, 0, -42))
    # deeper red than in the room, where its light carries it: here it must glow against the bar
    for ob in thing.children:
        if ob.name.startswith("stafforb"):
            scale_tints(ob, lambda p: np.outer(np.ones(len(p)), (0.75, 0.42, 0.42)))
    view.fit(thing, SLOT, 0.94)
    icon_rig()
    light((0.25, 0.35, 0.3), (1.0, 0.35, 0.25), 6, 0.1)
    sprite(job, "malvstaffui.png")
