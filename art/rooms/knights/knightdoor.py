"""The rune door close up: asleep, its runes are brass in slate; woken, they burn red and the door
swings open on the passage beyond: the hall's dressed stone running on to a doorway, and through
it the coffin room in the light of its braziers."""

import bpy

from knightset import ASHLAR, BACK, DAIS, STONES_MEAN, Hall, State, ashlar, chequer, door_camera
from kit.blender import *

SCENE = "knightdoor"

# The coffin room's pale limestone, as that room tints its walls and floor.
LIMESTONE = np.array((0.98, 0.95, 0.9))
COFFIN_FIRE = (1, 0.56, 0.24)


def coursed(x0, x1, z0, z1, y, seed, course=0.36):
    """A face of the hall's dressed blocks in the plane at depth `y` (facing the door), from x0 to
    x1 and z0 to z1: courses on the side walls' heights, each course cut to end at the face's
    edges, so a doorway's sides are straight."""
    r, pieces = Rng(seed), []
    for i in range(int(z0 / course), int(np.ceil(z1 / course))):
        lo, hi = max(i * course, z0), min((i + 1) * course, z1)
        if hi - lo < 0.06:
            continue
        u, w = x0, r.uniform(0.25, 0.55) if i % 2 else r.uniform(0.6, 0.9)
        while u < x1 - 0.01:
            w = min(w, x1 - u)
            if x1 - u - w < 0.22:
                w = x1 - u
            mid = (u + w / 2, y + 0.1, (lo + hi) / 2)
            cell = Camera.active.grain(vec(*mid), w)
            v, f, c = stone((w - 0.012, 0.2, hi - lo - 0.012), r.randint(1 << 30), cell, 0.35, 2, 0.012)
            c = c / STONES_MEAN * ASHLAR[r.randint(len(ASHLAR))] * r.uniform(0.9, 1.08)
            pieces.append(moved((v, f, c), mid, r.normal(0, (0.3, 0.15, 0.3))))
            u, w = u + w, r.uniform(0.62, 0.95)
    return pieces


def mortar(x0, x1, z0, z1, y):
    u, z = np.meshgrid(np.arange(x0, x1 + 0.01, 0.05), np.arange(z0, z1 + 0.01, 0.05), indexing="ij")
    p = np.c_[u.ravel(), np.full(u.size, y), z.ravel()]
    return p, quads(*u.shape)[:, ::-1], (0.16, 0.14, 0.11)


def tinted(ob, rgb):
    """Multiplies a built form's tints, as the coffin room does its walls and floor."""
    tint = ob.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    tint.foreach_set("vector", (c.reshape(-1, 3) * rgb).astype("f").ravel())
    return ob


