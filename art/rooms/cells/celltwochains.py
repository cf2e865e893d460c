"""The chains on the second cell's back wall, close up. A tap swings the weak one; the metal rod
breaks its anchor out of the wall, and the chain falls away, leaving a torn socket."""

from hallset import Hall, State, chains_camera
from kit.blender import *

SCENE = "celltwochains"
BASE = "celltwochains.jpg"
BEFORE = State(gate=1, rock_taken=True)
SWING = (
    0,
    1.8,
    3.6,
    5.3,
    6.4,
    0.5,
)  # chainsanim1 to 6: out to the side (the room plays 5 back to 1), then at rest


def chains_set(job, state=BEFORE):
    view = chains_camera().use()
    hall = Hall(job, state)
    light(view.pos + (-0.5, -0.6, 0.6), TORCH, 30, 0.3)
    return hall, view


def celltwochains(job):
    chains_set(job)
    background(job, BASE)


def shake(job):
    hall, view = chains_set(job)
    rect = job.rect(SCENE, "chainsanim1.jpg")
    back, (u, z) = hall.cell_back, hall.chain_anchors[0]
    for k, swing in enumerate(SWING, 1):
        bpy.data.objects.remove(hall.objects["weak"])
        hall.objects["weak"] = hall.weak_chain(back, u, z, swing)
        patch(job, f"chainsanim{k}.jpg", BASE, rect)


def breakloose(job):
    """The anchor plate levered out of the wall: it tips out, tears free in a spurt of grit, and
    the chain drops away with it."""
    hall, view = chains_set(job)
    rect = job.rect(SCENE, "chainbreakanim1.jpg")
    back, (u, z) = hall.cell_back, hall.chain_anchors[0]
    plate, weak = hall.objects["weak_anchor"], hall.objects["weak"]
    bpy.context.view_layer.update()
    home = plate.matrix_world.copy()
    tip = (0, 8, 20, 34, 50, 70, 85)
    drop = (0, 0, 0, 0.05, 0.22, 0.5, 0.9)
    for k in range(1, 8):
        pivot = Vector(back.world(u, z - 0.1, 0.02))
        turn_ = Matrix.Rotation(np.radians(tip[k - 1]), 4, Vector(back.rot[:, 0]))
        plate.matrix_world = Matrix.Translation(pivot) @ turn_ @ Matrix.Translation(-pivot) @ home
        plate.location.z -= drop[k - 1]
        weak.location.z = -drop[k - 1]
        if k == 3:
            hole = moved(box((0.12, 0.05, 0.12), 0.02, 0.05), (0, 0.03, 0))
            back.hang(build("socket", mat.plain(0.9), [hole]), u, z, 0.0)
            rubble(back.world(u, z - 0.12, 0.12), (0.08, 0.05), 10, 0.03, 66)
        patch(job, f"chainbreakanim{k}.jpg", BASE, rect)


def wallgone(job):
    chains_set(job, State(gate=1, rock_taken=True, chain_taken=True))
    patch(job, "chainwallgone.jpg", BASE, job.rect(SCENE, "chainwallgone.jpg"))


@picture(
    "celltwochains.jpg",
    "chainsanim{1-6}.jpg",
    "chainbreakanim{1-7}.jpg",
    "chainwallgone.jpg",
    scene=SCENE, emitters=["cellhall", "cellhalldoor"],
    kind="background",
)
def chain_pictures(job):
    """The chains, their two clips and the bare wall, in one run."""
    celltwochains(job)
    reset()
    shake(job)
    reset()
    breakloose(job)
    reset()
    wallgone(job)
