"""The gear train seen close, wrecked: the chandelier has come down on it with the bear trap still
in its teeth, the small gear knocked off its shaft. In the wreck lie an unlit torch from the
chandelier and, on the floor to the right, a loose iron gear the size of the cannon's wheel."""

from basementgears import camera, jam_trap
from basementset import Hub, State, gear, soot
from kit.blender import *

SCENE = "basementgearsdestroyed"
BASE = "basementgeardestroy.jpg"
# The trap is not the set's own (an open trap before the gear): it is the one the gears' close-up
# shut on the big gear's teeth and chained to the wall, set in by `jam_trap` below.
WRECK = dict(trap_by_cannon=False, bow_by_door=False, trap_in_gears=False, fallen=True)


def unlit_torch():
    """A hand torch from the chandelier's arm, never lit: an oak stick, its head wound with pale
    tow under two iron bands. Origin at the head; the stick runs down."""
    stick = build("stick", mat.wood(), [tube([(0, 0, -0.62), (0, 0, 0)], (0.026, 0.034), 10, tint=(0.75, 0.5, 0.3))])
    tow = build("tow", mat.plain(0.9), [sculpt(lambda p: egg(p, (0, 0, 0.04), (0.055, 0.055, 0.1)), (-0.07, -0.07, -0.08), (0.07, 0.07, 0.16), 0.006,
                                                lambda v: np.tile((0.62, 0.52, 0.36), (len(v), 1)))])
    bands = build("bands", mat.iron(0.3), [moved(ring(0.057, 0.008), (0, 0, z)) for z in (-0.02, 0.1)])
    return group("torchunlit", stick, tow, bands)


def wreck(job, with_torch=False, with_gear=False):
    reset()
    view = camera().use()
    set_ = Hub(job, State(**WRECK))
    D = set_.D
    peg = view.hit(176, 170, (0, D - 0.1, 0), (0, 1, 0))
    put(build("peg", mat.iron(0.5), [tube([(0, 0.1, 0), (0, -0.06, 0)], 0.02, 8)]), peg + (0, 0, 0.03))
    jam_trap(set_, peg)
    if with_torch:
        plane = dict(origin=(0, D - 1.5, 0), normal=(0, 1, 0))
        t = put(unlit_torch(), view.hit(630, 380, **plane), (0, 14, 0))
        rect = job.rect(SCENE, "torchunlitpickup.jpg")
        view.fit(t, rect.grown(-4), 1.0, **plane)
        view.expect(t, rect)
    if with_gear:
        g = gear(0.32, 16, 0, 0.06, 6, 0.5)
        put(g, view.hit(876, 492), (-58, 0, 8))
        rect = job.rect(SCENE, "gearpickup.jpg")
        view.fit(g, rect.grown(-10), 0.95)
        g.location.z -= world_points(g)[:, 2].min() - 0.005  # resting on the flags, not in them
        view.fit(g, rect.grown(-10), 0.95)
        g.location.z -= world_points(g)[:, 2].min() - 0.005
        view.expect(g, rect)
    light(view.pos + (0.4, 0.3, 0.5), (1, 0.72, 0.45), 22, 0.4)
    light(set_.gear_centre + (-0.5, -0.6, 0.9), (1, 0.6, 0.3), 35, 0.2)
    light(view.hit(760, 470) + (0.1, -0.6, 0.7), (1, 0.8, 0.6), 6, 0.3)  # on the pickings
    light(view.hit(630, 400, (0, D - 1.5, 0), (0, 1, 0)) + (-0.3, -0.6, 0.4), (1, 0.8, 0.6), 10, 0.2)
    return set_


@picture("basementgeardestroy.jpg", scene=SCENE)
def destroyed(job):
    wreck(job)
    background(job, BASE, 0.85)


@picture("torchunlitpickup.jpg", "gearpickup.jpg", scene=SCENE, kind="patch", base="basementgeardestroy.jpg")
def pickups(job):
    wreck(job, with_torch=True)
    patch(job, "torchunlitpickup.jpg", BASE, job.rect(SCENE, "torchunlitpickup.jpg"))
    wreck(job, with_gear=True)
    patch(job, "gearpickup.jpg", BASE, job.rect(SCENE, "gearpickup.jpg"))
