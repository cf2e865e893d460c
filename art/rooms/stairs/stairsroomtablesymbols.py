"""The carved board of the hall table, seen straight down: the three moons of the forge's rune
lock in their places round the sun, each in its triangle of dots, the lit dots inlaid with brass;
small blank rings mark the planets' places."""

from stairsset import BOARD, TABLE_TOP, Table, State
from kit.blender import *

SCENE = "stairsroomtablesymbols"
FOCAL = 800


@picture("stairsroomtablesymbols.jpg", scene=SCENE)
def symbols(job):
    reset()
    area = job.areas(SCENE)[0]
    # The board fills the touch area across; the camera hangs straight over it.
    distance = FOCAL * BOARD[0] / (area.w + 40)
    view = Camera((0, 0, 0), pitch=-90, focal=FOCAL)
    middle = vec(0, 0.3, TABLE_TOP)
    view.aim(middle, area.x, area.y, distance).use()
    Table(job, State(candle=False, letter=False))
    # A raking light from the upper left, so the cuts throw shadows; a cold fill from the stair.
    light(middle + (-0.7, 0.45, 0.35), TORCH, 45, 0.08)
    light(middle + (0.5, 0.6, 0.9), (0.5, 0.66, 1.0), 10, 0.5)
    light(middle + (0.0, -0.4, 0.9), (1, 0.75, 0.5), 6, 0.6)
    background(job, "stairsroomtablesymbols.jpg")
