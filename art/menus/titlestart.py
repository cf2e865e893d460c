"""The touch-to-start screen: the gate hall, 2048 wide, that the screen pans across by 912 units
to the great door at x 1534; the door's seven frames as it swings open; the torches' glow."""

from hall import DOOR, Hall, TORCHES, WIDE, wide_camera
from kit.blender import *

BASE = "titlestartbg.jpg"
# The glow pictures, in the wide picture's own units (the screen draws them there before the pan).
GLOWS = [("titletorchlight1.jpg", (252, 254, 316, 324)), ("titletorchlight2.jpg", (1010, 256, 224, 252)),
         ("titletorchlight3.jpg", (1936, 256, 224, 252))]  # fmt: skip


@picture(BASE, scene="titlestart")
def titlestartbg(job):
    camera = wide_camera().use()
    Hall(camera)
    background(job, BASE)


@picture("startdooranim{1-7}.jpg", scene="titlestart", kind="clip", base=BASE)
def door(job):
    """Frame 1 is the door as the background shows it; then it swings inward, easing out."""
    for k in range(1, 8):
        reset()
        camera = wide_camera().use()
        Hall(camera, door_open=(1 - (1 - (k - 1) / 6) ** 2) * 0.95)
        patch(job, f"startdooranim{k}.jpg", BASE, Rect(*DOOR), feather=10)


@picture("titletorchlight{1-3}.jpg", scene="titlestart", kind="patch", base=BASE)
def torchlight(job):
    """The torches at their brightest: the screen pulses these in and out over the background."""
    camera = wide_camera().use()
    Hall(camera, torch_power=1.9)
    for name, rect in GLOWS:
        patch(job, name, BASE, Rect(*rect), feather=40)
