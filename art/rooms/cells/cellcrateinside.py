"""Inside the fallen crate, close up: a bundle of dynamite in the straw (its own picture, so the
background shows the straw alone)."""

from cellcrates import broken_open, crates_camera, fall_pose, top_crate, FRAMES
from cellset import Cell, State
from kit.blender import *

SCENE = "cellcrateinside"


def inside_set(job, sticks):
    """The open crate from the cellcrates close-up, seen from just outside its broken side."""
    state = State(crate_down=True)
    probe = crates_camera().use()
    Cell(job, state)
    crate = top_crate()
    crate.matrix_basis = fall_pose(crate, FRAMES)
    inside, facing = broken_open(crate, probe, sticks=False)
    look = -facing * (1, 1, 0)
    yaw = np.degrees(np.arctan2(look[0], look[1]))
    view = Camera((0, 0, 0), yaw, -38, 820).aim(inside - (0, 0, 0.1), 568, 300, 0.75)
    view.use()
    light(view.pos + (0, 0, 0.3), TORCH, 12, 0.3, inside, 70)
    light(inside + facing * 0.6 + (0.4, 0, 0.8), MOON, 10, 0.4)
    if sticks:
        bundle = put(dynamite(), inside - (0, 0, 0.16), (0, 0, yaw + 80), 1.0)
        view.fit(bundle, job.rect(SCENE, "dynamiteimg.jpg"), 0.9)
        view.expect(bundle, job.rect(SCENE, "dynamiteimg.jpg"))
    return view


@picture("cellcrateclose.jpg", scene=SCENE, emitters="cell")
def cellcrateclose(job):
    inside_set(job, False)
    background(job, "cellcrateclose.jpg")


@picture("dynamiteimg.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellcrateclose.jpg")
def sticks(job):
    inside_set(job, True)
    patch(job, "dynamiteimg.jpg", "cellcrateclose.jpg", job.rect(SCENE, "dynamiteimg.jpg"))
