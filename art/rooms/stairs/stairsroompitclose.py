"""The pit seen from above: the square shaft going down into the dark, its kerb, the ring lying
by it; the net strung across the shaft below the rim, and the gold nugget caught in the net."""

from stairsset import FACE, HALL, Hall, NET_DEPTH, NET_SAG, PIT, State
from kit import files
from kit.blender import *

SCENE = "stairsroompitclose"
BASE = "stairsroompitclose.jpg"
VIEW = Camera((0, 0, 0), pitch=-72, focal=760)
MIDDLE = vec((PIT[0] + PIT[1]) / 2, (PIT[2] + FACE) / 2, 0)
EMPTY = dict(ring=False)


def pitclose(job, **state):
    reset()
    HALL.use()
    pit_area, ring_area = job.areas(SCENE)
    VIEW.aim(MIDDLE, pit_area.x, pit_area.y + 8, 1.12)
    ring_at = VIEW.hit(ring_area.x, ring_area.y + 6) + (0, 0, 0.006)
    # The nugget lies in the net where its picture is seen.
    r = job.rect(SCENE, "nuggetcaught.jpg")
    nugget_at = VIEW.hit(r.x, r.y, (0, 0, -NET_DEPTH - NET_SAG * 0.85), (0, 0, 1)) + (0, 0, NET_SAG * 0.85)
    hall = Hall(job, State(**state), close="pitclose", ring_at=ring_at, nugget_at=nugget_at)
    VIEW.use()
    light(MIDDLE + (-0.6, -0.5, 1.3), (1, 0.62, 0.35), 45, 0.2)
    # Down the shaft from over the rim, the torchlight finds the net strung across it.
    # Soft, so that the gold in the net glints rather than blazes.
    light(MIDDLE + (-0.05, -0.1, 1.1), (1, 0.66, 0.4), 12, 0.4, at=MIDDLE - (0, 0, NET_DEPTH), cone=20)
    return hall


@picture("stairsroompitclose.jpg", scene=SCENE, emitters="stairsroom")
def stairsroompitclose(job):
    pitclose(job, **EMPTY)
    background(job, BASE)


@picture("pitnetplaced.jpg", "nuggetcaught.jpg", "statueringpickup.jpg", scene=SCENE, kind="patch", base=BASE, emitters="stairsroom")
def things(job):
    """The net spread (without the nugget: that is its own picture over it), the nugget in the
    net, and the ring, which lies clear of the net's picture."""
    for name, state in (("pitnetplaced.jpg", dict(EMPTY, net=True)),
                        ("nuggetcaught.jpg", dict(EMPTY, net=True, nugget=True)),
                        ("statueringpickup.jpg", dict(ring=True))):
        set_ = pitclose(job, **state)
        if name == "statueringpickup.jpg":
            VIEW.expect(set_.objects["ring"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name), feather=4 if name == "nuggetcaught.jpg" else 8)
    over(job, "nuggetcaught.jpg", "pitnetplaced.jpg", 8)


def over(job, name, under, feather):
    """Feathers a patch into the picture it lies on in play (here the net, not the bare pit)."""
    r, u = job.rect(SCENE, name), job.rect(SCENE, under)
    x0, y0, x1, y1 = job.pixels(r.box)
    ux, uy = job.pixels(u.box)[:2]
    top = files.load(job.path(name))
    below = files.load(job.path(under))[y0 - uy : y1 - uy, x0 - ux : x1 - ux]
    y, x = np.ogrid[: y1 - y0, : x1 - x0]
    edge = np.minimum(np.minimum(x, x[:, ::-1]), np.minimum(y, y[::-1]))
    fade = step(1, feather * job.scale, edge)[..., None]
    files.save(below + (top - below) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - below)[edge == 0]
    print(f"KIT seam of {name} on {under}: mean {seam.mean():.2f} max {seam.max():.0f}")
