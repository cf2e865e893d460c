"""The tombstone close up: the stone washed clean with its numerals (the background), caked in
grime (over it until washed), its numerals aglow; the knife on the ground beside it; and the wet
cloth that washes it."""

from dataclasses import replace

from graveyardset import Graveyard, State, fresh, tombstone_camera, wet_cloth
from kit.blender import *

SCENE = "riptombstone"


def stone_set(job, state):
    view = tombstone_camera().use()
    yard = Graveyard(job, replace(state, close="tombstone", ladder=False))
    # The close-up's own lamp: the left torch's warmth, raking across the face.
    face = yard.stone_at + (0.07, 0, 0.5)
    light(face + (1.3, -1.1, 1.0), (1, 0.62, 0.34), 160, 0.15, face, 60)
    light(face + (1.8, 0.6, 0.3), (0.5, 0.62, 1.0), 30, 0.5, face, 80)
    return yard, view


CLEAN = State(grimy=False, washed=True, knife=False)


@picture("riptombstone.jpg", scene=SCENE)
def riptombstone(job):
    yard, view = stone_set(job, CLEAN)
    view.expect(yard.objects["tombstone"], job.areas(SCENE)[0])
    background(job, "riptombstone.jpg")


@picture("tombstonedirtglow.jpg", scene=SCENE, kind="patch", base="riptombstone.jpg")
def grime(job):
    stone_set(job, replace(CLEAN, grimy=True))
    patch(job, "tombstonedirtglow.jpg", "riptombstone.jpg", job.rect(SCENE, "tombstonedirtglow.jpg"))


@picture("tombstonedglow.jpg", scene=SCENE, kind="patch", base="riptombstone.jpg")
def glow(job):
    stone_set(job, replace(CLEAN, glow=True))
    patch(job, "tombstonedglow.jpg", "riptombstone.jpg", job.rect(SCENE, "tombstonedglow.jpg"))


@picture("knifepickup.jpg", scene=SCENE, kind="patch", base="riptombstone.jpg")
def knife(job):
    yard, view = stone_set(job, replace(CLEAN, knife=True))
    rect = job.rect(SCENE, "knifepickup.jpg")
    view.expect(yard.objects["knife"], rect)
    patch(job, "knifepickup.jpg", "riptombstone.jpg", rect)


@picture("wetclothuse.png", scene=SCENE, kind="sprite")
def cloth(job):
    """The wet cloth, hanging from the hand that wipes: drawn alone on a clear ground."""
    size = (144, 380)
    view = Camera((0, -2, 0), 0, 0, 800, size=size).use()
    ob = wet_cloth()
    view.fit(put(ob, (0, 0, 0), (0, 0, 0)), Rect(72, 190, 144, 380), 0.94, origin=(0, 0, 0), normal=(0, 1, 0))
    light((-0.8, -1.2, 0.8), (1, 0.7, 0.45), 60, 0.4)
    light((0.9, -0.8, -0.2), (0.45, 0.6, 1.0), 25, 0.4)
    sprite(job, "wetclothuse.png")
