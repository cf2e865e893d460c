"""The third window close up: the first window's picture, leaves and lever, with its own last
three frames of the leaves swinging shut under the sun emblem."""

from spiralwindowone import frames_of
from kit.blender import *

SCENE = "spiralwindowthree"


@picture("spiralwindow3anim{5-7}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def leaves_shut(job):
    frames_of(job, SCENE, 3, range(5, 8))
