"""The cell gate close up: crates beyond the bars on the left; after the blast, the gate torn open."""

from cellset import Cell, State, gate_camera
from kit.blender import *

SCENE = "cellgate"


@picture("cellgate.jpg", scene=SCENE)
def cellgate(job):
    gate_camera().use()
    Cell(job)
    background(job, "cellgate.jpg")


@picture("cratedowngate.jpg", scene=SCENE, kind="patch", base="cellgate.jpg")
def cratedown(job):
    gate_camera().use()
    Cell(job, State(crate_down=True))
    patch(job, "cratedowngate.jpg", "cellgate.jpg", job.rect(SCENE, "cratedowngate.jpg"))


@picture("gatedestroyedclose.jpg", scene=SCENE, kind="patch", base="cellgate.jpg")
def destroyed(job):
    gate_camera().use()
    Cell(job, State(crate_down=True, exploded=True))
    patch(job, "gatedestroyedclose.jpg", "cellgate.jpg", job.rect(SCENE, "gatedestroyedclose.jpg"))
