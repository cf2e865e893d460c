"""The statue room as the stairs hall's right doorway opens on it, and the small pictures that
show from afar what has been done in its close-ups.

The scroll's picture lies over the table until the scroll is taken, so the room's own picture
shows the table bare and the scroll's picture is the one that carries it."""

from statueset import ROOM, Room, State
from kit.blender import *

SCENE = "stairsstatueroom"
BASE = "stairsstatueroom.jpg"


def room(job, **state):
    reset()
    ROOM.use()
    return Room(job, State(**state))


@picture("stairsstatueroom.jpg", scene=SCENE)
def stairsstatueroom(job):
    set_ = room(job, scroll=False)
    for name, key in (("orbtakenafarafar.jpg", "ball"), ("netcutafar.jpg", "net")):
        ROOM.expect(set_.objects[key], job.rect(SCENE, name))
    background(job, BASE)


@picture("scrollpickupafar.jpg", scene=SCENE, kind="patch", base=BASE)
def scroll(job):
    set_ = room(job)
    name = "scrollpickupafar.jpg"
    ROOM.expect(set_.objects["scroll"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("orbtakenafarafar.jpg", scene=SCENE, kind="patch", base=BASE)
def orb(job):
    """The statue's hands empty, the ball taken."""
    room(job, scroll=False, orb=False)
    name = "orbtakenafarafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=3)


@picture("arrowheadplacedafarroom.jpg", scene=SCENE, kind="patch", base=BASE)
def arrowhead(job):
    """The arrowhead standing in the dial as its gnomon."""
    room(job, scroll=False, arrowhead=True)
    name = "arrowheadplacedafarroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("lamplitdoorafar.jpg", scene=SCENE, kind="patch", base=BASE)
def lamp(job):
    """The lamp's three wicks alight, their glow on the wall and the floor about it."""
    room(job, scroll=False, lamp_lit=True)
    name = "lamplitdoorafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=24)


@picture("netcutafar.jpg", "birdcagenetdroppedroom.jpg", "birdcagenettakenroom.jpg", scene=SCENE,
         kind="patch", base=BASE)
def net(job):
    """The rope cut, only its end hanging; the cage fallen below, in the net or freed of it."""
    room(job, scroll=False, net_cut=True)
    for name in ("netcutafar.jpg", "birdcagenetdroppedroom.jpg"):
        patch(job, name, BASE, job.rect(SCENE, name), feather=5)
    room(job, scroll=False, net_cut=True, net_on_cage=False)
    name = "birdcagenettakenroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=5)
