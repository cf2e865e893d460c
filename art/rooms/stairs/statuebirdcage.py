"""The bird cage fallen in its net, near to, cold and moonlit: the cage seen closer than from the
table, the net over it, and on its front the round lock with its three hooked holes. Without the
net; then the lock's face swinging out on its hinge onto the little casket inside, the casket's
lid lifting, the crystal in its velvet, and the velvet empty."""

import bpy

from kit.blender.overlay import paste, patch_over
from statuebirdcageset import CAGE_R, OPEN, Cage, lock_place, view_at
from kit.blender import *
from kit import files

SCENE = "stairsstatuebirdcage"
BASE = "stairsstatuebirdcage.jpg"
NETTAKEN = "birdcagenettaken.jpg"
FRAMES = [f"cagelockanim{k}.jpg" for k in (1, 2, 3)]
BOX, CRYSTAL, TAKEN = "cagelockbox1.jpg", "cagelockboxcrystalpickup.jpg", "cagelockboxcrystaltaken.jpg"
PITCH = -24
FOCAL = 1000
TOP = 0.27 + 0.105 + 0.05  # the cage's hanging ring's top


def camera(job):
    """Low before the cage and looking down on it a little; the lock on its picture, and the cage
    from foot to ring as tall as the touch area allows."""
    foot, face = lock_place()
    area = job.areas(SCENE)[0]

    def tall(cam):
        return cam.project(foot + vec(0, -CAGE_R, 0))[1] - cam.project(foot + vec(0, 0, TOP))[1]

    lock = job.rect(SCENE, FRAMES[0])
    return view_at(face, lock.x, lock.y, PITCH, FOCAL, tall, area.h * 0.76)


def cage(job, **state):
    reset()
    view = camera(job).use()
    set_ = Cage(job, **state)
    set_.moonlight()
    return set_, view


@picture("stairsstatuebirdcage.jpg", scene=SCENE)
def stairsstatuebirdcage(job):
    set_, view = cage(job)
    view.expect(set_.cage, job.areas(SCENE)[0])
    view.expect(set_.drum, job.rect(SCENE, FRAMES[0]))
    background(job, BASE)


@picture("birdcagenettaken.jpg", "cagelockanim{1-3}.jpg", "cagelockbox1.jpg",
         "cagelockboxcrystalpickup.jpg", "cagelockboxcrystaltaken.jpg", scene=SCENE, kind="clip",
         base=BASE)
def opening(job):
    """The net gone; then the lock opening over that onto the casket, shut: the closed-box
    picture comes over the last frame a moment after it, so the casket must already be shut
    there or its open lid shows for that moment. Over them, the crystal in the open casket. The
    crystal taken shows the casket open and empty, faded away by the game onto the last frame,
    so the lid is seen to fall shut again, where the room rests on later visits."""
    cage(job, net=False)
    patch(job, NETTAKEN, BASE, job.rect(SCENE, NETTAKEN), feather=14)
    under = files.load(job.path(BASE))[..., :3]
    beneath = paste(job, under, NETTAKEN, job.rect(SCENE, NETTAKEN))
    for name, swing in zip(FRAMES, OPEN[1:]):
        set_, view = cage(job, net=False, face=swing)
        view.expect(set_.face, job.rect(SCENE, name))
        patch_over(job, name, BASE, job.rect(SCENE, name), beneath, feather=12)
    opened = paste(job, beneath, FRAMES[-1], job.rect(SCENE, FRAMES[-1]))
    cage(job, net=False, face=OPEN[-1])
    patch_over(job, BOX, BASE, job.rect(SCENE, BOX), opened, feather=12)
    boxed = paste(job, opened, BOX, job.rect(SCENE, BOX))
    # The empty casket, its lid up, over the last frame it fades into.
    cage(job, net=False, face=OPEN[-1], casket_state="open")
    patch_over(job, TAKEN, BASE, job.rect(SCENE, TAKEN), opened, feather=12)
    cage(job, net=False, face=OPEN[-1], casket_state="crystal")
    # Seen from this far the crystal wants to stand a little proud of the velvet, and larger.
    gem = bpy.data.objects["crystal"]
    gem.scale = (1.35,) * 3
    gem.location.z += 0.005
    patch_over(job, CRYSTAL, BASE, job.rect(SCENE, CRYSTAL), boxed, feather=12)
