"""The telescope room seen whole: the vines over the lever, burnt away; the lever pulled by the
whip and the hatch opening; the door's vine, broom and knocker from afar; and the three wheels
at each of their positions."""

from kit import files
from kit.blender import *
from kit.blender.output import ALL_PASSES, denoise, grade, trace
from telescopeset import VIEW, Room, State, forget_materials, patch_edges

SCENE = "telescoperoom"
BASE = "telescoperoom.jpg"
BURNT = dict(vines="burnt")


def room(job, **state):
    reset()
    forget_materials()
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
    patch_edges(job, "vinesburnt.jpg", BASE, job.rect(SCENE, "vinesburnt.jpg"))
    r = room(job, knocker=True)
    VIEW.expect(r.objects["knocker"], job.rect(SCENE, "lionringafar.jpg"))
    patch(job, "lionringafar.jpg", BASE, job.rect(SCENE, "lionringafar.jpg"))


WHIP = (1, 2, 3, 4, 5, 6)
WHIP_LEVER = (0.0, 0.15, 0.45, 0.8, 1.0, 1.0)  # the lever's fall under frames 1 to 6
HATCH = (0.12, 0.32, 0.55, 0.8, 1.0)


def pasted(job, frame, name):
    """The frame with a finished picture of the scene laid over it where the game draws it."""
    out = frame.copy()
    x0, y0, x1, y1 = job.pixels(job.rect(SCENE, name).box)
    out[y0:y1, x0:x1] = files.load(job.path(name))[..., :3]
    return out


def patch_over(job, name, rect, beneath, feather=14):
    """As the kit's patch, but faded at its border into `beneath`, the whole frame as it stands
    under this picture in play (0..255), not into the bare background."""
    stored = np.load(job.passes(BASE))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    a, b = max(x0 - 16, 0), max(y0 - 16, 0)
    right, bottom = min(x1 + 16, w), min(y1 + 16, h)
    colour[:, b:bottom, a:right] = denoise(trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h)))
    crop = np.s_[y0:y1, x0:x1]
    new, under = grade(colour + air, job.scale, exposure)[crop], beneath[crop]
    yy, xx = np.ogrid[: y1 - y0, : x1 - x0]
    edge = np.minimum(np.minimum(xx, xx[:, ::-1]), np.minimum(yy, yy[::-1]))
    if y0 == 0:  # a picture that runs to the frame's top keeps its pixels right up to it
        edge = np.minimum(np.minimum(xx, xx[:, ::-1]), yy[::-1] + 0 * xx)
    fade = step(1, feather * job.scale, edge)[..., None]
    files.save(under + (new - under) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - under)[edge == 0]
    print(f"KIT seam of {name} over what lies beneath: mean {seam.mean():.2f} max {seam.max():.0f}")


@picture("telescopeleverdown.jpg", "whipanim{1-6}.jpg", "telescopehatchanim{1-5}.jpg",
         scene=SCENE, kind="clip", base="telescoperoom.jpg")
def lever(job):
    """The pull, all drawn on the burnt wall and faded into it: the whip round the raised lever,
    the lever coming down, and the hatch swinging open over the pulled lever."""
    burnt = pasted(job, files.load(job.path(BASE))[..., :3], "vinesburnt.jpg")
    room(job, lever=1.0, **BURNT)
    patch_over(job, "telescopeleverdown.jpg", job.rect(SCENE, "telescopeleverdown.jpg"), burnt)
    for f, down in zip(WHIP, WHIP_LEVER):
        r = room(job, lever=down, whip=f, **BURNT)
        name = f"whipanim{f}.jpg"
        if f == 1:
            VIEW.expect(r.objects["whip"], job.rect(SCENE, name))
        patch_over(job, name, job.rect(SCENE, name), burnt)
    pulled = pasted(job, burnt, "telescopeleverdown.jpg")
    for i, open_ in enumerate(HATCH):
        room(job, lever=1.0, hatch=open_, **BURNT)
        name = f"telescopehatchanim{i + 1}.jpg"
        patch_over(job, name, job.rect(SCENE, name), pulled)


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
