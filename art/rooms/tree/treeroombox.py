"""The stone cage close up, held shut by two rays from the shield slots; open, with the flask
inside, and open and empty."""

from treeset import TreeRoom, State, box_camera, forget_materials
from kit.blender import *
from kit.blender.overlay import patch_over, paste
from kit import files

SCENE = "treeroombox"


def box(job, **state):
    forget_materials()
    st = State(close="box", **state)
    box_camera(job, st).use()
    return TreeRoom(job, st)


def cut(job, name, **state):
    box(job, **state)
    patch(job, name, "treeroombox.jpg", job.rect(SCENE, name))


@picture("treeroombox.jpg", scene=SCENE, emitters="treeroom")
def treeroombox(job):
    box(job)
    background(job, "treeroombox.jpg")


def left_ray(job):
    cut(job, "treeboxleftray.jpg", rays=("left",))


def right_ray(job):
    cut(job, "treeboxrightray.jpg", rays=("right",))


def cage_open(job):
    cut(job, "boxflaskreveal.jpg", left_shield=True, right_shield=True, cage_open=True)


def flask_taken(job):
    """The flask's place, empty: it lies over the open cage's patch, so it fades into that."""
    box(job, left_shield=True, right_shield=True, cage_open=True, flask=False)
    base = files.load(job.path("treeroombox.jpg"))[..., :3]
    beneath = paste(job, base, "boxflaskreveal.jpg", job.rect(SCENE, "boxflaskreveal.jpg"))
    patch_over(job, "boxflasktaken.jpg", "treeroombox.jpg", job.rect(SCENE, "boxflasktaken.jpg"), beneath)


@picture("treeboxleftray.jpg", "treeboxrightray.jpg", "boxflaskreveal.jpg", "boxflasktaken.jpg",
         scene=SCENE, kind="patch", base="treeroombox.jpg", emitters="treeroom")
def states(job):
    """The rays and the opened cage, in one run."""
    for make in (left_ray, right_ray, cage_open, flask_taken,):
        reset()
        make(job)
