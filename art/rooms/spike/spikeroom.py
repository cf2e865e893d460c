"""The spike room seen whole, and from afar what the player has done in its close-ups."""

import os

import bpy
from PIL import Image

from kit import files, paths
from kit.blender import *

from rooms.dragon.torchfire import burn
from spikeset import STEP, Hub, State, VIEW
from wedged import broken, wedge

SCENE = "spikeroom"
BASE = "spikeroom.jpg"


WEDGED_AT = Rect(800, 248, 124, 84)  # the boulder jammed high in the doorway's mouth
FLAME = 0.28  # the torches' flames, as tall against their cages as the graveyard's across the way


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
    # No flame of the room's own burns on its torches, so the picture carries them.
    for t in set_.objects["torches"]:
        burn(t, size=FLAME)
    # The wedged boulder is the close-up's: jammed high in the passage's mouth, and once the shot
    # has broken off its lower part, the same stone still jammed there over the pieces.
    if "boulder" in set_.objects:
        bpy.data.objects.remove(set_.objects.pop("boulder"), do_unlink=True)
    back, door = set_.back, set_.door
    if state.get("boulder") in ("wedged", "rubble"):
        at = vec(*back.world((door.u0 + door.u1) / 2, door.top - 0.5, -0.5))
        set_.objects["boulder"] = wedge(VIEW, at, WEDGED_AT, back.rot[:, 1])
    if "smashed" in set_.objects:
        # What broke off lies in pieces over the spike holes, among the set's grit, with the door
        # showing between them and what stays jammed above; the set's split boulder read as a
        # second boulder broken in two.
        for o in [*set_.objects["smashed"].children_recursive, set_.objects.pop("smashed")]:
            bpy.data.objects.remove(o, do_unlink=True)
        mid = (door.u0 + door.u1) / 2
        set_.objects["smashed"] = broken(back.world(mid + 0.05, STEP, -0.75),
                                         ((door.u1 - door.u0) / 2 - 0.15, 0.7), back.yaw)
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


def with_wheel(job, name):
    """Lays the hall's own wheel picture on a catapult patch at its place. The patches lie over
    that picture in play, so they carry it themselves, and carry exactly it: when the rope goes on
    after the wheel the wheel stays as it was, where a wheel of their own changed size and tone."""
    wheel = job.path("turnwheelanim1.png")
    if not os.path.exists(wheel):
        wheel = os.path.join(paths.IMAGES, "turnwheelanim1.png")  # a draft over the finished wheel
    rect, at = job.rect(SCENE, name), job.rect(SCENE, "turnwheelanim1.png")
    out = files.load(job.path(name))
    size = job.pixels((at.w, at.h))
    w = Image.open(wheel).convert("RGBA").resize(size, Image.LANCZOS)
    w = np.asarray(w, float)
    x0, y0 = job.pixels((at.box[0] - rect.box[0], at.box[1] - rect.box[1]))
    region = out[y0 : y0 + size[1], x0 : x0 + size[0]]
    a = w[..., 3:4] / 255
    region[...] = region * (1 - a) + w[..., :3] * a
    files.save(out, job.path(name))


@picture("catapultropeplacedafar.jpg", "catapultpulledafar.jpg", scene=SCENE, kind="patch",
         base="spikeroom.jpg")
def catapult(job):
    """The roped catapult, arm up, and drawn all the way down; both carry the wheel on its crank.
    Every state that shows them has the wheel fitted but one: the roped arm's first step when the
    rope went on before the wheel, which shares the roped picture with the wheel's states."""
    inner = job.rect(SCENE, "catapultropeplacedafar.jpg").grown(-14)
    for name, draw in (("catapultropeplacedafar.jpg", 0.0), ("catapultpulledafar.jpg", 1.0)):
        set_ = cut(job, name, rope=True, draw=draw)
        for ob in set_.moving:
            VIEW.expect(ob, inner)
        with_wheel(job, name)


@picture("bannertornafar.jpg", scene=SCENE, kind="patch", base="spikeroom.jpg")
def banner(job):
    cut(job, "bannertornafar.jpg", torn=True)
