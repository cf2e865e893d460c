"""The item icons of the graveyard, from the same models as its rooms, lit by the shared icon rig.
An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from kit.blender import *
from core.baricon import bar_icon

import graveyardset as gy


def ladderui(job):
    bar_icon(job, "ladderui.png", gy.spike_ladder(0.95, 0.36), (-90, 0, -38), 0.96, exposure=1.25)


def knifeui(job):
    bar_icon(job, "knifeui.png", gy.knife(), (90, 0, 45), 0.96, exposure=1.2)


def chiselui(job):
    bar_icon(job, "chiselui.png", chisel_icon(), (0, 12, 50), 0.96, exposure=1.3)


def chisel_icon():
    """The mason's chisel of the grave drawn for the bar: an octagonal steel shank, a broad flat
    blade with its ground bevel bright at the edge, and a dark mushroomed head where the mallet
    strikes. Along +x, the blade's flat face up."""

    def blade(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        t = np.clip((x - 0.05) / 0.07, 0, 1)
        half = 0.011 + 0.008 * np.sqrt(t)
        thick = 0.008 * (1 - t) + 0.003 - 0.002 * step(0.1, 0.12, x)
        return np.maximum(np.maximum(np.abs(y) - half, np.abs(z) - thick), np.maximum(0.04 - x, x - 0.12))

    def bright(v):
        bevel = step(0.1, 0.104, v[:, 0])
        return np.c_[0.45 + 0.75 * bevel, 0.45 + 0.75 * bevel, 0.47 + 0.75 * bevel]

    steel = build("blade", mat.iron(0.1), [sculpt(blade, (0.03, -0.035, -0.015), (0.13, 0.035, 0.015), 0.0015, bright)])
    shank = build("shank", mat.iron(0.15), [tube([(-0.1, 0, 0), (0.05, 0, 0)], 0.01, 8, tint=(0.42, 0.42, 0.44))])
    head = build("head", mat.iron(0.5), [tube([(-0.125, 0, 0), (-0.118, 0, 0), (-0.1, 0, 0)], (0.011, 0.015, 0.01), 12, tint=(0.22, 0.21, 0.2))])
    return group("chisel", steel, shank, head)


def liongemui(job):
    bar_icon(job, "liongemui.png", gy.gem_form(0.05, vec(0, 0, 0), (0.25, -0.35, 1)), (0, 0, 0), 0.72, exposure=1.5)


def throwingstarui(job):
    bar_icon(job, "throwingstarui.png", gy.star_disc(0.2, True, True), (90 - 20, 0, 0), 0.96, exposure=1.15)


def chaliceui(job):
    bar_icon(job, "chaliceui.png", gy.chalice(), (-58, 0, 0), 0.92, exposure=1.3)


def filledgobletui(job):
    """The same chalice, brimming with the drain's water."""
    bar_icon(job, "filledgobletui.png", gy.chalice(True), (-58, 0, 0), 0.92, exposure=1.3)


def radiantkeyui(job):
    bar_icon(job, "radiantkeyui.png", gy.radiant_key(), (0, 0, 40), 0.96, exposure=1.2)
