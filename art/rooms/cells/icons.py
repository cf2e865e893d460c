"""The item icons of the cells, from the same models as the rooms, lit by the shared icon rig.

An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from kit.blender import *

SIZE = (180, 196)  # twice the bar's 90 x 98


def icon(job, name, thing, rotation, fill=0.9):
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    view.fit(put(thing, (0, 0, 0), rotation), Rect(SIZE[0] / 2, SIZE[1] / 2, *SIZE), fill)
    icon_rig()
    sprite(job, name)


@picture("hammerui.png", scene="hud", kind="icon")
def hammerui(job):
    icon(job, "hammerui.png", hammer(), (28, -14, 52), 0.92)


@picture("hookui.png", scene="hud", kind="icon")
def hookui(job):
    icon(job, "hookui.png", hook(), (90, 0, -35), 0.9)


@picture("dynamiteui.png", scene="hud", kind="icon")
def dynamiteui(job):
    icon(job, "dynamiteui.png", dynamite(), (20, 0, 40), 0.94)


@picture("magglassui.png", scene="hud", kind="icon")
def magglassui(job):
    icon(job, "magglassui.png", magnifier(0.06), (25, -10, 40), 0.94)
