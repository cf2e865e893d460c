"""The lion statue close up: the gem in its eye, the urn on its pedestal, the base that slides
open on the radiant key; the chisel's strokes, the chalice poured, and the star discs beside it."""

from dataclasses import replace

from graveyardset import Graveyard, State, fresh, lion_camera
from kit.blender import *
from underground import underground

SCENE = "riplion"


def lion_set(job, state=State()):
    view = lion_camera().use()
    yard = Graveyard(job, replace(state, close="lion", ladder=False))
    underground()
    # A lamp of its own on the statue's face, warm from the left torch's side.
    light(yard.lion_eye + (-1.2, -1.6, 0.6), (1, 0.66, 0.4), 90, 0.3, yard.lion_eye + (0, 0, -0.6), 60)
    return yard, view


@picture("riplion.jpg", scene=SCENE)
def riplion(job):
    yard, view = lion_set(job)
    print("KIT eye at", view.project(yard.lion_eye).round(), "disc at", view.project(yard.left_seat).round(),
          "urn at", view.project(yard.urn_mouth).round())
    for name, area in zip(("eye", "vase", "base"), job.areas(SCENE)):
        print("KIT area", name, area)
    view.expect(yard.objects["lion"], job.areas(SCENE)[0])
    background(job, "riplion.jpg")


def lion_patch(job, name, state, check=None):
    fresh()
    yard, view = lion_set(job, state)
    rect = job.rect(SCENE, name)
    if check:
        view.expect(yard.objects[check], rect)
    patch(job, name, "riplion.jpg", rect)


@picture("chiselanim{1-3}.jpg", "gemtaken.jpg", scene=SCENE, kind="clip", base="riplion.jpg")
def chisel(job):
    """The chisel set to the gem's setting, driven in, and prising it loose; then the bare eye."""
    for k in (1, 2, 3):
        lion_patch(job, f"chiselanim{k}.jpg", State(chisel=k, lion_gem=k < 3), "chisel")
    lion_patch(job, "gemtaken.jpg", State(lion_gem=False))


@picture("chalicefilleduse.jpg", scene=SCENE, kind="patch", base="riplion.jpg")
def pour(job):
    lion_patch(job, "chalicefilleduse.jpg", State(pour=True), "pour")


@picture("ripliondisctaken.jpg", scene=SCENE, kind="patch", base="riplion.jpg")
def disctaken(job):
    lion_patch(job, "ripliondisctaken.jpg", State(star=False))


@picture("lionanim{1-6}.jpg", scene=SCENE, kind="clip", base="riplion.jpg")
def base(job):
    """The panel in the base sinks into the ground on the niche with the radiant key; frame 6 the
    niche open and empty."""
    for k in range(1, 7):
        opened = min(k - 1, 4) / 4
        lion_patch(job, f"lionanim{k}.jpg", State(base=opened ** 0.8, key=k < 6), "panel" if k == 1 else None)