class Opened(Hall):
    """The hall as the opened door shows it: the passage beyond laid out for this view."""

    def door(self):
        super().door()
        # The hall's own stand-in light for the passage has no source in it: the passage is lit
        # from the door's braziers behind us and from the coffin room's fires ahead.
        for ob in [o for o in bpy.data.objects if o.type == "LIGHT"]:
            if (np.array(ob.location) - (0.4, BACK + 3.8, DAIS + 2.2)).__abs__().max() < 1e-3:
                bpy.data.objects.remove(ob)

    def passage(self):
        """Ashlar walls and a chequered floor running on to a doorway with dressed jambs and a
        lintel; through it the coffin room: its flags, the long side of the sarcophagus, the back
        wall with the foot of its lancet window, and the light of the two braziers."""
        near, far, half, high = BACK + 0.25, BACK + 4.6, 1.15, DAIS + 3.4
        ashlar((-half, near), (-half, far), high, 61)
        ashlar((half, far), (half, near), high, 62)
        # The end wall, cut round the doorway.
        gap, jamb, head = 0.55, 0.28, DAIS + 2.25
        pieces = (coursed(-half - 0.1, -gap - jamb, 0, high, far, 63)
                  + coursed(gap + jamb, half + 0.1, 0, high, far, 64)
                  + coursed(-gap - jamb, gap + jamb, head + 0.36, high, far, 65))
        pieces.append(mortar(-half, -gap, 0, high, far + 0.05))
        pieces.append(mortar(gap, half, 0, high, far + 0.05))
        pieces.append(mortar(-gap, gap, head, high, far + 0.05))
        build("end wall", mat.stone(), pieces, 0)
        # The doorway's dressed jambs, through the wall's thickness, a lintel over them and a sill.
        r, cell = Rng(66), Camera.active.grain(vec(0, far, DAIS + 1), 1.5)
        trim = []
        for side in (-1, 1):
            z = DAIS
            for i, tall in enumerate((0.5, 0.42, 0.5, 0.42, head - DAIS - 1.84)):
                w = jamb + (0.06 if i % 2 else 0)
                trim.append(moved(stone((w, 0.34, tall - 0.012), r.randint(1 << 30), cell, 0.3, 2, 0.012),
                                  (side * (gap + w / 2), far + 0.12, z + tall / 2)))
                z += tall
        trim.append(moved(stone((2 * (gap + jamb) + 0.12, 0.36, 0.36), 67, cell, 0.3, 3, 0.012),
                          (0, far + 0.12, head + 0.18)))
        trim.append(moved(stone((2 * gap + 0.1, 0.4, 0.07), 68, cell, 0.3, 2, 0.01),
                          (0, far + 0.14, DAIS + 0.02)))
        build("doorway", mat.stone(), [(v, f, c / STONES_MEAN * ASHLAR[2] * 1.1) for v, f, c in trim])
        chequer(-half, near - 0.05, half, far + 0.05, DAIS, 0.575, 64)
        beams = [moved(box((2 * half + 0.2, 0.3, 0.3), 0.02, 0.7), (0, y, high - 0.15)) for y in np.arange(near + 0.6, far, 1.3)]
        beams.append(moved(box((2 * half + 0.4, far - near + 0.4, 0.1), 0.01, 0.3), (0, (near + far) / 2, high + 0.05)))
        build("passage ceiling", mat.wood(), beams)
        self.coffin_room(far + 0.3)

    def coffin_room(self, y0):
        """The coffin room as its entrance sees it, in that room's stone and firelight."""
        back, side = y0 + 4.4, 3.0
        floor = flagstones(-side, y0 - 0.1, side, back + 0.1, 34)
        floor.location = (0, 0, DAIS)
        tinted(floor, LIMESTONE * 1.1)
        wall = Wall((-side, back), (side, back), 4.5, 31)
        window = Arch(side - 0.4, side + 0.4, 1.45, 3.3, 0.6, 0.22)
        ob = wall.build(window, depth=0.45)
        ob.location = (0, 0, DAIS)
        tinted(ob, LIMESTONE * 1.25)
        for x in (-side, side):  # the room's side walls, past the doorway's edges
            w = Wall((x, y0), (x, back), 4.5, 32 + (x > 0)) if x < 0 else Wall((x, back), (x, y0), 4.5, 33)
            ob = w.build()
            ob.location = (0, 0, DAIS)
            tinted(ob, LIMESTONE * 1.2)
        # The night in the lancet window, behind leaded diamonds.
        u0, u1 = window.u0, window.u1
        lead = []
        for k in range(-8, 9):
            for s in (-1, 1):
                p = [(k * 0.17 + s * t * 0.6, back + 0.2, DAIS + window.sill + t) for t in np.linspace(0, 2, 40)]
                p = [q for q in p if u0 - side < q[0] < u1 - side and q[2] - DAIS < window.head(q[0] + side)]
                if len(p) > 1:
                    lead.append(tube(p, 0.007, 4, tint=0.3))
        build("lead", mat.iron(0.2), lead)
        build("night", mat.glow(), [moved(box((1.2, 0.02, 2.2), 0.001, (0.008, 0.024, 0.07)), (0, back + 0.32, DAIS + 2.5))])
        # The sarcophagus, its long side to us, on a plinth under an overhanging lid.
        at = y0 + 2.1
        cell = Camera.active.grain(vec(0, at, DAIS + 0.5), 2.3)
        grey = (0.34, 0.33, 0.31)
        chest = [
            moved(stone((2.5, 1.16, 0.12), 71, cell, 0.3, 3, 0.01), (0, at, DAIS + 0.06)),
            moved(stone((2.3, 0.98, 0.68), 72, cell, 0.3, 4, 0.012), (0, at, DAIS + 0.46)),
            moved(stone((2.42, 1.08, 0.13), 73, cell, 0.3, 3, 0.012), (0, at, DAIS + 0.865)),
        ]
        for i, x in enumerate(np.linspace(-0.8, 0.8, 4)):  # the carved panels of its side
            chest.append(moved(stone((0.42, 0.04, 0.4), 74 + i, cell, 0.3, 2, 0.008), (x, at - 0.5, DAIS + 0.47)))
        build("sarcophagus", mat.stone(), [(v, f, c / STONES_MEAN * np.array(grey)) for v, f, c in chest])
        # Its two braziers, at the ends, out of sight past the doorway's jambs: their light.
        for x in (-1.6, 1.6):
            light((x, at - 0.5, DAIS + 1.35), COFFIN_FIRE, 300, 0.15, haze=1.5)


@picture("knightroomdoor.jpg", scene=SCENE, emitters=True)
def knightroomdoor(job):
    door_camera().use()
    hall = Hall(job, State(arms={}), close="door")
    door_camera().expect(hall.door_leaf, job.rect(SCENE, "knightdooranim1.jpg"))
    background(job, "knightroomdoor.jpg")


@picture("knightdoorruneglow.jpg", scene=SCENE, emitters=True, kind="patch", base="knightroomdoor.jpg")
def runeglow(job):
    door_camera().use()
    Hall(job, State(arms={}, lit=True), close="door")
    patch(job, "knightdoorruneglow.jpg", "knightroomdoor.jpg", job.rect(SCENE, "knightdoorruneglow.jpg"))


@picture("knightdooranim{1-9}.jpg", scene=SCENE, emitters=True, kind="clip", base="knightroomdoor.jpg")
def opening(job):
    """From the woken door, shut, to the door standing open; one build, the leaf turned each frame."""
    door_camera().use()
    hall = Opened(job, State(arms={}, lit=True), close="door")
    hinge = hall.door_leaf.children[0]
    rect = job.rect(SCENE, "knightdooranim1.jpg")
    for k in range(1, 10):
        t = (k - 1) / 8
        hinge.rotation_euler = (0, 0, np.radians(95 * (3 * t * t - 2 * t * t * t)))
        patch(job, f"knightdooranim{k}.jpg", "knightroomdoor.jpg", rect)
