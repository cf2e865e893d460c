"""The stone compartment close up: a chest on a plinth, its lid without a handle; the metal rod
fitted as one, the lid swinging open on the chalice, and the chest left empty."""

from dataclasses import replace

from graveyardset import Graveyard, State, compartment_camera, fresh
from kit.blender import *
from kit.blender.overlay import paste, patch_over
from kit import files

SCENE = "ripcompartment"


def chest_set(job, state):
    view = compartment_camera().use()
    yard = Graveyard(job, replace(state, close="compartment", ladder=False))
    top = yard.chest_at + (0, 0, 0.6)
    light(top + (-1.0, -1.3, 1.3), (1, 0.64, 0.36), 150, 0.25, top, 70)
    light(top + (1.2, 0.4, 1.6), (0.5, 0.62, 1.0), 60, 0.6, top, 90)
    return yard, view


@picture("ripcompartment.jpg", scene=SCENE)
def ripcompartment(job):
    yard, view = chest_set(job, State())
    view.expect(yard.objects["chest"], job.areas(SCENE)[0])
    background(job, "ripcompartment.jpg")


@picture("ripcompanim{1-6}.jpg", "chalicetaken.jpg", scene=SCENE, kind="clip", base="ripcompartment.jpg")
def lid(job):
    """Frame 1 the rod fitted as the handle; 2 to 6 the lid swinging up and back on its hinge. The
    chalice taken is the last frame's set without it, built afresh as each frame is and faded into
    that frame, which the game shows beneath it."""
    for k in range(1, 7):
        fresh()
        yard, view = chest_set(job, State(handle=True, lid=((k - 1) / 5) ** 0.9))
        name = f"ripcompanim{k}.jpg"
        rect = job.rect(SCENE, name)
        if k == 6:
            view.expect(yard.objects["chest"], rect)
        patch(job, name, "ripcompartment.jpg", rect)
    last = job.rect(SCENE, "ripcompanim6.jpg")
    beneath = paste(job, files.load(job.path("ripcompartment.jpg"))[..., :3], "ripcompanim6.jpg", last)
    fresh()
    chest_set(job, State(handle=True, lid=1, chalice=False))
    patch_over(job, "chalicetaken.jpg", "ripcompartment.jpg", job.rect(SCENE, "chalicetaken.jpg"), beneath)
