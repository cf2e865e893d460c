"""The star door close up: its leaf of night-blue stone, the nine seats its discs turn in, and
the discs themselves, each with its one star, cut round by their masks."""

from kit.blender import *
from starset import DOOR, Room, State

SCENE = "starroomdiscs"


@picture("starroomdiscs.jpg", scene=SCENE)
def starroomdiscs(job):
    reset()
    DOOR.use()
    r = Room(job, State())
    background(job, "starroomdiscs.jpg", 1.35)
