"""The second scene of the ending: the prisoner, seen from behind on the slope, raises the staff
and the orb in its claws blazes red. Below, the army takes shape out of the mist, rank on rank:
men of every kit down on one knee, heads bowed, spears and banners upright, waiting. The sky's
glow, the mist where the army kneels and a crystal at the edge of the valley pulse against each
other; the game sets its red flare on the orb.
"""

import army
from hooded import hooded
from realm import CRYSTAL, Realm, carried_staff, mist_bank, orb_light, sun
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
# The army's companies: where the camera sees the middle of each front, how far off it is (m),
# its rows and its men to a row.
COMPANIES = ((430, 15, 3, 8), (640, 17, 3, 9), (330, 24, 4, 12), (560, 27, 5, 16), (760, 25, 4, 11),
             (450, 40, 6, 22), (680, 44, 6, 22), (560, 62, 7, 34))  # fmt: skip


def host(job, realm_):
    """The kneeling army: near companies of finely made men, far ones coarser, all facing us."""
    fine, coarse = (0.013, 0.024) if not job.draft else (0.02, 0.03)
    near, far = [], []
    for x, d, rows, per_row in COMPANIES:
        ray = VIEW.ray(x, 330)
        company = (VIEW.pos + ray * d / np.linalg.norm(ray[:2]), rows, per_row)
        (near if d < 30 else far).append(company)
    facing = lambda p, r: r.normal(0, 9)  # noqa: E731
    army.host(near, realm_.height, facing, 210, ("kneel", "kneel", "bow"), fine, 1.45, "kneel")
    army.host(far, realm_.height, facing, 211, ("kneel",), coarse, 1.45)


def build_scene(job, lit=()):
    VIEW.use()
    realm_ = Realm(job, VIEW, (3,) if 3 in lit else (), aurora=0.35 if 1 in lit else 0.0)
    realm_.stand("crystal3", (1100, 330), 120, 0.09, 101, 3)
    realm_.stand("crystal5", (150, 300), 200, 0.07, 102, 5)
    host(job, realm_)
    mid = realm_.ground(690, 300)
    mist_bank(mid + (0, 6, 0.1), 80, 50, 4, (0.6, 0.5, 0.85), 1.2 if 2 in lit else 0.5, 111)
    # The prisoner, near, from behind, the staff held high in the right hand, its orb where the
    # game sets the flare.
    hand_local = vec(0.32, -0.08, 2.02)
    orb_at = VIEW.pos + VIEW.ray(*ORB_AT) * 3.4
    staff, orb_local = carried_staff(1.5, 1.3)
    foot = orb_at - orb_local
    hand = vec(foot[0], foot[1], orb_at[2] - 0.42)
    yaw = 190
    body = hand - turn(z=yaw) @ hand_local
    man = hooded(look=(-10, 18), arm=tuple(hand_local), cell=0.006 if not job.draft else 0.01)
    put(man, body, (0, 0, yaw))
    put(staff, foot)
    orb_light(orb_at, 6, 0.08, 1.5)
    # The ground he stands on.
    build("slope", mat.stone(), [weather(moved(stone((6, 5, 2), 103, 0.05, 2.5, 14), body - (0, 0, 1.0)), 0.1)], 0)
    # The light of the realm's low sun ahead, beyond the valley: everything stands against it.
    sun((0.15, 1.0, 0.3), (1.0, 0.6, 0.75), 2.0)
    sun((-0.3, -0.6, 0.8), (0.4, 0.45, 0.8), 0.45, 30)
    sun((0.2, -1.0, 0.5), (0.7, 0.6, 0.95), 0.65, 20)  # the rose light of the sky behind us, on the kneeling faces
    return realm_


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
        fresh(realm, hooded_set, army)
        build_scene(job, lit=(k,))
        rect = job.rect(SCENE, "images/" + name)
        patch_within(job, name, BASE, rect, 14)
        softly(job, name, rect)
