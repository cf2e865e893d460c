"""The left wall close: the four disc seats round their torch. The discs are flat pictures of
their own (discs.py)."""

from dragonset import LEFT, Hall, State
from kit.blender import *


@picture("dragonroomleftwall.jpg", scene="dragonroomleftwall")
def leftwall(job):
    reset()
    LEFT.use()
    Hall(job, State())
    background(job, "dragonroomleftwall.jpg")
