"""The prison cell seen whole, and the small pictures that show its close-ups' progress."""

from dataclasses import replace

from cellset import Cell, State, VIEW
from kit.blender import *


@picture("cell.jpg", scene="cell", emitters=True)
def cell(job):
    VIEW.use()
    set_ = Cell(job)
    VIEW.expect(set_.objects["rock"], set_.stone_area)
    background(job, "cell.jpg")


def cell_patch(job, name, state):
    VIEW.use()
    Cell(job, state)
    patch(job, name, "cell.jpg", job.rect("cell", name))


@picture("cellrockgone.jpg", scene="cell", emitters=True, kind="patch", base="cell.jpg")
def rockgone(job):
    cell_patch(job, "cellrockgone.jpg", State(stone=4, hook_taken=True))


@picture("cellcrackgone.jpg", scene="cell", emitters=True, kind="patch", base="cell.jpg")
def crackgone(job):
    cell_patch(job, "cellcrackgone.jpg", State(tile=4, hammer_taken=True))


@picture("cratedownafar.jpg", scene="cell", emitters=True, kind="patch", base="cell.jpg")
def cratedown(job):
    cell_patch(job, "cratedownafar.jpg", State(crate_down=True))


@picture("dynamiteplacedafar.jpg", scene="cell", emitters=True, kind="patch", base="cell.jpg")
def dynamiteplaced(job):
    cell_patch(job, "dynamiteplacedafar.jpg", State(dynamite=True))


@picture("gatedestroyafar.jpg", scene="cell", emitters=True, kind="patch", base="cell.jpg")
def gatedestroyed(job):
    cell_patch(job, "gatedestroyafar.jpg", State(crate_down=True, exploded=True))
