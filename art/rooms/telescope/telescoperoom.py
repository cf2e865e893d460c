"""The telescope room seen whole: the vines over the lever, burnt away; the lever pulled by the
whip and the hatch opening; the door's vine, broom and knocker from afar; and the three wheels
at each of their positions."""

from kit import files
from kit.blender import *
from kit.blender.overlay import paste, patch_over
from telescopeset import VIEW, Room, State

SCENE = "telescoperoom"
BASE = "telescoperoom.jpg"
BURNT = dict(vines="burnt")


def room(job, **state):
    reset()
    VIEW.use()
    return Room(job, State(**state))


@picture("telescoperoom.jpg", scene=SCENE)
def telescoperoom(job):
    r = room(job)
    VIEW.expect(r.objects["tube"], job.rect(SCENE, "telescoperoom.jpg"))
    for k in (1, 2, 3):
        VIEW.expect(r.objects[f"wheel{k}"], job.rect(SCENE, f"wheel{k}pos2.jpg"))
    VIEW.expect(r.objects["lever"], job.rect(SCENE, "telescopeleverdown.jpg"))
    background(job, BASE, 1.35)


@picture("vineafar.jpg", "broomplacedafar.jpg", "vinesburnt.jpg", "lionringafar.jpg",
         scene=SCENE, kind="patch", base="telescoperoom.jpg")
def door_afar(job):
    """What the door close-up changes, as the room sees it."""
    r = room(job, vine=True)
    VIEW.expect(r.objects["loose vine"], job.rect(SCENE, "vineafar.jpg"))
    patch(job, "vineafar.jpg", BASE, job.rect(SCENE, "vineafar.jpg"))
    r = room(job, broom=True)
    VIEW.expect(r.objects["broom"], job.rect(SCENE, "broomplacedafar.jpg"))
    patch(job, "broomplacedafar.jpg", BASE, job.rect(SCENE, "broomplacedafar.jpg"))
    room(job, **BURNT)
    patch_over(job, "vinesburnt.jpg", BASE, job.rect(SCENE, "vinesburnt.jpg"), keep_frame_edges=True)
    r = room(job, knocker=True)
    VIEW.expect(r.objects["knocker"], job.rect(SCENE, "lionringafar.jpg"))
    patch(job, "lionringafar.jpg", BASE, job.rect(SCENE, "lionringafar.jpg"))


WHIP = (1, 2, 3, 4, 5, 6)
WHIP_LEVER = (0.0, 0.15, 0.45, 0.8, 1.0, 1.0)  # the lever's fall under frames 1 to 6
HATCH = (0.12, 0.32, 0.55, 0.8, 1.0)


def pasted(job, frame, name):
    """The frame with a finished picture of the scene laid over it where the game draws it."""
    return paste(job, frame, name, job.rect(SCENE, name))


def lay_over(job, name, beneath):
    """A patch of the room faded into the frame that lies under it in play."""
    patch_over(job, name, BASE, job.rect(SCENE, name), beneath, keep_frame_edges=True)


@picture("telescopeleverdown.jpg", "whipanim{1-6}.jpg", "telescopehatchanim{1-5}.jpg",
         scene=SCENE, kind="clip", base="telescoperoom.jpg")
def lever(job):
    """The pull, all drawn on the burnt wall and faded into it: the whip round the raised lever,
    the lever coming down, and the hatch swinging open over the pulled lever."""
    burnt = pasted(job, files.load(job.path(BASE))[..., :3], "vinesburnt.jpg")
    room(job, lever=1.0, **BURNT)
    lay_over(job, "telescopeleverdown.jpg", burnt)
    for f, down in zip(WHIP, WHIP_LEVER):
        r = room(job, lever=down, whip=f, **BURNT)
        name = f"whipanim{f}.jpg"
        if f == 1:
            VIEW.expect(r.objects["whip"], job.rect(SCENE, name))
        lay_over(job, name, burnt)
    pulled = pasted(job, burnt, "telescopeleverdown.jpg")
    for i, open_ in enumerate(HATCH):
        room(job, lever=1.0, hatch=open_, **BURNT)
        name = f"telescopehatchanim{i + 1}.jpg"
        lay_over(job, name, pulled)


@picture("wheel1pos{2-4}.jpg", "wheel2pos{2-5}.jpg", "wheel3pos{2-3}.jpg",
         scene=SCENE, kind="patch", base="telescoperoom.jpg")
def wheels(job):
    """Each wheel at each of its other positions, the gem turned on by its steps."""
    for k, count in ((1, 4), (2, 5), (3, 3)):
        for p in range(2, count + 1):
            setting = [1, 1, 1]
            setting[k - 1] = p
            room(job, wheels=tuple(setting))
            name = f"wheel{k}pos{p}.jpg"
            patch(job, name, BASE, job.rect(SCENE, name))
