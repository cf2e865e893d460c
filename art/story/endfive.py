"""The fifth scene of the ending: in the sorcerer's chamber, before the gateway, the prisoner brings
the staff down on the stones with all their strength: both fists round its shaft, its foot struck
on the flags, the body bowed over it, the orb in its claws blazing red under the hood, the gateway's
light behind. At the turn of the page a white flash; as it clears, the staff has shattered above
the fists: its claws, bands and splinters fly apart round a blaze of light where the orb burst
(the game turns three sparks of it), and the gateway beyond begins to close."""

import numpy as np

from introtwo import Chamber
from hooded import STRIKE_FOOT, STRIKE_GRIPS, STRIKE_TILT, hooded, strike_point
from realm import carried_staff, orb_light
from storyset import ember
from kit.blender import *

SCENE = "endfive"
BASE = "end5.jpg"
ORB_AT = (580, 165)  # the orb, where the shattering's blaze is centred
FEET = vec(-0.3, 8.6, 0)  # before the gateway's steps
YAW = 55  # turned to our right, so that the bow and the blow are seen from the side
LENGTH, GIRTH = 1.45, 1.3  # the staff, as the player carried it


def orb_centre():
    return FEET + turn(z=YAW) @ strike_point(LENGTH - 0.095 * GIRTH)


def camera():
    return Camera((0, 0, 0), 0, -8, 800).aim(orb_centre(), *ORB_AT, 4.4)


class Breaking(Chamber):
    """The chamber of the second opening scene, the prisoner at its gateway in the sorcerer's
    place; `broken` shatters the staff."""

    def __init__(self, job, broken=False):
        self.broken = broken
        super().__init__(job)
        if broken:
            # The gateway begins to close: its swirl draws in from the arch.
            self.rift.scale = (self.rift.scale[0] * 0.84, 1, self.rift.scale[2] * 0.9)

    def figure(self):
        self.feet = FEET
        man = hooded(look=(0, -8), arm="strike", cell=0.006 if not self.job.draft else 0.01)
        put(man, FEET, (0, 0, YAW))
        foot = FEET + turn(z=YAW) @ STRIKE_FOOT
        if not self.broken:
            staff, _ = carried_staff(LENGTH, GIRTH)
            put(staff, foot, (STRIKE_TILT, 0, YAW))
            orb_light(orb_centre() + (0, -0.12, -0.05), 10, 0.06, 2)
        else:
            self.shatter(foot)
        # The staff's foot strikes the flags: the stone cracks out from it and chips jump up.
        r = Rng(182)
        chips = [moved(box(r.uniform(0.015, 0.04, 3), 0.005), foot + (r.normal(0, 0.16), r.normal(-0.06, 0.12), r.uniform(0.02, 0.3) ** 1.5),
                       r.uniform(0, 180, 3)) for _ in range(16)]  # fmt: skip
        build("chips", mat.stone(), chips, 30)
        cracks = []
        for k in range(7):
            a = 2 * np.pi * k / 7 + r.normal(0, 0.3)
            path = [foot + (0, 0, 0.004)]
            for step_ in range(4):
                a += r.normal(0, 0.5)
                path.append(path[-1] + vec(np.cos(a), np.sin(a), 0) * r.uniform(0.05, 0.12))
            cracks.append(tube(path, (0.008, 0.001), 4, flat=0.3, tint=0.05))
        build("cracks", mat.plain(0.9), cracks, 0)

    def shatter(self, foot):
        """The shaft broken off above the fists, its head flying apart round the burst orb."""
        r = Rng(181)
        axis = turn(z=YAW) @ turn(x=STRIKE_TILT) @ vec(0, 0, 1)
        k = GIRTH
        # What is left in the fists: the shaft to a splintered end just over the right fist.
        stump = STRIKE_GRIPS[0] + 0.1
        wood = [tube([foot, foot + axis * stump], (0.02 * k, 0.018 * k), 10, tint=(0.3, 0.18, 0.12))]
        for a in range(5):
            d = turn(z=72 * a + r.normal(0, 10)) @ vec(0.012 * k, 0, 0)
            wood.append(tube([foot + axis * (stump - 0.02) + d, foot + axis * (stump + r.uniform(0.03, 0.08)) + d * 0.6], (0.007, 0.001), 4, tint=(0.35, 0.22, 0.14)))
        centre = orb_centre()
        brass, iron, bright = [], [], []
        # The upper shaft in splinters, the brass bands and collar, the four claws flung outward.
        for i in range(7):
            out = unit(r.normal(0, 1, 3) * (1, 0.5, 0.8) + (0, -0.3, 0.3))
            at = centre + out * r.uniform(0.25, 0.65)
            d = unit(r.normal(0, 1, 3))
            wood.append(tube([at - d * 0.06, at + d * 0.06], (0.016, 0.004), 5, tint=(0.3, 0.18, 0.12)))
        for i in range(4):
            a = np.radians(45 + 90 * i + r.normal(0, 15))
            out = vec(np.cos(a), -0.4, np.sin(a) * 0.8 + 0.25)
            at = centre + unit(out) * r.uniform(0.3, 0.55)
            bend_ = turn(*r.uniform(0, 180, 3))
            claw = [(0.0, 0, -0.1), (0.05, 0, -0.02), (0.05, 0, 0.06), (0.02, 0, 0.1)]
            iron.append(moved(tube(spline(claw, 12), (0.02 * k, 0.017 * k, 0.014 * k, 0.003 * k), 8), at, bend_))
        for i in range(3):
            at = centre + unit(r.normal(0, 1, 3) + (0, -0.4, 0)) * r.uniform(0.2, 0.5)
            brass.append(moved(ring(0.022 * k, 0.006 * k, n=20), at, r.uniform(0, 180, 3)))
        # The orb burst into shards, burning.
        for i in range(44):
            p = centre + r.normal(0, 1, 3) * (0.36, 0.18, 0.3)
            bright.append(moved(box(r.uniform(0.015, 0.05, 3), 0.004, 1), p, r.uniform(0, 180, 3)))
        build("stump", mat.wood(), wood, 30)
        build("claws", mat.iron(0.2), iron, 30)
        build("bands", mat.brass(), brass, 30)
        glow = build("shards", ember((1.0, 0.3, 0.1), 6), bright, 30)
        glow.visible_shadow = False
        core = build("burst", ember((1.0, 0.75, 0.5), 40), [moved(box((0.14, 0.14, 0.14), 0.065), centre)])
        core.visible_shadow = False
        light(centre + (0, -0.12, 0), (1.0, 0.6, 0.4), 110, 0.2, haze=26)
        light(centre + (0, -0.3, 0.1), (1.0, 0.25, 0.12), 30, 0.4, haze=12)  # the orb's red, flung out


