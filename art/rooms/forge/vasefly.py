"""The pieces of the jar flying apart where it lands in the far view: two sherds on a clear ground,
each drawn twice at different sizes as they spin off."""

from icons import shard
from kit.blender import *


def sherd(job, name, size, rotation):
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=size).use()
    view.fit(put(shard(), (0, 0, 0), rotation), Rect(size[0] / 2, size[1] / 2, *size), 0.9)
    # Lit as the jar is in the room: the fire's warmth from the left, the window's cold from the right.
    light((-0.7, 0.5, 1), (1, 0.68, 0.42), 40, 0.35)
    light((0.9, -0.1, 0.4), (0.6, 0.72, 1.0), 14, 0.3)
    sprite(job, name)


@picture("objectvasefly1.png", "objectvasefly2.png", scene="stairsforgefurnaceafar", kind="sprite")
def pieces(job):
    sherd(job, "objectvasefly1.png", (96, 88), (-90, 0, 160))
    reset()
    sherd(job, "objectvasefly2.png", (92, 124), (-90, 30, 250))
