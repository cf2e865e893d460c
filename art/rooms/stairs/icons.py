"""The item icons first picked up in the stairs hall, from the same models as its scenes, lit by
the shared icon rig."""

from stairsset import bellows_form, candle_form, nugget_form, ring_form
from kit.blender import *
from kit.blender.icon import icon


@picture("candleui.png", scene="hud", kind="icon")
def candleui(job):
    icon(job, "candleui.png", candle_form(), (-62, 0, 25), 0.92)


@picture("bellowsui.png", scene="hud", kind="icon")
def bellowsui(job):
    icon(job, "bellowsui.png", bellows_form(), (-52, 0, 35), 0.95)


@picture("statueringui.png", scene="hud", kind="icon")
def statueringui(job):
    icon(job, "statueringui.png", ring_form(), (-50, 0, -20), 0.86)


@picture("goldnuggetui.png", scene="hud", kind="icon")
def goldnuggetui(job):
    icon(job, "goldnuggetui.png", nugget_form(3, 0.05), (-30, 10, 20), 0.8)
