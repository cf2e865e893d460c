"""The telescope close up: the cabinet's face with the wells of its three setting wheels and the
eyepiece above; the wheels themselves, which the game turns, drawn on a clear ground."""

from kit.blender import *
from telescopeset import CLOSE, SPRITE_R, panel, wheel, wheel_sprite_rig

SCENE = "telescopeclose"


@picture("telescopewheels.jpg", scene=SCENE)
def telescopewheels(job):
    CLOSE.use()
    panel(job)
    background(job, "telescopewheels.jpg", 1.3)


@picture("telescopewheel{1-3}.png", scene=SCENE, kind="sprite")
def wheels(job):
    """Each wheel at its first position, its gem straight up, seen as the close-up sees it."""
    for k in range(3):
        reset()
        r = job.rect(SCENE, f"telescopewheel{k + 1}.png")
        Camera((0, -1.0, 0), focal=800, size=(r.w, r.h)).use()
        wheel(k, 0, SPRITE_R)
        wheel_sprite_rig()
        sprite(job, f"telescopewheel{k + 1}.png")
