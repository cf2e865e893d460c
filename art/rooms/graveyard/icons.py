"""The item icons of the graveyard, from the same models as its rooms, lit by the shared icon rig.
An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from kit.blender import *
from kit.blender.icon import icon

import graveyardset as gy


@picture("ladderui.png", scene="hud", kind="icon")
def ladderui(job):
    icon(job, "ladderui.png", gy.spike_ladder(0.95, 0.36), (-90, 0, -38), 0.96, exposure=1.25)


@picture("knifeui.png", scene="hud", kind="icon")
def knifeui(job):
    icon(job, "knifeui.png", gy.knife(), (90, 0, 45), 0.96, exposure=1.2)


@picture("chiselui.png", scene="hud", kind="icon")
def chiselui(job):
    icon(job, "chiselui.png", gy.chisel(), (20, 0, 50), 0.96, exposure=1.7)


@picture("liongemui.png", scene="hud", kind="icon")
def liongemui(job):
    icon(job, "liongemui.png", gy.gem_form(0.05, vec(0, 0, 0), (0.25, -0.35, 1)), (0, 0, 0), 0.72, exposure=1.5)


@picture("throwingstarui.png", scene="hud", kind="icon")
def throwingstarui(job):
    icon(job, "throwingstarui.png", gy.star_disc(0.2, True, True), (90 - 20, 0, 0), 0.96, exposure=1.15)


@picture("chaliceui.png", scene="hud", kind="icon")
def chaliceui(job):
    icon(job, "chaliceui.png", gy.chalice(), (-58, 0, 0), 0.92, exposure=1.3)


@picture("filledgobletui.png", scene="hud", kind="icon")
def filledgobletui(job):
    """The same chalice, brimming with the drain's water."""
    icon(job, "filledgobletui.png", gy.chalice(True), (-58, 0, 0), 0.92, exposure=1.3)


@picture("radiantkeyui.png", scene="hud", kind="icon")
def radiantkeyui(job):
    icon(job, "radiantkeyui.png", gy.radiant_key(), (0, 0, 40), 0.96, exposure=1.2)