@picture(BASE, scene=SCENE)
def end5(job):
    camera().use()
    Breaking(job)
    background(job, BASE)


def blaze(job, name, rect):
    """The blaze where the orb burst, laid over the rendered patch: a white-hot heart in a wide
    warm glow, gone to nothing before the patch's edges so that it still fades into the picture."""
    from kit import files

    a = files.load(job.path(name))
    h, w = a.shape[:2]
    s = job.scale
    y, x = np.mgrid[0:h, 0:w]
    cx, cy = (ORB_AT[0] - rect.box[0]) * s, (ORB_AT[1] - rect.box[1]) * s
    r = np.hypot(x - cx, y - cy) / s
    edge = np.clip((140 - r) / 40, 0, 1) ** 2
    heart = np.exp(-((r / 22) ** 2))
    glow = np.exp(-((r / 60) ** 2)) * edge
    light_ = heart[..., None] * (255, 250, 235) + glow[..., None] * (255, 190, 130) * 0.85
    out = 255 - (255 - a[..., :3]) * (1 - np.clip(light_ / 255, 0, 1))  # screened over
    files.save(out, job.path(name))


@picture("staffdestroy.jpg", scene=SCENE, kind="patch", base=BASE)
def shattered(job):
    camera().use()
    Breaking(job, broken=True)
    rect = job.rect(SCENE, "images/staffdestroy.jpg")
    patch(job, "staffdestroy.jpg", BASE, rect, 40)
    blaze(job, "staffdestroy.jpg", rect)
