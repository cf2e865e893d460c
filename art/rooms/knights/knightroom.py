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


def hall_patch(job, name, state):
    VIEW.use()
    Hall(job, state)
    patch(job, name, "knightroom.jpg", job.rect(SCENE, name))


@picture("knightflswordafar.jpg", "knightflshieldafar.jpg", "knightblswordafar.jpg", "knightblshieldafar.jpg",
         "knightbrswordafar.jpg", "knightbrshieldafar.jpg", scene=SCENE, kind="patch", base="knightroom.jpg")
def arms(job):
    first = True
    for statue in ("fl", "bl", "br"):
        for kind in ("sword", "shield"):
            if not first:
                reset()
            first = False
            hall_patch(job, f"knight{statue}{kind}afar.jpg", State(arms={statue: kind}))


@picture("knightfrswordshieldafar.jpg", "knightfrshieldafar.jpg", "knightfrswordafar.jpg", scene=SCENE,
         kind="patch", base="knightroom.jpg")
def front_right(job):
    for i, (name, holds) in enumerate((("knightfrswordshieldafar.jpg", "sword shield"),
                                       ("knightfrshieldafar.jpg", "shield"), ("knightfrswordafar.jpg", "sword"))):
        if i:
            reset()
        hall_patch(job, name, State(arms={"fr": holds}))


@picture("knightdooractiveafar.jpg", scene=SCENE, kind="patch", base="knightroom.jpg")
def door_lit(job):
    hall_patch(job, "knightdooractiveafar.jpg", State(arms={}, lit=True))
