"""The second landing's eye close up: the first eye's pictures, with the sun of the window it
opens in its centre, and its own stones (runes e and f)."""

from eyeset import Eye, EyeState, eye_camera
from spiraleyeone import stones
from kit.blender import *

SCENE = "spiraleyetwo"


@picture("spiraleye2open.jpg", scene=SCENE, kind="patch", base="spiraleye.jpg")
def centre(job):
    eye_camera().use()
    Eye(job, EyeState(emblem=3))
    patch(job, "spiraleye2open.jpg", "spiraleye.jpg", job.rect(SCENE, "spiraleye2open.jpg"), feather=10)


@picture(
    "spiraleyerunee.jpg", "spiraleyeruneeactive.jpg", "spiraleyerunef.jpg", "spiraleyerunefactive.jpg",
    scene=SCENE, kind="patch", base="spiraleye.jpg",
)
def eye_stones(job):
    stones(job, 2, (5, 6))
