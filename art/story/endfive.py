"""The fifth scene of the ending: in the sorcerer's chamber, before the gateway, the prisoner lifts
the spire high to break it. At the turn of the page a white flash; as it clears, the spire hangs
shattered in the air over the prisoner's hands, light bursting from its cracks (the game turns
three sparks of it), and the gateway beyond begins to close."""

import math

import numpy as np

from introtwo import Chamber
from hooded import hooded
from storyset import ember, orb, spire
from kit.blender import *

SCENE = "endfive"
BASE = "end5.jpg"
ORB_AT = (580, 70)
HAND = vec(0.22, -0.06, 2.05)
FEET = vec(0.3, 6.3, 0)
YAW = 184


def feet_world(local):
    return FEET + turn(z=YAW) @ local


def camera():
    tip = feet_world(HAND + (0, 0, 1.05))
    return Camera((0, 0, 0), -3, 9, 800).aim(tip, *ORB_AT, 5.2)


class Breaking(Chamber):
    """The chamber of the second opening scene, the prisoner at its gateway in the sorcerer's
    place; `broken` shatters the spire."""

    def __init__(self, job, broken=False):
        self.broken = broken
        super().__init__(job)

    def figure(self):
        self.feet = FEET
        man = hooded(look=(0, 30), arm=tuple(HAND), cell=0.006 if not self.job.draft else 0.01)
        put(man, FEET, (0, 0, YAW))
        foot = feet_world(HAND - (0, 0, 0.45))
        if not self.broken:
            staff, tip = spire(1.5)
            put(staff, foot, (0, 0, YAW))
            orb(foot + tip, 0.065, (1.0, 0.15, 0.05), 40, 12)
        else:
            self.shatter(foot)

    def shatter(self, foot):
        """The shaft in pieces flying apart from the hands, the orb burst into shards of light."""
        r = Rng(181)
        iron, bright = [], []
        iron.append(tube([foot, foot + (0, 0, 0.62)], (0.02, 0.018), 8))
        centre = foot + (0, 0, 1.05)
        for k in range(9):
            a = 2 * np.pi * k / 9 + r.normal(0, 0.2)
            out = vec(np.cos(a) * 0.55, r.normal(0, 0.15), np.sin(a) * 0.45 + 0.1) * r.uniform(0.6, 1.2)
            d = unit(r.normal(0, 1, 3))
            length = r.uniform(0.08, 0.2)
            p = centre + out
            iron.append(tube([p - d * length / 2, p + d * length / 2], 0.017, 6))
        for k in range(26):
            p = centre + r.normal(0, 1, 3) * (0.35, 0.12, 0.3)
            bright.append(moved(box(r.uniform(0.01, 0.03, 3), 0.003, 1), p, r.uniform(0, 180, 3)))
        build("pieces", mat.iron(0.25), iron, 30)
        glow = build("shards", ember((1.0, 0.45, 0.2), 10), bright, 30)
        glow.visible_shadow = False
        light(centre, (1.0, 0.7, 0.45), 160, 0.25, haze=4)


@picture(BASE, scene=SCENE)
def end5(job):
    camera().use()
    Breaking(job)
    background(job, BASE)


@picture("staffdestroy.jpg", scene=SCENE, kind="patch", base=BASE)
def shattered(job):
    camera().use()
    Breaking(job, broken=True)
    patch(job, "staffdestroy.jpg", BASE, job.rect(SCENE, "images/staffdestroy.jpg"), 40)
