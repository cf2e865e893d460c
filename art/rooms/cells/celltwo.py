"""The second cell, from its gate: the barred window high in the back wall, the chains on the wall
to its right, and a rock on the floor in the moonbeam (its own picture: the background shows the
bare floor). Small pictures show the window without its loose bar and the wall without its chain."""

from hallset import CELL_VIEW, Hall, State
from kit.blender import *

SCENE = "celltwo"
BASE = "celltwo.jpg"
OPEN = State(gate=1, rock_taken=True)


def cell_set(job, state=OPEN):
    CELL_VIEW.use()
    return Hall(job, state)


def celltwo(job):
    cell_set(job)
    background(job, BASE)


def rock(job):
    hall = cell_set(job, State(gate=1))
    rect = job.rect(SCENE, "stonerockpickup.jpg")
    CELL_VIEW.expect(hall.objects["rock"], rect)
    patch(job, "stonerockpickup.jpg", BASE, rect)


def window(job):
    cell_set(job, State(gate=1, rock_taken=True, window=3, rod_taken=True))
    patch(job, "windowbrokeafar.jpg", BASE, job.rect(SCENE, "windowbrokeafar.jpg"))


def chain_gone(job):
    cell_set(job, State(gate=1, rock_taken=True, chain_taken=True))
    patch(job, "chainremovedafar.jpg", BASE, job.rect(SCENE, "chainremovedafar.jpg"))


@picture(
    "celltwo.jpg",
    "stonerockpickup.jpg",
    "windowbrokeafar.jpg",
    "chainremovedafar.jpg",
    scene=SCENE, emitters=["cellhall", "cellhalldoor"],
    kind="background",
)
def cell_pictures(job):
    """The cell and its three small pictures, in one run."""
    celltwo(job)
    reset()
    rock(job)
    reset()
    window(job)
    reset()
    chain_gone(job)
