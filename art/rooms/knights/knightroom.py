"""The knight hall seen whole: four knights on their plinths, the rune door between the rear pair,
and the small pictures of the arms each knight can hold and of the lit door."""

from knightset import EMPTY, Hall, State, VIEW
from kit.blender import *

SCENE = "knightroom"


@picture("knightroom.jpg", scene=SCENE)
def knightroom(job):
    VIEW.use()
    hall = Hall(job, EMPTY)
    for name, area in zip(("fl", "bl", None, "br", "fr"), job.areas(SCENE)):
        VIEW.expect(hall.statues[name].knight if name else hall.door_leaf, area)
    background(job, "knightroom.jpg")


def arms_patches(job, statue, pictures):
    """Each (picture, what it shows) of one statue, from one build of the hall with all its arms:
    the arms a picture does not show are hidden for it."""
    VIEW.use()
    hall = Hall(job, State(arms={statue: "sword shield"}))
    arms = hall.statues[statue].arms
    for name, shows in pictures:
        for kind, ob in arms.items():
            for o in [ob, *ob.children_recursive]:
                o.hide_render = kind not in shows
        VIEW.expect(arms[shows.split()[0]], job.rect(SCENE, name))
        patch(job, name, "knightroom.jpg", job.rect(SCENE, name))


@picture("knightflswordafar.jpg", "knightflshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def front_left(job):
    arms_patches(job, "fl", (("knightflswordafar.jpg", "sword"), ("knightflshieldafar.jpg", "shield")))


@picture("knightblswordafar.jpg", "knightblshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def back_left(job):
    arms_patches(job, "bl", (("knightblswordafar.jpg", "sword"), ("knightblshieldafar.jpg", "shield")))


@picture("knightbrswordafar.jpg", "knightbrshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def back_right(job):
    arms_patches(job, "br", (("knightbrswordafar.jpg", "sword"), ("knightbrshieldafar.jpg", "shield")))


@picture("knightfrswordshieldafar.jpg", "knightfrshieldafar.jpg", "knightfrswordafar.jpg",
         scene=SCENE, kind="patch", base="knightroom.jpg")
def front_right(job):
    arms_patches(job, "fr", (("knightfrswordshieldafar.jpg", "sword shield"),
                             ("knightfrshieldafar.jpg", "shield"), ("knightfrswordafar.jpg", "sword")))


@picture("knightdooractiveafar.jpg", scene=SCENE, kind="patch", base="knightroom.jpg")
def door_lit(job):
    VIEW.use()
    Hall(job, State(arms={}, lit=True))
    patch(job, "knightdooractiveafar.jpg", "knightroom.jpg", job.rect(SCENE, "knightdooractiveafar.jpg"))
