"""The first scene of the ending: through the gateway, the realm where the army has waited. The
prisoner stands small on the slope below the gateway, the staff in hand, looking down into the
valley, where the army stands in its companies as it has stood for centuries, spears and banners
up, and every man of it turns to watch the newcomer; great crystals glow and fade in turn round
it, and red flares cross the strange sky.
"""

import army
from realm import VIOLET, Realm, carried_staff, orb_light, sun
from hooded import hooded
from storyset import coverage, cutout, rift, rift_sheet
from kit.blender import *
import hooded as hooded_set
import realm
from storyset import fresh

SCENE = "endone"
BASE = "end1.jpg"
VIEW = Camera((0, 0, 2.6), yaw=0, pitch=-5, focal=800)
FIGURE = "images/eveinrealm.png"
LIGHTS = {1: "endlight1.jpg", 2: "endlight2.jpg", 3: "endlight3.jpg", 4: "endlight4.jpg"}
# Each crystal: where its foot is seen, how high its tip, its girth to its height.
CRYSTALS = {
    2: ((120, 420), 110, 0.09),
    3: ((500, 300), 12, 0.07),
    4: ((722, 282), 90, 0.08),
    1: ((1000, 282), 150, 0.1),
}


def outcrop(top, seed, spread=1.4):
    """Broken rocks heaped so that their tops make a rough shelf at `top`."""
    r, forms = Rng(seed), []
    for k in range(11):
        size = r.uniform(0.7, 1.5, 3) * (1.4, 1.2, 1.6)
        at = top + (r.uniform(-spread, spread), r.uniform(-0.6, 0.9), -size[2] / 2 + r.uniform(-0.25, 0.05))
        forms.append(moved(stone(size, r.randint(1 << 30), 0.04, 2.5, 14), at, r.normal(0, 12, 3)))
    build("outcrop", mat.stone(), [weather(join(forms), 0.1)], 30)


# The army's companies in the valley: where the camera sees the middle of each front, how far off
# it is (m), its rows and its men to a row.
COMPANIES = ((690, 26, 4, 9), (860, 28, 4, 10), (620, 40, 5, 12), (790, 44, 5, 13), (960, 42, 5, 10),
             (700, 62, 6, 18), (900, 66, 6, 16))  # fmt: skip


def host(job, realm_, watched):
    """The army standing in its companies below, each man turned toward the point `watched`."""
    cell = 0.022 if not job.draft else 0.03
    fronts = []
    for x, d, rows, per_row in COMPANIES:
        ray = VIEW.ray(x, 330)
        fronts.append((VIEW.pos + ray * d / np.linalg.norm(ray[:2]), rows, per_row))

    def facing(p, r):
        to = watched - p
        return np.degrees(np.arctan2(to[0], -to[1])) + r.normal(0, 12)

    army.host(fronts, realm_.height, facing, 120, ("stand", "turned", "lean"), cell, 1.3)


def build_scene(job, lit=()):
    VIEW.use()
    realm = Realm(job, VIEW, lit)
    for k, (foot, top, girth) in CRYSTALS.items():
        realm.stand(f"crystal{k}", foot, top, girth, 90 + k, k)
    # The gateway behind: a broken span of wall with the arch still open in it.
    # The prisoner, on an outcrop of the slope below it, looking down into the valley.
    ray = VIEW.ray(446, 362)
    feet = VIEW.pos + ray * (14.0 / np.linalg.norm(ray[:2]))
    outcrop(feet, 92)
    g = feet + (-1.2, 2.2, 0)
    half, top = 1.0, 3.0
    wall = Wall(g + (-half - 0.45, 0, 0), g + (half + 0.45, 0, 0), top - 0.6, 91)
    gate = Arch(0.45, 0.45 + 2 * half, 0.0, top, 0.9, 0.4)
    wall.build(gate, depth=0.6)
    rift_sheet(rift(strength=1.2), wall.world(0.45 + half, top / 2, -0.1), half + 0.02, top / 2 + 0.02)
    light(wall.world(0.45 + half, 1.6, 1.2), VIOLET, 120, 1.0)
    outcrop(g + (0, 0.3, 0), 93, 2.4)
    man = hooded(look=(0, -10), cell=0.006 if not job.draft else 0.01)
    staff, orb_local = carried_staff(1.4, 1.1)
    put(staff, (-0.19, -0.12, 0.02), (0, -3, 0))
    glow = orb_light(turn(y=-3) @ orb_local + (-0.19, -0.12, 0.02), 3, 0.05, 1.0)
    figure = group("wanderer", man, staff)
    glow.parent = figure
    put(figure, feet, (0, 0, 140))  # turned down the slope toward the army
    host(job, realm, feet)
    VIEW.expect(figure, job.rect(SCENE, FIGURE))
    sun((-0.3, -1.0, -0.45), (0.8, 0.55, 0.9), 2.2)
    sun((0.5, 1.0, -0.6), (0.4, 0.45, 0.8), 0.5, 20)
    light(feet + (-3, -4, 4), (1.0, 0.6, 0.5), 60, 1.0)
    # The low light of the strange sky behind us, on the faces turned toward the newcomer.
    sun((-0.5, -0.8, 0.3), (0.85, 0.62, 0.9), 1.1, 10)
    return realm, figure


@picture(BASE, scene=SCENE)
def end1(job):
    build_scene(job)
    background(job, BASE)


@picture("endlight{1-4}.jpg", scene=SCENE, kind="patch", base=BASE)
def lights(job):
    for k, name in LIGHTS.items():
        fresh(realm, hooded_set, army)
        build_scene(job, lit=(k,))
        patch(job, name, BASE, job.rect(SCENE, "images/" + name), 30)


@picture("eveinrealm.png", scene=SCENE, kind="sprite", base=BASE)
def wanderer(job):
    realm, figure = build_scene(job)
    cutout(job, "eveinrealm.png", BASE, job.rect(SCENE, FIGURE), coverage(job, [figure], 12))
