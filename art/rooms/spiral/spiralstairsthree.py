"""The third landing of the spiral stairs: the first landing's picture with its own shut window,
under the sun emblem, and its left rune far off through the open window."""

from nightsky import far_runes
from spiralset import closed_window
from kit.blender import *

SCENE = "spiralstairsthree"


@picture("spiralwindow3afar.jpg", scene=SCENE, kind="patch", base="spiralstairs.jpg")
def shut(job):
    closed_window(job, SCENE, 3)


@picture("runeepos{1-4}afar.jpg", scene=SCENE, kind="patch", base="spiralstairs.jpg")
def far_left_rune(job):
    far_runes(job, SCENE, 5)
