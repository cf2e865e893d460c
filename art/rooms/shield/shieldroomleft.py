"""The left wall's board close up, its lever's throw, and the four marker pictures both boards
use."""

from shieldset import BOARD_SCALE, Room, State, marker_form, wall_camera
from kit.blender import *

SCENE = "shieldroomleft"
# The lever's six pictures: 1 ring mode (the wall's own), 2 and 3 on the way down, 4 radial
# mode, 5 and 6 on the way back.
THROW = {1: 1.0, 2: 0.34, 3: -0.34, 4: -1.0, 5: -0.34, 6: 0.34}


def wall_background(job, side, name):
    wall_camera(side).use()
    Room(job, State(close=side))
    background(job, name)


def lever_frames(job, side, scene, stem, base):
    for frame, up in THROW.items():
        reset()
        wall_camera(side).use()
        Room(job, State(close=side, lever=up))
        name = f"{stem}{frame}.jpg"
        patch(job, name, base, job.rect(scene, name))


@picture("shieldroomleftshield.jpg", scene=SCENE, emitters="shieldroom")
def shieldroomleft(job):
    wall_background(job, "left", "shieldroomleftshield.jpg")


@picture("leftswitch{1-6}.jpg", scene=SCENE, kind="clip", base="shieldroomleftshield.jpg", emitters="shieldroom")
def lever(job):
    lever_frames(job, "left", SCENE, "leftswitch", "shieldroomleftshield.jpg")


@picture("shieldmarkerhorz.png", "shieldmarkerdiag1.png", "shieldmarkerdiag2.png",
         "shieldmarkervert.png", scene=SCENE, kind="sprite", emitters="shieldroom")
def markers(job):
    """Each marker alone at the board's own scale, lit as the boards light them."""
    for shape, name, width in (("horizontal", "shieldmarkerhorz.png", 88),
                               ("diagonal1", "shieldmarkerdiag1.png", 88),
                               ("diagonal2", "shieldmarkerdiag2.png", 90),
                               ("vertical", "shieldmarkervert.png", 88)):
        reset()
        Camera((0, -800 / BOARD_SCALE, 0), 0, 0, 800, size=(width, 92)).use()
        from shieldset import bronze, gilt, own_caches
        own_caches()
        disc, rim, bar_ = marker_form(shape)
        build("disc", bronze(), [disc, rim])
        build("bar", gilt(), [bar_])
        light((-0.5, -0.9, 0.7), (1, 0.8, 0.6), 40, 0.3)
        light((0.7, -0.6, -0.2), MOON, 10, 0.3)
        light((0, -1.5, 0.2), (1, 0.95, 0.9), 8, 0.6)
        sprite(job, name)
