"""The graveyard seen whole from the drain door, and the small pictures of its close-ups' progress:
the ladder (the background lacks it), the statue's base standing open, the star gone from the
discs, the compartment standing open."""

from dataclasses import replace

from graveyardset import Graveyard, State, VIEW, fresh
from underground import underground
from kit.blender import *
from kit.emitters import emitters

SCENE = "riproom"


def flames(job):
    """Where the hub burns its two torch flames, left then right."""
    return [emitters(job, SCENE, name)[0].centre for name in ("fireE1", "fireE2")]


@picture("riproom.jpg", scene=SCENE, emitters=True)
def riproom(job):
    VIEW.use()
    # The hub never changes with the grave, the knife or the lion's eye: the plot's wall hides
    # the first two, and the eye is left bare, as it is once the gem is out.
    yard = Graveyard(job, State(ladder=False, lion_gem=False, knife=False), flames=flames(job))
    underground()
    for name in ("lion", "discs", "compartment", "grave"):
        print("KIT area", name, yard.areas[name])
    VIEW.expect(yard.objects["lion"], yard.areas["lion"])
    VIEW.expect(yard.objects["disc1"], yard.areas["discs"])
    background(job, "riproom.jpg")


def room_patch(job, name, state):
    fresh()
    VIEW.use()
    yard = Graveyard(job, replace(state, lion_gem=False, knife=False), flames=flames(job))
    underground()
    patch(job, name, "riproom.jpg", job.rect(SCENE, name))
    return yard


@picture("ladderpickup.jpg", scene=SCENE, kind="patch", base="riproom.jpg", emitters=True)
def ladderpickup(job):
    yard = room_patch(job, "ladderpickup.jpg", State())
    VIEW.expect(yard.objects["ladder"], job.rect(SCENE, "ladderpickup.jpg"))


@picture("lionopenafar.jpg", scene=SCENE, kind="patch", base="riproom.jpg", emitters=True)
def lionopen(job):
    room_patch(job, "lionopenafar.jpg", State(ladder=False, base=1, key=False))


@picture("ripdisctaken.jpg", scene=SCENE, kind="patch", base="riproom.jpg", emitters=True)
def disctaken(job):
    room_patch(job, "ripdisctaken.jpg", State(ladder=False, star=False))


@picture("ripcompoopenafar.jpg", scene=SCENE, kind="patch", base="riproom.jpg", emitters=True)
def compartmentopen(job):
    room_patch(job, "ripcompoopenafar.jpg", State(ladder=False, handle=True, lid=1, chalice=False))
