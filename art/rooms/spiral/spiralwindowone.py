"""The first window close up: the two leaves swinging shut under the moon emblem, the lever that
swings them, and the runes a and b on their plaques beyond. The background, the lever's frames
and the first four frames of the leaves serve all three windows: the emblem shows only in the
last three, once the left leaf has come round."""

from spiralset import Tower, State, window_camera
from dataclasses import replace

from kit.blender import *

SCENE = "spiralwindowone"
# The leaves' swing in the clip's seven frames, 1 open .. 7 shut. Swung in wide, the leaves stand
# beside the opening, out of the picture, so the first four (shared by the three windows) never
# show the emblem; the last three bring the leaves round to shut.
SWING = (1.0, 0.85, 0.7, 0.55, 0.3, 0.15, 0.0)


def window_set(job, state):
    tower = Tower(job, replace(state, closeup=True), now=False)
    window_camera(tower).use()
    tower.build()
    return tower


def frames_of(job, scene, landing, frames):
    for f in frames:
        reset()
        tower = window_set(job, State(landing=landing, shutter=SWING[f - 1], lever=1.0))
        name = f"spiralwindowanim{f}.jpg" if f <= 4 else f"spiralwindow{landing}anim{f}.jpg"
        # Every frame of the reel has the reel's box: the first frame's, as the game lays it out.
        patch(job, name, "spiralwindow.jpg", job.rect(scene, "spiralwindowanim1.jpg"))


@picture("spiralwindow.jpg", scene=SCENE)
def spiralwindow(job):
    """Shut, the lever pulled: the leaves are always drawn over it, the lever only while open."""
    tower = window_set(job, State(shutter=0.0, lever=1.0))
    areas = job.areas(SCENE)
    Camera.active.expect(tower.objects["lever"], areas[0])
    background(job, "spiralwindow.jpg")


@picture("spiralwindowanim{1-4}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def leaves(job):
    frames_of(job, SCENE, 1, range(1, 5))


@picture("spiralwindow1anim{5-7}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def leaves_shut(job):
    frames_of(job, SCENE, 1, range(5, 8))


@picture("spirallevelanim{1-6}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def lever_frames(job):
    """The lever from up (open) to pulled down (shut)."""
    for f in range(1, 7):
        reset()
        window_set(job, State(shutter=1.0, lever=(f - 1) / 5))
        name = f"spirallevelanim{f}.jpg"
        patch(job, name, "spiralwindow.jpg", job.rect(SCENE, name), feather=8)
