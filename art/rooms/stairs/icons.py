"""The item icons first picked up in the stairs hall, from the same models as its scenes, lit by
the shared icon rig."""

from stairsset import bellows_form, candle_form, nugget_form, ring_form
from kit.blender import *
from core.baricon import bar_icon


def candleui(job):
    bar_icon(job, "candleui.png", candle_form(), (-62, 0, 25), 0.92)


def bellowsui(job):
    bar_icon(job, "bellowsui.png", bellows_form(), (-52, 0, 35), 0.95)


def statueringui(job):
    bar_icon(job, "statueringui.png", ring_form(), (-50, 0, -20), 0.86)


def goldnuggetui(job):
    bar_icon(job, "goldnuggetui.png", nugget_form(3, 0.05), (-30, 10, 20), 0.8)
