"""The spike room seen whole, and from afar what the player has done in its close-ups."""

import bpy

from kit.blender import *
from mathutils import Matrix, Vector

from spikeset import Hub, State, VIEW, handwheel
from wedged import wedge

SCENE = "spikeroom"
BASE = "spikeroom.jpg"


WEDGED_AT = Rect(800, 248, 124, 84)  # the boulder jammed high in the doorway's mouth


def hub(job, **state):
    reset()
    VIEW.use()
    set_ = Hub(job, State(**state))
    # The puddles a little less than mirrors: a torch seen sharp in one read as a thing lying there.
    for slot in bpy.data.objects["puddles"].material_slots:
        for node in slot.material.node_tree.nodes:
            if node.type == "BSDF_PRINCIPLED":
                node.inputs["Roughness"].default_value = 0.3
                node.inputs["Specular"].default_value = 0.4
    # The wedged boulder is the close-up's: jammed high in the passage's mouth, and once the shot
    # has broken off its lower part, the rest still jammed there over the rubble.
    if "boulder" in set_.objects:
        bpy.data.objects.remove(set_.objects.pop("boulder"), do_unlink=True)
    if state.get("boulder") in ("wedged", "rubble"):
        back, door = set_.back, set_.door
        at = vec(*back.world((door.u0 + door.u1) / 2, door.top - 0.5, -0.5))
        set_.objects["boulder"] = wedge(VIEW, at, WEDGED_AT, back.rot[:, 1])
    if "smashed" in set_.objects:
        # What broke off is the lower part only: a low heap over the spikes, as the close-up has it,
        # with the door showing between it and what stays jammed above.
        set_.objects["smashed"].scale = Vector(set_.objects["smashed"].scale) * 0.6
    return set_


def cut(job, name, **state):
    set_ = hub(job, **state)
    patch(job, name, BASE, job.rect(SCENE, name))
    return set_


@picture("spikeroom.jpg", scene=SCENE)
def spikeroom(job):
    set_ = hub(job)
    VIEW.expect(set_.objects["catapult"], Rect(245, 308, 338, 371))
    VIEW.expect(set_.objects["banner"], job.rect(SCENE, "bannertornafar.jpg"))
    background(job, BASE)


@picture("boulderlodgedafar.jpg", "largestonepickupafar.jpg", "boulderrubbleafar.jpg",
         scene=SCENE, kind="patch", base="spikeroom.jpg")
def doorway(job):
    """The right doorway: the boulder wedged in it, the stone before it, and its rubble."""
    set_ = cut(job, "boulderlodgedafar.jpg", boulder="wedged")
    VIEW.expect(set_.objects["boulder"], job.rect(SCENE, "boulderlodgedafar.jpg").grown(-14))
    VIEW.expect(set_.objects["boulder"], job.rect(SCENE, "boulderrubbleafar.jpg").grown(-14))
    cut(job, "largestonepickupafar.jpg", boulder="wedged", stone=True)
    cut(job, "boulderrubbleafar.jpg", boulder="rubble")


@picture("laddertopafar.jpg", "ladderbotafar.jpg", scene=SCENE, kind="patch",
         base="spikeroom.jpg")
def ladder(job):
    set_ = cut(job, "laddertopafar.jpg", ladder=True)
    VIEW.expect(set_.objects["ladder"], Rect(1060, 278, 84 - 20, 380))
    patch(job, "ladderbotafar.jpg", BASE, job.rect(SCENE, "ladderbotafar.jpg"))


def fit_wheel(set_):
    """The wheel on the crank's axle, turned and scaled with the catapult as the hall sees it. The
    catapult's patches lie over the wheel's own picture, so they carry the wheel themselves."""
    cat = set_.objects["catapult"]
    m = cat.matrix_world
    local = m.inverted() @ Vector(set_.axle)
    w = handwheel(0.22)
    w.matrix_world = m @ Matrix.Translation(local + Vector((0, 0.02, 0)))
    bpy.context.view_layer.update()
    return w


@picture("catapultropeplacedafar.jpg", "catapultpulledafar.jpg", scene=SCENE, kind="patch",
         base="spikeroom.jpg")
def catapult(job):
    """The roped catapult, arm up, and drawn all the way down; both with the wheel on its crank,
    which every state that shows them has fitted but the roped one's first step, when the rope
    went on before the wheel."""
    inner = job.rect(SCENE, "catapultropeplacedafar.jpg").grown(-14)
    for name, draw in (("catapultropeplacedafar.jpg", 0.0), ("catapultpulledafar.jpg", 1.0)):
        set_ = hub(job, rope=True, draw=draw)
        for ob in set_.moving:
            VIEW.expect(ob, inner)
        VIEW.expect(fit_wheel(set_), job.rect(SCENE, "turnwheelanim1.png"))
        patch(job, name, BASE, job.rect(SCENE, name))


@picture("bannertornafar.jpg", scene=SCENE, kind="patch", base="spikeroom.jpg")
def banner(job):
    cut(job, "bannertornafar.jpg", torn=True)
