"""The sphere close up: the globe on its stand before the back wall, its four medallions plain in a
row."""

from kit.blender import *
from lionset import buff
from sphereset import RADIUS, globe, stand

SCENE = "sphereroomsphere"


@picture("sphereroomsphere.jpg", scene=SCENE)
def sphere(job):
    view = Camera((0, -1.75, 1.5), pitch=-4, focal=800).use()
    D = 0.75  # the back wall, as far behind the globe as in the room
    buff(Wall((-2.5, D), (2.5, D), 3.6, 71).build())
    put(stand(), (0, 0, 0.95))
    g = globe()
    g.location = (0, 0, 0.95 + RADIUS - 0.03)
    flagstones(-2.5, -1.0, 2.5, D + 0.6, 62)
    light((-1.2, -0.8, 2.4), (1, 0.6, 0.3), 60, 0.3)  # the left torch
    light((1.3, -0.8, 2.4), (1, 0.6, 0.3), 40, 0.3)  # the right torch
    light((0.2, -1.9, 1.6), (1, 0.9, 0.8), 16, 0.8)  # soft front fill
    light((1.6, -0.4, 2.6), (0.45, 0.6, 1), 20, 0.5)  # cool light from above
    view.expect(g, Rect(568, 320, 1136, 640))
    background(job, "sphereroomsphere.jpg")
