"""The cell gate close up: crates beyond the bars on the left; after the blast, the gate torn open."""

from cellset import Cell, State, gate_camera
from kit.blender import *
from kit.emitters import emitters

SCENE = "cellgate"


def gate_set(job, state=State()):
    """The set seen through this close-up's camera, its torch under the room's own flame."""
    view = gate_camera().use()
    flame = emitters(job, SCENE, "fireE1")[0]
    return Cell(job, state, torch_at=(view, flame.centre))


@picture("cellgate.jpg", scene=SCENE, emitters=["cell", "cellgate"])
def cellgate(job):
    gate_set(job)
    background(job, "cellgate.jpg")


@picture("cratedowngate.jpg", scene=SCENE, kind="patch", base="cellgate.jpg", emitters=["cell", "cellgate"])
def cratedown(job):
    gate_set(job, State(crate_down=True))
    patch(job, "cratedowngate.jpg", "cellgate.jpg", job.rect(SCENE, "cratedowngate.jpg"))


@picture("gatedestroyedclose.jpg", scene=SCENE, kind="patch", base="cellgate.jpg", emitters=["cell", "cellgate"])
def destroyed(job):
    gate_set(job, State(crate_down=True, exploded=True))
    patch(job, "gatedestroyedclose.jpg", "cellgate.jpg", job.rect(SCENE, "gatedestroyedclose.jpg"))
