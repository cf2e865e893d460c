"""The item icons of the spike room, from the same models as its rooms, lit by the shared icon rig.

An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from kit.blender import *
from core.baricon import bar_icon
from spikeset import banner_cloth, handwheel, large_stone, rope_coil, shovel, handsaw, horn, coin


def largestoneui(job):
    bar_icon(job, "largestoneui.png", build("largestone", mat.stone(), [large_stone()]), (20, 0, 25), 0.86, exposure=1.05)


def turnwheelui(job):
    bar_icon(job, "turnwheelui.png", handwheel(0.2), (-90 + 25, 0, 10), 0.95, exposure=1.5)


def clothui(job):
    bar_icon(job, "clothui.png", banner_cloth(), (0, 0, 12), 0.94, exposure=1.2)


def dampclothui(job):
    bar_icon(job, "dampclothui.png", banner_cloth(wet=True), (0, 0, 12), 0.94, exposure=1.2)


def shovelui(job):
    bar_icon(job, "shovelui.png", shovel(), (0, 0, 45), 0.96, exposure=1.3)


def sawui(job):
    bar_icon(job, "sawui.png", handsaw(), (0, 0, 35), 0.96, exposure=1.3)


def hornui(job):
    bar_icon(job, "hornui.png", horn(), (0, 0, 10), 0.94, exposure=1.2)


def coinui(job):
    bar_icon(job, "coinui.png", coin(), (28, 0, 0), 0.8, exposure=1.1)


def catapultropeui(job):
    bar_icon(job, "catapultropeui.png", rope_coil(), (0, 0, 0), 0.94, exposure=1.2)


def drainrodui(job):
    """The sawn-off bar of the drain's grating: short, thick, rusted, its cut end bright."""
    rod = build("rod", mat.iron(0.35), [tube([(-0.2, 0, 0), (0.2, 0, 0)], 0.03, 12, tint=1.6)])
    cut = build("cut", mat.plain(0.3, 0.8), [tube([(0.2, 0, 0), (0.206, 0, 0)], 0.03, 12, tint=(0.75, 0.72, 0.68))])
    bar_icon(job, "drainrodui.png", group("drainrod", rod, cut), (0, 0, 48), 0.95, exposure=1.3)
