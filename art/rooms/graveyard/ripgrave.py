"""The grave close up, from its foot inside the family plot: the mound of fresh earth, the grimy
headstone beyond it (washed in the small picture), the knife beside the stone; the grave dug open
in two thrusts, the chisel in it until taken; and the shovel that digs."""

from dataclasses import replace

from graveyardset import Graveyard, State, fresh, grave_camera, shovel
from kit.blender import *

SCENE = "ripgrave"


def grave_set(job, state):
    view = grave_camera().use()
    yard = Graveyard(job, replace(state, close="grave", ladder=False))
    mid = yard.grave_mid + (0, 0, 0.1)
    light(mid + (1.2, -1.4, 1.6), (1, 0.62, 0.34), 110, 0.2, mid, 70)
    return yard, view


BARE = State(knife=False)


@picture("ripgrave.jpg", scene=SCENE)
def ripgrave(job):
    yard, view = grave_set(job, BARE)
    print("KIT camera", view.pos.round(2), "plot", yard.plot_box)
    print("KIT stone at", view.project(yard.stone_at + (0.07, 0, 0.47)).round(),
          "grave at", view.project(yard.grave_mid).round())
    view.expect(yard.objects["tombstone"], job.rect(SCENE, "tombstonewashedafar.jpg"))
    background(job, "ripgrave.jpg")


@picture("tombstonewashedafar.jpg", scene=SCENE, kind="patch", base="ripgrave.jpg")
def washed(job):
    grave_set(job, replace(BARE, grimy=False, washed=True))
    patch(job, "tombstonewashedafar.jpg", "ripgrave.jpg", job.rect(SCENE, "tombstonewashedafar.jpg"))


@picture("gravedig{1-3}.jpg", scene=SCENE, kind="patch", base="ripgrave.jpg")
def dig(job):
    for k in (1, 2, 3):
        fresh()
        grave_set(job, replace(BARE, dig=k))
        name = f"gravedig{k}.jpg"
        patch(job, name, "ripgrave.jpg", job.rect(SCENE, name))


@picture("knifepickupafar.jpg", scene=SCENE, kind="patch", base="ripgrave.jpg")
def knife(job):
    yard, view = grave_set(job, replace(BARE, knife=True))
    rect = job.rect(SCENE, "knifepickupafar.jpg")
    view.expect(yard.objects["knife"], rect)
    patch(job, "knifepickupafar.jpg", "ripgrave.jpg", rect)


@picture("shoveluse.png", scene=SCENE, kind="sprite")
def shoveluse(job):
    """The shovel as the hand holds it to dig: blade down and to the left, toward the grave."""
    size = (284, 252)
    view = Camera((0, -3, 0), 0, 0, 800, size=size).use()
    ob = put(shovel(), (0, 0, 0), (90, 140, 0))
    view.fit(ob, Rect(142, 126, 284, 252), 0.95, origin=(0, 0, 0), normal=(0, 1, 0))
    light((-0.8, -1.5, 1.0), (1, 0.68, 0.42), 90, 0.4)
    light((1.0, -0.6, -0.3), (0.45, 0.6, 1.0), 30, 0.4)
    sprite(job, "shoveluse.png")
