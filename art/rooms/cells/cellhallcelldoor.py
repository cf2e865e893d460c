"""The second cell's gate, seen across the corridor: a barred iron leaf in a low arch, the cell's
moonlit vault beyond. The cell key unlocks it, and it swings in, away into the cell."""

from hallset import Hall, State, gate_camera
from kit.blender import *

SCENE = "cellhallcelldoor"
BASE = "cellhallcelldoor.jpg"
OPENED = 84  # how far the leaf swings, in degrees


def gate_set(job, opening=0.0):
    view = gate_camera().use()
    # The rock on the cell's floor is not drawn, nor the weak chain on its back wall (its socket
    # shows as it is once the chain has been wrenched out): this view has no pictures for them
    # taken, and a rock or a chain seen through the bars would stay after the player has taken it.
    # The window's loose bar, for the same reason, lies behind the arch's left jamb from here.
    hall = Hall(job, State(gate=opening * OPENED / 92, rock_taken=True, chain_taken=True))
    return hall, view


def cellhallcelldoor(job):
    hall, view = gate_set(job)
    view.expect(hall.objects["gate"], job.areas(SCENE)[0])
    background(job, BASE)


def opening(job):
    """Frame 1 is the gate as the background shows it; then it swings in, easing to a stop."""
    rect = job.rect(SCENE, "celltwogateanim1.jpg")
    for k in range(1, 7):
        reset()
        hall, view = gate_set(job, 1 - (1 - (k - 1) / 5) ** 2)
        view.expect(hall.objects["gate"], rect)
        patch(job, f"celltwogateanim{k}.jpg", BASE, rect)


@picture("cellhallcelldoor.jpg", "celltwogateanim{1-6}.jpg", scene=SCENE, emitters=["cellhall", "cellhalldoor"], kind="background")
def gate_pictures(job):
    """The gate and its opening, in one run: the clip is cut from the background just made."""
    cellhallcelldoor(job)
    reset()
    opening(job)
