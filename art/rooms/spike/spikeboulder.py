"""The gallery above the boulder door, at the top of the ladder: the boulder resting on it by the
parapet's gap, pushed over the edge; beyond, across the dark, the cask hanging on its chains."""

from kit import files
from kit.blender import *
from spikeset import DAMP, damp, seep
from spikecask import cask, LENGTH, R

SCENE = "spikeboulder"
BASE = "spikeboulder.jpg"
REST = vec(0.0, 1.3, 0.0)  # where the boulder rests
VIEW = Camera((0, 0, 0), yaw=0, pitch=-14, focal=700).aim(REST + (0, 0, 0.55), 559, 300, 2.9)
EDGE_Y = 1.95  # the gallery's open edge, where its parapet has fallen away, runs along x here
FAR = VIEW.pos + VIEW.ray(559, 232) * 8.0  # the cask, hanging over the drain far across the hall


def ledge_set(job, push=None, broken=False):
    """`push` None: the boulder at rest; 0..1 the push, rolled to the gap and over; 1 gone."""
    reset()
    VIEW.use()
    r = Rng(81)
    # the gallery floor: worn slabs, damp in the joints, its front edge broken at the gap
    floor = flagstones(-1.8, -1.0, 1.8, EDGE_Y, 82)
    damp(floor, lambda p: np.outer(0.7 + 0.3 * noise(p, 0.8, 2), DAMP) ** 0.6)
    # the back wall of the gallery on the left, the parapet's stones either side of the gap
    wall = Wall((-1.8, EDGE_Y), (-1.8, -1.2), 3.0, 83)
    damp(wall.build(), seep)
    stones = []
    for x0, x1 in ((-1.8, -0.75), (0.75, 1.8)):
        for k, (lo, hi) in enumerate(spans(r, x1 - x0, 0.4, 0.6)):
            stones.append(moved(stone((hi - lo - 0.01, 0.2, 0.9), 840 + k + int(x0 * 10), 0.02, 0.8, 6),
                                (x0 + (lo + hi) / 2, EDGE_Y - 0.1, 0.45)))
    # a fallen parapet stone or two on the floor, by the gap
    stones.append(moved(stone((0.35, 0.2, 0.18), 870, 0.02, 0.8, 8), (-0.6, EDGE_Y - 0.4, 0.09), (0, 0, 25)))
    stones.append(moved(stone((0.22, 0.16, 0.12), 871, 0.02, 0.8, 8), (0.7, EDGE_Y - 0.6, 0.06), (0, 0, -40)))
    damp(build("parapet", mat.stone(), stones), seep)
    # the boulder, the same rough-hewn block that wedges in the door
    rest = REST
    if push is None or push < 1:
        k = 0 if push is None else push
        roll = min(k / 0.6, 1)
        fall = max(k - 0.6, 0) / 0.4
        at = rest + (0, (EDGE_Y + 0.25 - rest[1]) * roll + 0.5 * fall, -1.6 * fall ** 2)
        b = boulder((0.62, 0.56, 0.58), 66)
        put(b, at, (-140 * roll - 60 * fall, 0, 20))
    # the hall's dark beyond the gap, and the cask hanging far across it
    far_wall = Wall((-8, 8.0), (8, 8.0), 9.0, 84)
    fw = far_wall.build()
    fw.location = (0, 0, -3.4)
    damp(fw, seep)
    if not broken:
        c = cask()
        put(c, FAR, (0, 0, 8))
    for s in (-1, 1):
        x = FAR[0] + s * (LENGTH / 2 - 0.12)
        chain([(x, FAR[1], FAR[2] + 1.6), (x, FAR[1], FAR[2] + R)], 0.06)
    light(vec(-1.0, 0.0, 1.8), (1, 0.6, 0.32), 60, 0.2)  # the torch below on the hall wall, reflected up
    light(vec(1.2, 0.2, 1.2), (0.45, 0.6, 1), 40, 0.5)
    light(FAR + (-1.0, -0.8, -1.2), (1, 0.55, 0.28), 160, 0.3)
    light(vec(0, -1.0, 1.4), (0.9, 0.8, 0.7), 10, 0.6)


@picture("spikeboulder.jpg", scene=SCENE)
def spikeboulder(job):
    ledge_set(job)
    background(job, BASE)


PUSH = (0.05, 0.16, 0.3, 0.45, 0.6, 0.7, 0.8, 0.9, 0.97, 1.0)


@picture("rockpushanim{1-10}.jpg", scene=SCENE, kind="clip", base=BASE)
def push(job):
    """The boulder rolls to the gap and drops out of sight; the last frame, the empty ledge."""
    rect = job.rect(SCENE, "rockpushanim1.jpg")
    for k, p in enumerate(PUSH):
        ledge_set(job, push=p)
        patch(job, f"rockpushanim{k + 1}.jpg", BASE, rect)


@picture("caskbrokenboulderafar.jpg", scene=SCENE, kind="patch", base=BASE)
def farcask(job):
    """The burst cask, far across, where the boulder stood in the way."""
    ledge_set(job, push=1.0, broken=True)
    from spikecask import cask as whole_or_burst

    c = whole_or_burst(broken=True)
    put(c, FAR, (0, 0, 8))
    # It lies over the push's last frame, the empty ledge, not over the room's picture with the
    # boulder in it: cut it square, then feather it into that frame.
    name, rect = "caskbrokenboulderafar.jpg", job.rect(SCENE, "caskbrokenboulderafar.jpg")
    patch(job, name, BASE, rect, feather=1.001)
    clip = job.rect(SCENE, "rockpushanim10.jpg")
    x0, y0 = job.pixels((rect.box[0] - clip.box[0], rect.box[1] - clip.box[1]))
    new = files.load(job.path(name))
    h, w = new.shape[:2]
    under = files.load(job.path("rockpushanim10.jpg"))[y0 : y0 + h, x0 : x0 + w]
    y, x = np.ogrid[:h, :w]
    edge = np.minimum(np.minimum(x, x[:, ::-1]), np.minimum(y, y[::-1]))
    fade = step(1, 14 * job.scale, edge)[..., None]
    files.save(under + (new - under) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - under)[edge == 0]
    print(f"KIT seam of {name} over the empty ledge: mean {seam.mean():.2f} max {seam.max():.0f}")
