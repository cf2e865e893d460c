"""The cell gate close up: crates beyond the bars on the left; after the blast, the gate torn open."""

from cellset import Cell, State, gate_camera
from kit.blender import *
from kit.emitters import emitters

SCENE = "cellgate"


def gate_set(job, state=State()):
    """The set seen through this close-up's camera, its torch under the room's own flame."""
    view = gate_camera().use()
    flame = emitters(job, SCENE, "fireE1")[0]
    set_ = Cell(job, state, torch_at=(view, flame.centre))
    narrow_crate_lamp()
    return set_


def narrow_crate_lamp(cone=44):
    """The corridor torch's warm lamp falls on the crates alone. Spread as wide as the cell has it,
    it also warmed the corridor wall behind the stack, in the shade of the top crate; pulled down,
    that crate let it onto the wall, and the torn gate's picture showed the wall warm and lit
    where the untouched view round it shows it cool under the moon."""
    for ob in bpy.context.scene.objects:
        if ob.type == "LIGHT" and ob.data.type == "SPOT" and ob.data.color[2] < 0.5 * ob.data.color[0]:
            ob.data.spot_size = np.radians(cone)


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
