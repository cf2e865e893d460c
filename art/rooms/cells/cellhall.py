"""The corridor outside the prison cell: three torches, the cell key on its peg (its own picture,
so the background shows the empty ring) and the torches' two pulsing glows."""

from cellset import retint
from hallset import CORRIDOR, Hall, State
from kit.blender import *

SCENE = "cellhall"


def hall(job, state=None):
    """The corridor, its two barrels pushed back further than the hall's other views need: here a
    torch burns beside them, and lit and glossy they would ask to be touched, though they hold
    nothing. Darker, greyer and dull, the torch and its flame where they were."""
    h = Hall(job, state or State())
    barrels = [o for o in bpy.data.objects if o.name.startswith("barrel") and o.type == "EMPTY"]
    retint(barrels, 0.78, 0.5)
    for ob in barrels:
        for o in ob.children_recursive:
            if o.type == "MESH":
                o.data.materials[0] = dull(o.data.materials[0])
    return h


def dull(material):
    """A copy of `material` with no sheen: rough, not metallic, little specular."""
    m = material.copy()
    bsdf = next(n for n in m.node_tree.nodes if n.type == "BSDF_PRINCIPLED")
    for name, value in (("Roughness", 0.92), ("Metallic", 0.0), ("Specular", 0.08)):
        socket = bsdf.inputs[name]
        for link in list(socket.links):
            m.node_tree.links.remove(link)
        socket.default_value = value
    return m


@picture("cellhall.jpg", scene=SCENE, emitters=["cellhall", "cellhalldoor"])
def cellhall(job):
    CORRIDOR.use()
    hall(job, State(key_taken=True))
    background(job, "cellhall.jpg")


@picture("cellkeypickup.jpg", scene=SCENE, emitters=["cellhall", "cellhalldoor"], kind="patch", base="cellhall.jpg")
def keypickup(job):
    CORRIDOR.use()
    corridor = hall(job)
    rect = job.rect(SCENE, "cellkeypickup.jpg")
    CORRIDOR.expect(corridor.objects["key"], rect)
    patch(job, "cellkeypickup.jpg", "cellhall.jpg", rect)


@picture("cellhalltorchglow{1-2}.jpg", scene=SCENE, emitters=["cellhall", "cellhalldoor"], kind="patch", base="cellhall.jpg")
def glow(job):
    """The torches flaring: the room pulses these in and out over the background. The key is not
    in them: it lies beneath the first glow's edge, and is gone once taken."""
    CORRIDOR.use()
    hall(job, State(key_taken=True, torch_boost=1.45))
    for k in (1, 2):
        name = f"cellhalltorchglow{k}.jpg"
        patch(job, name, "cellhall.jpg", job.rect(SCENE, name), feather=36)
