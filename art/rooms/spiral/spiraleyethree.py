"""The third landing's eye close up: the first eye's pictures, with the moon of the window it
opens in its centre, and its own stones (runes a and b)."""

from eyeset import Eye, EyeState, eye_camera
from spiraleyeone import stones
from kit.blender import *

SCENE = "spiraleyethree"


@picture("spiraleye3open.jpg", scene=SCENE, kind="patch", base="spiraleye.jpg")
def centre(job):
    eye_camera().use()
    Eye(job, EyeState(emblem=1))
    patch(job, "spiraleye3open.jpg", "spiraleye.jpg", job.rect(SCENE, "spiraleye3open.jpg"), feather=10)


@picture(
    "spiraleyerunea.jpg", "spiraleyeruneaactive.jpg", "spiraleyeruneb.jpg", "spiraleyerunebactive.jpg",
    scene=SCENE, kind="patch", base="spiraleye.jpg",
)
def eye_stones(job):
    stones(job, 3, (1, 2))
