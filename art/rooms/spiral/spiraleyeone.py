"""The first landing's eye close up: dark with its gem, or lit with its stones (runes c and d,
of the second window, which it works), and the star of that window in its centre."""

from eyeset import Eye, EyeState, eye_camera, gem, SCENE_OF
from spiralset import patch_over
from kit.blender import *

SCENE = "spiraleyeone"


@picture("spiraleye.jpg", scene=SCENE)
def spiraleye(job):
    eye_camera().use()
    e = Eye(job, EyeState(emblem=2))
    Camera.active.expect(e.objects["centre"], job.areas(SCENE)[6])
    background(job, "spiraleye.jpg")


@picture("spiraleyelight.jpg", scene=SCENE, kind="patch", base="spiraleye.jpg")
def spiraleyelight(job):
    """Lit by the open window: no gem and no emblem (it serves all three eyes); the stones are
    drawn over it."""
    eye_camera().use()
    Eye(job, EyeState(emblem=0, lit=True))
    patch(job, "spiraleyelight.jpg", "spiraleye.jpg", job.rect(SCENE, "spiraleyelight.jpg"))


@picture("spiraleyegem.png", scene=SCENE, kind="sprite")
def spiraleyegem(job):
    gem(job, "spiraleyegem.png")


def stones(job, eye, runes):
    """An eye's two stones, plain and locked, cut from the lit eye and laid over its picture."""
    scene = SCENE_OF[eye]
    for side, k in enumerate(runes):
        for lock in (False, True):
            reset()
            eye_camera().use()
            r = [0, 0]
            r[side] = k
            locked = [False, False]
            locked[side] = lock
            Eye(job, EyeState(emblem=0, lit=True, runes=tuple(r), locked=tuple(locked)))
            name = f"spiraleyerune{chr(96 + k)}{'active' if lock else ''}.jpg"
            patch_over(job, name, "spiraleye.jpg", "spiraleyelight.jpg", job.rect(scene, name),
                       scene=SCENE)  # fmt: skip


@picture(
    "spiraleyerunec.jpg", "spiraleyerunecactive.jpg", "spiraleyeruned.jpg", "spiraleyerunedactive.jpg",
    scene=SCENE, kind="patch", base="spiraleye.jpg",
)
def eye_stones(job):
    stones(job, 1, (3, 4))
