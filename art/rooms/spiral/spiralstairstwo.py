"""The second landing of the spiral stairs: the first landing's picture with its own shut window,
under the star emblem, and its left rune far off through the open window."""

from nightsky import far_runes
from spiralset import closed_window
from kit.blender import *

SCENE = "spiralstairstwo"


@picture("spiralwindow2afar.jpg", scene=SCENE, kind="patch", base="spiralstairs.jpg")
def shut(job):
    closed_window(job, SCENE, 2)


@picture("runecpos{1-4}afar.jpg", scene=SCENE, kind="patch", base="spiralstairs.jpg")
def far_left_rune(job):
    far_runes(job, SCENE, 3)
