"""The first landing of the spiral stairs: its window shut under the moon emblem, the eye on the
newel, the steps climbing away. Its open window, with the light on the eye, and the far rune
stones as they turn, serve all three landings."""

from nightsky import Night, far_runes
from spiralset import Tower, State, VIEW
from kit.blender import *

SCENE = "spiralstairsone"


@picture("spiralstairs.jpg", scene=SCENE)
def spiralstairs(job):
    VIEW.use()
    tower = Tower(job)
    areas = job.areas(SCENE)
    VIEW.expect(tower.objects["eye"], areas[2])
    background(job, "spiralstairs.jpg")


def open_patch(job):
    """The open window over the first landing's background: the same for every landing."""
    patch(job, "spiralwindowopen.jpg", "spiralstairs.jpg", job.rect(SCENE, "spiralwindowopen.jpg"))


@picture(
    "spiralwindowopen.jpg", "runeapos{1-4}afar.jpg", scene=SCENE, kind="patch", base="spiralstairs.jpg"
)
def window_open(job):
    VIEW.use()
    Night(job, State(open=True))
    open_patch(job)
    far_runes(job, SCENE, 1)
