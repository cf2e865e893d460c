"""The door to the tree room, square on, with the two candles over it; and its opening."""

from coffinset import SIDE, Crypt, State, ashlar_block, candle, door_camera, fresh, limestone, overlay
from kit.blender import *

SCENE = "coffindoor"


@picture("coffindoor.jpg", scene=SCENE)
def coffindoor(job):
    view = door_camera().use()
    crypt = Crypt(job)
    candles_over(view)
    view.expect(crypt.objects["door"], job.areas(SCENE)[0])
    background(job, "coffindoor.jpg")


@picture("coffindooranim{1-6}.jpg", scene=SCENE, kind="clip", base="coffindoor.jpg")
def opening(job):
    """The leaf swings in on the tree room's green light; frame 6 stands wide open."""
    for i in range(1, 7):
        fresh()
        door_camera().use()
        Crypt(job, State(door=i / 6))
        candles_over(Camera.active)
        overlay(job, f"coffindooranim{i}.jpg", "coffindoor.jpg", job.rect(SCENE, f"coffindooranim{i}.jpg"))


def candles_over(view):
    """Two candles on a stone ledge over the arch, their wicks where the game's flames burn."""
    out = []
    for i, x in enumerate((544, 591)):
        ray = view.ray(x, 83)
        tip = view.pos + ray * ((SIDE - 0.1 - view.pos[0]) / ray[0])
        out.append(put(candle(0.14, 40 + i), tip - (0, 0, 0.165)))
    mid = (out[0].location + out[1].location) / 2
    ledge = build("ledge", limestone(), [moved(ashlar_block((0.5, 0.18, 0.06), 52, 0.008), (0, 0, -0.03))])
    out.append(put(ledge, mid, (0, 0, 90)))
    return out
