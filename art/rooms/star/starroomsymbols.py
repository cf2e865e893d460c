"""The star room's right wall close up: the lapis panel of gold discs and red gems."""

from kit.blender import *
from starset import RIGHT, Room, State

SCENE = "starroomsymbols"


@picture("starroomsymbols.jpg", scene=SCENE)
def starroomsymbols(job):
    reset()
    RIGHT.use()
    r = Room(job, State(door=False))
    for area in job.areas(SCENE):
        RIGHT.expect(r.objects["gold"], area)
    background(job, "starroomsymbols.jpg", 1.45)
