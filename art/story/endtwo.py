"""The second scene of the ending: the prisoner, seen from behind on the slope, raises the spire
and its orb blazes. Below, the army takes shape out of the mist, rank on rank, kneeling. The sky's
glow, the mist where the army stands and a crystal at the edge of the valley pulse against each
other; the game sets its red flare on the orb.
"""

from army import kneeling_ranks
from hooded import hooded
from realm import CRYSTAL, Realm, ghostly, mist_bank, sun
from storyset import orb, spire
from kit import files
from kit.blender import *
import hooded as hooded_set
import realm
from storyset import fresh, patch_within

SCENE = "endtwo"
BASE = "end2.jpg"
VIEW = Camera((0, 0, 2.0), yaw=0, pitch=-7, focal=800)
ORB_AT = (863, 171)
LIGHTS = {1: "end2light1.jpg", 2: "end2light2.jpg", 3: "end2light3.jpg"}


def build_scene(job, lit=()):
    VIEW.use()
    realm = Realm(job, VIEW, (3,) if 3 in lit else (), aurora=0.35 if 1 in lit else 0.0)
    realm.stand("crystal3", (1100, 330), 120, 0.09, 101, 3)
    realm.stand("crystal5", (150, 300), 200, 0.07, 102, 5)
    # The army in the valley, rank behind rank.
    fronts = []
    for x, d, rows, n in ((470, 16, 4, 9), (660, 24, 6, 14), (560, 36, 8, 30)):
        ray = VIEW.ray(x, 330)
        front = VIEW.pos + ray * d / np.linalg.norm(ray[:2])
        front[2] = realm.height(front[0], front[1])
        fronts.append((front, rows, n, 1.5))
    kneeling_ranks(fronts, 110, ghostly(), cell=0.012 if not job.draft else 0.02)
    mid = realm.ground(690, 300)
    mist_bank(mid + (0, 6, 0.1), 80, 50, 4, (0.6, 0.5, 0.85), 1.2 if 2 in lit else 0.35, 111)
    # The prisoner, near, from behind, the spire held high in the left hand.
    hand_local = vec(0.32, -0.08, 2.02)
    hand = VIEW.pos + VIEW.ray(ORB_AT[0], ORB_AT[1] + 95) * 3.4
    yaw = 190
    body = hand - turn(z=yaw) @ hand_local
    man = hooded(look=(-10, 18), arm=tuple(hand_local), cell=0.006 if not job.draft else 0.01)
    put(man, body, (0, 0, yaw))
    staff, tip = spire(1.5)
    put(staff, hand - (0, 0, 1.2))
    orb(tip + hand - (0, 0, 1.2), 0.06, (1.0, 0.15, 0.05), 30, 6)
    # The ground he stands on.
    build("slope", mat.stone(), [weather(moved(stone((6, 5, 2), 103, 0.05, 2.5, 14), body - (0, 0, 1.0)), 0.1)], 0)
    # The light of the realm's low sun ahead, beyond the valley: everything stands against it.
    sun((0.15, 1.0, 0.3), (1.0, 0.6, 0.75), 2.0)
    sun((-0.3, -0.6, 0.8), (0.4, 0.45, 0.8), 0.35, 30)
    return realm


def softly(job, name, rect):
    """Each light swells from its middle: the change is faded out toward the rim of an ellipse, so
    no edge of the rectangle can be seen as it pulses."""
    new = files.load(job.path(name))
    h, w = new.shape[:2]
    under = np.zeros_like(new)
    base = files.load(job.path(BASE))
    x0, y0 = job.pixels((rect.box[0], rect.box[1]))
    bh, bw = base.shape[:2]
    ys, xs = slice(max(y0, 0), min(y0 + h, bh)), slice(max(x0, 0), min(x0 + w, bw))
    under[ys.start - y0 : ys.stop - y0, xs.start - x0 : xs.stop - x0] = base[ys, xs]
    inside = np.zeros((h, w), bool)
    inside[ys.start - y0 : ys.stop - y0, xs.start - x0 : xs.stop - x0] = True
    y, x = np.mgrid[0:h, 0:w]
    r = ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2
    fade = (np.clip(1 - r, 0, 1) ** 1.5)[..., None]
    out = np.where(inside[..., None], under + (new - under) * fade, new)
    files.save(out, job.path(name))


@picture(BASE, scene=SCENE)
def end2(job):
    build_scene(job)
    background(job, BASE)


@picture("end2light{1-3}.jpg", scene=SCENE, kind="patch", base=BASE)
def lights(job):
    for k, name in LIGHTS.items():
        fresh(realm, hooded_set)
        build_scene(job, lit=(k,))
        rect = job.rect(SCENE, "images/" + name)
        patch_within(job, name, BASE, rect, 14)
        softly(job, name, rect)
