"""The corridor outside the prison cell: three torches, the cell key on its peg (its own picture,
so the background shows the empty ring) and the torches' two pulsing glows."""

from hallset import CORRIDOR, Hall, State
from kit.blender import *

SCENE = "cellhall"


@picture("cellhall.jpg", scene=SCENE)
def cellhall(job):
    CORRIDOR.use()
    Hall(job, State(key_taken=True))
    background(job, "cellhall.jpg")


@picture("cellkeypickup.jpg", scene=SCENE, kind="patch", base="cellhall.jpg")
def keypickup(job):
    CORRIDOR.use()
    hall = Hall(job)
    rect = job.rect(SCENE, "cellkeypickup.jpg")
    CORRIDOR.expect(hall.objects["key"], rect)
    patch(job, "cellkeypickup.jpg", "cellhall.jpg", rect)


@picture("cellhalltorchglow{1-2}.jpg", scene=SCENE, kind="patch", base="cellhall.jpg")
def glow(job):
    """The torches flaring: the room pulses these in and out over the background. The key is not
    in them: it lies beneath the first glow's edge, and is gone once taken."""
    CORRIDOR.use()
    Hall(job, State(key_taken=True, torch_boost=1.45))
    for k in (1, 2):
        name = f"cellhalltorchglow{k}.jpg"
        patch(job, name, "cellhall.jpg", job.rect(SCENE, name), feather=36)
